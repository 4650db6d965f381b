// Byte-exact tables of every format: bytes -> steps with captions and repeat settings -> bytes again.
#include <optional>

#include "MacroFormatFixture.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/format/DeviceMacroFormat_832.h"

namespace {

// One row drives both directions: the bytes are decoded against `before`, and the result is
// encoded again.
struct DecodeCase {
    const char* what;
    const DeviceMacroFormat* format;
    Bytes bytes;
    // Whatever the bytes do not say is kept from here. In the first 421x row the page showed count
    // 3 and the bytes say endless, so the result is {1, 3, 0}: the mode is new, the 3 stays.
    MacroRepeatSettings before;  // what the page showed
    std::vector<MacroStep> steps;
    MacroRepeatSettings after;
    // False when the bytes hold no repeat part. The settings can change even then: the 4230
    // without a pair turns mode 0 into 3 and keeps the count 9.
    bool repeatRead;
    // Needed where the input is padded, cut off or malformed, since the encoder writes its own
    // regular form. Left out, the row demands its input back byte for byte.
    std::optional<Bytes> again = std::nullopt;  // the re-encoding, when it is not the bytes themselves
};

// The checks here are not fatal, so one wrong row reports all its differences and the rows after
// it still run.
void Check(const DecodeCase& c) {
    SCOPED_TRACE(c.what);
    const DecodedMacro decoded = c.format->Decode(c.bytes, c.before);
    EXPECT_EQ(StepsOf(*decoded.root), c.steps);
    EXPECT_EQ(decoded.settings, c.after);
    EXPECT_EQ(decoded.repeatRead, c.repeatRead);
    for (const auto& node : decoded.root->children) {
        EXPECT_EQ(node->level, 0);
        // The flat list of steps would not reveal a wrong parent, so the link to the root that
        // this result owns is checked on its own.
        EXPECT_EQ(node->parent, decoded.root.get());
    }
    // Encodes what was decoded, not the expected values, so this is a true round trip of the
    // decoder's output.
    EXPECT_EQ(c.format->Encode(*decoded.root, decoded.settings), c.again.value_or(c.bytes));
}

// The first field is the repeat mode, and its meaning depends on the chip. Mode 2 writes no pair
// on the 4217, but it is "stop" on the 4230 and "continue" on the keyboard, so kNoPair suits only
// formats with two repeat modes.
const MacroRepeatSettings kEndless{1, 1, 0}, kNoPair{2, 1, 0};
// Mode 0 with n repeats. `stop` matters for the 58K family, whose first byte carries it inverted:
// 0x00 decodes to 1 and 0x01 to 0.
MacroRepeatSettings Count(int n, int stop = 0) { return {0, n, stop}; }

const std::wstring kA = L"A";

}  // namespace

// The layout is an optional pair 0xFD n, the events, then 0xFC 0x00. On the 4217 and 4219 n = 0 is
// endless and another n is the count, so 0x2C is 44. A delay is big-endian: 0x03 0xE8 is 1000 ms.
// A move holds two signed bytes and keeps both in one value: 0xFB 0xFF becomes 0xFBFF, shown as X
// -5, Y -1.
TEST_F(MacroFormatTest, Format421xTable) {
    // A press is the release's type with the top bit set, 0x82 against 0x02. The first argument of
    // Mouse follows the kind of step: 2 for a press, 1 for a release, 0 for a delay, 3 for a move.
    const MacroStep pressA{0x82, 0x04, Mouse(2, kA)}, releaseA{0x02, 0x04, Mouse(1, kA)};
    // The 4230 reads its repeat byte differently: 0x7F, 0x80 and 0x00 select modes 1, 2 and 3,
    // while 5 is a count. The same 0x7F is count 127 on the 4217. In the malformed rows an event
    // that lacks bytes is dropped whole: 0xFE 0x03 has half a delay, so only the button before it
    // survives.
    const DecodeCase cases[] = {
        {"empty list, endless", &MacroFormat_4217, B({0xFD, 0x00, 0xFC, 0x00}), Count(3), {}, {1, 3, 0}, true},
        {"press, 1000 ms, release", &MacroFormat_4217, B({0xFD, 0x03, 0x82, 0x04, 0xFE, 0x03, 0xE8, 0x02, 0x04, 0xFC, 0x00}),
         kEndless, {pressA, {0xFE, 1000, Mouse(0, L"1000 ms")}, releaseA}, Count(3), true},
        {"count 44", &MacroFormat_4219, B({0xFD, 0x2C, 0xA1, 0xFC, 0x00}), kEndless,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, Count(44), true},
        {"no repeat pair keeps the page's mode", &MacroFormat_4217, B({0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}), kNoPair,
         {pressA, releaseA}, kNoPair, false},
        {"move -5, -1", &MacroFormat_4217, B({0xFD, 0x00, 0x04, 0xFB, 0xFF, 0xFC, 0x00}), kEndless,
         {{0x04, 0xFBFF, Mouse(3, L"X: -5  Y: -1")}}, kEndless, true},
        {"move 3, 100", &MacroFormat_4217, B({0xFD, 0x00, 0x04, 0x03, 0x64, 0xFC, 0x00}), kEndless,
         {{0x04, 0x0364, Mouse(3, L"X: 3  Y: 100")}}, kEndless, true},
        {"modifiers by their names, an unknown bit without one", &MacroFormat_4217,
         B({0xFD, 0x00, 0x81, 0x01, 0x81, 0x02, 0x81, 0x04, 0x81, 0x08, 0x81, 0x80, 0x01, 0x80, 0x81, 0x03, 0xFC, 0x00}),
         kEndless,
         {{0x81, 0x01, Mouse(2, L"Control")}, {0x81, 0x02, Mouse(2, L"Shift")}, {0x81, 0x04, Mouse(2, L"Alt")},
          {0x81, 0x08, Mouse(2, L"LWin")}, {0x81, 0x80, Mouse(2, L"RWin")}, {0x01, 0x80, Mouse(1, L"RWin")},
          {0x81, 0x03, Mouse(2, L"")}},
         kEndless, true},
        {"every button, the fifth's text escaped", &MacroFormat_4217,
         B({0xFD, 0x00, 0xA1, 0x21, 0xA2, 0x22, 0xA4, 0x24, 0xA8, 0x28, 0xB0, 0x30, 0xFC, 0x00}), kEndless,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}, {0x21, 0x21, Mouse(1, L"Left button")},
          {0xA2, 0xA2, Mouse(2, L"Right button")}, {0x22, 0x22, Mouse(1, L"Right button")},
          {0xA4, 0xA4, Mouse(2, L"Middle button")}, {0x24, 0x24, Mouse(1, L"Middle button")},
          {0xA8, 0xA8, Mouse(2, L"Forward button")}, {0x28, 0x28, Mouse(1, L"Forward button")},
          {0xB0, 0xB0, Mouse(2, kFifthButtonShown)}, {0x30, 0x30, Mouse(1, kFifthButtonShown)}},
         kEndless, true},
        {"4230 stop on any key", &MacroFormat_4230, B({0xFD, 0x7F, 0xA1, 0x21, 0xFC, 0x00}), Count(2),
         {{0xA1, 0xA1, Mouse(2, L"Left button")}, {0x21, 0x21, Mouse(1, L"Left button")}}, {1, 2, 0}, true},
        {"4230 stop", &MacroFormat_4230, B({0xFD, 0x80, 0xFC, 0x00}), Count(2), {}, {2, 2, 0}, true},
        {"4230 continue", &MacroFormat_4230, B({0xFD, 0x00, 0xFC, 0x00}), Count(2), {}, {3, 2, 0}, true},
        {"4230 count 5", &MacroFormat_4230, B({0xFD, 0x05, 0xFC, 0x00}), {3, 1, 0}, {}, Count(5), true},
        {"4230 without a pair shows mode 3", &MacroFormat_4230, B({0xA1, 0xFC, 0x00}), Count(9),
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, {3, 9, 0}, false, B({0xFD, 0x00, 0xA1, 0xFC, 0x00})},
        {"0x7F on the 4217 is a count", &MacroFormat_4217, B({0xFD, 0x7F, 0xFC, 0x00}), kEndless, {}, Count(127), true},
        // Malformed and foreign bytes: what was read before the fault, re-encoded whole.
        {"one byte", &MacroFormat_4217, B({0x02}), kNoPair, {}, kNoPair, false, B({0xFC, 0x00})},
        {"no end", &MacroFormat_4217, B({0x21, 0xA1}), kNoPair,
         {{0x21, 0x21, Mouse(1, L"Left button")}, {0xA1, 0xA1, Mouse(2, L"Left button")}}, kNoPair, false,
         B({0x21, 0xA1, 0xFC, 0x00})},
        {"delay cut off at the end", &MacroFormat_4217, B({0xFD, 0x00, 0xA1, 0xFE, 0x03}), kNoPair,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, kEndless, true, B({0xFD, 0x00, 0xA1, 0xFC, 0x00})},
        {"unknown events are skipped", &MacroFormat_4217, B({0x03, 0x05, 0x83, 0x06, 0x77, 0xA1, 0xFC, 0x00}), kNoPair,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, kNoPair, false, B({0xA1, 0xFC, 0x00})},
        {"the walk ends at the terminator", &MacroFormat_4217, B({0xA1, 0xFC, 0x00, 0x21, 0x00}), kNoPair,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, kNoPair, false, B({0xA1, 0xFC, 0x00})},
    };
    for (const DecodeCase& c : cases) Check(c);
}

// The first byte is the stop flag, then comes a length that counts all bytes after itself,
// checksum included: 0x0A goes with 12 bytes in total. The 58K_Driver has a two-byte, big-endian
// length, so the same macro takes 13. The repeat byte is the count less one, 0x02 for 3, with 0xFF
// for endless. Delays are in units of 8 ms: 0x0C is 96 ms, and 0xFF gives 2040 ms.
TEST_F(MacroFormatTest, Format58KTable) {
    const MacroStep pressA{0x82, 0x04, Mouse(2, kA)}, releaseA{0x02, 0x04, Mouse(1, kA)};
    const std::vector<MacroStep> pressDelayRelease = {pressA, {0xFE, 96, Mouse(0, L"96 ms")}, releaseA};
    // The length says 10, so the entry ends after 13 bytes; the zeros up to 2016 must give no
    // steps and must not come back when it is encoded.
    Bytes padded = B({0x01, 0x00, 0x0A, 0xFD, 0x02, 0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xFC, 0xC1});
    padded.resize(2016, 0x00);
    // A length is a limit, not a promise. 0x40 claims 64 bytes where four follow, so reading ends
    // with the input: the button is kept, the 0xFE without its value is dropped, and the new
    // length is 5. With the stop flag alone, mode 1 stays from the page, which is why the encoder
    // adds the pair 0xFD 0xFF.
    const DecodeCase cases[] = {
        {"empty, stop, endless", &MacroFormat_58K, B({0x01, 0x04, 0xFD, 0xFF, 0xFC, 0xA6}), {0, 4, 1}, {}, {1, 4, 0}, true},
        {"count 1 is stored as 0", &MacroFormat_58K, B({0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7}), kEndless, {}, Count(1), true},
        {"press, 96 ms, release", &MacroFormat_58K,
         B({0x01, 0x0A, 0xFD, 0x02, 0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xFC, 0xC1}), kEndless, pressDelayRelease,
         Count(3), true},
        {"the same on the 58K_Driver", &MacroFormat_58K_Driver,
         B({0x01, 0x00, 0x0A, 0xFD, 0x02, 0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xFC, 0xC1}), kEndless,
         pressDelayRelease, Count(3), true},
        {"58K_Driver entry padded to its record", &MacroFormat_58K_Driver, padded, kEndless, pressDelayRelease, Count(3),
         true, B({0x01, 0x00, 0x0A, 0xFD, 0x02, 0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xFC, 0xC1})},
        {"continue, move -3 and 4, no pair", &MacroFormat_58K, B({0x00, 0x06, 0xFB, 0xFD, 0xFA, 0x04, 0xFC, 0xA2}),
         {2, 1, 0}, {{0xFB, -3, Mouse(3, L"X: -3")}, {0xFA, 4, Mouse(3, L"Y: 4")}}, {2, 1, 1}, false},
        {"modifier release keeps its type; 2040 ms", &MacroFormat_58K,
         B({0x01, 0x0A, 0xFD, 0xFF, 0x81, 0x02, 0x01, 0x02, 0xFE, 0xFF, 0xFC, 0xDF}), Count(1),
         {{0x81, 0x02, Mouse(2, L"Shift")}, {0x01, 0x02, Mouse(1, L"Shift")}, {0xFE, 2040, Mouse(0, L"2040 ms")}},
         {1, 1, 0}, true},
        {"every button", &MacroFormat_58K,
         B({0x00, 0x0E, 0xFD, 0x04, 0xA1, 0x21, 0xA2, 0x22, 0xA4, 0x24, 0xA8, 0x28, 0xB0, 0x30, 0xFC, 0x53}), kEndless,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}, {0x21, 0x21, Mouse(1, L"Left button")},
          {0xA2, 0xA2, Mouse(2, L"Right button")}, {0x22, 0x22, Mouse(1, L"Right button")},
          {0xA4, 0xA4, Mouse(2, L"Middle button")}, {0x24, 0x24, Mouse(1, L"Middle button")},
          {0xA8, 0xA8, Mouse(2, L"Forward button")}, {0x28, 0x28, Mouse(1, L"Forward button")},
          {0xB0, 0xB0, Mouse(2, kFifthButtonShown)}, {0x30, 0x30, Mouse(1, kFifthButtonShown)}},
         Count(5, 1), true},
        // A wrong checksum is not checked; the re-encoding carries the right one.
        {"wrong checksum", &MacroFormat_58K, B({0x01, 0x04, 0xFD, 0xFF, 0xFC, 0x00}), Count(2), {}, {1, 2, 0}, true,
         B({0x01, 0x04, 0xFD, 0xFF, 0xFC, 0xA6})},
        {"length past the bytes", &MacroFormat_58K, B({0x01, 0x40, 0xFD, 0xFF, 0xA1, 0xFE}), Count(2),
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, {1, 2, 0}, true, B({0x01, 0x05, 0xFD, 0xFF, 0xA1, 0xFC, 0xC4})},
        {"events past the length are not read", &MacroFormat_58K, B({0x01, 0x03, 0xA1, 0xFC, 0x00, 0x21, 0x21}), kNoPair,
         {{0xA1, 0xA1, Mouse(2, L"Left button")}}, {2, 1, 0}, false, B({0x01, 0x03, 0xA1, 0xFC, 0xFA})},
        {"stop flag alone", &MacroFormat_58K, B({0x01}), {1, 1, 1}, {}, {1, 1, 0}, false,
         B({0x01, 0x04, 0xFD, 0xFF, 0xFC, 0xA6})},
    };
    for (const DecodeCase& c : cases) Check(c);
}

// There is no header: the repeat part, if there is one, comes first and 0x06 ends the macro. 0x05
// n stores the count less one, so 0x04 is 5. Position gives a byte its meaning: 0x04 is the key
// after 0x81, but a delay where an event starts.
TEST_F(MacroFormatTest, Format832Table) {
    const MacroStep pressA{0x81, 0x04, Keyboard(2, kA)}, releaseA{0x01, 0x04, Keyboard(1, kA)};
    // This format has no length field, so the zeros after 0x06 must give no steps; the ten bytes
    // come back without them.
    Bytes padded = B({0x05, 0x04, 0x81, 0x04, 0x04, 0x00, 0x32, 0x01, 0x04, 0x06});
    padded.resize(144, 0x00);
    // The keyboard has three repeat modes that write a part, 0 to 2, so 3 is the one that writes
    // none.
    const MacroRepeatSettings none{3, 1, 0};
    // One move event becomes two steps, X and Y, of the same type 0x03, and the encoder joins them
    // again: 0x03 0xFF 0x05 gives -1 and 5, then the same three bytes. A move with only its X byte
    // gives neither step.
    const DecodeCase cases[] = {
        {"count 5: press, 50 ms, release", &MacroFormat_832, B({0x05, 0x04, 0x81, 0x04, 0x04, 0x00, 0x32, 0x01, 0x04, 0x06}),
         kEndless, {pressA, {0x04, 50, Keyboard(0, L"50 ms")}, releaseA}, Count(5), true},
        {"stop", &MacroFormat_832, B({0x07, 0x05, 0xFF, 0x06}), Count(2), {}, {1, 2, 0}, true},
        {"continue", &MacroFormat_832, B({0x08, 0x05, 0xFF, 0x06}), Count(2), {}, {2, 2, 0}, true},
        {"300 ms", &MacroFormat_832, B({0x04, 0x01, 0x2C, 0x06}), none, {{0x04, 300, Keyboard(0, L"300 ms")}}, none, false},
        {"move -1, 5", &MacroFormat_832, B({0x03, 0xFF, 0x05, 0x06}), none,
         {{0x03, -1, Keyboard(3, L"X -1")}, {0x03, 5, Keyboard(3, L"Y 5")}}, none, false},
        {"count 3", &MacroFormat_832, B({0x05, 0x02, 0x82, 0x01, 0x04, 0x00, 0x32, 0x02, 0x01, 0x06}), kEndless,
         {{0x82, 1, Keyboard(2, L"Left button")}, {0x04, 50, Keyboard(0, L"50 ms")}, {0x02, 1, Keyboard(1, L"Left button")}},
         Count(3), true},
        {"button bits, the fifth's text escaped", &MacroFormat_832,
         B({0x82, 0x02, 0x82, 0x04, 0x82, 0x08, 0x82, 0x10, 0x02, 0x10, 0x06}), none,
         {{0x82, 2, Keyboard(2, L"Right button")}, {0x82, 4, Keyboard(2, L"Middle button")},
          {0x82, 8, Keyboard(2, L"Forward button")}, {0x82, 16, Keyboard(2, kFifthButtonShown)},
          {0x02, 16, Keyboard(1, kFifthButtonShown)}},
         none, false},
        {"record padding adds no rows", &MacroFormat_832, padded, kEndless,
         {pressA, {0x04, 50, Keyboard(0, L"50 ms")}, releaseA}, Count(5), true,
         B({0x05, 0x04, 0x81, 0x04, 0x04, 0x00, 0x32, 0x01, 0x04, 0x06})},
        {"key cut off at the end", &MacroFormat_832, B({0x81, 0x04, 0x81}), none, {pressA}, none, false, B({0x81, 0x04, 0x06})},
        {"move cut off at the end", &MacroFormat_832, B({0x03, 0xFF}), none, {}, none, false, B({0x06})},
    };
    for (const DecodeCase& c : cases) Check(c);
}
