// The window-free rules behind the 58K pages, byte for byte: the button codes the editor builds,
// the fire-buffer walk, the driver-mode bytes and the polling interval.
#include <gtest/gtest.h>

#include "assign/firekey/FireBuffer58K.h"
#include "assign/keyedit58k/ButtonCodes58K.h"
#include "pages/mouse58k/CpiPoll58K.h"
#include "pages/mouse58k/DriverModeBytes58K.h"

namespace {

using Code = ButtonCode58K;

TEST(ButtonCodes58K, EachTabBuildsItsThreeBytes) {
    // Type 1 takes bits 8 to 15 of the item's value as its second byte: 256 >> 8 is 1 and 4096 >>
    // 8 is 0x10.
    EXPECT_EQ((Code{1, 1, 0}), MouseFunctionCode58K(256));
    EXPECT_EQ((Code{1, 0x10, 0}), MouseFunctionCode58K(4096));
    EXPECT_EQ((Code{5, 0, 0}), ItemCode58K(5u << 16));
    // An item value packs all three bytes with the type on top: 788480 is 0x0C0800, which gives
    // {12, 8, 0}.
    EXPECT_EQ((Code{12, 8, 0}), ItemCode58K(788480));
    EXPECT_EQ((Code{2, 8, 7}), ItemCode58K(133127));
    EXPECT_EQ((Code{3, 0x02, 0x23}), ConsumerCode58K(547));
    EXPECT_EQ((Code{3, 0x00, 0xB5}), ConsumerCode58K(0xFFFF00B5u)) << "only the usage's 16 bits";
    EXPECT_EQ((Code{2, 0x03, 0x04}), KeyboardKeyCode58K(0x03, 0x04)) << "Ctrl and Shift with A";
    EXPECT_EQ((Code{2, 0x05, 0x00}), KeyboardKeyCode58K(0x05, 0)) << "modifiers without a key";
    EXPECT_EQ((Code{2, 0x00, 0x00}), KeyboardKeyCode58K(0, 0));
}

// The type is 14 when the macro's first byte is 1, and 6 when it is 0 or the macro is empty. The
// address fills the other two bytes: 289 is 0x0121 and 40480 is 0x9E20.
TEST(ButtonCodes58K, MacroCodesCarryTheStopFlagAndTheAddressHighByteFirst) {
    const std::uint8_t stops[] = {1, 5, 0x21};
    const std::uint8_t plain[] = {0, 5, 0x21};
    EXPECT_EQ((Code{14, 0x01, 0x21}), MacroCode58K(289, stops));
    EXPECT_EQ((Code{6, 0x01, 0x21}), MacroCode58K(289, plain));
    EXPECT_EQ((Code{6, 0x9E, 0x20}), MacroCode58K(40480, {})) << "an empty macro reads nothing past its end";
    EXPECT_EQ(289, MacroAddressOf58K({6, 1, 0x21}));
    EXPECT_TRUE(IsMacroCode58K({14, 0, 0}));
    EXPECT_FALSE(IsMacroCode58K({12, 1, 0x21}));
}

TEST(ButtonCodes58K, ReferencesAreCountedOverEachTablesOwnSize) {
    const std::vector<ButtonEntry58K> first = {{{6, 1, 0x21}, 0}, {{1, 1, 0}, 1}};
    const std::vector<ButtonEntry58K> second = {{{14, 1, 0x21}, 0}, {{1, 2, 0}, 1}, {{6, 1, 0x21}, 2}};
    const std::vector<ButtonEntry58K> tables[] = {first, second};
    // Types 6 and 14 both count. Address 289 is {1, 0x21}, found once in the first table and twice
    // in the second, the last time at index 2.
    EXPECT_EQ(3, CountMacroButtons58K(tables, 289)) << "the longer second table is walked to its end";
    EXPECT_EQ(0, CountMacroButtons58K(tables, 290));
    EXPECT_TRUE(OtherButtonClicksLeft58K(first, 0));
    EXPECT_FALSE(OtherButtonClicksLeft58K(first, 1)) << "the only left click is the edited button";
    // The entry at the edited index is left out of the search. Here that leaves {1, 2, 0} and a
    // macro, neither of which is the left click {1, 1, 0}.
    EXPECT_FALSE(OtherButtonClicksLeft58K(second, 0));
}

TEST(FireBuffer58K, TheWalkFindsTheLastOfEachEventInsideTheBuffer) {
    struct Case {
        std::vector<std::uint8_t> buffer;
        // The position is that of the data byte, not of the marker before it; an empty optional
        // means the field was not found.
        std::optional<std::pair<std::size_t, int>> count, y, delay;
    };
    // 0xFD marks a count and needs three bytes after it; 0xFA marks a move and 0xFE a delay, with
    // one byte each. In the first row the stored 4 reads as 5 shots and the stored 5 as a delay of
    // 5 * 8 = 40.
    const Case cases[] = {
        {{0, 0, 0xFD, 4, 0, 0, 0xFA, 10, 0xFE, 5}, {{3, 5}}, {{7, 10}}, {{9, 40}}},
        {{0xFA, 0xF6, 0xFA, 3}, {}, {{3, 3}}, {}},                    // a later move replaces the earlier
        {{0xFA, 0x80}, {}, {{1, -128}}, {}},                          // the move is signed
        {{0xFB, 0xFD, 0xFC, 0xFE, 0xFE, 0xFF}, {}, {}, {{5, 2040}}},  // skipped pairs hide their bytes
        {{0x21, 0xA1, 0xFD, 0, 0, 0}, {{3, 1}}, {}, {}},
        {{0, 0, 0, 0xFD, 7, 0}, {}, {}, {}},                          // a count running off the end
        {{0, 0xFE}, {}, {}, {}},                                      // a delay without its byte
        {{1, 0xFD, 2, 0, 0}, {{2, 3}}, {}, {}},                       // the stop flag walks as a byte
    };
    for (const Case& c : cases) {
        const FireFields fields = ParseFireBuffer58K(c.buffer);
        auto pair = [](const std::optional<FireField>& f) {
            return f ? std::optional(std::pair(f->position, f->value)) : std::nullopt;
        };
        EXPECT_EQ(c.count, pair(fields.count));
        EXPECT_EQ(c.y, pair(fields.y));
        EXPECT_EQ(c.delay, pair(fields.delay));
    }
}

TEST(FireBuffer58K, StoredCountsAndDelays) {
    // One less than shown, held to 0..255: 20 gives 19, 300 stops at 255 and -5 at 0.
    const std::pair<int, int> counts[] = {{256, 255}, {1, 0}, {0, 0}, {-5, 0}, {300, 255}, {20, 19}};
    for (const auto& [shown, stored] : counts) EXPECT_EQ(stored, StoredFireCount58K(shown)) << shown;
    // Shown divided by 8 and rounded down, held to the same range: 15 gives 1, and 4000 would give
    // 500 but stops at 255.
    const std::pair<int, int> delays[] = {{2040, 255}, {15, 1}, {7, 0}, {-8, 0}, {4000, 255}};
    for (const auto& [shown, stored] : delays) EXPECT_EQ(stored, StoredFireDelay58K(shown)) << shown;
}

TEST(DriverModeBytes58K, LevelAndLedBitsLeaveTheOthers) {
    // The low digit becomes the count less one and the high digit stays: 3 turns 0x31 into 0x32.
    EXPECT_EQ(0x32, DriverByte0ForLevelCount(0x31, 3)) << "the second item of the level count";
    EXPECT_EQ(0xF6, DriverByte0ForLevelCount(0xF0, 7));
    EXPECT_EQ(2, DriverCurrentLevel(0x32));
    // Bit 3 is the LED-off flag and the mode lies below it, so mode 4 put into 0x09 replaces the
    // 1, keeps the 8 and gives 0x0C.
    EXPECT_EQ(0x0C, DriverByte1WithMode(0x09, 4)) << "random sport with the LED off";
    EXPECT_EQ(0x04, DriverByte1WithLedOff(0x0C, false));
    EXPECT_EQ(0x0A, DriverByte1WithLedOff(0x02, true));
    EXPECT_EQ(4, DriverLedMode(0x0C));
    EXPECT_TRUE(DriverLedOff(0x08));
    EXPECT_FALSE(DriverLedOff(0x07));
}

TEST(CpiPoll58K, IntervalsAndDefaultStages) {
    // A negative setting falls back to 1000 ms, while 0 and 99 are raised to the minimum of 100.
    const std::pair<int, int> intervals[] = {{1000, 1000}, {100, 100}, {99, 100}, {0, 100}, {-1, 1000}, {5000, 5000}};
    for (const auto& [configured, used] : intervals) EXPECT_EQ(used, PollIntervalMs(configured)) << configured;
    // Stages count from 0, so with 3 levels in use the last one accepted is 2.
    EXPECT_TRUE(IsAcceptedDefaultStage(2, 3));
    EXPECT_FALSE(IsAcceptedDefaultStage(3, 3)) << "a stage beyond the levels in use";
    EXPECT_FALSE(IsAcceptedDefaultStage(7, 7));
    EXPECT_FALSE(IsAcceptedDefaultStage(-1, 7));
}

}  // namespace
