// The key capture of the button editor: keys sent with SendInput reach the editor through the owner
// window's raw-input dispatcher, left and right modifiers apart; installing and removing the capture
// leaves every other procedure of the owner window in place.
#include "AssignFixture.h"
#include "EditorHarness.h"

#include "assign/KeyEdit_4217.h"

namespace {

// A second receiver of the owner's dispatcher: tells when a release has been dispatched.
struct ReleaseCounter final : RawInputReceiver {
    void OnRawInput(const RAWINPUT& input) override {
        if (input.header.dwType == RIM_TYPEKEYBOARD && (input.data.keyboard.Flags & RI_KEY_BREAK)) ++releases;
    }
    int releases = 0;
};

// A procedure put on the owner window with SetWindowLongPtrW while the capture is installed, the
// way an older part of the program might; it must survive the capture's removal.
WNDPROC chainedProc = nullptr;
int chainedCalls = 0;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP + 7) ++chainedCalls;
    return CallWindowProcW(chainedProc, window, message, wParam, lParam);
}

class KeyCaptureTest : public Device4217Test {
protected:
    OwnerWindow owner;
};

TEST_F(KeyCaptureTest, KeysReachTheEditorThroughRawInput) {
    struct Case {
        const char* what;
        WORD vk, scan;
        bool extended;
        int code;  // -1: the release leaves the captured key as it was
        const wchar_t* text;
    };
    const Case cases[] = {
        {"A", 'A', 0x1E, false, 0x04, L"A"},
        {"left Shift", VK_LSHIFT, 0x2A, false, 0x82, nullptr},
        {"right Shift", VK_RSHIFT, 0x36, false, 0x92, nullptr},
        {"left Ctrl", VK_LCONTROL, 0x1D, false, 0x81, nullptr},
        {"right Ctrl", VK_RCONTROL, 0x1D, true, 0x91, nullptr},
        {"left Alt", VK_LMENU, 0x38, false, -1, nullptr},
        {"right Alt", VK_RMENU, 0x38, true, -1, nullptr},
        {"F5", VK_F5, 0x3F, false, 0x3E, L"F5"},
    };
    ReleaseCounter counter;
    KeyEdit_4217 editor(owner, DeviceSettings_4217.buttonTables[0][3], {});
    EXPECT_EQ(&editor, KeyEdit_4217::CurrentKeyEditWindow);
    ASSERT_TRUE(RunEditor(editor, L"KeyEdit_4217", [&](HWND window) {
        EXPECT_TRUE(ClickNamed(window, L"user_defined_setting_4217"));
        EXPECT_TRUE(ClickNamed(window, L"user_defined_setting_4217"));
        RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
        CControlUI* label = UiTest::Find(window, L"result_key_value_4217");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int before = editor.CapturedKeyCode();
            const int releases = counter.releases;
            SendKey(c.vk, c.scan, c.extended, false);
            SendKey(c.vk, c.scan, c.extended, true);
            EXPECT_TRUE(PumpUntil([&] { return counter.releases > releases; })) << "no raw input arrived";
            EXPECT_EQ(c.code < 0 ? before : c.code, editor.CapturedKeyCode());
            if (c.text) {
                EXPECT_EQ(c.text, label->FetchText());
            }
        }
        EXPECT_TRUE(ClickNamed(window, L"ctrl_check_4217"));
        EXPECT_TRUE(ClickNamed(window, L"shift_check_4217"));
        EXPECT_EQ(L"Shift+Ctrl+F5", label->FetchText());
        const int releases = counter.releases;
        SendKey('A', 0x1E, false, false);
        SendKey('A', 0x1E, false, true);
        EXPECT_TRUE(PumpUntil([&] { return counter.releases > releases; }));
        EXPECT_EQ(L"Shift+Ctrl+A", label->FetchText());
        SaveScreen(window, L"keyedit_4217_key");
        RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
        ClickNamed(window, L"btn_ok_4217");
    }));
    EXPECT_EQ((ButtonCode421x{2, 0x03, 0, 0x04}), DeviceSettings_4217.buttonTables[0][3].code);
}

TEST_F(KeyCaptureTest, TheCaptureLeavesOtherWindowProceduresInPlace) {
    const HWND window = owner.Handle();
    {
        KeyEdit_4217 editor(owner, DeviceSettings_4217.buttonTables[0][3], {});
        EXPECT_FALSE(RunEditor(editor, L"KeyEdit_4217", [&](HWND dialog) {
            EXPECT_TRUE(ClickNamed(dialog, L"user_defined_setting_4217"));
            chainedCalls = 0;
            chainedProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
            EXPECT_TRUE(ClickNamed(dialog, L"user_defined_setting_4217"));
            EXPECT_TRUE(ClickNamed(dialog, L"web_setting_4217"));
            EXPECT_TRUE(ClickNamed(dialog, L"user_defined_setting_4217"));
            ClickNamed(dialog, L"btn_cancel_4217");
        }));
        EXPECT_EQ(reinterpret_cast<LONG_PTR>(CountingProc), GetWindowLongPtrW(window, GWLP_WNDPROC));
    }
    EXPECT_EQ(nullptr, KeyEdit_4217::CurrentKeyEditWindow);
    SendMessageW(window, WM_APP + 7, 0, 0);
    EXPECT_EQ(1, chainedCalls);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chainedProc));
}

}  // namespace

namespace {

TEST(RawInputDispatcher, BelongsToItsWindowUntilTheWindowGoes) {
    HWND window = nullptr;
    ReleaseCounter counter;
    {
        OwnerWindow owner;
        window = owner.Handle();
        EXPECT_FALSE(RawInputDispatcher::IsAttached(window));
        RawInputDispatcher& dispatcher = RawInputDispatcher::Of(window);
        EXPECT_EQ(&dispatcher, &RawInputDispatcher::Of(window));
        dispatcher.AddReceiver(&counter);
        dispatcher.AddReceiver(&counter);
        EXPECT_TRUE(dispatcher.HasReceiver(&counter));
        dispatcher.RemoveReceiver(&counter);
        EXPECT_FALSE(dispatcher.HasReceiver(&counter)) << "a receiver is registered once";
        dispatcher.AddReceiver(&counter);
    }
    EXPECT_FALSE(RawInputDispatcher::IsAttached(window));
}

}  // namespace
