// Each chip's capacity: a macro of exactly its data field is taken whole, one event more is
// refused, and what a step adds is its real encoded size.
#include "MacroFormatFixture.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/format/DeviceMacroFormat_832.h"

namespace {

// Steps that encode to exactly `bytes` bytes of events: key steps of 2 bytes, and one odd step
// (a button of 1 byte on the mouse chips, a delay of 3 on the keyboard) when the count is odd.
std::vector<MacroStep> Filler(const DeviceMacroFormat& format, std::size_t bytes, bool keyboard) {
    std::vector<MacroStep> steps;
    if (bytes % 2) {
        steps.push_back(keyboard ? format.DelayStep(40) : format.ButtonStep(true, MacroMouseButton::Left));
        bytes -= keyboard ? 3 : 1;
    }
    for (std::size_t i = 0; i < bytes / 2; ++i) steps.push_back(format.KeyStep(i % 2 == 0, 0x04));
    return steps;
}

struct CapacityCase {
    const char* what;
    const DeviceMacroFormat* format;
    MacroRepeatSettings settings;
    std::size_t frame;     // header, repeat part and end
    std::size_t capacity;  // the data field of the chip's macro record
    bool keyboard;
    std::size_t delaySize;  // 3, one byte of 8 ms units on the 58K family 2
};

const CapacityCase kCases[] = {
    {"4217, count", &MacroFormat_4217, {0, 3, 0}, 4, 224, false, 3},
    {"4219, no pair", &MacroFormat_4219, {2, 1, 0}, 2, 224, false, 3},
    {"4230, stop on any key", &MacroFormat_4230, {1, 1, 0}, 4, 488, false, 3},
    {"58K, endless", &MacroFormat_58K, {1, 1, 0}, 6, 224, false, 2},
    {"58K_Driver, count", &MacroFormat_58K_Driver, {0, 9, 1}, 7, 2016, false, 2},
    {"keyboard, stop", &MacroFormat_832, {1, 1, 0}, 4, 144, true, 3},
    {"keyboard, count", &MacroFormat_832, {0, 2, 0}, 3, 144, true, 3},
};

bool EndsWhole(const DeviceMacroFormat& format, const Bytes& bytes, bool keyboard) {
    if (keyboard) return bytes.back() == 0x06;
    if (&format == &MacroFormat_58K) return bytes[1] + 2u == bytes.size() && bytes[bytes.size() - 2] == 0xFC;
    if (&format == &MacroFormat_58K_Driver)
        return (bytes[1] << 8 | bytes[2]) + 3u == bytes.size() && bytes[bytes.size() - 2] == 0xFC;
    return bytes[bytes.size() - 2] == 0xFC && bytes.back() == 0x00;
}

}  // namespace

TEST_F(MacroFormatTest, MacroAtCapacityIsWholeAndOneEventMoreIsRefused) {
    for (const CapacityCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const DeviceMacroFormat& f = *c.format;
        EXPECT_EQ(f.Capacity(), c.capacity);
        const auto steps = Filler(f, c.capacity - c.frame, c.keyboard);
        const auto tree = Tree(steps);
        EXPECT_EQ(f.EncodedSize(*tree, c.settings), c.capacity);
        EXPECT_TRUE(f.Fits(*tree, c.settings, {}));
        const Bytes full = f.Encode(*tree, c.settings);
        ASSERT_EQ(full.size(), c.capacity);
        EXPECT_TRUE(EndsWhole(f, full, c.keyboard));
        EXPECT_EQ(f.Decode(full, {}).root->children.size(), steps.size());

        // One event over: refused by the check, and left out whole by the encoder.
        const MacroStep more = f.KeyStep(true, 0x05);
        EXPECT_FALSE(f.Fits(*tree, c.settings, std::vector{more}));
        AppendStep(*tree, more);
        EXPECT_EQ(f.Encode(*tree, c.settings), full);
    }
}

TEST_F(MacroFormatTest, CapacityCheckAsksTheRealSizeOfWhatIsAdded) {
    for (const CapacityCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const DeviceMacroFormat& f = *c.format;
        // Just short of the capacity by a recorded key with its delay row: that fits exactly.
        const std::size_t delayAndKeySize = c.delaySize + 2;
        const auto tree = Tree(Filler(f, c.capacity - c.frame - delayAndKeySize, c.keyboard));
        const std::vector<MacroStep> delayAndKey = {f.DelayStep(100), f.KeyStep(false, 0x04)};
        EXPECT_EQ(f.StepsSize(delayAndKey), delayAndKeySize);
        EXPECT_TRUE(f.Fits(*tree, c.settings, delayAndKey));
        auto withButton = delayAndKey;
        withButton.push_back(f.ButtonStep(true, MacroMouseButton::Right));
        EXPECT_FALSE(f.Fits(*tree, c.settings, withButton));
        // A click (press, delay, release): a button is 1 byte on the mouse chips, 2 on the keyboard.
        const std::vector<MacroStep> click = {f.ButtonStep(true, MacroMouseButton::Left), f.DelayStep(50),
                                              f.ButtonStep(false, MacroMouseButton::Left)};
        EXPECT_EQ(f.StepsSize(click), c.delaySize + (c.keyboard ? 4 : 2));
        EXPECT_EQ(f.Fits(*tree, c.settings, click), !c.keyboard);
    }
    // A move is one 3-byte event on the 421x and the keyboard, two 2-byte events on the 58K family.
    EXPECT_EQ(MacroFormat_4217.StepsSize(MacroFormat_4217.MoveSteps(1, 2)), 3u);
    EXPECT_EQ(MacroFormat_832.StepsSize(MacroFormat_832.MoveSteps(1, 2)), 3u);
    EXPECT_EQ(MacroFormat_58K.StepsSize(MacroFormat_58K.MoveSteps(1, 2)), 4u);
}
