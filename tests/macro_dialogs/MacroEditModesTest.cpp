// What each mode shows, where the dialog opens, the mouse-button answer, and cancel and close
// leaving every output as it was.
#include "DialogHarness.h"

namespace {

// The six controls a mode sets, in this order.
const wchar_t* const kControls[] = {L"result_value",    L"result_value2",   L"waring_messgae",
                                    L"x_value_message", L"y_value_message", L"result_mouse_combo"};

struct ModeCase {
    const DialogClass& dialog;
    MacroEditMode mode;
    const wchar_t* screen;  // build/screens/macro_dialog_<screen>.png
    // Shown after start-up: the mode table, with "as laid out" read as the layout has it (the
    // entry shown, the confirmation message hidden).
    bool shown[6];
    bool entryFocused;  // the name modes give the entry the focus
    bool keyboard;      // the keyboard's dialog has no button list
};

const ModeCase kModes[] = {
    {k4217Dialog, MacroEditMode::NewName, L"new_name", {true, false, false, false, false, false}, true, false},
    {k58KDialog, MacroEditMode::Rename, L"rename", {true, false, false, false, false, false}, true, false},
    {k4219Dialog, MacroEditMode::Confirm, L"confirm", {false, false, true, false, false, false}, false, false},
    {k4230Dialog, MacroEditMode::Key, L"key", {true, false, false, false, false, false}, false, false},
    {k4217Dialog, MacroEditMode::MoveXY, L"move_xy", {true, true, false, true, true, false}, false, false},
    {k4217Dialog, MacroEditMode::Delay, L"delay", {true, false, false, false, false, false}, false, false},
    {k58KDialog, MacroEditMode::Delay, L"delay_58K", {true, false, false, false, false, false}, false, false},
    {k58KDriverDialog, MacroEditMode::MoveX, L"move_x", {true, false, false, true, false, false}, false, false},
    {k58KDialog, MacroEditMode::MoveY, L"move_y", {false, true, false, false, true, false}, false, false},
    {k4219Dialog, MacroEditMode::MouseButton, L"mouse_button", {false, false, false, false, false, true}, false, false},
    {kKeyboardDialog, MacroEditMode::Delay, L"keyboard_delay", {true, false, false, false, false, false}, false, true},
    {kKeyboardDialog, MacroEditMode::Confirm, L"keyboard_confirm", {false, false, true, false, false, false}, false,
     true},
};

TEST_F(DialogTest, EachModeShowsItsOwnControlsCentredOverTheOwner) {
    RECT ownerRect{};
    ASSERT_TRUE(GetWindowRect(owner.Handle(), &ownerRect));
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.dialog.label);
        SCOPED_TRACE(std::string(c.screen, c.screen + wcslen(c.screen)));
        auto dialog = c.dialog.make(owner, c.mode);
        UiString text;
        int value = 0;
        const auto script = [&](HWND window) {
            for (int i = 0; i < 6; ++i) {
                CControlUI* control = Named(window, c.dialog, kControls[i]);
                if (c.keyboard && i == 5) {
                    EXPECT_EQ(nullptr, control) << "the keyboard's dialog has no button list";
                    continue;
                }
                ASSERT_TRUE(control) << "missing control " << i;
                EXPECT_EQ(c.shown[i], control->FetchVisible()) << "control " << i;
            }
            EXPECT_EQ(c.entryFocused, EntryOf(window, c.dialog, L"result_value")->HasFocus());
            RECT rect{};
            GetWindowRect(window, &rect);
            const SIZE size = CPaintManagerUI::ManagerOfWindow(window)->InitialSize();
            EXPECT_EQ(ownerRect.left + ((ownerRect.right - ownerRect.left) - size.cx) / 2, rect.left);
            EXPECT_EQ(ownerRect.top + ((ownerRect.bottom - ownerRect.top) - size.cy) / 2, rect.top);
            EXPECT_EQ(size.cx, rect.right - rect.left);
            if (c.mode == MacroEditMode::MoveXY) {
                TypeInto(window, c.dialog, L"result_value", L"-12");
                TypeInto(window, c.dialog, L"result_value2", L"40");
            } else if (c.mode == MacroEditMode::Delay) {
                TypeInto(window, c.dialog, L"result_value", L"120");
            } else if (c.mode == MacroEditMode::MoveY) {
                TypeInto(window, c.dialog, L"result_value2", L"8");
            } else if (c.mode == MacroEditMode::MoveX) {
                TypeInto(window, c.dialog, L"result_value", L"-3");
            } else if (c.entryFocused) {
                TypeInto(window, c.dialog, L"result_value", L"Reload");
            }
            UiTest::PumpPending();
            SaveScreen(window, std::wstring(L"macro_dialog_") + c.screen);
            ClickButton(window, c.dialog, L"btn_cancel");
        };
        EXPECT_FALSE(Answer(c.dialog, script, [&] { return dialog->EditStep(text, value, text); }));
    }
}

TEST_F(DialogTest, TheMouseButtonAnswerIsThePickedIndex) {
    struct Case {
        const char* what;
        const DialogClass& dialog;
        int pick;  // -1: nothing picked
    } const cases[] = {{"58K right", k58KDialog, 1}, {"4230 middle", k4230Dialog, 2}, {"4217 left", k4217Dialog, 0},
                       {"58K_Driver nothing picked", k58KDriverDialog, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = c.dialog.make(owner, MacroEditMode::MouseButton);
        int index = 99;
        const auto script = [&](HWND window) {
            auto* combo = static_cast<CComboUI*>(Named(window, c.dialog, L"result_mouse_combo")->AsInterface(L"ComboUI"));
            ASSERT_TRUE(combo);
            EXPECT_EQ(3, combo->ItemCount()) << "left, right and middle button";
            if (c.pick >= 0) {
                EXPECT_TRUE(UiTest::ClickComboItem(combo, c.pick));
            }
            UiTest::PumpPending();
            if (c.pick == 1) SaveScreen(window, L"macro_dialog_mouse_button_picked");
            EXPECT_TRUE(ClickButton(window, c.dialog, L"btn_ok"));
        };
        // EditMouseButton belongs to the chip dialogs only.
        const auto ask = [&] {
            if (&c.dialog == &k58KDialog) return static_cast<MacroEdit_58K&>(*dialog).EditMouseButton(index);
            if (&c.dialog == &k58KDriverDialog) return static_cast<MacroEdit_58K_Driver&>(*dialog).EditMouseButton(index);
            if (&c.dialog == &k4217Dialog) return static_cast<MacroEdit_4217&>(*dialog).EditMouseButton(index);
            return static_cast<MacroEdit_4230&>(*dialog).EditMouseButton(index);
        };
        ASSERT_TRUE(Answer(c.dialog, script, ask));
        EXPECT_EQ(c.pick, index);
    }
}

TEST_F(DialogTest, CancelAndCloseLeaveEveryOutputAsItWas) {
    for (const wchar_t* button : {L"btn_cancel", L"btn_colse"}) {
        SCOPED_TRACE(std::string(button, button + wcslen(button)));
        {
            UiString name = L"before";
            MacroEdit_4217 dialog(owner, MacroEditMode::NewName);
            EXPECT_FALSE(Answer(k4217Dialog, [&](HWND window) {
                TypeInto(window, k4217Dialog, L"result_value", L"After");
                ClickButton(window, k4217Dialog, button);
            }, [&] { return dialog.EditText(name); }));
            EXPECT_EQ(L"before", name);
        }
        {
            UiString first = L"x", second = L"y";
            int value = 5;
            MacroEdit_58K dialog(owner, MacroEditMode::MoveY);
            EXPECT_FALSE(Answer(k58KDialog, [&](HWND window) {
                TypeInto(window, k58KDialog, L"result_value2", L"-20");
                ClickButton(window, k58KDialog, button);
            }, [&] { return dialog.EditStep(first, value, second); }));
            EXPECT_EQ(L"x", first);
            EXPECT_EQ(L"y", second);
            EXPECT_EQ(5, value);
        }
        {
            int index = 7;
            MacroEdit_4219 dialog(owner, MacroEditMode::MouseButton);
            EXPECT_FALSE(Answer(k4219Dialog, [&](HWND window) {
                auto* combo = static_cast<CComboUI*>(Named(window, k4219Dialog, L"result_mouse_combo")->AsInterface(L"ComboUI"));
                UiTest::ClickComboItem(combo, 1);
                ClickButton(window, k4219Dialog, button);
            }, [&] { return dialog.EditMouseButton(index); }));
            EXPECT_EQ(7, index);
        }
    }
}

TEST_F(DialogTest, ADialogAnswersOneQuestion) {
    MacroEdit dialog(owner, MacroEditMode::Confirm);
    UiString text;
    ASSERT_TRUE(Answer(kKeyboardDialog, [&](HWND window) { ClickButton(window, kKeyboardDialog, L"btn_ok"); },
                       [&] { return dialog.EditText(text); }));
    text = L"kept";
    EXPECT_FALSE(dialog.EditText(text)) << "a second question is refused without a window";
    EXPECT_EQ(L"kept", text);
}

}  // namespace
