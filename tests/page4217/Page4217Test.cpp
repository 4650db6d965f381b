// The 4217 page in the real main window over the simulated 4217.
#include "PageFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DeviceRecordNames.h"
#include "core/shell/MainFrame.h"
#include "../shell/SkinBuilder.h"
#include "pages/mouse421x/ReportRateIcons.h"
#include "support/TestSupport.h"

namespace Page4217 {
namespace {

using ShellHarness::SimCallCount;

// A count of 1 makes a single call fail, as for the refused rate write below. A count of -1 keeps
// the failure until the export is set again with 0, 0.
int FailExport(const char* name, int code, int count) { return ShellHarness::SimFailExport(L"4217", name, code, count); }

// The stored profile and report rate are zero-based while the control names count from 1: mode 1
// selects profile2 and rate 2 selects rate3. The current level is one-based, so 2 selects DPI2.
TEST_F(PageTest, LoadShowsTheDeviceSettings) {
    // A level value takes two bytes; the second is cleared so that level 3 reads exactly 5.
    PatchDevice({{kKeyMode, 1}, {kLevelCount, 4}, {kCurrentLevel, 2}, {kReportRate, 2}, {LevelValue(3), 5},
                 {LevelValue(3) + 1, 0}, {LevelRed(1), 0x12}, {LevelRed(1) + 1, 0x34}, {LevelRed(1) + 2, 0x56}});
    Start();

    EXPECT_TRUE(LabelSelected(L"profile2_4217"));
    EXPECT_FALSE(LabelSelected(L"profile1_4217"));
    EXPECT_TRUE(Selected(L"result_DPI2_check_4217"));
    // The combo's first item stands for one level, so four levels are item 3.
    EXPECT_EQ(FindAs<CComboUI>(L"result_DPI_count_setting_4217", L"ComboUI")->PickedIndex(), 3);
    EXPECT_TRUE(Find(L"result_DPI4_slider_4217")->FetchEnabled());
    // Levels above the count stay in the layout but are disabled, with their check, slider and
    // swatch alike.
    for (const wchar_t* name : {L"result_DPI5_check_4217", L"result_DPI5_slider_4217", L"result_DPI7_color_4217"})
        EXPECT_FALSE(Find(name)->FetchEnabled()) << name;
    EXPECT_EQ(FindAs<CSliderUI>(L"result_DPI3_slider_4217", L"SliderUI")->FetchValue(), 5);
    // The edit shows the text belonging to slider position 5, not the position itself.
    EXPECT_EQ(Find(L"result_DPI3_edit_4217")->FetchText(), L"2400");
    // The device holds red, green and blue as three bytes in that order; the swatch adds an opaque
    // alpha.
    EXPECT_EQ(Find(L"result_DPI1_color_4217")->FetchBkColor(), 0xFF123456u);
    EXPECT_TRUE(Selected(L"result_report_rate3_4217"));
    EXPECT_EQ(FindAs<CButtonUI>(L"result_report_icon_rate3_4217", L"ButtonUI")->FetchNormalImage(),
              L"Image\\p421x_rate3_on.png");
    EXPECT_EQ(FindAs<CButtonUI>(L"result_report_icon_rate1_4217", L"ButtonUI")->FetchNormalImage(),
              L"Image\\p421x_rate1_off.png");
    EXPECT_TRUE(UiTest::SaveScreenshot(Frame().Window(), TestSupport::ScreensDir() + L"page_4217.png"));
}

// The steps build on each other, and the restart at the end checks their combined result. Each one
// waits until the page is enabled again, because it takes no edits while the previous write is
// still running.
TEST_F(PageTest, EachChangeReachesTheDeviceAndSurvivesARestart) {
    Start();
    ASSERT_TRUE(UiTest::Click(Find(L"profile3_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kKeyMode] == 2; }));
    EXPECT_TRUE(LabelSelected(L"profile3_4217"));
    EXPECT_FALSE(LabelSelected(L"profile1_4217"));

    // A count change writes the count and the current level, no level value, and tells the LED
    // strip editor; a slider writes its level's value and does not.
    const auto valueWrites = [] { return SimCallCount(L"4217", "Device_Set_CPI_Value_4217"); };
    // Taken as a baseline, since only the difference made by the next two changes matters.
    const int valuesBefore = valueWrites();
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    // Item 2 means three levels. The device must then hold 3 as count and as current level, and
    // DPI4 must be disabled.
    ASSERT_TRUE(UiTest::ClickComboItem(FindAs<CComboUI>(L"result_DPI_count_setting_4217", L"ComboUI"), 2));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kLevelCount] == 3 && image[kCurrentLevel] == 3; }));
    EXPECT_FALSE(Find(L"result_DPI4_check_4217")->FetchEnabled());
    EXPECT_TRUE(Selected(L"result_DPI3_check_4217"));
    EXPECT_EQ(valueWrites(), valuesBefore);
    // This count of 1 is checked again after the slider and after the colour pick, so an extra
    // message from either would show.
    EXPECT_EQ(Frame().Log().Count(L"Change_DPIColor_4217_Data"), 1);

    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    ASSERT_TRUE(UiTest::DragSlider(FindAs<CSliderUI>(L"result_DPI2_slider_4217", L"SliderUI"), 7));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[LevelValue(2)] == 7; }));
    EXPECT_EQ(Find(L"result_DPI2_edit_4217")->FetchText(), L"4000");
    EXPECT_EQ(valueWrites(), valuesBefore + 1);
    EXPECT_EQ(Frame().Log().Count(L"Change_DPIColor_4217_Data"), 1);

    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    // Registered before the click, because the swatch opens the picker in a modal loop and nothing
    // after the click could drive it.
    UiTest::OnWindowShown(L"ColorPicker", [](HWND picker) {
        const std::pair<const wchar_t*, const wchar_t*> typed[] = {{L"r_edit", L"10"}, {L"g_edit", L"200"},
                                                                   {L"b_edit", L"30"}};
        for (const auto& [field, text] : typed)
            UiTest::TypeText(static_cast<CEditUI*>(UiTest::Find(picker, field)->AsInterface(L"EditUI")), text);
        UiTest::Click(UiTest::Find(picker, L"okbtn"));
    });
    ASSERT_TRUE(UiTest::Click(Find(L"result_DPI1_color_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) {
        return image[LevelRed(1)] == 10 && image[LevelRed(1) + 1] == 200 && image[LevelRed(1) + 2] == 30;
    }));
    // 10, 200 and 30 are 0x0A, 0xC8 and 0x1E.
    EXPECT_EQ(Find(L"result_DPI1_color_4217")->FetchBkColor(), 0xFF0AC81Eu);
    // Without the LED strip a colour pick tells nobody.
    EXPECT_EQ(Frame().Log().Count(L"Change_DPIColor_4217_Data"), 1);

    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    ASSERT_TRUE(UiTest::Click(Find(L"result_report_rate4_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kReportRate] == 3; }));
    // The device re-enumerates; its reset callback brings the page back with the rate re-read.
    EXPECT_TRUE(WaitPage([this] { return PageEnabled() && DeviceResetPending_4217 == 0; }));
    EXPECT_EQ(FindAs<CButtonUI>(L"result_report_icon_rate4_4217", L"ButtonUI")->FetchNormalImage(),
              L"Image\\p421x_rate4_on.png");

    Restart();
    EXPECT_TRUE(LabelSelected(L"profile3_4217"));
    EXPECT_EQ(FindAs<CComboUI>(L"result_DPI_count_setting_4217", L"ComboUI")->PickedIndex(), 2);
    EXPECT_EQ(FindAs<CSliderUI>(L"result_DPI2_slider_4217", L"SliderUI")->FetchValue(), 7);
    EXPECT_EQ(Find(L"result_DPI1_color_4217")->FetchBkColor(), 0xFF0AC81Eu);
    EXPECT_TRUE(Selected(L"result_report_rate4_4217"));
}

// Changes start at the device here, so the page has to follow its reports without sending anything
// back.
TEST_F(PageTest, DeviceButtonsUpdateThePageAndOutOfRangeReportsAreIgnored) {
    PatchDevice({{kKeyMode, 0}, {kLevelCount, 4}, {kCurrentLevel, 1}});
    Start();
    // Sim_SwitchProfile counts from 0, so 1 is profile2, while Sim_SetDpiStage counts from 1.
    ASSERT_EQ(SimCall("Sim_SwitchProfile", 1), 0);
    EXPECT_TRUE(WaitPage([this] { return LabelSelected(L"profile2_4217"); }));
    ASSERT_EQ(SimCall("Sim_SetDpiStage", 3), 0);
    EXPECT_TRUE(WaitPage([this] { return Selected(L"result_DPI3_check_4217"); }));

    // Stage 6 lies beyond the four levels in use; profile 4 beyond the device's tables.
    ASSERT_EQ(SimCall("Sim_SetDpiStage", 6), 0);
    PatchDevice({{kKeyMode, 4}});
    // A valid stage sent last serves as a marker: once DPI2 is selected, the page has gone on past
    // the bad stage 6. Profile 4 is by then in the device's data and must not be taken over.
    ASSERT_EQ(SimCall("Sim_SetDpiStage", 2), 0);
    EXPECT_TRUE(WaitPage([this] { return Selected(L"result_DPI2_check_4217"); }));
    // Leaves time for a late update to overwrite the values before they are checked.
    UiTest::PumpPending(300);
    EXPECT_EQ(CurrentDpiLevel_4217, 2);
    // Still 1, from the switch to profile2, although the device's data now says 4.
    EXPECT_EQ(KeyMode_4217, 1);
    EXPECT_TRUE(LabelSelected(L"profile2_4217"));
    // Device events are shown, never written back.
    EXPECT_EQ(SimCallCount(L"4217", "Devcie_Set_Key_Mode_4217"), 0);
    EXPECT_EQ(SimCallCount(L"4217", "Device_Set_Current_CPI_Gear_4217"), 0);
}

// Each patched value lies outside what its control can show: profile 5 of three, nine levels of
// seven, level 0 where counting starts at 1, rate 7 of four. The load must finish and leave these
// controls without a selection.
TEST_F(PageTest, LoadKeepsOutOfRangeDeviceValuesOffTheControls) {
    PatchDevice({{kKeyMode, 5}, {kLevelCount, 9}, {kCurrentLevel, 0}, {kReportRate, 7}, {LevelValue(1), 200},
                 {LevelValue(1) + 1, 0}});
    Start();
    EXPECT_EQ(FindAs<CComboUI>(L"result_DPI_count_setting_4217", L"ComboUI")->PickedIndex(), -1);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(Selected(L"result_DPI" + std::to_wstring(n) + L"_check_4217")) << n;
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Selected(L"result_report_rate" + std::to_wstring(n) + L"_4217")) << n;
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(LabelSelected(L"profile" + std::to_wstring(n) + L"_4217")) << n;
    // Value 200 has no entry among the DPI texts, so the edit stays empty.
    EXPECT_EQ(Find(L"result_DPI1_edit_4217")->FetchText(), L"");
    // A level-count combo left without a pick writes nothing.
    const int writes = SimCallCount(L"4217", "Device_Set_Number_CPI_4217");
    // The notification is raised by hand because a real click would pick an item; the combo's
    // index is still -1 when the page handles it.
    Frame().Frame().Manager().RaiseNotify(Find(L"result_DPI_count_setting_4217"), L"itemselect");
    UiTest::PumpPending(200);
    EXPECT_EQ(SimCallCount(L"4217", "Device_Set_Number_CPI_4217"), writes);
}

TEST_F(PageTest, ReportRateWithoutResetCallbackReloadsAfterTheTimeOut) {
    Start();
    // The device comes back but reports a failed reset: the page waits for its time-out.
    ASSERT_EQ(SimCall2("Sim_SetReenumeration", 100, 1), 0);
    ASSERT_TRUE(UiTest::Click(Find(L"result_report_rate2_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kReportRate] == 1; }));
    // Two seconds is well past the 100 ms re-enumeration but short of the time-out, so the page
    // must still be disabled with the reset pending.
    UiTest::PumpPending(2000);
    EXPECT_FALSE(PageEnabled());
    EXPECT_EQ(DeviceResetPending_4217, 1);
    // The reload after the time-out takes a while: the page takes no edit until its end message.
    ASSERT_EQ(SimCall("Sim_SetLatencyMs", 15), 0);
    bool enabledDuringReload = false;
    // The condition also works as a probe: on every poll it records whether the page was enabled
    // while the frame was still busy after the pending flag had cleared. The longer limit covers
    // the time-out plus the slowed reload.
    EXPECT_TRUE(WaitPage([this, &enabledDuringReload] {
        if (DeviceResetPending_4217 == 0 && Frame().Frame().IsBusy() && PageEnabled()) enabledDuringReload = true;
        return PageEnabled() && DeviceResetPending_4217 == 0 && !Frame().Frame().IsBusy();
    }, 15000));
    EXPECT_FALSE(enabledDuringReload);
    EXPECT_TRUE(Selected(L"result_report_rate2_4217"));
}

// The click on level 7 waits in the picker while a reload shrinks the level list. The answer then
// refers to a level that is gone, so the index must be checked again after the picker closes, not
// only before it opens.
TEST_F(PageTest, AColourPickedForALevelAReloadTookAwayWritesNothing) {
    PatchDevice({{kLevelCount, 7}});
    Start();
    // With no export name the count covers every call to the device, reads included; it serves
    // below to prove that a reload took place.
    const int writes = SimCallCount(L"4217", nullptr);
    bool reloaded = false;
    UiTest::OnWindowShown(L"ColorPicker", [&](HWND picker) {
        // While the picker is open the mouse is replugged and now reads no DPI level at all.
        ASSERT_EQ(FailExport("Device_Get_CPI_Value_4217", -1, -1), 0);
        ShellHarness::SimSetPresent(L"4217", 0);
        // The unplug has to be fully handled before the mouse returns; otherwise the two changes
        // could merge and no reload would follow.
        ASSERT_TRUE(WaitPage([this] { return !PageEnabled() && !Frame().Frame().IsBusy(); }));
        ShellHarness::SimSetPresent(L"4217", 1);
        // The reload is over when the list is shorter than seven levels, the page is connected and
        // the frame is idle.
        reloaded = WaitPage([this] {
            return DeviceSettings_4217.dpiLevels.size() < 7 && Frame().Frame().Page(kPage4217)->Connected == 1 &&
                   !Frame().Frame().IsBusy();
        });
        UiTest::Click(UiTest::Find(picker, L"r_edit"));
        // A changed colour and OK make this a real answer, so a missing write can't be put down to
        // a cancelled or unchanged pick.
        UiTest::TypeText(static_cast<CEditUI*>(UiTest::Find(picker, L"r_edit")->AsInterface(L"EditUI")), L"200");
        UiTest::Click(UiTest::Find(picker, L"okbtn"));
    });
    ASSERT_TRUE(UiTest::Click(Find(L"result_DPI7_color_4217")));
    // Set inside the picker's handler; if the picker never opened or the reload never came, the
    // checks below would pass without testing anything.
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(FailExport("Device_Get_CPI_Value_4217", 0, 0), 0);
    // Gives a write started by the answer time to reach the device before the calls are counted.
    UiTest::PumpPending(300);
    EXPECT_TRUE(WaitPage([this] { return !Frame().Frame().IsBusy(); }));
    // Compared with zero rather than a baseline, so nothing earlier in this test may write a
    // colour, a current level or a level count.
    const int writesAfter = SimCallCount(L"4217", "Device_Set_CPI_Color_4217") +
                            SimCallCount(L"4217", "Device_Set_Current_CPI_Gear_4217") +
                            SimCallCount(L"4217", "Device_Set_Number_CPI_4217");
    EXPECT_EQ(writesAfter, 0) << "no level write for a level the page no longer holds";
    EXPECT_GT(SimCallCount(L"4217", nullptr), writes) << "the reload did read the device";
}

// Normally a rate change disables the page until the device resets. A refused write causes no
// reset, so waiting for one would lock the page until the time-out.
TEST_F(PageTest, ARefusedReportRateWriteDoesNotWaitForAReset) {
    Start();
    // An unchanged count shows that the page did not prepare for a reset by registering its
    // callback again.
    const int registrations = SimCallCount(L"4217", "Device_SetResetCallBack_4217");
    ASSERT_EQ(FailExport("Devcie_Set_Report_Rate_4217", -1, 1), 0);
    ASSERT_TRUE(UiTest::Click(Find(L"result_report_rate3_4217")));
    EXPECT_TRUE(WaitPage([this] { return PageEnabled() && !Frame().Frame().IsBusy(); }));
    EXPECT_EQ(DeviceResetPending_4217, 0);
    EXPECT_EQ(SimCallCount(L"4217", "Device_SetResetCallBack_4217"), registrations);
}

// The codes lie below, above and on the negative side of the known commands. They must still pass
// through the worker and end normally, leaving the page enabled.
TEST_F(PageTest, UnknownCommandCodesReachNoDevice) {
    Start();
    const int calls = SimCallCount(L"4217", nullptr);
    for (LPARAM code : {0, 17, -1}) {
        // Each request runs the write worker, whose end raises "Update_Profile".
        const int ends = Frame().Log().Count(L"Update_Profile");
        Frame().Frame().Manager().RaiseNotify(nullptr, L"WRITE_4217DATA", 0, code, true);
        // The enabled page alone proves nothing, as it may be seen before the worker has started;
        // the additional "Update_Profile" shows that the worker has finished.
        EXPECT_TRUE(WaitPage([&] {
            return Frame().Log().Count(L"Update_Profile") > ends && PageEnabled() && !Frame().Frame().IsBusy();
        })) << code;
    }
    // Counts every export, so even a read caused by an unknown code would fail.
    EXPECT_EQ(SimCallCount(L"4217", nullptr), calls);
}

TEST_F(PageTest, UnplugDisablesThePageAndReplugReloadsIt) {
    Start();
    ShellHarness::SimSetPresent(L"4217", 0);
    EXPECT_TRUE(WaitPage([this] { return !PageEnabled(); }));
    // Changed while the mouse is away, so the page can show profile3 only after reading the device
    // again.
    PatchDevice({{kKeyMode, 2}});
    ShellHarness::SimSetPresent(L"4217", 1);
    EXPECT_TRUE(WaitPage([this] { return PageEnabled() && LabelSelected(L"profile3_4217"); }));
}

TEST_F(PageTest, ALayoutWithoutOptionalControlsStillLoadsAndWrites) {
    // One DPI level without edit or swatch, the rate options without their icons, no profile
    // labels, no level-count combo and no sections.
    SkinBuilder skin;
    // The main frame and the progress box come from the program; only the page's own layout is
    // replaced.
    skin.CopyFromProgram(L"XML\\main_frame.xml").CopyFromProgram(L"XML\\ProgressBox.xml");
    skin.Layout(L"MousePage_4217.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Window><VerticalLayout name="device_Mouse_4217_page">
  <TabLayout name="Setting_switch_4217"><VerticalLayout>
    <Option name="result_DPI1_check_4217" group="g" height="30"/>
    <Slider name="result_DPI1_slider_4217" min="0" max="20" height="30"/>
    <Option name="result_report_rate1_4217" group="r" height="30"/>
    <Option name="result_report_rate2_4217" group="r" height="30"/>
  </VerticalLayout></TabLayout>
</VerticalLayout></Window>)");
    // The current level 2 is valid for the device but has no controls in this layout, so the load
    // must pass over it and still fill level 1.
    PatchDevice({{kLevelCount, 2}, {kCurrentLevel, 2}, {kReportRate, 0}, {LevelValue(1), 9}, {LevelValue(1) + 1, 0}});
    // A copy taken before the page starts, to show that a layout without icon buttons leaves the
    // shared image table as it was.
    const auto icons = ReportRateIconImages;
    Start(skin.Path());
    EXPECT_EQ(FindAs<CSliderUI>(L"result_DPI1_slider_4217", L"SliderUI")->FetchValue(), 9);
    EXPECT_TRUE(Selected(L"result_report_rate1_4217"));
    EXPECT_EQ(ReportRateIconImages, icons);

    // Writing must work as well: the level check and the rate option reach the device although the
    // labels, combo and icons they would normally update don't exist.
    ASSERT_TRUE(UiTest::Click(Find(L"result_DPI1_check_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kCurrentLevel] == 1; }));
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    ASSERT_TRUE(UiTest::Click(Find(L"result_report_rate2_4217")));
    EXPECT_TRUE(WaitDevice([](const auto& image) { return image[kReportRate] == 1; }));
    EXPECT_TRUE(WaitPage([this] { return PageEnabled() && DeviceResetPending_4217 == 0; }));
}

}  // namespace
}  // namespace Page4217
