// The rapid-fire panels of the 421x chips on real windows over the simulated devices.
#include <gtest/gtest.h>

#include "ExtrasHarness.h"
#include "assign/firekey/FireBuffer.h"
#include "assign/firekey/FireKeyEdit.h"
#include "core/access/DeviceAccess421x.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"

using namespace Extras;

namespace {

// The expected result of one parse. A position is the index of the value's own byte, not of the
// event code before it, and an empty optional means that the field must not be found.
struct ParseCase {
    const char* what;
    std::vector<std::uint8_t> buffer;
    std::optional<std::pair<std::size_t, int>> count, x, y, delay;  // position, value
};

// Turns a parsed field into the pair form of the table, so that position and value are compared
// together.
std::optional<std::pair<std::size_t, int>> Of(const std::optional<FireField>& f) {
    if (!f) return std::nullopt;
    return std::pair{f->position, f->value};
}

// A missing control gives a text that no test expects, so the comparison fails with a readable
// message instead of a null access.
std::wstring TextOf(HostWindow& host, const std::wstring& name) {
    CControlUI* control = host.Find(name);
    return control ? control->FetchText() : L"<none>";
}

// A control that does not exist counts as hidden.
bool Shown(HostWindow& host, const std::wstring& name) {
    CControlUI* control = host.Find(name);
    return control && control->FetchVisible();
}

// Uses at(), so a load that read too few blocks ends the test with an exception instead of reading
// past the vector.
const FireBlock& Block(std::vector<FireBlock>& blocks, std::size_t index) { return blocks.at(index); }

}  // namespace

// In these buffers 0xFD is followed by the count, 0x04 by two signed move bytes and 0xFE by a
// delay with its high byte first. In the second case 0xF6 is 246 - 256 = -10, and 0x01 0x2C is 256
// + 44 = 300, reported at position 4, where its high byte stands.
TEST(FireBuffer, FindsCountMoveAndTheDelayAfterAMove) {
    const ParseCase cases[] = {
        {"factory block", {0xFD, 0x05, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x64, 0xFC}, {{1, 5}}, {{3, 0}}, {{4, 3}}, {{6, 100}}},
        {"negative move, long delay", {0x04, 0xF6, 0x81, 0xFE, 0x01, 0x2C}, {}, {{1, -10}}, {{2, -127}}, {{4, 300}}},
        {"a delay before any move is no shoot time", {0xFE, 0x00, 0x10, 0xFD, 0x02}, {{4, 2}}, {}, {}, {}},
        {"only the first delay after a move counts", {0x04, 1, 2, 0xFE, 0, 7, 0xFE, 0, 9}, {}, {{1, 1}}, {{2, 2}}, {{4, 7}}},
        {"a later event replaces an earlier", {0xFD, 1, 0x04, 1, 1, 0xFD, 9, 0x04, 5, 6}, {{6, 9}}, {{8, 5}}, {{9, 6}}, {}},
        {"an event cut by the buffer's end is skipped", {0x21, 0xA1, 0xFD}, {}, {}, {}, {}},
        {"a move cut by the end is skipped", {0xFD, 3, 0x04, 0x05}, {{1, 3}}, {}, {}, {}},
    };
    for (const ParseCase& c : cases) {
        // Adds the case's name to each failure below, since the loop runs the same four checks for
        // every row.
        SCOPED_TRACE(c.what);
        const FireFields fields = ParseFireBuffer(c.buffer);
        EXPECT_EQ(Of(fields.count), c.count);
        EXPECT_EQ(Of(fields.x), c.x);
        EXPECT_EQ(Of(fields.y), c.y);
        EXPECT_EQ(Of(fields.delay), c.delay);
    }
}

TEST(FireKeyPanel, EveryFieldOfAPresetRoundTripsThroughTheDevice) {
    FreshDevices devices;
    LoadRecord4217();
    // The block numbers below hold for the variant without the strip, so the test stops here if
    // the device reports another.
    ASSERT_EQ(UartLedVariant_4217, 0);
    FireMacroSevenVariant_4217 = 0;
    HostWindow host;
    host.ShowTab(HostWindow::kFire4217);
    ASSERT_NE(FireKeyEditInstance_4217, nullptr);
    FireKeyEditInstance_4217->ShowDefaultKey();
    EXPECT_EQ(FireKeyEditInstance_4217->SelectedFireKey(), 0);
    EXPECT_EQ(TextOf(host, L"result_fire_gun_count1_4217"), L"5") << "factory block";

    // Preset 5 of a 4217 without the LED strip shows blocks 5 and 6 in groups 1 and 2.
    ASSERT_TRUE(UiTest::Click(host.Find(L"gun_556mm_Fire_4217")));
    EXPECT_TRUE(Shown(host, L"result_fire_shoot_time_Value2_4217"));
    EXPECT_FALSE(Shown(host, L"result_fire_shoot_time_Value3_4217"));
    // Values differ from field to field and include negatives, so a mix-up of two fields or a lost
    // sign shows in the bytes checked below.
    TypeAndLeave(host, L"result_fire_gun_count1_4217", L"7");
    TypeAndLeave(host, L"result_fire_X_Adjustment_Value1_4217", L"-3");
    TypeAndLeave(host, L"result_fire_X_Value1_4217", L"20");
    TypeAndLeave(host, L"result_fire_Y_Adjustment_Value1_4217", L"4");
    TypeAndLeave(host, L"result_fire_Y_Value1_4217", L"-9");
    TypeAndLeave(host, L"result_fire_shoot_time_Value1_4217", L"300");
    TypeAndLeave(host, L"result_fire_gun_count2_4217", L"9");
    // The answer has to be in place before the click that opens the picker. 200, 100 and 50 are
    // 0xC8, 0x64 and 0x32, which gives the opaque swatch colour 0xFFC86432.
    AnswerColourPicker(200, 100, 50);
    ASSERT_TRUE(UiTest::Click(host.Find(L"result_fire_color1_4217")));
    EXPECT_EQ(host.Find(L"result_fire_color1_4217")->FetchBkColor(), 0xFFC86432u);

    // Reading the record again replaces what the panel left in memory, so the checks see the
    // device's bytes.
    LoadRecord4217();
    const FireBlock& five = Block(FireBlocks_4217, 5);
    // Y -9 is stored as 256 - 9 = 0xF7 and the delay 300 as 0x01 0x2C. The adjustments are not in
    // the buffer: X -3 is byte0 (0xFD) and Y 4 is byte1.
    EXPECT_EQ(std::vector<std::uint8_t>(five.data.begin(), five.data.begin() + 9),
              (std::vector<std::uint8_t>{0xFD, 7, 0x04, 20, 0xF7, 0xFE, 0x01, 0x2C, 0xFC}));
    EXPECT_EQ(five.byte0, 0xFD);
    EXPECT_EQ(five.byte1, 4);
    EXPECT_EQ(five.values, (std::array<int, 3>{200, 100, 50}));
    // The second group's count belongs to the next block, at the byte after its 0xFD.
    EXPECT_EQ(Block(FireBlocks_4217, 6).data[1], 9);
    EXPECT_EQ(Block(FireBlocks_4217, 4).data[1], 5) << "other presets untouched";

    // Loading the preset again shows what the device holds.
    FireKeyEditInstance_4217->ForgetSelectedFireKey();
    FireKeyEditInstance_4217->ShowDefaultKey();
    // The default preset was shown in between, so these texts come from loading the preset anew
    // and not from what was typed.
    ASSERT_TRUE(UiTest::Click(host.Find(L"gun_556mm_Fire_4217")));
    EXPECT_EQ(TextOf(host, L"result_fire_gun_count1_4217"), L"7");
    EXPECT_EQ(TextOf(host, L"result_fire_X_Adjustment_Value1_4217"), L"-3");
    EXPECT_EQ(TextOf(host, L"result_fire_Y_Value1_4217"), L"-9");
    EXPECT_EQ(TextOf(host, L"result_fire_shoot_time_Value1_4217"), L"300");
    EXPECT_EQ(TextOf(host, L"result_fire_gun_count2_4217"), L"9");
    UiTest::PumpPending(100);
    EXPECT_TRUE(UiTest::SaveScreenshot(host.Handle(), TestSupport::ScreensDir() + L"firekey_4217.png"));
}

TEST(FireKeyPanel, TypedValuesAreHeldToTheFieldLimits) {
    FreshDevices devices;
    LoadRecord4230();
    HostWindow host;
    host.ShowTab(HostWindow::kFire4230);
    ASSERT_NE(FireKeyEditInstance_4230, nullptr);
    FireKeyEditInstance_4230->ShowDefaultKey();
    struct Step { const wchar_t* edit; const wchar_t* typed; const wchar_t* shown; };
    // The order of the rows matters, since value and adjustment of X share an upper limit of 127.
    // With adjustment 50, a typed 100 is cut to 127 - 50 = 77; with adjustment 0 it stands; then a
    // typed adjustment of 60 is cut to 127 - 100 = 27. Each is also held to -128 at the bottom, as
    // the Y rows show.
    const Step steps[] = {
        {L"result_fire_count_4230", L"300", L"255"},
        {L"result_fire_count_4230", L"-5", L"0"},  // no wrap to 251
        {L"result_fire_shoot_time_Value_4230", L"0", L"1"},
        {L"result_fire_shoot_time_Value_4230", L"65535", L"65534"},
        {L"result_fire_shoot_time_Value_4230", L"300", L"300"},
        {L"result_fire_X_Adjustment_Value_4230", L"50", L"50"},
        {L"result_fire_X_Value_4230", L"100", L"77"},
        {L"result_fire_X_Adjustment_Value_4230", L"0", L"0"},
        {L"result_fire_X_Value_4230", L"100", L"100"},
        {L"result_fire_X_Adjustment_Value_4230", L"60", L"27"},
        {L"result_fire_Y_Adjustment_Value_4230", L"-200", L"-128"},  // no wrap to 56
        {L"result_fire_Y_Value_4230", L"-130", L"-128"},
    };
    for (const Step& s : steps) {
        TypeAndLeave(host, s.edit, s.typed);
        EXPECT_EQ(TextOf(host, s.edit), s.shown) << std::wstring(s.edit) << " " << s.typed;
    }
    LoadRecord4230();
    const FireBlock& block = Block(FireBlocks_4230, 0);
    // The block holds the last accepted value of each field: count 0, X 100, Y -128 as 0x80 and
    // delay 300.
    EXPECT_EQ(std::vector<std::uint8_t>(block.data.begin(), block.data.begin() + 9),
              (std::vector<std::uint8_t>{0xFD, 0, 0x04, 100, 0x80, 0xFE, 0x01, 0x2C, 0xFC}));
    EXPECT_EQ(block.byte0, 27);
    EXPECT_EQ(block.byte1, 0x80);
    UiTest::PumpPending(100);
    EXPECT_TRUE(UiTest::SaveScreenshot(host.Handle(), TestSupport::ScreensDir() + L"firekey_4230.png"));
}

TEST(FireKeyPanel, PresetsTakeTheirBlocksAndTheSevenVariantHidesGroups) {
    FreshDevices devices;
    LoadRecord4217();
    // Set before the window exists, so the panel is built and loaded with the variant in force.
    FireMacroSevenVariant_4217 = 1;
    {
        HostWindow host;
        host.ShowTab(HostWindow::kFire4217);
        FireKeyEditInstance_4217->LoadFromData(5);
        EXPECT_TRUE(Shown(host, L"result_fire_gun_count1_4217"));
        EXPECT_FALSE(Shown(host, L"result_fire_gun_count2_4217"));
        // The simulator's counter runs on, so the test compares it with a starting value. Hiding
        // the second group must not drop its block: one edit still gives two writes.
        const int writes = SimCalls(L"4217", "Device_Set_Fire_Macro_Data_4217");
        TypeAndLeave(host, L"result_fire_gun_count1_4217", L"3");
        EXPECT_EQ(SimCalls(L"4217", "Device_Set_Fire_Macro_Data_4217") - writes, 2) << "blocks 5 and 6 are saved";
    }
    FireMacroSevenVariant_4217 = 0;

    // A 4217 with the LED strip has seven blocks: preset 6 is block 6 alone, as on the 4230.
    std::vector<std::uint8_t> image = SimImage(L"4217");
    // Byte 24 of the image is what the next load reads as UartLedVariant_4217, so that load takes
    // 7 blocks, and index 6 is the last.
    image[24] = 1;
    SetSimImage(L"4217", image);
    LoadRecord4217();
    LoadRecord4230();
    // Different counts, 11 and 12, show that each panel reads its own chip's blocks. data[1] is
    // the count byte behind 0xFD.
    FireBlocks_4217[6].data[1] = 11;
    DeviceAccess_4217.WriteFireBlock(6);
    FireBlocks_4230[6].data[1] = 12;
    DeviceAccess_4230.WriteFireBlock(6);
    // Both records are read back, so the panels show what the devices stored.
    LoadRecord4217();
    LoadRecord4230();
    HostWindow host;
    host.ShowTab(HostWindow::kFire4217);
    FireKeyEditInstance_4217->LoadFromData(6);
    EXPECT_EQ(TextOf(host, L"result_fire_gun_count1_4217"), L"11");
    EXPECT_FALSE(Shown(host, L"result_fire_gun_count2_4217"));
    EXPECT_FALSE(Shown(host, L"result_fire_gun_count3_4217"));
    host.ShowTab(HostWindow::kFire4230);
    FireKeyEditInstance_4230->LoadFromData(6);
    EXPECT_EQ(TextOf(host, L"result_fire_count_4230"), L"12");

    // Without the blocks the page read, a preset shows and saves nothing.
    FireBlocks_4230.clear();
    // With no blocks in the record, neither loading the preset nor leaving the edit may add a
    // write.
    const int writes = SimCalls(L"4230", "Device_Set_Fire_Macro_Data_4230");
    FireKeyEditInstance_4230->LoadFromData(1);
    TypeAndLeave(host, L"result_fire_count_4230", L"4");
    EXPECT_EQ(SimCalls(L"4230", "Device_Set_Fire_Macro_Data_4230"), writes);
}

TEST(FireKeyPanel, KeepLeftOnThe4230RecodesOnlyWhenTheUserTicks) {
    FreshDevices devices;
    const Exports4230& dll = DLLFunctionManager::GetInstance()->Chip4230();
    // Profile 2 in this call is table 1. The byte 2 + 16 = 18 holds the preset number with the
    // keep-left flag of 16 added.
    ASSERT_EQ(dll.Devcie_Set_Macro_Key(2, 3, 11, 2 + 16, 0, 0), 0);  // table 1: preset 2 with keep-left
    ASSERT_EQ(dll.Devcie_Set_Macro_Key(2, 4, 11, 3, 0, 0), 0);       // table 1: preset 3
    ASSERT_EQ(dll.Devcie_Set_Macro_Key(1, 1, 11, 2 + 16, 0, 0), 0);  // table 0 is never re-coded
    LoadRecord4230();
    // Asks the device itself for a button's first data byte, so the checks do not depend on the
    // loaded record.
    auto buttonByte1 = [&](int profile, int button) {
        BYTE type = 0, b1 = 0, b2 = 0, b3 = 0;
        dll.Devcie_Get_Macro_Key(profile, button, &type, &b1, &b2, &b3);
        return static_cast<int>(b1);
    };
    HostWindow host;
    host.ShowTab(HostWindow::kFire4230);
    auto* box = host.As<CCheckBoxUI>(L"keep_left_check_4230", L"CheckBoxUI");
    ASSERT_NE(box, nullptr);
    KeepLeft_4230 = 1;
    // Taken after the three writes of the setup, so the differences below count the panel's own
    // writes.
    const int recodes = SimCalls(L"4230", "Devcie_Set_Macro_Key_4230");
    FireKeyEditInstance_4230->LoadFromData(2);
    EXPECT_TRUE(box->FetchChecked());

    // Unticking takes 16 off the one button in table 1 that holds the shown preset: 18 becomes 2.
    // Button 4 holds another preset and profile 1 is table 0, so both stay, and exactly one write
    // is made.
    ASSERT_TRUE(UiTest::Click(box));
    EXPECT_EQ(KeepLeft_4230, 0);
    EXPECT_EQ(buttonByte1(2, 3), 2);
    EXPECT_EQ(buttonByte1(2, 4), 3);
    EXPECT_EQ(buttonByte1(1, 1), 18);
    EXPECT_EQ(SimCalls(L"4230", "Devcie_Set_Macro_Key_4230") - recodes, 1);

    // Loading a preset sets the box silently: nothing is re-coded for the preset shown before.
    KeepLeft_4230 = 1;
    // The box goes from clear to ticked here. If that counted as a user's tick, the button of
    // preset 2 would turn from 2 back into 18 and the write count would rise.
    FireKeyEditInstance_4230->LoadFromData(3);
    EXPECT_TRUE(box->FetchChecked());
    EXPECT_EQ(KeepLeft_4230, 1);
    EXPECT_EQ(buttonByte1(2, 3), 2);
    EXPECT_EQ(buttonByte1(2, 4), 3);
    EXPECT_EQ(SimCalls(L"4230", "Devcie_Set_Macro_Key_4230") - recodes, 1);

    // On the 4219 the flag follows the box only with the next saved change.
    LoadRecord4219();
    host.ShowTab(HostWindow::kFire4219);
    KeepLeft_4219 = 1;
    FireKeyEditInstance_4219->LoadFromData(0);
    // The click alone leaves the flag at 1; leaving the count edit saves the change, and the flag
    // takes the box's state then.
    ASSERT_TRUE(UiTest::Click(host.Find(L"keep_left_check_4219")));
    EXPECT_EQ(KeepLeft_4219, 1);
    TypeAndLeave(host, L"result_fire_gun_count1_4219", L"6");
    EXPECT_EQ(KeepLeft_4219, 0);
}
