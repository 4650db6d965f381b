// The 58K page in its two modes: the load shows the device, every control reaches the device and
// survives a restart, configuration images, the once-per-run reset of a blank device and the
// DPI-stage polling.
#include "Page58KFixture.h"

#include "core/data/DriverTempData.h"
#include "core/shell/HiddenConfig.h"
#include "support/TestSupport.h"

namespace Page58K {
namespace {

using Pages421x::Narrow;
using ShellHarness::FileDialogAnswer;

class BothModes : public PageTest, public ::testing::WithParamInterface<ChipCase> {};

// Low byte first: 0x2C followed by 0x01 gives 44 + 256 = 300.
int DeviceU16(const std::vector<BYTE>& image, int offset) { return image[offset] | (image[offset + 1] << 8); }

// Accepts a null control and one that is no button, and answers false for both, so a wrong name
// fails the check without a crash.
bool LabelSelected(CControlUI* label) {
    auto* button = label ? static_cast<CButtonUI*>(label->AsInterface(L"ButtonUI")) : nullptr;
    return button && button->FetchNormalImage() == button->FetchPushedImage();
}

TEST_P(BothModes, LoadShowsTheDevice) {
    const ChipCase mode = GetParam();
    // The device counts profiles and stages from 0, the page from 1: key mode 1 is profile 2, and
    // stage 2 is the third level.
    StartMode(mode, {{kKeyMode, 1}, {kCpiStep, 4}, {LevelValue(0), 5}, {LevelValue(0) + 1, 0}, {kCurrentStage, 2},
                     {kFireCount, 4}, {kFireTime, 200}, {kLedMode, 4}, {kPressTypes, 1}});
    EXPECT_EQ(5, As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 1)->FetchValue());
    EXPECT_EQ(L"2400", Find(L"result_DPI#_edit_@", 1)->FetchText()) << "the sixth DPI text of the layout";
    // The list begins at two levels, so its index is the level count minus 2: four levels give 2,
    // and five give 3 in the next test.
    EXPECT_EQ(2, As<CComboUI>(L"ComboUI", L"result_DPI_count_setting_@")->PickedIndex()) << "four levels";
    EXPECT_TRUE(Find(L"result_DPI#_slider_@", 4)->FetchEnabled());
    EXPECT_FALSE(Find(L"result_DPI#_slider_@", 5)->FetchEnabled());
    // The 58K shows the stage the device holds; the driver mode the level of its driver-mode bytes
    // (01 02 FF 04 without a file: level 2, LED mode 2, light on).
    EXPECT_TRUE(Selected(L"result_DPI#_check_@", IsDriver(mode) ? 2 : 3));
    // The patched LED mode 4 shows as sport on the plain 58K only. The driver mode takes its own
    // bytes, so the same patch has no effect on its choice.
    EXPECT_TRUE(Selected(IsDriver(mode) ? L"result_LED_mode_random_leisure_@" : L"result_LED_mode_random_sport_@"));
    EXPECT_TRUE(Selected(L"result_LED_status_on_@"));
    EXPECT_EQ(L"5", Find(L"result_fire_count_@")->FetchText()) << "the device holds one shot less";
    EXPECT_EQ(L"200", Find(L"result_fire_time_@")->FetchText());
    EXPECT_TRUE(LabelSelected(Find(L"profile2_@")));
    EXPECT_FALSE(Find(L"profile_key_@_#", 1)->FetchText().empty());
    if (!IsDriver(mode)) {
        EXPECT_TRUE(Checked(L"result_middle_key_switch_pro_@"));
        EXPECT_TRUE(Find(L"result_gun_key_switch_pro_@")->FetchVisible()) << "profile 2 shows the fire key";
    }
    const std::wstring shot = IsDriver(mode) ? L"page_58k_driver" : L"page_58k";
    Screenshot(shot);
    for (const auto& [label, name] : {std::pair{L"advanced_Settings_@", L"_advanced"}, {L"led_Settings_@", L"_led"},
                                     {L"macro_manager_@", L"_macros"}}) {
        ASSERT_TRUE(Click(label));
        UiTest::PumpPending(100);
        Screenshot(shot + name);
    }
}

TEST_P(BothModes, EachControlReachesTheDeviceAndSurvivesARestart) {
    const ChipCase mode = GetParam();
    const bool driver = IsDriver(mode);
    // Starts from known values that differ from what the steps below write, so a wait cannot be
    // met by a byte that was there before.
    StartMode(mode, {{kKeyMode, 0}, {kCpiStep, 3}, {kCurrentStage, 0}, {kFireCount, 2}, {kPressTypes, 0},
                     {kPressTypes + 1, 0}});
    ASSERT_TRUE(Click(L"profile#_@", 2));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kKeyMode] == 1; })) << "profile";

    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    auto* slider = As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 2);
    // Picks 9, or 8 when the slider is at 9 already, so the drag is a real change whatever the
    // device held.
    const int target = slider->FetchValue() == 9 ? 8 : 9;
    ASSERT_TRUE(UiTest::DragSlider(slider, target));
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) { return DeviceU16(image, LevelValue(1)) == target; }));
    // The fourth item: five levels, the last current.
    ASSERT_TRUE(UiTest::ClickComboItem(As<CComboUI>(L"ComboUI", L"result_DPI_count_setting_@"), 3));
    // Five levels store 5, and the last one becomes current as index 4. The modes keep that index
    // in different places: the plain 58K at kCurrentStage, the driver mode in the first of its
    // driver bytes.
    EXPECT_TRUE(WaitDevice([driver](const std::vector<BYTE>& image) {
        return image[kCpiStep] == 5 && (driver ? image[kDriverBytes] == 0x04 : image[kCurrentStage] == 4);
    })) << "level count";
    EXPECT_FALSE(Find(L"result_DPI#_slider_@", 6)->FetchEnabled());
    ASSERT_TRUE(Click(L"result_DPI#_check_@", 2));
    // Level 2 is index 1. The plain 58K also stores the complement behind it, 255 - 1 = 254. Since
    // && binds tighter than the conditional, both of these checks belong to the plain mode.
    EXPECT_TRUE(WaitDevice([driver](const std::vector<BYTE>& image) {
        return driver ? image[kDriverBytes] == 1 : image[kCurrentStage] == 1 && image[kCurrentStage + 1] == 254;
    })) << "level choice";

    auto* count = As<CEditUI>(L"EditUI", L"result_fire_count_@");
    ASSERT_TRUE(Retype(count, L"7"));
    ASSERT_TRUE(Retype(As<CEditUI>(L"EditUI", L"result_fire_time_@"), L"30"));
    // The count is stored one lower than shown, 7 as 6, while the time is stored as typed.
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kFireCount] == 6 && image[kFireTime] == 30; }));
    // No shots would read as continuous fire: nothing is sent.
    ASSERT_TRUE(Retype(count, L"0"));
    // There is no event to wait for when nothing should happen, so the test pumps for a fixed time
    // and then checks that the old count is still there.
    UiTest::PumpPending(100);
    EXPECT_EQ(6, Image()[kFireCount]);
    // The edit caps the number at 255, which is stored as 254 and so still fits its byte.
    ASSERT_TRUE(Retype(count, L"300"));
    EXPECT_EQ(L"255", count->FetchText());
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kFireCount] == 254; }));

    if (driver) {
        // The pair follows, and nothing reaches the device.
        ASSERT_TRUE(Click(L"profile#_@", 1));
        ASSERT_TRUE(Click(L"result_cpi_key_switch_pro1_@"));
        EXPECT_TRUE(Checked(L"result_cpi_key_switch_pro2_@"));
        // The page's check boxes have moved, yet the press type byte must keep the 0 patched at
        // the start.
        EXPECT_EQ(0, Image()[kPressTypes + 1]);
    } else {
        ASSERT_TRUE(Click(L"profile#_@", 1));
        ASSERT_TRUE(Click(L"result_middle_key_switch_pro_@"));
        EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kPressTypes] == 1; })) << "press type";
    }

    ASSERT_TRUE(Click(L"led_Settings_@"));
    ASSERT_TRUE(Click(L"result_LED_mode_random_sport_@"));
    ASSERT_TRUE(Click(L"result_LED_status_off_@"));
    if (driver) {
        UiTest::PumpPending(100);
        // The second driver byte still holds its starting value although mode and light were both
        // changed on the page; only the write-all click below turns it into 0x0C.
        EXPECT_EQ(0x02, Image()[kDriverBytes + 1]) << "the driver mode sends its LED bytes with write-all only";
        ASSERT_TRUE(Click(L"write_data_@"));
        EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kDriverBytes + 1] == 0x0C; }));
    } else {
        EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kLedMode] == 4 && image[kLedOnOff] == 1; }));
        ASSERT_TRUE(Click(L"result_FireFn_On_Off_@"));
        EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[kSpecialKeys + 2] == 1; }));
    }
    // The last write has to be finished before the window is closed and opened again.
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));

    // The new window reads everything afresh, so the checks below compare against what was stored,
    // not against what the old controls showed.
    Restart();
    EXPECT_EQ(target, As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 2)->FetchValue());
    EXPECT_EQ(3, As<CComboUI>(L"ComboUI", L"result_DPI_count_setting_@")->PickedIndex());
    EXPECT_TRUE(Selected(L"result_DPI#_check_@", 2));
    EXPECT_EQ(L"255", Find(L"result_fire_count_@")->FetchText());
    EXPECT_EQ(L"30", Find(L"result_fire_time_@")->FetchText());
    EXPECT_TRUE(Selected(L"result_LED_mode_random_sport_@"));
    EXPECT_TRUE(Selected(L"result_LED_status_off_@"));
    if (!driver) {
        EXPECT_TRUE(Checked(L"result_middle_key_switch_pro_@"));
    }
}

TEST_P(BothModes, ExportChangeImportBringsTheDeviceBack) {
    const ChipCase mode = GetParam();
    StartMode(mode);
    TestSupport::ScratchDir scratch;
    const std::wstring file = scratch.Path() + L"saved.bin";
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    {
        // The answer has to exist while the click opens the file dialog, and the inner scope ends
        // it before anything else could open one.
        FileDialogAnswer answer(file);
        ASSERT_TRUE(Click(L"save_data_@"));
    }
    // The file may be seen while it is still being written, so the wait asks for the full image
    // size and not merely for the file to exist.
    ASSERT_TRUE(WaitPage([&] { return TestSupport::ReadFileBytes(file).size() == std::size_t(mode.imageSize); }));
    const std::vector<BYTE> exported = Image();
    EXPECT_EQ(std::string(exported.begin(), exported.end()), TestSupport::ReadFileBytes(file));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));

    // XOR with a nonzero value changes a byte whatever it holds, for example 5 ^ 3 = 6. The three
    // offsets lie in separate areas, namely a level value, a button and the driver bytes, so an
    // import that skips one of them is noticed.
    Patch({{LevelValue(0), BYTE(exported[LevelValue(0)] ^ 3)}, {ButtonOffset(0, 1), BYTE(exported[ButtonOffset(0, 1)] ^ 1)},
           {kDriverBytes + 2, BYTE(exported[kDriverBytes + 2] ^ 0x10)}});
    // Confirms that the patch took effect; otherwise the comparison after the import would pass
    // without any import.
    ASSERT_NE(exported, Image());
    {
        FileDialogAnswer answer(file);
        ASSERT_TRUE(Click(L"import_data_@"));
    }
    EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) { return image == exported; }, 15000));
    EXPECT_TRUE(WaitPage([this] { return PageEnabled(); }, 15000));
}

TEST_P(BothModes, AFileOfAnotherSizeIsRefusedAndWritesNothing) {
    const ChipCase mode = GetParam();
    StartMode(mode);
    TestSupport::ScratchDir scratch;
    const int size = mode.imageSize;
    // The size of the other mode's image, a well-formed length that belongs to the wrong device.
    const int other = IsDriver(mode) ? 2048 : 40960;
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    const std::vector<BYTE> before = Image();
    // For the plain 58K this gives 0, 2047, 2049 and 40960 bytes: empty, one short, one over, and
    // the other mode's size.
    for (const int length : {0, size - 1, size + 1, other}) {
        const std::wstring file = scratch.Path() + L"image" + std::to_wstring(length) + L".bin";
        ASSERT_TRUE(TestSupport::WriteFileBytes(file, std::string(static_cast<std::size_t>(length), '\x5A')));
        // A fresh string for each length, so the message of the previous pass cannot satisfy this
        // wait.
        std::wstring shown;
        AnswerMessageBox(shown);
        {
            FileDialogAnswer answer(file);
            ASSERT_TRUE(Click(L"import_data_@"));
        }
        EXPECT_TRUE(WaitPage([&] { return !shown.empty(); }, 8000)) << "no message for " << length << " bytes";
        UiTest::PumpPending(200);
        EXPECT_EQ(before, Image()) << length << " bytes";
    }
    // The image comparison alone would miss a write of identical bytes; the call count shows that
    // the export was not used at all.
    EXPECT_EQ(0, Calls(IsDriver(mode) ? "Device_Set_Device_Data_58K_Driver" : "Device_Set_Device_Data_58K"));
}

TEST_P(BothModes, EachResetWritesItsDefaultImage) {
    const ChipCase mode = GetParam();
    StartMode(mode);
    const std::wstring prefix = IsDriver(mode) ? L"Driver_KLTM58kData_Cfg" : L"KLTM58kData_Cfg";
    for (int profile = 1; profile <= 3; ++profile) {
        const std::string expected = TestSupport::ReadFileBytes(TestSupport::DistDir() + L"\\" + prefix +
                                                                std::to_wstring(profile) + L".bin");
        ASSERT_EQ(std::size_t(mode.imageSize), expected.size());
        // Makes the device differ from the expected image at offset 80 + 36 + 6 = 122, so the wait
        // below cannot succeed before the reset has written.
        Patch({{ButtonOffset(1, 2), BYTE(expected[ButtonOffset(1, 2)] ^ 0x40)}});
        // Each reload shows the button overview again.
        ASSERT_TRUE(Click(L"advanced_Settings_@"));
        // The button has to be on screen before it can be clicked, and the switch to the advanced
        // view may take a moment.
        ASSERT_TRUE(WaitPage([&] { return Find(L"reset_data_@_#", profile)->FetchShown(); }, 2000));
        ASSERT_TRUE(Click(L"reset_data_@_#", profile));
        EXPECT_TRUE(WaitDevice([&](const std::vector<BYTE>& image) {
            return std::string(image.begin(), image.end()) == expected;
        }, 15000)) << "profile " << profile;
        // The reload after the reset must end before the next pass patches the device and clicks
        // again.
        ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }, 15000));
    }
}

TEST_P(BothModes, ABlankDeviceIsResetOnceNotInALoop) {
    const ChipCase mode = GetParam();
    // StartMode is not used here, so chip_ is set by hand; Calls takes the library name from it.
    chip_ = mode;
    const bool driver = IsDriver(mode);
    const char* read = driver ? "ReadMCUDevice_58K_Driver" : "ReadMCUDevice_58K";
    const char* write = driver ? "Device_Set_Device_Data_58K_Driver" : "Device_Set_Device_Data_58K";
    const char* open = driver ? "InitMCUDevice_58K_Driver" : "InitMCUDevice_58K";
    // The device answers every load as blank, also after its reset.
    ASSERT_EQ(0, SimFailExport(mode, read, static_cast<int>(0x8000FFFFu), -1));
    frame_ = std::make_unique<ShellHarness::RunningFrame>();
    ASSERT_TRUE(frame_->WaitIdle());
    // The load, the reload after the reset, and the load of the device's return after its image.
    EXPECT_TRUE(WaitPage([&] { return Calls(read) >= 3; }, 8000));
    // Reaching three reads is not enough: the extra time gives a repeating reset the chance to
    // show itself in the exact counts below.
    UiTest::PumpPending(1500);
    EXPECT_EQ(1, Calls(write)) << "one reset from the first default image";
    EXPECT_EQ(3, Calls(read)) << "the loads stopped";
    // Kept as the base for the last check, which allows at most three more opens after the replug.
    const int opens = Calls(open);
    EXPECT_LE(opens, 6);
    EXPECT_FALSE(PageEnabled());
    // A later load of the same run finds it blank again and resets nothing.
    ShellHarness::SimSetPresent(Library(mode), 0);
    ShellHarness::SimSetPresent(Library(mode), 1);
    // One more read and still a single write: replugging loads the device again but does not renew
    // the permission to reset it.
    EXPECT_TRUE(WaitPage([&] { return Calls(read) == 4; }, 8000));
    UiTest::PumpPending(1000);
    EXPECT_EQ(4, Calls(read));
    EXPECT_EQ(1, Calls(write));
    EXPECT_LE(Calls(open), opens + 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, BothModes, ::testing::Values(kMode58K, kModeDriver),
                         [](const ::testing::TestParamInfo<ChipCase>& info) { return "Mode" + Narrow(info.param.suffix); });

class Polling : public PageTest {};

TEST_F(Polling, TheMousesOwnStageShowsAndTheDefaultStageIsWrittenBack) {
    // Stage 2 is stored with its complement, 255 - 2 = 253.
    StartMode(kMode58K, {{kCpiStep, 6}, {kCurrentStage, 2}, {kCurrentStage + 1, 253}});
    // Changed while the window is already running, so it is the load caused by Replug that picks
    // the values up.
    PollEnabled_58K = 1;
    PollInterval_58K = 150;
    Replug();  // the load starts the polling
    auto* write = Find(L"write_cpi_data_@");
    ASSERT_TRUE(write);
    // The default stage is 2, the value TearDown restores, and the device was patched to the same
    // stage, so there is nothing to write back.
    EXPECT_FALSE(write->FetchEnabled()) << "the device is at the default stage";
    ASSERT_EQ(0, SimCall(kMode58K, "Sim_SetDpiStage", 4));
    // Stage 4 counts from 0 and shows as the fifth level. The limit of 300 + 2 * 150 = 600 ms
    // leaves room for two polls and some slack.
    EXPECT_TRUE(WaitPage([&] { return write->FetchEnabled() && Selected(L"result_DPI#_check_@", 5); }, 300 + 2 * 150));
    ASSERT_EQ(0, SimCall(kMode58K, "Sim_PressDpiButton", 0));
    // The button press moves the device on by one stage, from the fifth level to the sixth.
    EXPECT_TRUE(WaitPage([&] { return Selected(L"result_DPI#_check_@", 6); }, 300 + 2 * 150));

    ASSERT_TRUE(Click(L"write_cpi_data_@"));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) {
        return image[kCurrentStage] == 2 && image[kCurrentStage + 1] == 253;
    }));
    // Back at stage 2, the third level is selected and the button is disabled again; the page must
    // also be ready before the device is unplugged.
    EXPECT_TRUE(WaitPage([&] { return !write->FetchEnabled() && Selected(L"result_DPI#_check_@", 3) && PageEnabled(); }));

    // Unplugged, the polls find the page disconnected; closing then ends the thread at once.
    ShellHarness::SimSetPresent(L"58k", 0);
    ASSERT_TRUE(WaitPage([this] { return !PageEnabled(); }));
    // Long enough for at least two intervals of 150 ms, so polls do run while the device is gone.
    UiTest::PumpPending(400);
    const DWORD start = GetTickCount();
    // Closing must not wait for a stuck polling thread. The difference of two unsigned tick counts
    // stays right even when the counter wraps.
    frame_.reset();
    EXPECT_LT(GetTickCount() - start, 2000u);
}

TEST_F(Polling, TheDevicesOwnProfileAndStageChangesShowWithoutPolling) {
    StartMode(kMode58K, {{kKeyMode, 0}, {kCpiStep, 5}, {kCurrentStage, 1}});
    ASSERT_EQ(0, SimCall(kMode58K, "Sim_SwitchProfile", 1));
    EXPECT_TRUE(WaitPage([&] { return LabelSelected(Find(L"profile2_@")) && !LabelSelected(Find(L"profile1_@")); }));
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    ASSERT_EQ(0, SimCall(kMode58K, "Sim_SetDpiStage", 3));
    EXPECT_TRUE(WaitPage([&] { return Selected(L"result_DPI#_check_@", 4); }));
    // With no value read at all, the changes seen above must have come from the device's own
    // notices.
    EXPECT_EQ(0, Calls("Device_Read_Value_58K")) << "polling is off";
}

TEST_F(Polling, AnIntervalBelowTheFloorPollsAtTheFloor) {
    StartMode(kMode58K);
    PollEnabled_58K = 1;
    PollInterval_58K = 0;
    // Only the difference counts, so calls made before the replug do not enter the result.
    const int before = Calls("Device_Read_Value_58K");
    Replug();
    UiTest::PumpPending(1000);
    const int polls = Calls("Device_Read_Value_58K") - before;
    // Five to twelve polls in about a second correspond to an interval of roughly 80 to 200 ms.
    // The lower bound also proves that an interval of 0 does not turn polling off.
    EXPECT_GE(polls, 5);
    EXPECT_LE(polls, 12) << "a zero interval must not spin";
}

}  // namespace
}  // namespace Page58K
