// What only the 4219 and the 4230 pages have, against their simulated devices.
#include "ChipPageFixture.h"

#include "core/data/DeviceSettings.h"
#include "pages/images/ChipImage.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/KeySwitchModes4230.h"
#include "support/TestSupport.h"

namespace Pages421x {
namespace {

constexpr int kLedSpeed = 21, kLedLight = 22;

class ChipFeatures : public ChipPageTest {
protected:
    // A box that cannot be found reads as unticked.
    bool Checked(const wchar_t* pattern) const {
        auto* box = As<CCheckBoxUI>(L"CheckBoxUI", pattern);
        return box && box->FetchChecked();
    }
    // Image() returns a fresh copy on each call, so one copy is held here and both iterators come
    // from it. The caller keeps offset + count within the image.
    std::vector<BYTE> Bytes(int offset, int count) const {
        const std::vector<BYTE> image = Image();
        return {image.begin() + offset, image.begin() + offset + count};
    }
};

TEST_F(ChipFeatures, The4217LightingSectionOpensTheLedStripEditorOnAStripDevice) {
    chip_ = kChip4217;
    Patch({{24, 1}});
    Start(kChip4217);
    ASSERT_TRUE(Click(L"led_Settings_@"));
    CControlUI* strip = Find(L"led_strip_tab_@");
    ASSERT_TRUE(strip);
    // The section may take some time to open, so the strip tab is waited for first; only then does
    // the hidden group tab say anything about which editor was chosen.
    EXPECT_TRUE(WaitPage([&] { return strip->FetchVisible(); }, 2000));
    EXPECT_FALSE(Find(L"led_group_tab_@")->FetchVisible());
    Screenshot(L"page_4217_ledstrip");
}

TEST_F(ChipFeatures, The4219LedModesReachTheDeviceAndTheLightChoiceStaysInMemory) {
    // chip_ has to be set before Patch(), which writes to the device that chip_ names. Start()
    // sets it too, but the patch must come earlier so that the page's first read finds it.
    chip_ = kChip4219;
    Patch({{kLedMode, 5}});
    const std::vector<BYTE> before = Image();
    Start(kChip4219);
    ASSERT_TRUE(Click(L"led_Settings_@"));
    EXPECT_TRUE(Selected(L"result_LED_mode_DPI_Color_@"));
    EXPECT_EQ(before, Image()) << "loading and showing the device's mode send nothing";

    ASSERT_TRUE(Click(L"result_LED_mode_Fixed_Color_@"));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kLedMode] == 3; }));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));

    const BYTE light = Image()[kLedLight];
    // The flag is a global that outlives the page, so it is cleared here to prove that the 1 below
    // comes from the click.
    LedLightFlag_4219 = 0;
    ASSERT_TRUE(Click(L"result_LED_light_all_@"));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    EXPECT_EQ(1, LedLightFlag_4219);
    // The light byte is compared with the value read just before the click, and the mode must
    // still be the 3 written above: the choice changes neither.
    EXPECT_EQ(light, Image()[kLedLight]);
    EXPECT_EQ(3, Image()[kLedMode]);
    Screenshot(L"page_4219_led");
}

TEST_F(ChipFeatures, The4219ResetButtonWritesItsDefaultImageAndThePageComesBack) {
    chip_ = kChip4219;
    Patch({{kKeyMode, 2}, {LevelValue(3), 9}});
    Start(kChip4219);
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    ASSERT_TRUE(Click(L"reset_data#_@", 2));
    // Reset button 2 belongs to defaultImages[1], as the buttons count from 1 and the array from
    // 0. The + 1 drops the first character of the stored path before it is joined to DistDir().
    const std::string shipped = TestSupport::ReadFileBytes(TestSupport::DistDir() + (kChipImage4219.defaultImages[1] + 1));
    ASSERT_EQ(2048u, shipped.size());
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) {
        // The file is held in a std::string. Where char is signed, a byte such as 0xFF reads as -1
        // and would never equal a BYTE of 255 without the cast.
        return std::equal(image.begin(), image.end(), shipped.begin(), [](BYTE a, char b) { return a == BYTE(b); });
    }));
    // The device re-enumerates; its reconnection reloads the page.
    EXPECT_TRUE(WaitPage([this] { return PageEnabled(); }, 15000));
    EXPECT_EQ(BYTE(shipped[kKeyMode]), DeviceSettings_4219.keyMode);
}

TEST_F(ChipFeatures, The4230SecondProfileShowsAndSelectsTableOne) {
    chip_ = kChip4230;
    const int table0 = ButtonOffset(1, 1), table1 = ButtonOffset(2, 1);
    // The first button gets {1, 1, 0, 0} in one table and {1, 2, 0, 0} in the other, so the two
    // profiles must show different texts for it. Equal codes would make the EXPECT_NE below fail.
    Patch({{kKeyMode, 0}, {table0, 1}, {table0 + 1, 1}, {table0 + 2, 0}, {table0 + 3, 0},
           {table1, 1}, {table1 + 1, 2}, {table1 + 2, 0}, {table1 + 3, 0}});
    Start(kChip4230);
    const std::wstring first = Find(L"profile_key_@_#", 1)->FetchText();
    ASSERT_TRUE(Click(L"profile#_@", 2));
    // Profiles count from 1 in the control names and from 0 in the device, so choosing profile 2
    // stores key mode 1.
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kKeyMode] == 1; }));
    EXPECT_NE(first, Find(L"profile_key_@_#", 1)->FetchText());
    EXPECT_EQ(nullptr, Find(L"profile#_@", 3)) << "the 4230 has two profiles";
}

TEST_F(ChipFeatures, EveryLater4230KeyModeEditsTableOne) {
    chip_ = kChip4230;
    const int table1 = ButtonOffset(2, 3);
    // Key mode 2: past the 4230's two tables, it edits the second as every non-zero mode does.
    Patch({{kKeyMode, 2}, {table1, 1}, {table1 + 1, 4}, {table1 + 2, 0}, {table1 + 3, 0}});
    Start(kChip4230);
    // Both indexes count from 0: table 1, entry 2 is profile 2, button 3, whose four bytes start
    // at 112 + 64 + 8 = 184.
    EXPECT_EQ(DeviceSettings_4230.buttonTables[1][2].code[1], 4);
    bool opened = false;
    // The callback is registered before the click that opens the editor; registered afterwards, it
    // could miss the window.
    UiTest::OnWindowShown(L"KeyEdit_4230", [&](HWND window) {
        opened = true;
        ChooseRightButton(window);
    }, 3000);
    ASSERT_TRUE(Click(L"profile_key_@_#", 3));
    UiTest::PumpPending(100);
    ASSERT_TRUE(opened) << "the button opens its editor";
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>&) { return Bytes(table1, 4) == std::vector<BYTE>{1, 2, 0, 0}; }));
}

TEST_F(ChipFeatures, The4230KeySwitchModesRewriteTheCombinationRecords) {
    chip_ = kChip4230;
    // The middle button is entry 2 of the first table, at offset 120, and the back button entry 3
    // of the second, at 188. The memory checks below use those same zero-based indexes.
    const int middle = ButtonOffset(1, 3), back = ButtonOffset(2, 4);
    Patch({{middle, 1}, {middle + 1, 4}, {middle + 2, 0}, {middle + 3, 0},
           {back, 1}, {back + 1, 8}, {back + 2, 0}, {back + 3, 0}});
    Start(kChip4230);
    ASSERT_TRUE(Click(L"advanced_Settings_@"));

    ASSERT_TRUE(Click(L"result_middle_key_switch_mode_@"));
    // The middle-key mode fills slot 4 and clears slot 2. The back-key mode further down does the
    // reverse, so at most one slot holds the switching record.
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>&) {
        return Bytes(kComboSlot4, 4) == std::vector<BYTE>{0x07, 0xD1, 0xF0, 0x18} &&
               Bytes(kComboSlot2, 4) == std::vector<BYTE>{0, 0, 0, 0};
    }));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    // The buttons change in memory only.
    EXPECT_EQ(8, DeviceSettings_4230.buttonTables[0][2].code[3]);
    EXPECT_EQ(0, Image()[middle + 3]);

    // The back-key LED and the back-key mode exclude each other; the later choice wins.
    ASSERT_TRUE(Click(L"result_back_key_switch_led_@"));
    // The page is disabled while a write runs, so the next click waits until it takes input again.
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    ASSERT_TRUE(Click(L"result_back_key_switch_mode_@"));
    EXPECT_FALSE(Checked(L"result_back_key_switch_led_@"));
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>&) {
        return Bytes(kComboSlot2, 4) == std::vector<BYTE>{0x07, 0xD1, 0xF0, 0x18} &&
               Bytes(kComboSlot4, 4) == std::vector<BYTE>{0, 0, 0, 0};
    }));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    EXPECT_EQ(2, DeviceSettings_4230.buttonTables[1][3].code[3]);
    Screenshot(L"page_4230_advanced_switches");
}

TEST(KeySwitchModes4230, LaterBoxesOverrideEarlierOnesInTheRecordsAndButtons) {
    using Combo = std::array<std::uint8_t, 4>;
    // Slot contents with a mode on and with it off; the empty braces make kCleared four zero
    // bytes.
    constexpr Combo kSwitched{0x07, 0xD1, 0xF0, 0x18}, kCleared{};
    struct Case {
        const char* what;
        KeySwitchStates4230 states;
        Combo slot2, slot4;
        std::array<std::uint8_t, 5> byte3;  // of 1/4, 1/8, 1/16, type 9, type 11
    };
    // In the row with two boxes, the middle key first gives 8 to its own button and to type 11 and
    // fills slot 4. The back key then gives 2 to its button and to type 11, fills slot 2 and
    // clears slot 4. Only the middle button's own 8 survives.
    const Case cases[] = {
        {"middle key", {.middle = true}, kCleared, kSwitched, {8, 0, 0, 0, 8}},
        {"back-key LED", {.backLed = true}, {14, 0, 0, 0}, {1, 2, 3, 4}, {0, 2, 0, 0, 0}},
        {"DPI+ key", {.cpiUp = true}, kCleared, kSwitched, {0, 0, 0, 8, 8}},
        {"middle and back key: back wins", {.middle = true, .back = true}, kSwitched, kCleared, {8, 2, 0, 0, 2}},
        {"forward key", {.forward = true}, kSwitched, kCleared, {0, 0, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceSettings421x record(2, 24);
        // These starting values match neither kSwitched nor kCleared, so a slot that was left
        // alone can be told from one that was written. The back-key LED row relies on this: slot 4
        // keeps {1, 2, 3, 4}.
        record.comboKeys = {Combo{9, 9, 9, 9}, Combo{1, 2, 3, 4}};
        const std::vector<ButtonEntry421x> table{{{1, 4, 0, 5}, 0}, {{1, 8, 0, 5}, 1}, {{1, 16, 0, 5}, 2},
                                                 {{9, 1, 0, 5}, 3}, {{11, 0, 0, 5}, 4}, {{1, 2, 0, 5}, 5}};
        record.buttonTables[0] = record.buttonTables[1] = table;
        // This drops {1, 2, 0, 5}, the sixth entry. The second table then has five, exactly what
        // the loop over byte3 reads.
        record.buttonTables[1].pop_back();  // only the indexes both tables hold change
        ApplyKeySwitchModes4230(record, c.states);
        EXPECT_EQ(c.slot2, record.comboKeys[0]);
        EXPECT_EQ(c.slot4, record.comboKeys[1]);
        for (int t = 0; t < 2; ++t) {
            for (std::size_t i = 0; i < c.byte3.size(); ++i) EXPECT_EQ(c.byte3[i], record.buttonTables[t][i].code[3]) << t << i;
        }
        EXPECT_EQ(5, record.buttonTables[0][5].code[3]) << "other buttons keep their code";
    }
}

TEST_F(ChipFeatures, The4230RefreshShowsKeySwitchModesAndRandomTimeSilently) {
    chip_ = kChip4230;
    const int back = ButtonOffset(2, 4);
    // The back-key box needs the mode in two places: 2 in the button's fourth byte and 0x07, 0xD1
    // at the start of slot 2.
    Patch({{back, 1}, {back + 1, 8}, {back + 2, 0}, {back + 3, 2}, {kComboSlot2, 0x07}, {kComboSlot2 + 1, 0xD1},
           {kRandomTime, 7}});
    Start(kChip4230);
    EXPECT_TRUE(Checked(L"result_back_key_switch_mode_@"));
    EXPECT_FALSE(Checked(L"result_middle_key_switch_mode_@"));
    EXPECT_TRUE(Checked(L"random_time_check_@"));
    EXPECT_EQ(L"7", Find(L"random_time_edit_@")->FetchText());
    EXPECT_EQ(0, ShellHarness::SimCallCount(L"4230", "Devcie_Set_Combo_Key_4230")) << "a refresh writes nothing";

    Patch({{kRandomTime, 0}});
    Restart();
    EXPECT_FALSE(Checked(L"random_time_check_@"));
    EXPECT_FALSE(Find(L"random_time_edit_@")->FetchEnabled());
}

TEST_F(ChipFeatures, AReportRateWriteWithoutReconnectionReloadsAfterTheTimeOut) {
    chip_ = kChip4219;
    Start(kChip4219);
    // The device takes the rate but never drops off the bus.
    auto* set = ShellHarness::SimFunction<int __stdcall(int, int)>(L"4219", "Sim_SetReenumeration");
    ASSERT_TRUE(set);
    set(0, 0);
    const int rate = Image()[kReportRate];
    // Picks an option that differs from the current rate, since choosing the same one would leave
    // the byte unchanged and the wait below would run out.
    ASSERT_TRUE(Click(L"result_report_icon_rate#_@", rate == 2 ? 4 : 3));
    // The page must first be seen disabled. Otherwise the last wait could succeed at once on a
    // page that had not yet begun the change.
    ASSERT_TRUE(WaitPage([this] { return !PageEnabled(); }, 3000));
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) { return image[kReportRate] != rate; }));
    EXPECT_TRUE(WaitPage([this] { return PageEnabled(); }, 15000)) << "the page waits at most its time-out";
}

TEST_F(ChipFeatures, ABlankDeviceGetsTheFirstDefaultImageOncePerRun) {
    chip_ = kChip4230;
    // A first byte of 0 is what makes the device count as blank.
    Patch({{0, 0}});
    const std::string shipped = TestSupport::ReadFileBytes(TestSupport::DistDir() + (kChipImage4230.defaultImages[0] + 1));
    ASSERT_EQ(2048u, shipped.size());
    Start(kChip4230);
    EXPECT_EQ(std::vector<BYTE>(shipped.begin(), shipped.end()), Image());
    EXPECT_EQ(1, ShellHarness::SimCallCount(L"4230", "EEPROM_Write_Configuration_4230"));

    // Blank again: this run has reset the chip once already, so the image stays as it is.
    Patch({{0, 0}});
    ShellHarness::SimSetPresent(L"4230", 0);
    // Waiting for the page to go disabled makes sure the removal was noticed before the device
    // returns.
    ASSERT_TRUE(WaitPage([this] { return !PageEnabled(); }));
    ShellHarness::SimSetPresent(L"4230", 1);
    // No event marks a reset that does not happen, so the test pumps for a fixed three seconds and
    // then checks that the byte and the call count are unchanged.
    UiTest::PumpPending(3000);
    EXPECT_EQ(0, Image()[0]);
    EXPECT_EQ(1, ShellHarness::SimCallCount(L"4230", "EEPROM_Write_Configuration_4230"));
}

}  // namespace
}  // namespace Pages421x
