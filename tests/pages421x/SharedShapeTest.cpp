// What the three 421x pages share, run over each chip's page and simulated device.
#include "ChipPageFixture.h"

#include <map>

#include "core/system/RegistryText.h"
#include "core/system/SystemMouseSettings.h"
#include "support/TestSupport.h"

namespace Pages421x {
namespace {

class SharedShape : public ChipPageTest, public ::testing::WithParamInterface<ChipCase> {};

// The device stores 16-bit values low byte first: {200, 0} is 200 and {0, 1} is 256.
int DeviceU16(const std::vector<BYTE>& image, int offset) { return image[offset] | (image[offset + 1] << 8); }

// Profile and button both count from 1. The four bytes are copied out, so the result does not
// depend on the image passed in.
std::vector<BYTE> Button(const std::vector<BYTE>& image, int profile, int button) {
    const auto at = image.begin() + ButtonOffset(profile, button);
    return {at, at + 4};
}

TEST_P(SharedShape, LoadShowsTheDeviceValues) {
    chip_ = GetParam();
    // The device's numbers have different bases. The level count 4 is combo index 3, the current
    // level 2 is check box 2 as it stands, and report rate 2 is option 3. A fire key takes four
    // bytes, the count in the first two and the time in the last two.
    Patch({{kKeyMode, 1}, {kLevelCount, 4}, {kCurrentLevel, 2}, {LevelValue(1), 5}, {LevelValue(1) + 1, 0},
           {kReportRate, 2}, {kFireKeys, 4}, {kFireKeys + 1, 0}, {kFireKeys + 2, 200}, {kFireKeys + 3, 0}});
    Start(GetParam());
    auto* slider = As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 1);
    ASSERT_TRUE(slider);
    EXPECT_EQ(5, slider->FetchValue());
    EXPECT_TRUE(Selected(L"result_DPI#_check_@", 2));
    EXPECT_FALSE(Selected(L"result_DPI#_check_@", 1));
    EXPECT_TRUE(Selected(L"result_report_rate#_@", 3));
    auto* combo = As<CComboUI>(L"ComboUI", L"result_DPI_count_setting_@");
    ASSERT_TRUE(combo);
    EXPECT_EQ(3, combo->PickedIndex());
    // The device holds one shot less than the page shows.
    EXPECT_EQ(L"5", Find(L"result_fire_count#_@", 1)->FetchText());
    EXPECT_EQ(L"200", Find(L"result_fire_time#_@", 1)->FetchText());
    Screenshot(L"page_" + std::wstring(chip_.suffix));
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    UiTest::PumpPending(100);
    Screenshot(L"page_" + std::wstring(chip_.suffix) + L"_advanced");
}

TEST_P(SharedShape, DpiAndFireKeyChangesReachTheDeviceAndSurviveARestart) {
    chip_ = GetParam();
    Patch({{kLevelCount, 3}, {kCurrentLevel, 1}});
    Start(GetParam());
    auto* slider = As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 2);
    ASSERT_TRUE(slider);
    // The target must differ from the value already shown; dragging the slider to where it stands
    // would change nothing on the device.
    const int target = slider->FetchValue() == 7 ? 6 : 7;
    ASSERT_TRUE(UiTest::DragSlider(slider, target));
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) { return DeviceU16(image, LevelValue(2)) == target; }));

    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    auto* count = As<CEditUI>(L"EditUI", L"result_fire_count#_@", 2);
    ASSERT_TRUE(count);
    ASSERT_TRUE(UiTest::TypeText(count, L"20"));
    EXPECT_EQ(L"15", count->FetchText()) << "a count above 15 is limited while typing";
    ASSERT_TRUE(Click(L"result_fire_time#_@", 2));  // leaving the count edit writes fire key 2
    // Fire key 2 starts four bytes after fire key 1, and the 15 shots shown are stored as 14.
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return DeviceU16(image, kFireKeys + 4) == 14; }));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));

    // The new window has to read its values from the device again, so the checks below cannot be
    // met by what the old page still held in memory.
    Restart();
    EXPECT_EQ(target, As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 2)->FetchValue());
    EXPECT_EQ(L"15", Find(L"result_fire_count#_@", 2)->FetchText());
}

TEST_P(SharedShape, ACountOfOneIsCorrectedAndNotWritten) {
    chip_ = GetParam();
    Start(GetParam());
    const std::vector<BYTE> before = Image();
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    auto* count = As<CEditUI>(L"EditUI", L"result_fire_count#_@", 1);
    ASSERT_TRUE(count);
    ASSERT_TRUE(UiTest::TypeText(count, L"1"));
    // Moves the focus out of the count edit, which is the moment its text is checked: 1 is below
    // the smallest count and becomes 2.
    ASSERT_TRUE(Click(L"result_fire_time#_@", 3));
    // Nothing is expected to reach the device, so there is no change to wait for; the pause gives
    // a wrong write time to show up in the comparison.
    UiTest::PumpPending(300);
    EXPECT_EQ(L"2", count->FetchText());
    EXPECT_EQ(before, Image());
}

TEST_P(SharedShape, AButtonEditedThroughTheEditorReachesTheDevice) {
    chip_ = GetParam();
    // Key mode 0 shows profile 1, which is why the edit is looked for at ButtonOffset(1, 3), or
    // 120.
    Patch({{kKeyMode, 0}});
    Start(GetParam());
    const std::wstring editor = L"KeyEdit_" + std::wstring(chip_.suffix);
    bool ran = false;
    // The callback is registered before the click and works the editor while the click is still
    // being handled. That is why `ran` can be asserted right after the click with no pumping in
    // between.
    UiTest::OnWindowShown(editor.c_str(), [&](HWND window) {
        ran = true;
        ChooseRightButton(window);
    }, 8000);
    ASSERT_TRUE(Click(L"profile_key_@_#", 3));
    ASSERT_TRUE(ran);
    const int offset = ButtonOffset(1, 3);
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) {
        return image[offset] == 1 && image[offset + 1] == 2 && image[offset + 2] == 0 && image[offset + 3] == 0;
    }));
    EXPECT_FALSE(Find(L"profile_key_@_#", 3)->FetchText().empty());
}

TEST_P(SharedShape, AButtonEditLandsOnTheProfileTheEditorOpenedOn) {
    chip_ = GetParam();
    const int first = ButtonOffset(1, 3), second = ButtonOffset(2, 3);
    // Middle button in profile 1, back button in profile 2; the edit picks the right button {1, 2, 0, 0}.
    Patch({{kKeyMode, 0}, {first, 1}, {first + 1, 4}, {first + 2, 0}, {first + 3, 0},
           {second, 1}, {second + 1, 8}, {second + 2, 0}, {second + 3, 0}});
    Start(GetParam());
    const std::wstring editor = L"KeyEdit_" + std::wstring(chip_.suffix);
    auto* switchProfile = ShellHarness::SimFunction<int __stdcall(int)>(chip_.suffix, "Sim_SwitchProfile");
    ASSERT_TRUE(switchProfile);
    std::wstring shownForProfile2;
    UiTest::OnWindowShown(editor.c_str(), [&](HWND window) {
        // The mouse's own profile button while the editor is open: the page follows the device.
        switchProfile(1);
        // Read before any messages are pumped, while the page still shows profile 1. Reading it
        // later could pick up the new text and leave the wait with no change to see.
        const std::wstring before = Find(L"profile_key_@_#", 3)->FetchText();
        EXPECT_TRUE(WaitPage([&] { return Find(L"profile_key_@_#", 3)->FetchText() != before; }, 3000));
        shownForProfile2 = Find(L"profile_key_@_#", 3)->FetchText();
        ChooseRightButton(window);
    }, 8000);
    ASSERT_TRUE(Click(L"profile_key_@_#", 3));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) {
        return Button(image, 1, 3) == std::vector<BYTE>{1, 2, 0, 0};
    })) << "the edit reached the profile it was made on";
    // The write has to end before the image and the page are compared, so that a late reload
    // cannot alter them.
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    EXPECT_EQ(Button(Image(), 2, 3), (std::vector<BYTE>{1, 8, 0, 0})) << "the shown profile kept its button";
    EXPECT_EQ(shownForProfile2, Find(L"profile_key_@_#", 3)->FetchText()) << "and the page still shows it";
}

TEST_P(SharedShape, ExportChangeImportThroughThePageBringsTheDeviceBack) {
    chip_ = GetParam();
    Start(GetParam());
    TestSupport::ScratchDir scratch;
    const std::wstring file = scratch.Path() + L"saved.bin";
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    {
        // The answer must exist while the click opens the file dialog, and the inner block ends it
        // before the next dialog needs its own.
        FileDialogAnswer answer(file);
        ASSERT_TRUE(Click(L"save_data_@"));
    }
    // The file may exist before it is complete, so the wait is for its full 2048 bytes.
    ASSERT_TRUE(WaitPage([&] { return TestSupport::ReadFileBytes(file).size() == 2048; }));
    const std::vector<BYTE> exported = Image();
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));

    // XOR with a non-zero number changes a byte whatever it held: a level value of 5 becomes 6 and
    // a report rate of 2 becomes 3. The import therefore has something to restore on every chip.
    Patch({{LevelValue(1), BYTE(exported[LevelValue(1)] ^ 3)}, {kReportRate, BYTE(exported[kReportRate] ^ 1)}});
    ASSERT_NE(exported, Image());
    {
        FileDialogAnswer answer(file);
        ASSERT_TRUE(Click(L"import_data_@"));
    }
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) { return image == exported; }));
    // The device re-enumerates after the image; the page comes back loaded.
    EXPECT_TRUE(WaitPage([this] { return PageEnabled(); }, 15000));
}

TEST_P(SharedShape, TheRapidFireSectionShowsTheChipsPanel) {
    chip_ = GetParam();
    Start(GetParam());
    ASSERT_TRUE(Click(L"fire_macro_Settings_@"));
    CControlUI* tab = Find(L"fire_tab_@");
    ASSERT_TRUE(tab);
    auto* holder = static_cast<CContainerUI*>(tab->AsInterface(L"ContainerUI"));
    // The panel must be the holder's only child, as ItemAt(0) below is taken to be it. The tab and
    // the panel must both be visible, since either could hide the section.
    ASSERT_TRUE(holder && holder->ItemCount() == 1);
    EXPECT_TRUE(WaitPage([&] { return tab->FetchVisible() && holder->ItemAt(0)->FetchVisible(); }, 2000));
    Screenshot(L"page_" + std::wstring(chip_.suffix) + L"_fire");
}

TEST_P(SharedShape, TheLedModeIsShownAndAChoiceReachesTheDevice) {
    chip_ = GetParam();
    // Mode 1 and mode 4 of each chip's option names (the 4230's carry the mode in their user data).
    const std::map<std::wstring, std::pair<const wchar_t*, const wchar_t*>> options = {
        {L"4217", {L"result_LED_mode_Colorful_light_@", L"result_LED_mode_waltz_@"}},
        {L"4219", {L"result_LED_mode_Random_@", L"result_LED_mode_Mixed_Color_@"}},
        {L"4230", {L"result_LED_mode_1_@", L"result_LED_mode_4_@"}}};
    // at() throws for a suffix that is not in the map, so a chip added to the suite also needs its
    // two option names here.
    const auto& [one, four] = options.at(chip_.suffix);
    // Starting from mode 1 makes the choice of mode 4 a real change, and the first check shows
    // that the page read the device's mode.
    Patch({{kLedMode, 1}});
    Start(GetParam());
    ASSERT_TRUE(Click(L"led_Settings_@"));
    EXPECT_TRUE(Selected(one));
    ASSERT_TRUE(Click(four));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kLedMode] == 4; }));
}

TEST_P(SharedShape, DeviceFireCountsOutsideTheEditsAreShownAndWrittenInRange) {
    chip_ = GetParam();
    // Fire key 1 holds 0 (shown would be "1"), fire key 2 holds 40 (past the 4-bit field).
    Patch({{kFireKeys, 0}, {kFireKeys + 1, 0}, {kFireKeys + 2, 50}, {kFireKeys + 3, 0},
           {kFireKeys + 4, 40}, {kFireKeys + 5, 0}});
    Start(GetParam());
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    EXPECT_EQ(L"2", Find(L"result_fire_count#_@", 1)->FetchText());
    EXPECT_EQ(L"15", Find(L"result_fire_count#_@", 2)->FetchText());
    // Ticking "continue" writes the key as shown: never a count of 0.
    ASSERT_TRUE(Click(L"result_fire_continue#_@", 1));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return DeviceU16(image, kFireKeys) == 1; }));
    // The first write must finish and the page take input again before the second box is clicked.
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    ASSERT_TRUE(Click(L"result_fire_continue#_@", 2));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return DeviceU16(image, kFireKeys + 4) == 14; }));
}

// GoogleTest allows only letters, digits and underscores in these names, so the suffix yields
// names such as Chip4217.
INSTANTIATE_TEST_SUITE_P(Chips, SharedShape, ::testing::Values(kChip4217, kChip4219, kChip4230),
                         [](const ::testing::TestParamInfo<ChipCase>& info) { return "Chip" + Narrow(info.param.suffix); });

// Not run per chip: the test below opens all three pages in turn and compares the registry once,
// after the last.
class Pages : public ChipPageTest {};

// Values come back in the order of `names`, so two results can be compared directly. A missing key
// and a missing value get different texts, and a value that appears or vanishes therefore counts
// as a change.
std::vector<std::wstring> PointerRegistry() {
    std::vector<std::wstring> values;
    const std::pair<const wchar_t*, const wchar_t*> names[] = {
        {L"Control Panel\\Mouse", L"MouseSpeed"},        {L"Control Panel\\Mouse", L"MouseThreshold1"},
        {L"Control Panel\\Mouse", L"MouseThreshold2"},   {L"Control Panel\\Mouse", L"MouseSensitivity"},
        {L"Control Panel\\Mouse", L"DoubleClickSpeed"},  {L"Control Panel\\Desktop", L"WheelScrollLines"}};
    for (const auto& [path, name] : names) {
        auto key = OpenRegistryKey(path, KEY_QUERY_VALUE);
        values.push_back(key ? ReadRegistryText(key->get(), name).value_or(L"<none>") : L"<no key>");
    }
    return values;
}

TEST_F(Pages, LoadingThePagesLeavesTheWindowsPointerSettingsAlone) {
    // Precision on and a pointer speed no slider starts at: a refresh that reacted to its own
    // ticks would write the sliders' first values over them.
    const SystemMouseSettingsRecord original = SystemMouseSettings;
    SystemMouseSettings.precisionFlag = 1;
    SystemMouseSettings.pointerSpeedLevel = 9;
    SystemMouseSettings.pageScrollFlag = 0;
    SystemMouseSettings.wheelLines = 7;
    ApplySystemMouseSettings();
    // Taken after the test's own settings are applied, so any later difference comes from loading
    // the pages.
    const std::vector<std::wstring> before = PointerRegistry();
    for (const ChipCase& chip : {kChip4217, kChip4219, kChip4230}) {
        Start(chip);
        auto* precision = As<CCheckBoxUI>(L"CheckBoxUI", L"result_mouse_system_iscontrol_@");
        ASSERT_TRUE(precision);
        // Shows that the page did take up the precision setting, so its silence is not just that
        // of a page that read nothing.
        EXPECT_TRUE(precision->FetchChecked());
        // Loads the same page a second time in a new window, so each chip's refresh runs at least
        // twice before the registry is compared.
        Restart();
    }
    EXPECT_EQ(before, PointerRegistry());
    SystemMouseSettings = original;
    ApplySystemMouseSettings();
}

}  // namespace
}  // namespace Pages421x
