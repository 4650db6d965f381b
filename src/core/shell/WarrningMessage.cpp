#include "core/shell/WarrningMessage.h"

#include "core/shell/BoxPlacement.h"

bool WarrningMessage::ShowMessageBox(int) {
    const HWND owner = owner_ ? owner_->Handle() : nullptr;
    UINT code = 0;
    if (CreateNativeWindow(owner, L"MessageBox", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, CW_USEDEFAULT, CW_USEDEFAULT)) {
        code = ModalLoop();
    }
    delete this;
    return code == 1;
}

void WarrningMessage::OnLayoutReady() {
    CentreOverOwner(Handle(), owner_ ? owner_->Handle() : nullptr, Manager().InitialSize());
    if (CControlUI* label = Manager().LookupControlByName(L"label_display")) label->PutText(text_);
}

void WarrningMessage::ReceiveNotification(UiNotification& notification) {
    if (!UiEqualsNoCase(notification.type, L"click") || !notification.sender) return;
    const UiString& name = notification.sender->FetchName();
    if (UiEqualsNoCase(name, L"btn_ok")) CloseWithCode(1);
    else if (UiEqualsNoCase(name, L"btn_cancel") || UiEqualsNoCase(name, L"btn_colse")) CloseWithCode(2);
}
