// What the key capture keeps of a raw keyboard record and how the key field is edited.
#include <gtest/gtest.h>

#include "assign/KeyCaptureRules.h"
#include "EditorHarness.h"

namespace {

TEST(KeyCaptureRules, KeepsReleasesWithTheirSide) {
    struct Case {
        const char* what;
        RAWKEYBOARD key;
        std::optional<DeviceKeyCode> code;
    };
    const Case cases[] = {
        {"A released", RawKey('A', WM_KEYUP, 0x1E), 0x04},
        {"A pressed", RawKey('A', WM_KEYDOWN, 0x1E), std::nullopt},
        {"system key press", RawKey('A', WM_SYSKEYDOWN, 0x1E), std::nullopt},
        {"system key release", RawKey('A', WM_SYSKEYUP, 0x1E), 0x04},
        {"left Shift", RawKey(VK_SHIFT, WM_KEYUP, 0x2A), 0x82},
        {"right Shift", RawKey(VK_SHIFT, WM_KEYUP, 0x36), 0x92},
        {"left Ctrl", RawKey(VK_CONTROL, WM_KEYUP, 0x1D), 0x81},
        {"right Ctrl", RawKey(VK_CONTROL, WM_KEYUP, 0x1D, RI_KEY_BREAK | RI_KEY_E0), 0x91},
        {"sided Ctrl key", RawKey(VK_LCONTROL, WM_KEYUP, 0x1D), 0x81},
        {"left Alt", RawKey(VK_MENU, WM_SYSKEYUP, 0x38), std::nullopt},
        {"right Alt", RawKey(VK_MENU, WM_KEYUP, 0x38, RI_KEY_E0), std::nullopt},
        {"sided Alt key", RawKey(VK_RMENU, WM_KEYUP, 0x38), std::nullopt},
        {"left Win", RawKey(VK_LWIN, WM_KEYUP, 0x5B, RI_KEY_E0), std::nullopt},
        {"right Win", RawKey(VK_RWIN, WM_KEYUP, 0x5C, RI_KEY_E0), std::nullopt},
        {"a key without a device code", RawKey(0xFF, WM_KEYUP), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code, CapturedKey(c.key));
    }
}

TEST(KeyCaptureRules, PrefixesGoInFrontInTheirOrder) {
    EXPECT_EQ(L"A", CapturedKeyText(0x04, false, false, false, false));
    EXPECT_EQ(L"Shift+Ctrl+A", CapturedKeyText(0x04, true, false, true, false));
    EXPECT_EQ(L"Win+Shift+Alt+Ctrl+A", CapturedKeyText(0x04, true, true, true, true));
    EXPECT_EQ(L"Shift+", CapturedKeyText(0, false, false, true, false)) << "a key without a name shows the prefixes";
}

TEST(KeyCaptureRules, ModifierBoxesEditTheShownText) {
    struct Case {
        const wchar_t* before;
        const wchar_t* name;
        bool wasTicked;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"A", L"Ctrl", false, L"Ctrl+A"},
        {L"Ctrl+A", L"Ctrl", true, L"A"},
        {L"", L"Alt", false, L"Alt"},
        {L"Alt", L"Alt", true, L"Alt"},  // no "Alt+" and no "+Alt": left as it is
        {L"Shift+Alt", L"Alt", true, L"Shift"},
        {L"Win+Shift+A", L"Shift", true, L"Win+A"},
        {L"B", L"Win", true, L"B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "name " << static_cast<int>(c.name[0]) << " before size "
                                        << std::wstring(c.before).size());
        EXPECT_EQ(c.after, EditModifierPrefix(c.before, c.name, c.wasTicked));
    }
}

}  // namespace
