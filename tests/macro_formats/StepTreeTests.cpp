// Step trees to bytes and back: what the recorders, dialogs and inserters make encodes to the
// device's bytes and decodes to the same steps; delays, counts and moves kept within their fields.
#include "MacroFormatFixture.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/format/MouseMacroFormat.h"

namespace {

struct TreeCase {
    const char* what;
    const DeviceMacroFormat* format;
    std::vector<MacroStep> steps;  // made by the format's own step makers
    MacroRepeatSettings settings;
    Bytes bytes;
    std::vector<MacroStep> shown = {};  // the steps as the device bytes decode; empty: the steps themselves
};

}  // namespace

TEST_F(MacroFormatTest, FactoryStepsEncodeToDeviceBytesAndDecodeToThemselves) {
    const auto& f17 = MacroFormat_4217;
    const auto& f30 = MacroFormat_4230;
    const auto& k = MacroFormat_58K;
    const auto& kd = MacroFormat_58K_Driver;
    const auto& kb = MacroFormat_832;
    using Button = MacroMouseButton;
    const TreeCase cases[] = {
        {"421x keys, modifier, click, move", &f17,
         Concat({{f17.KeyStep(true, 0x04), ModifierStep(true, 0x02), f17.DelayStep(20), ModifierStep(false, 0x02),
                  f17.KeyStep(false, 0x04), f17.ButtonStep(true, Button::Right), f17.ButtonStep(false, Button::Right)},
                 f17.MoveSteps(-1, 5), f17.MoveSteps(3, -2)}),
         {0, 2, 0},
         B({0xFD, 0x02, 0x82, 0x04, 0x81, 0x02, 0xFE, 0x00, 0x14, 0x01, 0x02, 0x02, 0x04, 0xA2, 0x22, 0x04, 0xFF, 0x05,
            0x04, 0x03, 0xFE, 0xFC, 0x00})},
        {"421x delays clamped to 16 bits, moves to a signed byte", &f30,
         Concat({{f30.DelayStep(70000), f30.DelayStep(-5), f30.DelayStep(65535)}, f30.MoveSteps(300, -300)}), {1, 1, 0},
         B({0xFD, 0x7F, 0xFE, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0x04, 0x7F, 0x80, 0xFC, 0x00})},
        {"58K delays in 8 ms units up to 2040, moves as two events", &k,
         Concat({{k.DelayStep(100), k.DelayStep(2040), k.DelayStep(70000), k.DelayStep(7)}, k.MoveSteps(-3, 4)}),
         {1, 1, 0},
         B({0x01, 0x10, 0xFD, 0xFF, 0xFE, 0x0C, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0x00, 0xFB, 0xFD, 0xFA, 0x04, 0xFC, 0x5A})},
        {"58K_Driver keys and buttons, continue", &kd,
         {kd.KeyStep(true, 0x1E), ModifierStep(true, 0x80), kd.ButtonStep(true, Button::Fifth),
          kd.ButtonStep(false, Button::Fifth), ModifierStep(false, 0x80), kd.KeyStep(false, 0x1E)},
         {0, 255, 1},
         B({0x00, 0x00, 0x0E, 0xFD, 0xFE, 0x82, 0x1E, 0x81, 0x80, 0xB0, 0x30, 0x01, 0x80, 0x02, 0x1E, 0xFC, 0x7D})},
        {"keyboard keys, buttons, delays, a move", &kb,
         Concat({{kb.KeyStep(true, 0x04), kb.DelayStep(50), kb.KeyStep(false, 0x04), kb.ButtonStep(true, Button::Left),
                  kb.DelayStep(70000), kb.ButtonStep(false, Button::Left)},
                 kb.MoveSteps(-1, 5)}),
         {0, 5, 0},
         B({0x05, 0x04, 0x81, 0x04, 0x04, 0x00, 0x32, 0x01, 0x04, 0x82, 0x01, 0x04, 0xFF, 0xFF, 0x02, 0x01, 0x03, 0xFF,
            0x05, 0x06})},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto tree = Tree(c.steps);
        EXPECT_EQ(c.format->Encode(*tree, c.settings), c.bytes);
        EXPECT_EQ(c.format->EncodedSize(*tree, c.settings), c.bytes.size());
        const DecodedMacro back = c.format->Decode(c.bytes, {});
        EXPECT_EQ(StepsOf(*back.root), c.steps);
        EXPECT_EQ(back.settings, c.settings);
    }
}

// The values makers give, written out: the captions agree with what the bytes decode to.
TEST_F(MacroFormatTest, MakersGiveTheValuesAndCaptionsOfTheirFormat) {
    const struct {
        const char* what;
        MacroStep made, expected;
    } cases[] = {
        {"421x delay", MacroFormat_4217.DelayStep(70000), {0xFE, 65535, Mouse(0, L"65535 ms")}},
        {"421x move", MacroFormat_4219.MoveSteps(-1, 5)[0], {0x04, 255 * 256 + 5, Mouse(3, L"X: -1  Y: 5")}},
        {"421x move", MacroFormat_4219.MoveSteps(3, -2)[0], {0x04, 3 * 256 + 254, Mouse(3, L"X: 3  Y: -2")}},
        {"58K delay", MacroFormat_58K.DelayStep(50), {0xFE, 48, Mouse(0, L"48 ms")}},
        {"58K move Y", MacroFormat_58K_Driver.MoveSteps(5, -3)[1], {0xFA, -3, Mouse(3, L"Y: -3")}},
        {"modifier", ModifierStep(true, 0x02), {0x81, 0x02, Mouse(2, L"Shift")}},
        {"modifier in the language", ModifierStep(false, 0x01, {L"Strg{x 1}"}), {0x01, 0x01, Mouse(1, L"Strg{{x 1}")}},
        {"mouse button", MacroFormat_4230.ButtonStep(true, MacroMouseButton::Middle), {0xA4, 0xA4, Mouse(2, L"Middle button")}},
        {"keyboard button", MacroFormat_832.ButtonStep(false, MacroMouseButton::Fourth), {0x02, 8, Keyboard(1, L"Forward button")}},
        {"keyboard move X", MacroFormat_832.MoveSteps(-200, 0)[0], {0x03, -128, Keyboard(3, L"X -128")}},
        {"keyboard delay", MacroFormat_832.DelayStep(65536), {0x04, 65535, Keyboard(0, L"65535 ms")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.made, c.expected);
    }
}

// Nodes the editors changed by hand: delays past the field and moves without a partner.
TEST_F(MacroFormatTest, EncodersKeepHandMadeNodesInTheirFields) {
    const struct {
        const char* what;
        const DeviceMacroFormat* format;
        std::vector<MacroStep> steps;
        MacroRepeatSettings settings;
        Bytes bytes;
    } cases[] = {
        {"421x delay of 70000 ms", &MacroFormat_4217, {{0xFE, 70000, L""}}, {2, 1, 0}, B({0xFE, 0xFF, 0xFF, 0xFC, 0x00})},
        {"421x negative delay", &MacroFormat_4217, {{0xFE, -1, L""}}, {2, 1, 0}, B({0xFE, 0x00, 0x00, 0xFC, 0x00})},
        {"421x 58K move writes nothing", &MacroFormat_4217, {{0xFB, 3, L""}, {0xA1, 0xA1, L""}}, {2, 1, 0},
         B({0xA1, 0xFC, 0x00})},
        {"58K delay of 70000 ms", &MacroFormat_58K, {{0xFE, 70000, L""}}, {2, 1, 0}, B({0x01, 0x04, 0xFE, 0xFF, 0xFC, 0xA7})},
        {"58K delay of 100 ms", &MacroFormat_58K, {{0xFE, 100, L""}}, {2, 1, 0}, B({0x01, 0x04, 0xFE, 0x0C, 0xFC, 0x50})},
        {"58K 421x move writes nothing", &MacroFormat_58K, {{0x04, 0x0102, L""}}, {2, 1, 0}, B({0x01, 0x02, 0xFC, 0xA4})},
        {"keyboard delay of 70000 ms", &MacroFormat_832, {{0x04, 70000, L""}}, {3, 1, 0}, B({0x04, 0xFF, 0xFF, 0x06})},
        {"keyboard move before a key keeps the key", &MacroFormat_832, {{0x03, 5, L""}, {0x81, 0x04, L""}}, {3, 1, 0},
         B({0x03, 0x05, 0x00, 0x81, 0x04, 0x06})},
        {"keyboard lone move at the end", &MacroFormat_832, {{0x81, 0x04, L""}, {0x03, 7, L""}}, {3, 1, 0},
         B({0x81, 0x04, 0x03, 0x07, 0x00, 0x06})},
        {"keyboard three moves", &MacroFormat_832, {{0x03, 1, L""}, {0x03, 2, L""}, {0x03, 3, L""}}, {3, 1, 0},
         B({0x03, 0x01, 0x02, 0x03, 0x03, 0x00, 0x06})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto tree = Tree(c.steps);
        EXPECT_EQ(c.format->Encode(*tree, c.settings), c.bytes);
        EXPECT_EQ(c.format->EncodedSize(*tree, c.settings), c.bytes.size());
    }
}

// The count edit's text as stored: never 0 (endless), never past the byte, never another mode's byte.
TEST_F(MacroFormatTest, RepeatCountsStayCounts) {
    const MacroStepNode empty;
    const struct {
        const DeviceMacroFormat* format;
        const wchar_t* text;
        Bytes bytes;
    } cases[] = {
        {&MacroFormat_4217, L"", B({0xFD, 0x01, 0xFC, 0x00})},
        {&MacroFormat_4217, L"0", B({0xFD, 0x01, 0xFC, 0x00})},
        {&MacroFormat_4217, L"-4", B({0xFD, 0x01, 0xFC, 0x00})},
        {&MacroFormat_4217, L"300", B({0xFD, 0xFF, 0xFC, 0x00})},
        {&MacroFormat_4217, L"12abc", B({0xFD, 0x0C, 0xFC, 0x00})},
        {&MacroFormat_4217, L"99999999999999999999", B({0xFD, 0xFF, 0xFC, 0x00})},
        {&MacroFormat_4230, L"127", B({0xFD, 0x7E, 0xFC, 0x00})},
        {&MacroFormat_4230, L"128", B({0xFD, 0x7E, 0xFC, 0x00})},
        {&MacroFormat_4230, L"129", B({0xFD, 0x81, 0xFC, 0x00})},
        {&MacroFormat_58K, L"", B({0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7})},
        {&MacroFormat_58K, L"257", B({0x01, 0x04, 0xFD, 0xFE, 0xFC, 0xA1})},
        {&MacroFormat_832, L"300", B({0x05, 0xFD, 0x06})},
        {&MacroFormat_832, L"0", B({0x05, 0x00, 0x06})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes for \"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
        const MacroRepeatSettings settings{0, c.format->RepeatCount(c.text), 0};
        const Bytes bytes = c.format->Encode(empty, settings);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(c.format->Decode(bytes, {}).settings.repeatMode, 0);  // read back as a count
    }
}

TEST_F(MacroFormatTest, RepeatSettingsGoIntoStoredBytes) {
    Bytes driverPadded = B({0x01, 0x00, 0x06, 0xFD, 0x00, 0xA1, 0x21, 0xFC, 0x9B});
    driverPadded.resize(2016, 0x00);
    Bytes driverDone = B({0x00, 0x00, 0x06, 0xFD, 0xFF, 0xA1, 0x21, 0xFC, 0x9A});
    driverDone.resize(2016, 0x00);
    Bytes full421x(221, 0xA1);  // 223 bytes with its end: a pair would take it past 224
    full421x.insert(full421x.end(), {0xFC, 0x00});
    const struct {
        const char* what;
        const DeviceMacroFormat* format;
        Bytes before;
        MacroRepeatSettings settings;
        bool applied;
        Bytes after;
    } cases[] = {
        {"421x pair changed in place", &MacroFormat_4217, B({0xFD, 0x03, 0xA1, 0x21, 0xFC, 0x00}), {1, 1, 0}, true,
         B({0xFD, 0x00, 0xA1, 0x21, 0xFC, 0x00})},
        {"421x pair put in front of the events", &MacroFormat_4217, B({0xA1, 0x21, 0xFC, 0x00}), {0, 5, 0}, true,
         B({0xFD, 0x05, 0xA1, 0x21, 0xFC, 0x00})},
        {"4230 stop", &MacroFormat_4230, B({0xFD, 0x05, 0xA1, 0xFC, 0x00}), {2, 1, 0}, true, B({0xFD, 0x80, 0xA1, 0xFC, 0x00})},
        {"4230 continue", &MacroFormat_4230, B({0xFD, 0x05, 0xA1, 0xFC, 0x00}), {3, 1, 0}, true, B({0xFD, 0x00, 0xA1, 0xFC, 0x00})},
        {"421x shorter than a macro", &MacroFormat_4217, B({0xFC, 0x00, 0x00}), {1, 1, 0}, false, B({0xFC, 0x00, 0x00})},
        {"421x full macro has no room for a pair", &MacroFormat_4217, full421x, {1, 1, 0}, false, full421x},
        {"58K stop flag, pair and checksum", &MacroFormat_58K, B({0x01, 0x06, 0xFD, 0x00, 0xA1, 0x21, 0xFC, 0x9B}),
         {1, 1, 1}, true, B({0x00, 0x06, 0xFD, 0xFF, 0xA1, 0x21, 0xFC, 0x9A})},
        {"58K pair inserted", &MacroFormat_58K, B({0x01, 0x04, 0xA1, 0x21, 0xFC, 0x98}), {0, 5, 0}, true,
         B({0x01, 0x06, 0xFD, 0x04, 0xA1, 0x21, 0xFC, 0x9F})},
        {"58K_Driver padded entry: the checksum where the length says", &MacroFormat_58K_Driver, driverPadded, {1, 1, 1},
         true, driverDone},
        {"58K_Driver pair inserted", &MacroFormat_58K_Driver, B({0x01, 0x00, 0x04, 0xA1, 0x21, 0xFC, 0x98}), {0, 5, 0},
         true, B({0x01, 0x00, 0x06, 0xFD, 0x04, 0xA1, 0x21, 0xFC, 0x9F})},
        {"58K length past the bytes", &MacroFormat_58K, B({0x01, 0x30, 0xFD, 0x00, 0xFC, 0x00}), {1, 1, 0}, false,
         B({0x01, 0x30, 0xFD, 0x00, 0xFC, 0x00})},
        {"keyboard header replaced", &MacroFormat_832, B({0x05, 0x04, 0x81, 0x04, 0x06}), {2, 1, 0}, true,
         B({0x08, 0x05, 0xFF, 0x81, 0x04, 0x06})},
        {"keyboard header put in front", &MacroFormat_832, B({0x81, 0x04, 0x06}), {0, 3, 0}, true,
         B({0x05, 0x02, 0x81, 0x04, 0x06})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = c.before;
        EXPECT_EQ(c.format->ApplyRepeatSettings(bytes, c.settings), c.applied);
        EXPECT_EQ(bytes, c.after);
    }
}

TEST_F(MacroFormatTest, TerminatorIsAppendedOnce) {
    Bytes bytes;
    DeviceMacroFormat_421x::AppendTerminator(bytes);
    EXPECT_EQ(bytes, B({0x00}));
    DeviceMacroFormat_421x::AppendTerminator(bytes);
    EXPECT_EQ(bytes, B({0x00}));
    bytes = B({0xA1, 0xFC});
    DeviceMacroFormat_421x::AppendTerminator(bytes);
    EXPECT_EQ(bytes, B({0xA1, 0xFC, 0x00}));
}
