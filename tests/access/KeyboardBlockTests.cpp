// The keyboard's 216-byte profile block against blocks written out by hand, and the keyboard
// wrappers that carry combinations and macro slots.
#include <algorithm>

#include "AccessFixture.h"
#include "core/access/DeviceAccess832.h"
#include "core/data/DeviceSettings.h"

namespace {

KeyTable KeysWithValues(std::size_t count, std::uint32_t value, UiString (*name)(std::size_t)) {
    KeyTable table;
    for (std::size_t i = 0; i < count; ++i) table[name(i)].currentValue = value;
    return table;
}

KeyboardProfileBlock Block(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    KeyboardProfileBlock block{};
    for (const auto& [at, value] : bytes) block[at] = value;
    return block;
}

KeyboardProfileBlock BlockFilled(std::size_t from, std::size_t to, std::uint8_t value) {
    KeyboardProfileBlock block{};
    std::fill(block.begin() + from, block.begin() + to, value);
    return block;
}

}  // namespace

TEST(KeyboardProfileBlock, EncodesEachRegionWithinItsBounds) {
    KeyTable three;
    three[L"KB_00"].currentValue = 0x04;
    three[L"KB_01"].currentValue = 0x129;  // only the low byte is sent
    three[L"KB_02"].currentValue = 0xE0;
    KeyTable fn;
    fn[L"FN_1"].currentValue = 0x3A;
    fn[L"FN_12"].currentValue = 0x45;  // the map has two keys: FN_12 sits past them
    fn[L"FN_2"].currentValue = 0x3B;
    const std::vector<std::uint16_t> combos = {0x0405, 0x8204, 0x0102};
    std::vector<std::uint16_t> twenty(20, 0x0A0B);

    const struct {
        const char* what;
        KeyTable keys, fnKeys;
        std::vector<std::uint16_t> combos;
        KeyboardProfileBlock bytes;
    } kCases[] = {
        {"keys, combinations and FN keys", three, fn, combos,
         Block({{0, 0x04}, {1, 0x29}, {2, 0xE0}, {152, 0x04}, {153, 0x05}, {154, 0x82}, {155, 0x04}, {156, 0x01},
                {157, 0x02}, {184, 0x3A}, {185, 0x3B}})},
        {"more than 152 keys stop at the key region", KeysWithValues(200, 0x11, KeyRecordName), {}, {},
         BlockFilled(0, 152, 0x11)},
        {"more than 12 FN keys stop at the FN region", {}, KeysWithValues(20, 0x22, FnRecordName), {},
         BlockFilled(184, 196, 0x22)},
        {"more than 16 combinations: the first 16", {}, {}, twenty, [] {
             KeyboardProfileBlock block{};
             for (std::size_t i = 152; i < 184; i += 2) block[i] = 0x0A, block[i + 1] = 0x0B;
             return block;
         }()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.bytes, EncodeKeyboardProfile(c.keys, c.fnKeys, ComboBytesFromList(c.combos)));
    }
}

TEST(KeyboardProfileBlock, DecodesNamesAndKindsByCode) {
    DeviceMacroList_832.clear();
    KeyTable keys;
    keys[L"KB_00"].kind = KeyKind::Macro;  // a plain key code keeps the kind it had
    keys[L"KB_01"];
    keys[L"KB_02"];
    keys[L"KB_03"];
    keys[L"KB_04"] = {0, 0x77, KeyKind::SingleKey, nullptr, L"kept", L"kept"};
    KeyTable fnKeys;
    fnKeys[L"FN_1"] = {0x3A, 0x05, KeyKind::SingleKey, nullptr, L"user's", L"F1"};  // default code in block
    fnKeys[L"FN_2"] = {0x3B, 0x3B, KeyKind::SingleKey, nullptr, L"F2", L"F2"};

    const KeyboardProfileBlock block =
        Block({{0, 0x04}, {1, 0xE1}, {154, 0x04}, {155, 0x05}, {2, 0xC2}, {3, 0xA0}, {4, 0xFF}, {184, 0x3A},
               {185, 0x05}});
    int slotRead = -1;
    DecodeKeyboardProfile(keys, fnKeys, block,
                          [&](int slot, std::span<std::uint8_t, 32> name, std::span<std::uint8_t, 144>) {
                              slotRead = slot;
                              name[0] = 'M', name[2] = '2';
                              return true;
                          });
    const struct {
        const KeyRecord& record;
        std::uint32_t value;
        KeyKind kind;
        const wchar_t* name;
    } kExpected[] = {
        {keys[L"KB_00"], 0x04, KeyKind::Macro, L"A"},
        {keys[L"KB_01"], 0xE1, KeyKind::Combination, L"A+B"},
        {keys[L"KB_02"], 0xC2, KeyKind::Macro, L"M2"},
        {keys[L"KB_03"], 0xA0, KeyKind::Multimedia, nullptr},
        {keys[L"KB_04"], 0xFF, KeyKind::SingleKey, L"kept"},  // no name for 0xFF: name and kind stay
        {fnKeys[L"FN_1"], 0x05, KeyKind::SingleKey, L"user's"},
        {fnKeys[L"FN_2"], 0x05, KeyKind::SingleKey, L"B"},
    };
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        SCOPED_TRACE(i);
        const auto& e = kExpected[i];
        EXPECT_EQ(e.value, e.record.currentValue);
        EXPECT_EQ(e.kind, e.record.kind);
        if (e.name) EXPECT_EQ(e.name, e.record.currentName);
        else EXPECT_FALSE(e.record.currentName.empty());
    }
    EXPECT_EQ(2, slotRead);
    ASSERT_EQ(1u, DeviceMacroList_832.size());
    EXPECT_EQ(DeviceMacroList_832[0], keys[L"KB_02"].macro);
}

// The decoder keeps a name only where it reads its label to the last character.
TEST(KeyboardProfileBlock, DecodeRenamesEveryKeyWhoseNameIsNotItsLabel) {
    const struct {
        const char* what;
        UiString name;
        std::uint8_t code;
        const wchar_t* label;
    } kCases[] = {
        {"shorter", L"Page", 0x4B, L"Page Up"},
        {"longer", L"Page Up!", 0x4B, L"Page Up"},
        {"the label and a zero", UiString(L"Page Up\0", 8), 0x4B, L"Page Up"},
        {"as long, other text", L"Page Dn", 0x4B, L"Page Up"},
        {"the label", L"Page Up", 0x4B, L"Page Up"},
        {"multimedia, shorter", L"Mut", 0xA4, L"Mute"},
        {"multimedia, longer", L"Mutex", 0xA4, L"Mute"},
    };
    KeyTable keys, fnKeys;
    KeyboardProfileBlock block{};
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        keys[KeyRecordName(k)].currentName = kCases[k].name;
        block[k] = kCases[k].code;
    }
    DecodeKeyboardProfile(keys, fnKeys, block, {});
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        SCOPED_TRACE(kCases[k].what);
        EXPECT_EQ(kCases[k].label, keys.at(KeyRecordName(k)).currentName);
    }
}

using KeyboardAccess = AccessTest;

TEST_F(KeyboardAccess, ChordsReadFromTheKeyboardGoBackUntilTheListIsRebuilt) {
    KeyMap1[L"KB_00"];
    // A chord the keyboard holds in slot 1, which the program's combination list does not know.
    const KeyboardProfileBlock chord = Block({{0, 0xE1}, {154, 0x04}, {155, 0x05}});
    ASSERT_EQ(0, dll.Keyboard832().Device_WriteProFileData(0, chord.data()));
    ASSERT_TRUE(DeviceAccess_832.ReadKeyboardProfile(0));
    EXPECT_TRUE(ComboKeyList_832.empty());
    ASSERT_TRUE(DeviceAccess_832.WriteKeyboardProfile(0));
    KeyboardProfileBlock onDevice{};
    ASSERT_EQ(0, dll.Keyboard832().Device_GetProFileData(0, onDevice.data()));
    EXPECT_EQ(chord, onDevice);

    // Once the key editor has rebuilt the list, the list is what goes out.
    ComboKeyList_832 = {0x8204};
    ForgetComboBytesAsRead_832();
    ASSERT_TRUE(DeviceAccess_832.WriteKeyboardProfile(0));
    ASSERT_EQ(0, dll.Keyboard832().Device_GetProFileData(0, onDevice.data()));
    EXPECT_EQ(Block({{0, 0xE1}, {152, 0x82}, {153, 0x04}}), onDevice);
}

TEST_F(KeyboardAccess, MacroSlotsGoOutBigEndianAndStopAtSix) {
    for (int i = 0; i < 8; ++i) {
        auto macro = std::make_shared<MacroEntry>();
        macro->name = L"Macro" + std::to_wstring(i);
        macro->bytes.assign(200, static_cast<std::uint8_t>(i));  // longer than a slot
        DeviceMacroList_832.push_back(macro);
    }
    ASSERT_TRUE(DeviceAccess_832.WriteKeyboardMacros());
    EXPECT_EQ(6, Calls(k832, "Device_WriteMacroData"));
    const std::vector<BYTE> image = Sim(k832).Image();
    const std::size_t slot5 = 528 + 176 * 5;
    EXPECT_EQ(0, image[slot5]);
    EXPECT_EQ('M', image[slot5 + 1]);
    EXPECT_EQ('5', image[slot5 + 11]);
    EXPECT_EQ(5, image[slot5 + 32 + 143]);

    // Only -1 is a failure; another nonzero result goes on to the next slot.
    ASSERT_EQ(0, Sim(k832).FailExport("Device_WriteMacroData", 3, 1));
    EXPECT_TRUE(DeviceAccess_832.WriteKeyboardMacros());
    ASSERT_EQ(0, Sim(k832).FailExport("Device_WriteMacroData", -1, 1));
    EXPECT_FALSE(DeviceAccess_832.WriteKeyboardMacros());
    EXPECT_EQ(6 + 6 + 1, Calls(k832, "Device_WriteMacroData"));
    DeviceMacroList_832.clear();
    EXPECT_TRUE(DeviceAccess_832.WriteKeyboardMacros());
}
