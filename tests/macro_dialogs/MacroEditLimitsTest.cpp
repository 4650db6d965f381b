// Each dialog's limits: what a user types into an entry, what the entry then holds and what the
// entry operation answers on OK. The expected values are the dialogs' limits table: names 15
// characters on the 58K family and 7 on the 421x chips, delays 0..255 (58K family, units of 8 ms),
// 0..65534 (421x) and 0..65535 (keyboard), moves -128..127, and the signed-number check.
#include "DialogHarness.h"

namespace {

constexpr int kCallerValue = 77;  // what the caller's value holds before the dialog

struct LimitCase {
    const char* what;
    const DialogClass& dialog;
    MacroEditMode mode;
    const wchar_t* typedX;  // into "result_value", none: nothing
    const wchar_t* typedY;  // into "result_value2", none: nothing
    const wchar_t* first;   // the answer's first text
    const wchar_t* second;  // the answer's second text (EditStep only)
    int value;              // the answer's value (EditStep only)
};

const LimitCase kCases[] = {
    // Names: the length limit, nothing else is checked.
    {"4230 name stops at 7", k4230Dialog, MacroEditMode::NewName, L"ABCDEFGHIJ", nullptr, L"ABCDEFG", nullptr, 0},
    {"4217 rename stops at 7", k4217Dialog, MacroEditMode::Rename, L"Reload all", nullptr, L"Reload ", nullptr, 0},
    {"58K name stops at 15", k58KDialog, MacroEditMode::NewName, L"ABCDEFGHIJKLMNOPQRST", nullptr, L"ABCDEFGHIJKLMNO",
     nullptr, 0},
    {"58K_Driver name stops at 15", k58KDriverDialog, MacroEditMode::Rename, L"0123456789abcdefgh", nullptr,
     L"0123456789abcde", nullptr, 0},
    {"keyboard name has no limit", kKeyboardDialog, MacroEditMode::NewName, L"ABCDEFGHIJKLMNOPQRST", nullptr,
     L"ABCDEFGHIJKLMNOPQRST", nullptr, 0},
    {"a name is kept as typed", k4219Dialog, MacroEditMode::NewName, L" a b ", nullptr, L" a b ", nullptr, 0},
    {"4219 has no X-only mode: a name", k4219Dialog, MacroEditMode::MoveX, L"300", nullptr, L"300", L"", kCallerValue},

    // Delays: the first text within bounds; the chip dialogs leave the value alone.
    {"4217 delay 65535 -> 65534", k4217Dialog, MacroEditMode::Delay, L"65535", nullptr, L"65534", L"", kCallerValue},
    {"4230 delay 65534 stays", k4230Dialog, MacroEditMode::Delay, L"65534", nullptr, L"65534", L"", kCallerValue},
    {"4219 delay -5 -> 0", k4219Dialog, MacroEditMode::Delay, L"-5", nullptr, L"0", L"", kCallerValue},
    {"58K delay 256 -> 255", k58KDialog, MacroEditMode::Delay, L"256", nullptr, L"255", L"", kCallerValue},
    {"58K delay: no minus sign", k58KDialog, MacroEditMode::Delay, L"-5", nullptr, L"5", L"", kCallerValue},
    {"58K_Driver delay 256 -> 255 (one byte of 8 ms)", k58KDriverDialog, MacroEditMode::Delay, L"256", nullptr, L"255",
     L"", kCallerValue},
    {"58K_Driver delay 2041 -> 255", k58KDriverDialog, MacroEditMode::Delay, L"2041", nullptr, L"255", L"",
     kCallerValue},
    {"58K_Driver delay -5 -> 0", k58KDriverDialog, MacroEditMode::Delay, L"-5", nullptr, L"0", L"", kCallerValue},
    {"keyboard delay is the value", kKeyboardDialog, MacroEditMode::Delay, L"1234", nullptr, L"1234", L"", 1234},
    {"keyboard delay 70000 -> 65535", kKeyboardDialog, MacroEditMode::Delay, L"70000", nullptr, L"65535", L"", 65535},

    // Moves: both entries of a signed byte; the value is X (Y in the Y-only mode).
    {"4219 move 300, -300", k4219Dialog, MacroEditMode::MoveXY, L"300", L"-300", L"127", L"-128", 127},
    {"4230 move 127, -128 stay", k4230Dialog, MacroEditMode::MoveXY, L"127", L"-128", L"127", L"-128", 127},
    {"4217 move -40, 12", k4217Dialog, MacroEditMode::MoveXY, L"-40", L"12", L"-40", L"12", -40},
    {"58K X -300 -> -128", k58KDialog, MacroEditMode::MoveX, L"-300", nullptr, L"-128", L"", -128},
    {"58K_Driver Y 200 -> 127", k58KDriverDialog, MacroEditMode::MoveY, nullptr, L"200", L"", L"127", 127},
    {"keyboard move 300 -> 127", kKeyboardDialog, MacroEditMode::MoveXY, L"300", L"-5", L"127", L"-5", 127},

    // The signed-number check on the entries that have it.
    {"5 then a minus sign -> 0", k4217Dialog, MacroEditMode::Delay, L"5-", nullptr, L"0", L"", kCallerValue},
    {"a minus sign alone stays", k4217Dialog, MacroEditMode::MoveXY, L"-", L"-", L"-", L"-", 0},
    {"a leading plus sign -> 0", k4230Dialog, MacroEditMode::Delay, L"+", nullptr, L"0", L"", kCallerValue},
    {"a leading blank -> 0", k58KDriverDialog, MacroEditMode::MoveX, L" ", nullptr, L"0", L"", 0},
    {"deleting the last character leaves 0", k4219Dialog, MacroEditMode::MoveXY, L"7\b", L"9\b", L"0", L"0", 0},
    {"a letter -> 0", k58KDriverDialog, MacroEditMode::Delay, L"12a", nullptr, L"0", L"", kCallerValue},
};

bool UsesEditText(MacroEditMode mode) {
    return mode == MacroEditMode::NewName || mode == MacroEditMode::Rename || mode == MacroEditMode::Confirm;
}

TEST_F(DialogTest, EachDialogKeepsItsEntriesWithinItsLimits) {
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        auto dialog = c.dialog.make(owner, c.mode);
        UiString first = L"unchanged", second = L"unchanged";
        int value = kCallerValue;
        const auto script = [&](HWND window) {
            if (c.typedX) {
                EXPECT_TRUE(TypeInto(window, c.dialog, L"result_value", c.typedX));
            }
            if (c.typedY) {
                EXPECT_TRUE(TypeInto(window, c.dialog, L"result_value2", c.typedY));
            }
            UiTest::PumpPending();
            EXPECT_TRUE(ClickButton(window, c.dialog, L"btn_ok"));
        };
        if (UsesEditText(c.mode)) {
            ASSERT_TRUE(Answer(c.dialog, script, [&] { return dialog->EditText(first); }));
            EXPECT_EQ(c.first, first);
            continue;
        }
        ASSERT_TRUE(Answer(c.dialog, script, [&] { return dialog->EditStep(first, value, second); }));
        EXPECT_EQ(c.first, first);
        EXPECT_EQ(c.second, second);
        EXPECT_EQ(c.value, value);
    }
}

TEST_F(DialogTest, BothMoveEntriesAreBoundedOnEachChange) {
    // A Y already out of bounds is put back when X changes, and the other way round.
    auto dialog = k4217Dialog.make(owner, MacroEditMode::MoveXY);
    UiString first, second;
    int value = 0;
    ASSERT_TRUE(Answer(k4217Dialog, [&](HWND window) {
        CEditUI* y = EntryOf(window, k4217Dialog, L"result_value2");
        ASSERT_TRUE(y);
        y->PutText(L"999");  // silent while not being edited
        EXPECT_TRUE(TypeInto(window, k4217Dialog, L"result_value", L"4"));
        EXPECT_EQ(L"127", y->FetchText());
        EXPECT_TRUE(ClickButton(window, k4217Dialog, L"btn_ok"));
    }, [&] { return dialog->EditStep(first, value, second); }));
    EXPECT_EQ(L"4", first);
    EXPECT_EQ(L"127", second);
    EXPECT_EQ(4, value);
}

}  // namespace
