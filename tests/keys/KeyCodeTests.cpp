// Key codes and names: hand-picked rows of each table, every mapping direction checked against
// the others over all codes, and the mouse, raw-input and combination codes.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/keys/KeyCodes.h"
#include "support/TestSupport.h"
#include "toolkit/resources/UiResourceStore.h"

namespace {

constexpr KeyLayout kLayouts[] = {KeyLayout::Base, KeyLayout::Azerty};
const char* LayoutName(KeyLayout layout) { return layout == KeyLayout::Base ? "base" : "azerty"; }

struct KeyRow {
    unsigned virtualKey;
    DeviceKeyCode base, azerty;
    const wchar_t* baseLabel;   // of the key's code under each layout
    const wchar_t* azertyLabel;
};
const KeyRow kKeyRows[] = {
    {'A', 0x04, 0x14, L"A", L"A"},
    {'Q', 0x14, 0x04, L"Q", L"Q"},
    {'W', 0x1A, 0x1D, L"W", L"W"},
    {'Z', 0x1D, 0x1A, L"Z", L"Z"},
    {'M', 0x10, 0x33, L"M", L"M"},
    {'0', 0x27, 0x27, L"0", L"0"},
    {'1', 0x1E, 0x1E, L"1", L"1"},
    {VK_OEM_COMMA, 0x36, 0x10, L"OEM_Comma", L"OEM_COMMA"},
    {VK_OEM_PERIOD, 0x37, 0x36, L"OEM_Period", L"OEM_Period"},
    {VK_OEM_2, 0x38, 0x37, L"OEM_2", L"OEM_2"},
    {VK_OEM_3, 0x35, 0x34, L"OEM_3", L"OEM_3"},
    {VK_OEM_8, 0, 0x38, L"", L"OEM_8"},
    {VK_OEM_1, 0x33, 0x33, L"OEM_1", L"M"},
    {VK_CONTROL, 0x91, 0x91, L"Right Ctrl", L"Right Ctrl"},
    {VK_RCONTROL, 0x91, 0x91, L"Right Ctrl", L"Right Ctrl"},
    {VK_LCONTROL, 0x81, 0x81, L"Left Ctrl", L"Left Ctrl"},
    {VK_LSHIFT, 0x82, 0x82, L"Left Shift", L"Left Shift"},
    {VK_RSHIFT, 0x92, 0x92, L"Right Shift", L"Right Shift"},
    {VK_SHIFT, 0, 0, L"", L""},
    {VK_LMENU, 0, 0, L"", L""},
    {VK_RMENU, 0, 0, L"", L""},
    {VK_MENU, 0xE2, 0xE2, L"", L""},
    {VK_LWIN, 0x88, 0x88, L"Win", L"Win"},
    {VK_RWIN, 0x98, 0x98, L"Win", L"Win"},
    {VK_APPS, 0x65, 0x65, L"Applications", L"Applications"},
    {VK_RETURN, 0x28, 0x28, L"Enter", L"Enter"},
    {VK_SPACE, 0x2C, 0x2C, L"Space bar", L"Space bar"},
    {VK_CLEAR, 0x9C, 0x9C, L"Clear", L"Clear"},
    {VK_HELP, 0x75, 0x75, L"Help", L"Help"},
    {VK_SELECT, 0x77, 0x77, L"Select", L"Select"},
    {VK_LEFT, 0x50, 0x50, L"Left Arrow", L"Left Arrow"},
    {VK_RIGHT, 0x4F, 0x4F, L"Right Arrow", L"Right Arrow"},
    {VK_F12, 0x45, 0x45, L"F12", L"F12"},
    {VK_F13, 0x68, 0x68, L"F13", L"F13"},
    {VK_F24, 0x73, 0x73, L"F24", L"F24"},
    {VK_NUMPAD0, 0x62, 0x62, L"0 (numeric pad)", L"0 (numeric pad)"},
    {VK_NUMPAD9, 0x61, 0x61, L"9 (numeric pad)", L"9 (numeric pad)"},
    {VK_SEPARATOR, 0x58, 0x58, L"Separator (numeric pad)", L"Separator (numeric pad)"},
    {VK_DECIMAL, 0x63, 0x63, L"Decimal (numeric pad)", L"Decimal (numeric pad)"},
    {VK_MEDIA_PLAY_PAUSE, 0xC3, 0xC3, L"", L""},
    {VK_LAUNCH_MEDIA_SELECT, 0xD1, 0xD1, L"", L""},
    {VK_BROWSER_REFRESH, 0xCD, 0xCD, L"", L""},
    {VK_LBUTTON, 0, 0, L"", L""},
    {0x300, 0, 0, L"", L""},
};

// Labelled codes that no virtual key gives: the Fn and LED keys and the two Alt keys.
const std::vector<DeviceKeyCode> kNamedOnly = {0x7E, 0x7F, 0x84, 0x94};

}  // namespace

TEST(KeyCodes, HandPickedKeysUnderBothLayouts) {
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(testing::Message() << "virtual key 0x" << std::hex << row.virtualKey);
        EXPECT_EQ(row.base, VirtualKeyToDeviceKey(row.virtualKey, KeyLayout::Base));
        EXPECT_EQ(row.azerty, VirtualKeyToDeviceKey(row.virtualKey, KeyLayout::Azerty));
        EXPECT_EQ(UiString(row.baseLabel), DeviceKeyName(row.base, KeyLayout::Base));
        EXPECT_EQ(UiString(row.azertyLabel), DeviceKeyName(row.azerty, KeyLayout::Azerty));
    }
    // Labels the ten moved keys' codes show: the other layout's letter.
    EXPECT_EQ(L"Q", DeviceKeyName(0x14, KeyLayout::Base));
    EXPECT_EQ(L"Q", DeviceKeyName(0x04, KeyLayout::Azerty));
    EXPECT_EQ(L"", DeviceKeyName(0x32, KeyLayout::Base));
    EXPECT_EQ(L"UKB_Fn", DeviceKeyName(0x7E, KeyLayout::Base));
    EXPECT_EQ(L"UKB_LED", DeviceKeyName(0x7F, KeyLayout::Azerty));
    EXPECT_EQ(L"Left Alt", DeviceKeyName(0x84, KeyLayout::Base));
    EXPECT_EQ(L"Right Alt", DeviceKeyName(0x94, KeyLayout::Base));
}

TEST(KeyCodes, EveryCodeAndNameMapsBackUnderBothLayouts) {
    for (KeyLayout layout : kLayouts) {
        SCOPED_TRACE(LayoutName(layout));
        // Name -> codes that carry it.
        std::map<UiString, std::vector<unsigned>> codesByName;
        for (unsigned code = 0; code < 256; ++code) {
            const UiString name = DeviceKeyName(static_cast<DeviceKeyCode>(code), layout);
            if (!name.empty()) codesByName[name].push_back(code);
        }
        // Only the two Win keys share a name (and under AZERTY the moved OEM_3 beside the old one).
        for (const auto& [name, codes] : codesByName) {
            const bool shared = name == L"Win" || (layout == KeyLayout::Azerty && name == L"OEM_3");
            EXPECT_EQ(shared ? 2u : 1u, codes.size()) << std::string(name.begin(), name.end());
        }
        // Every key that has a code shows a name that leads back to that code, except the codes
        // of the Windows media keys and of the generic Alt, which the device knows unnamed.
        std::vector<bool> reached(256, false);
        for (unsigned key = 0; key < 256; ++key) {
            const DeviceKeyCode code = VirtualKeyToDeviceKey(key, layout);
            if (code == 0) continue;
            reached[code] = true;
            const UiString name = DeviceKeyName(code, layout);
            if ((code >= 0xC0 && code <= 0xD1) || code == 0xE2) {
                EXPECT_TRUE(name.empty()) << "virtual key " << key;
                continue;
            }
            ASSERT_FALSE(name.empty()) << "virtual key " << key << " gives unnamed code " << int(code);
            const auto& codes = codesByName[name];
            EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), code)) << "virtual key " << key;
        }
        // And every named code is reached by some key, but for the named-only ones (and under
        // AZERTY the codes the moved keys left behind).
        for (const auto& [name, codes] : codesByName)
            for (unsigned code : codes) {
                const bool namedOnly = std::find(kNamedOnly.begin(), kNamedOnly.end(), code) != kNamedOnly.end();
                const bool leftBehind = layout == KeyLayout::Azerty && (code == 0x35);
                EXPECT_EQ(!namedOnly && !leftBehind, reached[code]) << "code 0x" << std::hex << code;
            }
    }
}

TEST(KeyCodes, MediaKeyNames) {
    EXPECT_EQ(L"Scan Next Track", GetMediaKeyName(0xA0));
    EXPECT_EQ(L"Play/Pause ", GetMediaKeyName(0xA3));
    EXPECT_EQ(L"WWW Search ", GetMediaKeyName(0xB1));
    EXPECT_EQ(L"WWW Favorites", GetMediaKeyName(0xB7));
    EXPECT_EQ(L"", GetMediaKeyName(0x9F));
    EXPECT_EQ(L"", GetMediaKeyName(0xB8));
    std::map<UiString, int> seen;
    for (unsigned code = 0xA0; code <= 0xB7; ++code) {
        const UiString name = GetMediaKeyName(static_cast<DeviceKeyCode>(code));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(1, ++seen[name]) << "code 0x" << std::hex << code;
    }
}

TEST(KeyCodes, ComboSlotTexts) {
    const struct {
        DeviceKeyCode slot;
        std::uint8_t first, second;
        const wchar_t* text;
    } kCases[] = {
        {0xE0, 0x83, 0x04, L"Ctrl+Shift+A"},
        {0xE0, 0x04, 0x05, L"A+B"},
        {0xEF, 0x8F, 0x3A, L"Ctrl+Shift+Alt+Win+F1"},
        {0xE5, 0x88, 0x28, L"Win+Enter"},
        {0xE5, 0x80, 0x04, L"+A"},           // 0x80 sets no modifier: read as a chord
        {0xE5, 0x90, 0x04, L"+A"},
        {0xE3, 0x91, 0x2C, L"Right Ctrl+Space bar"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        std::vector<std::uint8_t> block(216, 0);
        block[152 + 2 * (c.slot - 0xE0)] = c.first;
        block[153 + 2 * (c.slot - 0xE0)] = c.second;
        EXPECT_EQ(UiString(c.text), ComboKeyText(c.slot, block));
    }
    std::vector<std::uint8_t> block(216, 0x04);
    EXPECT_EQ(L"", ComboKeyText(0xDF, block));
    EXPECT_EQ(L"", ComboKeyText(0xF0, block));
    EXPECT_EQ(L"", ComboKeyText(0xEF, std::span(block).first(183)));   // too short for the slot
}

TEST(KeyCodes, MouseCodes) {
    MSLLHOOKSTRUCT x1{}, x2{};
    x1.mouseData = MAKELONG(0, XBUTTON1);
    x2.mouseData = MAKELONG(0, XBUTTON2);
    EXPECT_EQ(1u, MouseMessageToButtonBit(WM_LBUTTONDOWN, nullptr));
    EXPECT_EQ(1u, MouseMessageToButtonBit(WM_LBUTTONUP, nullptr));
    EXPECT_EQ(2u, MouseMessageToButtonBit(WM_RBUTTONUP, nullptr));
    EXPECT_EQ(4u, MouseMessageToButtonBit(WM_MBUTTONDOWN, nullptr));
    EXPECT_EQ(8u, MouseMessageToButtonBit(WM_XBUTTONDOWN, &x2));
    EXPECT_EQ(16u, MouseMessageToButtonBit(WM_XBUTTONUP, &x1));
    EXPECT_EQ(0u, MouseMessageToButtonBit(WM_MOUSEMOVE, nullptr));
    EXPECT_EQ(0u, MouseMessageToButtonBit(WM_MOUSEWHEEL, &x2));

    EXPECT_EQ(0xA1, ButtonBitsToMouseEvent(RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_UP));
    EXPECT_EQ(0x22, ButtonBitsToMouseEvent(RI_MOUSE_RIGHT_BUTTON_UP | RI_MOUSE_BUTTON_5_DOWN));
    EXPECT_EQ(0xB0, ButtonBitsToMouseEvent(RI_MOUSE_BUTTON_5_DOWN));
    EXPECT_EQ(0x28, ButtonBitsToMouseEvent(RI_MOUSE_BUTTON_4_UP));
    EXPECT_EQ(0, ButtonBitsToMouseEvent(RI_MOUSE_WHEEL));

    EXPECT_EQ(0x0B, SetBit(0x03, 3));
    EXPECT_EQ(0x0B, SetBit(0x03, 35));   // n modulo 32
    EXPECT_EQ(0x01, ClearBit(0x03, 1));
    EXPECT_EQ(0x03, ClearBit(0x03, 9));
}

namespace {

// A language table of the program's shape in a file of the test's own.
class KeyLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>"
            "<Text id=\"*054\" value=\"Left button\"/><Text id=\"*055\" value=\"Right button\"/>"
            "<Text id=\"*056\" value=\"Middle button\"/><Text id=\"*078\" value=\"Forward button\"/>"
            "<Text id=\"*079\" value=\"Back button\"/><Text id=\"*200\" value=\"Francais\"/>"
            "</Language>\n";
        ASSERT_TRUE(TestSupport::WriteFileBytes(folder.Path() + L"lang.xml", xml));
        ASSERT_TRUE(UiResourceStore::LoadLanguageTable(folder.Path() + L"lang.xml"));
    }
    void TearDown() override {
        ChooseKeyLayoutForLanguage(L"");
        UiResourceStore::ClearLanguageTable();
    }
    TestSupport::ScratchDir folder{L"keys"};
};

}  // namespace

TEST_F(KeyLanguageTest, MouseTextsComeFromTheLanguage) {
    const struct {
        unsigned bit;
        std::uint8_t release;
        const wchar_t* text;
    } kButtons[] = {{1, 0x21, L"Left button"}, {2, 0x22, L"Right button"}, {4, 0x24, L"Middle button"},
                    {8, 0x28, L"Forward button"}, {16, 0x30, L"Back button"}};
    for (const auto& b : kButtons) {
        EXPECT_EQ(UiString(b.text), MouseButtonText(b.bit));
        EXPECT_EQ(UiString(b.text), MouseEventText(b.release));
        EXPECT_EQ(UiString(b.text), MouseEventText(static_cast<std::uint8_t>(b.release + 0x80)));
    }
    EXPECT_EQ(L"", MouseButtonText(3));
    EXPECT_EQ(L"", MouseButtonText(32));
    EXPECT_EQ(L"", MouseEventText(0x23));
    EXPECT_EQ(L"", MouseEventText(0x81));
}

TEST_F(KeyLanguageTest, AzertyFollowsTheChosenLanguage) {
    ChooseKeyLayoutForLanguage(L"English");
    EXPECT_EQ(KeyLayout::Base, CurrentKeyLayout());
    EXPECT_EQ(0x04, VirtualKeyToDeviceKey('A'));
    EXPECT_EQ(L"Q", DeviceKeyName(0x14));

    ChooseKeyLayoutForLanguage(L"FRANCAIS");   // letter case ignored
    EXPECT_EQ(KeyLayout::Azerty, CurrentKeyLayout());
    EXPECT_EQ(0x14, VirtualKeyToDeviceKey('A'));
    EXPECT_EQ(L"A", DeviceKeyName(0x14));
    EXPECT_EQ(0x38, VirtualKeyToDeviceKey(VK_OEM_8));

    // A combination names its keys in the current layout too.
    std::vector<std::uint8_t> block(216, 0);
    block[152] = 0x81;
    block[153] = 0x14;
    EXPECT_EQ(L"Ctrl+A", ComboKeyText(0xE0, block));
    ChooseKeyLayoutForLanguage(L"English");
    EXPECT_EQ(L"Ctrl+Q", ComboKeyText(0xE0, block));
}

TEST(KeyCodes, RawInputModifiersAreSidedBeforeTheLookup) {
    const struct {
        const char* what;
        USHORT vkey, makeCode, flags;
        DeviceKeyCode code;
    } kCases[] = {
        {"left Shift", VK_SHIFT, 0x2A, RI_KEY_MAKE, 0x82},
        {"right Shift", VK_SHIFT, 0x36, RI_KEY_BREAK, 0x92},
        {"left Ctrl", VK_CONTROL, 0x1D, RI_KEY_MAKE, 0x81},
        {"right Ctrl", VK_CONTROL, 0x1D, RI_KEY_E0, 0x91},
        {"left Alt keeps the generic Alt's code", VK_MENU, 0x38, RI_KEY_MAKE, 0xE2},
        {"right Alt likewise", VK_MENU, 0x38, RI_KEY_E0, 0xE2},
        {"an ordinary key", 'A', 0x1E, RI_KEY_MAKE, 0x04},
        {"an extended key", VK_DELETE, 0x53, RI_KEY_E0, 0x4C},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        RAWKEYBOARD key{};
        key.VKey = c.vkey;
        key.MakeCode = c.makeCode;
        key.Flags = c.flags;
        EXPECT_EQ(c.code, RawKeyToDeviceKey(key));
    }
    EXPECT_EQ(static_cast<unsigned>(VK_RMENU), SidedVirtualKey(VK_MENU, 0x38, RI_KEY_E0));
    EXPECT_EQ(static_cast<unsigned>(VK_LMENU), SidedVirtualKey(VK_MENU, 0x38, 0));
}
