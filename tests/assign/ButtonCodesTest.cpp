// The 421x button codes byte by byte, per kind of function, and the rules apply reads them by.
#include <gtest/gtest.h>

#include "assign/ButtonCodes421x.h"

namespace {

using Code = ButtonCode421x;

// An item's user data is a decimal number whose four bytes, from the highest down, form the code:
// 268898559 is 0x100710FF and so {16, 7, 16, 0xFF}. Text that starts with no number counts as 0,
// and -1 becomes 0xFFFFFFFF.
TEST(ButtonCodes421x, ListItemsAreStoredHighByteFirst) {
    struct Case {
        const char* what;
        const wchar_t* userData;
        Code code;
    };
    const Case cases[] = {
        {"special: DPI up", L"150994944", {9, 0, 0, 0}},
        {"special: 4217 built-in left click", L"268898559", {16, 7, 16, 0xFF}},
        {"special: disabled", L"0", {0, 0, 0, 0}},
        {"multimedia: next track", L"50377984", {3, 0, 181, 0}},
        {"web: home", L"50471680", {3, 2, 35, 0}},
        {"pc: show desktop", L"34080512", {2, 8, 7, 0}},
        {"leading blanks and a sign", L"  +50397184", {3, 1, 0, 0}},
        {"digits end at the first other character", L"83886080xyz12", {5, 0, 0, 0}},
        {"no digits", L"FireKey", {0, 0, 0, 0}},
        {"negative wraps to 32 bits", L"-1", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code, CodeFromItemValue(ItemValue(c.userData)));
    }
}

// The first byte tells the kind: 1 mouse, 2 key, 6 fire key, 16 macro. A fire key's second byte
// joins the continue flag 0x80, the mark 0x10 and the count, so count 3 with continue is 0x93, and
// 500 follows as 0x01 0xF4. A macro slot is split the same way, 0x102 into 1 and 2. An unbound
// button gets all zeros in table 0 but {0, 1, 1, 0] in the other two.
TEST(ButtonCodes421x, TabCodesOfEveryKind) {
    struct Case {
        const char* what;
        Code built, expected;
    };
    const Case cases[] = {
        {"mouse: left button", MouseFunctionCode(256), {1, 1, 0, 0}},
        {"mouse: back button", MouseFunctionCode(4096), {1, 16, 0, 0}},
        {"mouse: only the low 16 bits count", MouseFunctionCode(0x12340203), {1, 2, 3, 0}},
        {"key: Ctrl+Alt+A", KeyboardKeyCode(0x05, 0x04), {2, 0x05, 0, 0x04}},
        {"key: nothing ticked or captured", KeyboardKeyCode(0, 0), {2, 0, 0, 0}},
        {"key: right Shift", KeyboardKeyCode(0x08, 0x92), {2, 0x08, 0, 0x92}},
        {"fire key 2 with continue", FireKeyCode({3, 500, 1}, true), {6, 0x93, 0x01, 0xF4}},
        {"fire key without continue", FireKeyCode({2, 100, 0}, false), {6, 0x12, 0x00, 0x64}},
        // The count has four bits: a larger one never reaches bits 4 to 7 (code mark, continue flag).
        {"fire key count keeps its low four bits, bit 7 from the flag", FireKeyCode({0xFF, 0x1234, 0}, false),
         {6, 0x1F, 0x12, 0x34}},
        {"fire key count 0x80 sets no continue flag", FireKeyCode({0x80, 1, 0}, false), {6, 0x10, 0x00, 0x01}},
        {"macro slot 3", MacroCode(3), {16, 0, 3, 0}},
        {"macro slot 0x102", MacroCode(0x102), {16, 1, 2, 0}},
        {"unbound in table 0", UnboundMacroCode(0), {0, 0, 0, 0}},
        {"unbound in table 1", UnboundMacroCode(1), {0, 1, 1, 0}},
        {"unbound in table 2", UnboundMacroCode(2), {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, c.built);
    }
}

// The second byte is the preset number, plus 16 for keep-left; the last is the low byte of the
// parameter, 0x2A from 0x12A. AsGiven passes the pick through with 1 as third byte. BySevenVariant
// turns pick 6 into number 7, so with keep-left it is 23. Without the seventh preset, picks 5 and
// 6 also carry 2 and 3 as third byte; with it both carry 1.
TEST(ButtonCodes421x, FireMacroPresetsPerChipRule) {
    using P = FireMacroPresets;
    struct Case {
        const char* what;
        int pick;
        bool keepLeft;
        P presets;
        bool seven;
        // Empty when the pick is outside 0 to 6, so that no code is made from it.
        std::optional<Code> code;
    };
    const Case cases[] = {
        {"preset 0", 0, false, P::AsGiven, false, Code{11, 0, 1, 0x2A}},
        {"preset 4 keep-left", 4, true, P::BySevenVariant, false, Code{11, 20, 1, 0x2A}},
        {"4230 preset 6 keep-left", 6, true, P::AsGiven, false, Code{11, 22, 1, 0x2A}},
        {"4217 LED variant preset 5", 5, false, P::AsGiven, false, Code{11, 5, 1, 0x2A}},
        {"preset 5 without seventh preset", 5, false, P::BySevenVariant, false, Code{11, 5, 2, 0x2A}},
        {"preset 5 with seventh preset", 5, false, P::BySevenVariant, true, Code{11, 5, 1, 0x2A}},
        {"preset 6 keep-left without seventh preset", 6, true, P::BySevenVariant, false, Code{11, 23, 3, 0x2A}},
        {"preset 6 with seventh preset", 6, false, P::BySevenVariant, true, Code{11, 7, 1, 0x2A}},
        {"nothing picked", -1, false, P::AsGiven, false, std::nullopt},
        {"pick 7", 7, false, P::BySevenVariant, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code, FireMacroCode(c.pick, c.keepLeft, 0x12A, c.presets, c.seven));
    }
}

TEST(ButtonCodes421x, LeftClickRule) {
    // The chip's built-in left click as one number, high byte first: it stands for {16, 7, 16,
    // 0xFF}.
    constexpr std::uint32_t special = 0x100710FF;
    const std::vector<ButtonEntry421x> table = {
        {{1, 2, 0, 0}, 0}, {{16, 7, 16, 0xFF}, 1}, {{1, 1, 0, 0}, 2}, {{16, 0, 1, 0}, 3}};
    EXPECT_TRUE(IsLeftClickCode({1, 1, 0, 0}, false, special));
    EXPECT_FALSE(IsLeftClickCode({1, 2, 0, 0}, true, special));
    EXPECT_FALSE(IsLeftClickCode({16, 7, 16, 0xFF}, false, special)) << "the built-in click counts in profile 2 only";
    EXPECT_TRUE(IsLeftClickCode({16, 7, 16, 0xFF}, true, special));
    EXPECT_FALSE(IsLeftClickCode({16, 1, 34, 0xFF}, true, special)) << "another chip variant's built-in click";

    // The button asked about is left out of the search. Button 0 may change because button 2 still
    // clicks left, while for button 2 itself there is no other in profile 1.
    EXPECT_TRUE(OtherButtonClicksLeft(table, 0, false, special));
    EXPECT_FALSE(OtherButtonClicksLeft(table, 2, false, special)) << "button 2 is the only left click in profile 1";
    EXPECT_TRUE(OtherButtonClicksLeft(table, 2, true, special)) << "button 1's built-in click counts in profile 2";
}

// Kind and slot must both match: {2, 0, 2, 0} and {1, 0, 2, 0} carry a 2 in the slot's place but
// are no macros, so slot 2 is counted twice, once in each of the first two tables.
TEST(ButtonCodes421x, MacroButtonsAreCountedOverEveryTable) {
    const std::vector<std::vector<ButtonEntry421x>> tables = {
        {{{16, 0, 2, 0}, 0}, {{16, 0, 3, 0}, 1}},
        {{{16, 0, 2, 0}, 0}, {{2, 0, 2, 0}, 1}},
        {{{1, 0, 2, 0}, 4}},
    };
    EXPECT_EQ(2, CountMacroButtons(tables, 2));
    EXPECT_EQ(1, CountMacroButtons(tables, 3));
    EXPECT_EQ(0, CountMacroButtons(tables, 4));
    EXPECT_EQ(1, CountMacroButtons(std::span(tables).first(1), 2)) << "a chip with fewer tables";
}

}  // namespace
