#include "pages/PageNotices.h"

#include <shellapi.h>

#include "toolkit/resources/UiSystemLibrary.h"

#include "pages/mouse421x/PageLayoutValues.h"

void AnswerPageNotice(const UiString& type, std::atomic<int>& connected, CPaintManagerUI& manager,
                      const PageNoticeAnswers& answers) {
    if (UiEqualsNoCase(type, answers.connectErrorNotice) || UiEqualsNoCase(type, answers.readNotice)) {
        connected = UiEqualsNoCase(type, answers.readNotice) ? 1 : 0;
        answers.refreshPage();
    } else if (UiEqualsNoCase(type, L"Update_Profile")) {
        if (!connected) return;
        if (answers.profileUpdated) answers.profileUpdated();
        // The page showed what it read when it refreshed; the layout runs again but repaints only what moves.
        manager.NeedLayoutInPlace();
    } else if (UiEqualsNoCase(type, L"Change_Language_Profile")) {
        if (connected) answers.refreshTexts();
    }
}

void OpenWebAddress(const UiString& address) {
    if (!IsWebAddress(address)) return;
    // shell32 is loaded with the first link opened, not at start.
    static const auto open = UiSystemFunctionAs<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (open) open(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
