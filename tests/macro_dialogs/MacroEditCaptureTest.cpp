// The key capture of mode 3, fed by SendInput through the owner window's raw-input dispatcher, and
// the dispatcher's raw mouse input for the recorders.
#include "DialogHarness.h"

#include "core/keys/KeyCodes.h"

namespace {

// A second receiver of the owner's dispatcher: tells when records have been dispatched.
struct RecordCounter final : RawInputReceiver {
    void OnRawInput(const RAWINPUT& input) override {
        if (input.header.dwType == RIM_TYPEKEYBOARD) {
            (input.data.keyboard.Flags & RI_KEY_BREAK ? keyReleases : keyPresses)++;
        } else if (input.header.dwType == RIM_TYPEMOUSE && input.data.mouse.usButtonFlags) {
            mouseEvents.push_back(ButtonBitsToMouseEvent(input.data.mouse.usButtonFlags));
        }
    }
    int keyPresses = 0, keyReleases = 0;
    std::vector<int> mouseEvents;
};

struct KeyCase {
    const char* what;
    WORD vk, scan;
    bool extended;
    const wchar_t* name;    // the first text
    const wchar_t* kind;    // the second text
    int value;
};

// The capture table of the chip dialogs: modifiers by their own names and bits.
const KeyCase kChipKeys[] = {
    {"left Shift", VK_LSHIFT, 0x2A, false, L"Shift", L"Special", 2},
    {"right Shift", VK_RSHIFT, 0x36, false, L"Shift", L"Special", 2},
    {"left Ctrl", VK_LCONTROL, 0x1D, false, L"Control", L"Special", 1},
    {"right Ctrl", VK_RCONTROL, 0x1D, true, L"Control", L"Special", 1},
    {"left Alt", VK_LMENU, 0x38, false, L"Alt", L"Special", 4},
    {"left Windows", VK_LWIN, 0x5B, true, L"LWin", L"Special", 8},
    {"right Windows", VK_RWIN, 0x5C, true, L"RWin", L"Special", 128},
    {"F5", VK_F5, 0x3F, false, L"F5", L"", 0x3E},
    {"A after a modifier", 'A', 0x1E, false, L"A", L"", 0x04},
};

// The keyboard's dialog: every key by its device key code, no texts of modifiers.
const KeyCase kKeyboardKeys[] = {
    {"left Shift", VK_LSHIFT, 0x2A, false, L"Left Shift", L"as laid out", 0x82},
    {"right Ctrl", VK_RCONTROL, 0x1D, true, L"Right Ctrl", L"as laid out", 0x91},
    {"Z", 'Z', 0x2C, false, L"Z", L"as laid out", 0x1D},
};

class CaptureTest : public DialogTest {
protected:
    // Presses and releases each key, checking what the dialog shows once the release arrived.
    void Capture(const DialogClass& dialogClass, const KeyCase* keys, std::size_t count, bool keyboard) {
        // As on the main window, the dispatcher is attached before any capture.
        RawInputDispatcher::Of(owner.Handle());
        const LONG_PTR ownerProc = GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC);
        auto dialog = dialogClass.make(owner, MacroEditMode::Key);
        RecordCounter counter;
        UiString first, second;
        int value = -1;
        ASSERT_TRUE(Answer(dialogClass, [&](HWND window) {
            EXPECT_EQ(ownerProc, GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC)) << "the owner keeps its procedure";
            RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
            CControlUI* name = Named(window, dialogClass, L"result_value");
            CControlUI* kind = Named(window, dialogClass, L"result_value2");
            if (keyboard) kind->PutText(L"as laid out");
            for (std::size_t i = 0; i < count; ++i) {
                const KeyCase& key = keys[i];
                SCOPED_TRACE(key.what);
                const UiString before = name->FetchText();
                const int presses = counter.keyPresses, releases = counter.keyReleases;
                SendKey(key.vk, key.scan, key.extended, false);
                EXPECT_TRUE(PumpUntil([&] { return counter.keyPresses > presses; })) << "no raw input arrived";
                EXPECT_EQ(before, name->FetchText()) << "a held key is not taken";
                SendKey(key.vk, key.scan, key.extended, true);
                EXPECT_TRUE(PumpUntil([&] { return counter.keyReleases > releases; })) << "no raw input arrived";
                EXPECT_EQ(key.name, name->FetchText());
                EXPECT_EQ(key.kind, kind->FetchText());
                EXPECT_EQ(key.value, dialog->CapturedKey());
            }
            SaveScreen(window, keyboard ? L"macro_dialog_keyboard_key" : L"macro_dialog_key_captured");
            RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
            ClickButton(window, dialogClass, L"btn_ok");
        }, [&] { return dialog->EditStep(first, value, second); }));
        const KeyCase& last = keys[count - 1];
        EXPECT_EQ(last.name, first);
        EXPECT_EQ(last.kind, second);
        EXPECT_EQ(last.value, value);
        EXPECT_EQ(ownerProc, GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC));

        // The capture ended with the dialog: a later key reaches only the other receivers.
        RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
        const int releases = counter.keyReleases;
        SendKey(VK_F9, 0x43, false, false);
        SendKey(VK_F9, 0x43, false, true);
        EXPECT_TRUE(PumpUntil([&] { return counter.keyReleases > releases; }));
        EXPECT_EQ(last.value, dialog->CapturedKey());
        RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
    }
};

TEST_F(CaptureTest, TheChipDialogsTakeAReleasedKeyOrModifier) {
    Capture(k4217Dialog, kChipKeys, std::size(kChipKeys), false);
}

TEST_F(CaptureTest, TheKeyboardDialogTakesDeviceKeyCodes) {
    Capture(kKeyboardDialog, kKeyboardKeys, std::size(kKeyboardKeys), true);
}

TEST_F(CaptureTest, OtherModesTakeNoKeys) {
    auto dialog = k58KDialog.make(owner, MacroEditMode::Delay);
    RecordCounter counter;
    UiString first, second;
    int value = 0;
    ASSERT_TRUE(Answer(k58KDialog, [&](HWND window) {
        RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
        RawInputDispatcher::RegisterRawKeyboard(owner.Handle());
        SendKey('B', 0x30, false, false);
        SendKey('B', 0x30, false, true);
        EXPECT_TRUE(PumpUntil([&] { return counter.keyReleases > 0; }));
        RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
        ClickButton(window, k58KDialog, L"btn_ok");
    }, [&] { return dialog->EditStep(first, value, second); }));
    EXPECT_EQ(0, dialog->CapturedKey());
    EXPECT_EQ(L"", first);
}

TEST_F(DialogTest, TheDispatcherDeliversRawMouseButtons) {
    RecordCounter counter;
    const HWND window = owner.Handle();
    ShowWindow(window, SW_SHOW);
    ASSERT_TRUE(RawInputDispatcher::RegisterRawMouse(window));
    ASSERT_TRUE(RawInputDispatcher::RegisterRawKeyboard(window)) << "keyboard and mouse together";
    RawInputDispatcher::Of(window).AddReceiver(&counter);
    RECT rect{};
    GetWindowRect(window, &rect);
    SetCursorPos(rect.left + 300, rect.top + 300);
    const struct {
        DWORD flags;
        int event;  // the macro mouse-event code of the record
    } buttons[] = {{MOUSEEVENTF_LEFTDOWN, 0xA1},   {MOUSEEVENTF_LEFTUP, 0x21},   {MOUSEEVENTF_RIGHTDOWN, 0xA2},
                   {MOUSEEVENTF_RIGHTUP, 0x22},    {MOUSEEVENTF_MIDDLEDOWN, 0xA4}, {MOUSEEVENTF_MIDDLEUP, 0x24}};
    std::vector<int> expected;
    for (const auto& button : buttons) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = button.flags;
        ASSERT_EQ(1u, SendInput(1, &input, sizeof(input)));
        expected.push_back(button.event);
        EXPECT_TRUE(PumpUntil([&] { return counter.mouseEvents.size() >= expected.size(); })) << "no raw mouse input";
    }
    EXPECT_EQ(expected, counter.mouseEvents);
    const int releases = counter.keyReleases;
    SendKey('K', 0x25, false, false);
    SendKey('K', 0x25, false, true);
    EXPECT_TRUE(PumpUntil([&] { return counter.keyReleases > releases; })) << "the keyboard still arrives";
    RawInputDispatcher::Of(window).RemoveReceiver(&counter);
}

}  // namespace
