#include "pages/PageNotices.h"

#include <shellapi.h>

#include "pages/mouse421x/PageLayoutValues.h"

void AnswerPageNotice(const UiString& type, std::atomic<int>& connected, CPaintManagerUI& manager,
                      const PageNoticeAnswers& answers) {
    if (UiEqualsNoCase(type, answers.connectErrorNotice) || UiEqualsNoCase(type, answers.readNotice)) {
        connected = UiEqualsNoCase(type, answers.readNotice) ? 1 : 0;
        answers.refreshPage();
    } else if (UiEqualsNoCase(type, L"Update_Profile")) {
        if (!connected) return;
        if (CControlUI* root = manager.RootControl()) {
            root->RequestLayout();
            root->Invalidate();
        }
    } else if (UiEqualsNoCase(type, L"Change_Language_Profile")) {
        if (connected) answers.refreshTexts();
    }
}

void OpenWebAddress(const UiString& address) {
    if (IsWebAddress(address)) ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
