// The dialogs' rules as plain functions: the number of a text and the key a raw record captures,
// for the records SendInput cannot make (generic modifier codes, a press, the fake 255 key).
#include <gtest/gtest.h>

#include "../assign/EditorHarness.h"
#include "macro/dialogs/MacroEditRules.h"

namespace {

// Leading blanks and one sign are accepted and reading stops at the first character that is no
// digit, so L"12 34" gives 12. A text without a leading number gives 0. A number too large for an
// int ends at the nearest limit instead of wrapping.
TEST(MacroEditRules, TheNumberOfATextIsItsLeadingInteger) {
    const struct {
        const wchar_t* text;
        int number;
    } cases[] = {{L"", 0},      {L"abc", 0},    {L"  42", 42},   {L"-17x", -17}, {L"+8", 8},
                 {L"-", 0},     {L"12 34", 12}, {L"007", 7},     {L"99999999999", 2147483647},
                 {L"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(c.number, LeadingNumber(c.text)) << std::wstring(c.text).size();
}

// With modifierTexts on, a modifier comes back without its side, of kind "Special" and with a bit
// as its value: Control 1, Shift 2, Alt 4. With it off, Shift with scan code 0x2A is "Left Shift",
// 0x82, and has no kind.
TEST(MacroEditRules, CaptureTakesReleasesAndTellsGenericModifiersApart) {
    const struct {
        const char* what;
        RAWKEYBOARD key;
        bool modifierTexts;
        bool taken;
        const wchar_t* name;
        // L"" differs from nullptr: the Space row expects a kind that is set but empty.
        const wchar_t* kind;  // none: untouched
        int value;
    } cases[] = {
        {"generic Shift, right scan code", RawKey(VK_SHIFT, WM_KEYUP, 0x36, RI_KEY_BREAK), true, true, L"Shift",
         L"Special", 2},
        {"generic Ctrl, E0", RawKey(VK_CONTROL, WM_KEYUP, 0x1D, RI_KEY_BREAK | RI_KEY_E0), true, true, L"Control",
         L"Special", 1},
        {"generic Alt as a system key", RawKey(VK_MENU, WM_SYSKEYUP, 0x38, RI_KEY_BREAK), true, true, L"Alt", L"Special",
         4},
        {"a press is not taken", RawKey('A', WM_KEYDOWN, 0x1E, 0), true, false, nullptr, nullptr, 0},
        {"a system key press is not taken", RawKey(VK_MENU, WM_SYSKEYDOWN, 0x38, 0), true, false, nullptr, nullptr, 0},
        {"the fake key 255", RawKey(255, WM_KEYUP, 0x2A, RI_KEY_BREAK), true, false, nullptr, nullptr, 0},
        {"Space", RawKey(VK_SPACE, WM_KEYUP, 0x39, RI_KEY_BREAK), true, true, L"Space bar", L"", 0x2C},
        {"keyboard dialog: generic Shift", RawKey(VK_SHIFT, WM_KEYUP, 0x2A, RI_KEY_BREAK), false, true, L"Left Shift",
         nullptr, 0x82},
        {"keyboard dialog: Win", RawKey(VK_LWIN, WM_KEYUP, 0x5B, RI_KEY_BREAK | RI_KEY_E0), false, true, L"Win", nullptr,
         0x88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto key = CaptureStepKey(c.key, c.modifierTexts);
        // Fatal, because a row that is not taken has a null name, which must not reach the
        // comparison below.
        ASSERT_EQ(c.taken, key.has_value());
        if (!key) continue;
        EXPECT_EQ(c.name, key->name);
        // Presence is compared first; the texts are compared when both sides have one, so an empty
        // optional is not dereferenced.
        EXPECT_EQ(c.kind != nullptr, key->kind.has_value());
        if (c.kind && key->kind) {
            EXPECT_EQ(c.kind, *key->kind);
        }
        EXPECT_EQ(c.value, key->value);
    }
}

}  // namespace
