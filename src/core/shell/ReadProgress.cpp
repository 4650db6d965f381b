#include "core/shell/ReadProgress.h"

#include "core/shell/BoxPlacement.h"
#include "core/shell/MainFrame.h"
#include "core/shell/ShellMessages.h"

LRESULT ReadProgress::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MSG_UPDATE_PROFILE) CloseWithCode(1);
    return WindowImplBase::DispatchWindowMessage(message, wParam, lParam);
}

void ReadProgress::AfterFinalMessage(HWND window) {
    WindowImplBase::AfterFinalMessage(window);
    owner_.ForgetProgressBox(this);   // closed by its end message, Alt+F4 or a stray 1002 alike
    delete this;
}

void ReadProgress::OnLayoutReady() {
    CentreOverOwner(Handle(), owner_.Handle(), Manager().InitialSize());
}
