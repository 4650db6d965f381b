/*
 * Gives the core tests a real window and two custom controls, and keeps what happens to them as
 * plain strings. Open starts the toolkit first and then creates the window. Tag creation,
 * initialisation hooks and layout completion append to one log shared by the whole process, while
 * notifications go to the window or page that received them. Nothing here empties that log, so a
 * test that compares it must clear it first.
 */
#include "CoreFixture.h"

namespace CoreTest {

void StartToolkit() {
    static bool started = false;
    if (started) return;
    started = true;
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
}

std::vector<std::wstring>& Log() {
    static std::vector<std::wstring> log;
    return log;
}

void ProbeControl::InitialisationHook() { Log().push_back(L"hook:" + FetchName()); }

void ProbePage::InitialisationHook() {
    Log().push_back(L"hook:" + FetchName());
    FetchManager()->AddNotificationListener(this);
}

void ProbePage::ReceiveNotification(UiNotification& n) { received.push_back(Describe(n)); }

bool TestWindow::Open(HWND owner, bool show) {
    StartToolkit();
    if (!CreateNativeWindow(owner, L"core test", WS_POPUP | WS_CLIPCHILDREN, 0, 40, 40, 320, 240)) return false;
    // Not activated: under Xvfb without a window manager, Wine takes seconds to hide an active window.
    if (show) ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    return true;
}

void TestWindow::OnLayoutReady() {
    visibleAtLayoutReady = IsWindowVisible(Handle()) != FALSE;
    Log().push_back(L"ready");
}

void TestWindow::ReceiveNotification(UiNotification& n) {
    notifications.push_back(Describe(n));
    // The text is stored before the callback runs, so a handler may remove n.sender without
    // spoiling the entry.
    if (onNotify) onNotify(n);
}

CControlUI* TestWindow::MakeCustomControl(const wchar_t* tag) {
    Log().push_back(std::wstring(L"make:") + tag);
    handleSeenByCustomTag = Handle();
    if (UiEqualsNoCase(tag, L"Probe")) return new ProbeControl();
    if (UiEqualsNoCase(tag, L"ProbePage")) return new ProbePage();
    return nullptr;
}

LayoutFile::LayoutFile(const std::string& xml, const std::wstring& name) : dir_(L"layout") {
    path_ = dir_.Path() + name;
    TestSupport::WriteFileBytes(path_, xml);
}

std::wstring Describe(const UiNotification& n) {
    return n.type + L":" + (n.sender ? n.sender->FetchName() : UiString());
}

}  // namespace CoreTest
