// The key editor's rules without a window: the 500 ms chord rule and the modifier boxes as a table
// of key presses, and the rebuild of the shared combination and macro-slot lists checked byte for
// byte through the keyboard's profile codec.
#include <gtest/gtest.h>

#include <vector>

#include "assign/keyboard/KeyAssignments832.h"
#include "assign/keyboard/KeyCapture832.h"
#include "core/access/KeyboardProfileBlock.h"
#include "core/data/KeyboardDefaults.h"

namespace {

constexpr DeviceKeyCode kA = 0x04, kB = 0x05, kC = 0x06;

struct Press {
    DeviceKeyCode key;
    std::int64_t afterMs;  // since the previous press
};

TEST(KeyCaptureRules, ChordWindowAndModifierBoxes) {
    struct Case {
        const char* what;
        std::vector<Press> presses;
        ModifierBoxes boxes;
        KeyEditMode mode;
        const wchar_t* shown;
        KeyKind kind;        // what OK stores
        std::uint32_t value; // device key code or 16-bit combination code
        const wchar_t* name;
    };
    const Case cases[] = {
        {"one key", {{kA, 0}}, {}, KeyEditMode::SingleKey, L"A", KeyKind::SingleKey, kA, L"A"},
        {"second key at 499 ms", {{kA, 0}, {kB, 499}}, {}, KeyEditMode::Combination, L"A+B", KeyKind::Combination,
         0x0405, L"A+B"},
        {"second key at 500 ms", {{kA, 0}, {kB, 500}}, {}, KeyEditMode::SingleKey, L"B", KeyKind::SingleKey, kB, L"B"},
        {"a third key starts anew", {{kA, 0}, {kB, 100}, {kC, 100}}, {}, KeyEditMode::SingleKey, L"C",
         KeyKind::SingleKey, kC, L"C"},
        {"a fourth key chords with the third", {{kA, 0}, {kB, 100}, {kC, 100}, {kA, 100}}, {},
         KeyEditMode::Combination, L"C+A", KeyKind::Combination, 0x0604, L"C+A"},
        {"keys without a code are ignored", {{kA, 0}, {0, 100}}, {}, KeyEditMode::SingleKey, L"A",
         KeyKind::SingleKey, kA, L"A"},
        {"Shift", {{kA, 0}}, {.shift = true}, KeyEditMode::Combination, L"Shift+A", KeyKind::Combination, 0x8204,
         L"Shift+A"},
        {"Ctrl and Alt", {{kA, 0}}, {.ctrl = true, .alt = true}, KeyEditMode::ModifierCombination, L"Alt+Ctrl+A",
         KeyKind::Combination, 0x8504, L"Ctrl+Alt+A"},
        {"all four boxes", {{kA, 0}}, {true, true, true, true}, KeyEditMode::ModifierCombination,
         L"Win+Shift+Alt+Ctrl+A", KeyKind::Combination, 0x8F04, L"Ctrl+Alt+Shift+Win+A"},
        {"a ticked box makes no chord", {{kA, 0}, {kB, 100}}, {.shift = true}, KeyEditMode::Combination, L"Shift+B",
         KeyKind::Combination, 0x8205, L"Shift+B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyCapture capture;
        std::int64_t now = 100000;
        for (const Press& press : c.presses) CaptureKey(capture, press.key, now += press.afterMs, c.boxes);
        EXPECT_EQ(c.mode, capture.mode);
        EXPECT_EQ(c.shown, capture.text);
        const auto choice = ChoiceFromCapture(capture, c.boxes);
        ASSERT_TRUE(choice);
        EXPECT_EQ(c.kind, choice->kind);
        EXPECT_EQ(c.value, choice->value);
        EXPECT_EQ(c.name, choice->text);
    }
}

TEST(KeyCaptureRules, ModifierBoxClicks) {
    KeyCapture capture;
    ClickModifier(capture, L"Ctrl", false);
    EXPECT_EQ(L"Ctrl", capture.text);
    // Ctrl alone is a combination of its own: key code 0 behind the modifier byte.
    const auto ctrlOnly = ChoiceFromCapture(capture, {.ctrl = true});
    ASSERT_TRUE(ctrlOnly);
    EXPECT_EQ(0x8100u, ctrlOnly->value);
    EXPECT_EQ(L"Ctrl", ctrlOnly->text);
    ClickModifier(capture, L"Ctrl", true);
    EXPECT_EQ(L"", capture.text);
    EXPECT_FALSE(ChoiceFromCapture(capture, {})) << "nothing is left to assign";

    // Ticking a box after a chord starts a modifier combination; the chord's code is gone.
    KeyCapture chord;
    CaptureKey(chord, kA, 1000, {});
    CaptureKey(chord, kB, 1100, {});
    ClickModifier(chord, L"Alt", false);
    EXPECT_EQ(L"Alt", chord.text);
    EXPECT_EQ(0x8400u, ChoiceFromCapture(chord, {.alt = true})->value);

    // Ticking after a single key keeps the key.
    KeyCapture single;
    CaptureKey(single, kC, 1000, {});
    ClickModifier(single, L"Win", false);
    EXPECT_EQ(L"Win+C", single.text);
    EXPECT_EQ(0x8806u, ChoiceFromCapture(single, {.win = true})->value);
}

// A keyboard of 40 keys KB_00.. with factory codes 0x04 + k and the twelve FN keys.
DeviceSettings832 FactoryKeyboard() {
    DeviceSettings832 keyboard;
    for (KeyTable* table : {&keyboard.keyMap1, &keyboard.keyMap2})
        for (std::size_t k = 0; k < 40; ++k) (*table)[KeyRecordName(k)] = MakeDefaultKeyRecord(static_cast<std::uint8_t>(0x04 + k));
    for (KeyTable* table : {&keyboard.fnKeyMap1, &keyboard.fnKeyMap2})
        for (std::size_t j = 0; j < 12; ++j) (*table)[FnRecordName(j)] = MakeDefaultKeyRecord(static_cast<std::uint8_t>(0xA0 + j));
    return keyboard;
}

// A profile read from the keyboard: the block decoded into the tables, its combination bytes kept.
void ReadProfile(DeviceSettings832& keyboard, int profile, const KeyboardProfileBlock& block) {
    DecodeKeyboardProfile(profile == 0 ? keyboard.keyMap1 : keyboard.keyMap2,
                          profile == 0 ? keyboard.fnKeyMap1 : keyboard.fnKeyMap2, block, {});
    keyboard.comboBytesAsRead[static_cast<std::size_t>(profile)] = ComboBytesOfBlock(block);
}

KeyboardProfileBlock Written(const DeviceSettings832& keyboard, int profile) {
    return EncodeKeyboardProfile(profile == 0 ? keyboard.keyMap1 : keyboard.keyMap2,
                                 profile == 0 ? keyboard.fnKeyMap1 : keyboard.fnKeyMap2,
                                 ComboBytesFromList(keyboard.comboKeyList));
}

KeyboardProfileBlock FactoryBlock() {
    KeyboardProfileBlock block{};
    for (std::size_t k = 0; k < 40; ++k) block[k] = static_cast<std::uint8_t>(0x04 + k);
    for (std::size_t j = 0; j < 12; ++j) block[kBlockFnOffset + j] = static_cast<std::uint8_t>(0xA0 + j);
    return block;
}

void PutCombo(KeyboardProfileBlock& block, std::size_t slot, std::uint16_t code) {
    block[kBlockComboOffset + 2 * slot] = static_cast<std::uint8_t>(code >> 8);
    block[kBlockComboOffset + 2 * slot + 1] = static_cast<std::uint8_t>(code);
}

TEST(KeyAssignmentRules, RebuildKeepsTheCodesOfCombinationsReadFromTheKeyboard) {
    DeviceSettings832 keyboard = FactoryKeyboard();
    // Profile 0 as the keyboard holds it: KB_03 is the chord A+B in slot 1, KB_07 Shift+A in slot 0.
    KeyboardProfileBlock block0 = FactoryBlock();
    block0[0x03] = 0xE1;
    block0[0x07] = 0xE0;
    PutCombo(block0, 0, 0x8204);
    PutCombo(block0, 1, 0x0405);
    ReadProfile(keyboard, 0, block0);
    // Profile 1 uses its own slot 0 for Ctrl+C on FN_2.
    KeyboardProfileBlock block1 = FactoryBlock();
    block1[kBlockFnOffset + 1] = 0xE0;
    PutCombo(block1, 0, 0x8106);
    ReadProfile(keyboard, 1, block1);
    ASSERT_EQ(KeyKind::Combination, keyboard.keyMap1[L"KB_03"].kind);
    ASSERT_EQ(KeyKind::Combination, keyboard.fnKeyMap2[L"FN_2"].kind);

    // The editor gives KB_10 of profile 0 the new combination Alt+D.
    CombinationCodes codes = CombinationCodesInUse(keyboard);
    KeyRecord& edited = keyboard.keyMap1[L"KB_10"];
    edited.kind = KeyKind::Combination;
    edited.currentName = L"Alt+D";
    codes[L"Alt+D"] = 0x8407;
    RebuildCombinations(keyboard, codes);
    RebuildMacroSlots(keyboard);

    // Slots in key order over KeyMap1, KeyMap2, FnKeyMap1, FnKeyMap2, each with its own code.
    KeyboardProfileBlock expected0 = FactoryBlock();
    expected0[0x03] = 0xE0;
    expected0[0x07] = 0xE1;
    expected0[0x10] = 0xE2;
    const std::uint16_t slots[] = {0x0405, 0x8204, 0x8407, 0x8106};
    for (std::size_t s = 0; s < 4; ++s) PutCombo(expected0, s, slots[s]);
    KeyboardProfileBlock expected1 = FactoryBlock();
    expected1[kBlockFnOffset + 1] = 0xE3;
    for (std::size_t s = 0; s < 4; ++s) PutCombo(expected1, s, slots[s]);
    EXPECT_EQ(expected0, Written(keyboard, 0));
    EXPECT_EQ(expected1, Written(keyboard, 1));
    EXPECT_FALSE(keyboard.comboBytesAsRead[0] || keyboard.comboBytesAsRead[1]) << "the profiles are written from the list";

    // What was written reads back as the same combinations.
    DeviceSettings832 again = FactoryKeyboard();
    ReadProfile(again, 0, Written(keyboard, 0));
    EXPECT_EQ(keyboard.keyMap1[L"KB_03"].currentName, again.keyMap1[L"KB_03"].currentName);
    EXPECT_EQ(KeyKind::Combination, again.keyMap1[L"KB_10"].kind);
}

TEST(KeyAssignmentRules, KeysBeyondTheSlotsReturnToTheirDefaults) {
    DeviceSettings832 keyboard = FactoryKeyboard();
    // Sixteen chords on KB_00..KB_0F of profile 0 and a seventeenth on KB_20 of profile 1.
    KeyboardProfileBlock block0 = FactoryBlock();
    for (std::size_t s = 0; s < 16; ++s) {
        block0[s] = static_cast<std::uint8_t>(0xE0 + s);
        PutCombo(block0, s, static_cast<std::uint16_t>(0x0400 | (0x10 + s)));
    }
    ReadProfile(keyboard, 0, block0);
    KeyboardProfileBlock block1 = FactoryBlock();
    block1[0x20] = 0xE0;
    PutCombo(block1, 0, 0x2829);
    ReadProfile(keyboard, 1, block1);
    ASSERT_EQ(KeyKind::Combination, keyboard.keyMap2[L"KB_20"].kind);

    // Seven different macros on KB_20..KB_26 of profile 0, and a macro key whose macro is gone.
    for (std::size_t m = 0; m < 7; ++m) {
        KeyRecord& record = keyboard.keyMap1[KeyRecordName(0x20 + m)];
        record.kind = KeyKind::Macro;
        record.macro = std::make_shared<MacroEntry>(MacroEntry{L"m" + std::to_wstring(m), {}, -1});
        record.currentName = record.macro->name;
    }
    KeyRecord& orphan = keyboard.keyMap2[L"KB_21"];
    orphan.kind = KeyKind::Macro;
    orphan.currentValue = 0xC5;

    RebuildCombinations(keyboard, CombinationCodesInUse(keyboard));
    RebuildMacroSlots(keyboard);

    KeyboardProfileBlock expected0 = block0;
    for (std::size_t m = 0; m < 6; ++m) expected0[0x20 + m] = static_cast<std::uint8_t>(0xC0 + m);
    EXPECT_EQ(expected0, Written(keyboard, 0)) << "sixteen combinations and six macros keep their slots";
    KeyboardProfileBlock expected1 = FactoryBlock();
    for (std::size_t s = 0; s < 16; ++s) PutCombo(expected1, s, static_cast<std::uint16_t>(0x0400 | (0x10 + s)));
    expected1[0x21] = 0xC5;
    EXPECT_EQ(expected1, Written(keyboard, 1)) << "the seventeenth combination is the key's factory code again";

    const KeyRecord& seventh = keyboard.keyMap1[L"KB_26"];
    EXPECT_EQ(KeyKind::SingleKey, seventh.kind);
    EXPECT_EQ(seventh.defaultName, seventh.currentName);
    EXPECT_FALSE(seventh.macro);
    EXPECT_EQ(KeyKind::SingleKey, keyboard.keyMap2[L"KB_20"].kind);
    ASSERT_EQ(6u, keyboard.deviceMacroList.size());
    EXPECT_EQ(L"m0", keyboard.deviceMacroList[0]->name);
    // A macro already in a slot keeps it; a seventh finds none.
    EXPECT_EQ(3u, PlaceMacroInDevice(keyboard, keyboard.deviceMacroList[3]));
    EXPECT_FALSE(PlaceMacroInDevice(keyboard, std::make_shared<MacroEntry>()));
}

}  // namespace
