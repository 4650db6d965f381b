/*
 * Drives real editor windows for the tests by finding controls by name and clicking them, and
 * builds key input both as system events and as raw records. A missing control or row is reported
 * as a test failure and also returned as false, so a script can go on to close its modal window.
 */
#include "EditorHarness.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

OwnerWindow::OwnerWindow() {
    CreateNativeWindow(nullptr, L"Owner", WS_OVERLAPPEDWINDOW, 0, 40, 40, 1000, 860);
}

OwnerWindow::~OwnerWindow() {
    // The window may already be gone, in which case there is no handle left to destroy.
    if (Handle()) DestroyWindow(Handle());
}

bool ClickNamed(HWND window, const std::wstring& name) {
    CControlUI* control = UiTest::Find(window, name);
    EXPECT_TRUE(control) << "no control named " << std::string(name.begin(), name.end());
    return control && UiTest::Click(control);
}

bool PickRow(HWND window, const std::wstring& list, int index) {
    CControlUI* control = UiTest::Find(window, list);
    auto* owner = control ? static_cast<CListUI*>(control->AsInterface(L"ListUI")) : nullptr;
    CControlUI* row = owner ? owner->ItemAt(index) : nullptr;
    EXPECT_TRUE(row) << "no row " << index << " in " << std::string(list.begin(), list.end());
    if (!row) return false;
    // Scrolling comes first and pending messages are handled, so the row is in place when it is
    // clicked.
    owner->EnsureVisible(index);
    UiTest::PumpPending();
    return UiTest::Click(row);
}

void SaveScreen(HWND window, const std::wstring& name) {
    // The result is ignored because the call also fails when the folder already exists.
    CreateDirectoryW(TestSupport::ScreensDir().c_str(), nullptr);
    EXPECT_TRUE(UiTest::SaveScreenshot(window, TestSupport::ScreensDir() + name + L".png"));
}

void SendKey(WORD vk, WORD scan, bool extended, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    ASSERT_EQ(1u, SendInput(1, &input, sizeof(input)));
}

RAWKEYBOARD RawKey(USHORT vk, UINT message, USHORT scan, USHORT flags) {
    RAWKEYBOARD key{};
    key.VKey = vk;
    key.Message = message;
    key.MakeCode = scan;
    key.Flags = flags;
    return key;
}
