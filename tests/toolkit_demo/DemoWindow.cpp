/*
 * Fills the demo page and reacts to its controls. Once the layout is built, three lists get their
 * starting picks; after that, notifications close or minimize the window, switch the page or copy
 * the slider's value into the edit. The end of the native window also ends the program's message
 * loop.
 */
#include "DemoWindow.h"

void DemoWindow::OnLayoutReady() {
    // What a device read would show: the active profile and polling rate, the current setup.
    const std::pair<const wchar_t*, int> picks[] = {{L"profile", 1}, {L"rate", 3}, {L"setups", 1}};
    for (const auto& [name, index] : picks) {
        if (auto* owner = static_cast<IListOwnerUI*>(Manager().LookupControlByName(name)->AsInterface(L"IListOwner"))) {
            owner->PickItemSilently(index);
        }
    }
}

void DemoWindow::ReceiveNotification(UiNotification& n) {
    if (!n.sender) return;
    const UiString& name = n.sender->FetchName();
    if (UiEqualsNoCase(n.type, L"click")) {
        if (name == L"closebtn") CloseWithCode(0);
        if (name == L"minbtn") ShowWindow(Handle(), SW_MINIMIZE);
    } else if (UiEqualsNoCase(n.type, L"selectchanged")) {
        ShowPage(name);
    } else if (UiEqualsNoCase(n.type, L"valuechanged") && name == L"dpislider") {
        auto* slider = static_cast<CProgressUI*>(n.sender);
        if (CControlUI* edit = Manager().LookupControlByName(L"dpiedit")) {
            edit->PutText(std::to_wstring(slider->FetchValue()));
        }
    }
}

void DemoWindow::ShowPage(const UiString& navName) {
    static const wchar_t* const kNav[] = {L"nav_perf", L"nav_buttons", L"nav_light", L"nav_macro"};
    auto* pages = static_cast<CTabLayoutUI*>(Manager().LookupControlByName(L"pages"));
    // Without a "pages" control the loop does not run at all, and a name that is not in kNav
    // leaves the page as it is.
    for (int i = 0; i < 4 && pages; ++i) {
        if (navName == kNav[i]) pages->SelectItem(i);
    }
}

void DemoWindow::AfterFinalMessage(HWND window) {
    CWindowWnd::AfterFinalMessage(window);
    // PumpMessagesUntilQuit in WinMain returns on this message; without it the process would stay
    // alive without a window.
    PostQuitMessage(0);
}
