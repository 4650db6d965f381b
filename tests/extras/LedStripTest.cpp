// The LED strip editor of the 4217 on a real window over the simulated 4217 with an LED strip.
#include <gtest/gtest.h>

#include "ExtrasHarness.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "pages/ledstrip/LedModeRules.h"
#include "pages/ledstrip/LedRecordBits.h"
#include "assign/firekey/FireKeyEdit.h"
#include "pages/ledstrip/UartLedEdit_4217.h"

using namespace Extras;

namespace {

// Byte offset of record 0 in the simulator's image. Records follow each other at 3 bytes each, so
// record 16 starts at 304 + 48 = 352.
constexpr std::size_t kLedRecordsAt = 304;

// Reads the device's image and not LedRecords_4217, so a match proves that a write arrived and not
// merely that the editor changed its own copy.
LedBytes DeviceRecord(int record) {
    const std::vector<std::uint8_t> image = SimImage(L"4217");
    const std::size_t at = kLedRecordsAt + 3 * static_cast<std::size_t>(record);
    return {image[at], image[at + 1], image[at + 2]};
}

// Takes a new copy of the image on each call, which lets a wait loop see a change made by the
// write worker.
std::uint8_t DeviceByte(std::size_t at) { return SimImage(L"4217")[at]; }

// A 4217 with the LED strip, its record loaded as the page's load does.
void UseLedStripDevice() {
    // The image is read, changed in byte 24 and put back whole, so settings that a test wrote to
    // the device earlier survive. This has to come before the load, which picks its table and
    // block counts by the variant.
    std::vector<std::uint8_t> image = SimImage(L"4217");
    image[24] = 1;
    SetSimImage(L"4217", image);
    LoadRecord4217();
    ASSERT_EQ(UartLedVariant_4217, 1);
    ASSERT_EQ(LedRecords_4217.size(), 32u);
}

// Works with both HostWindow and StripOnThePage, as each has As. A missing option counts as not
// selected.
template <class Host>
bool Selected(Host& host, const std::wstring& name) {
    auto* option = host.template As<COptionUI>(name, L"OptionUI");
    return option && option->FetchSelected();
}

// Cuts each wide character down to a char, which is enough for ASCII control names in a failure
// message.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The LED strip editor where the program has it: in the 4217 page of the real main window, whose
// write requests run on the main window's write worker through the page's own dispatcher.
class StripOnThePage {
public:
    // Shows the page's lighting section, the strip editor on a strip device.
    bool Open() {
        // Each step needs the one before it, and the first that fails returns false. The strip may
        // appear some time after the click, so its visibility is waited for.
        if (!running_.Window() || !running_.WaitIdle()) return false;
        auto* tabs = As<CTabLayoutUI>(L"tab_switch", L"TabLayoutUI");
        if (!tabs) return false;
        tabs->SelectItem(3);
        if (!Click(Find(L"led_Settings_4217"))) return false;
        CControlUI* strip = Find(L"led_strip_tab_4217");
        return strip && PumpUntil([strip] { return strip->FetchVisible(); }, 3000);
    }
    CControlUI* Find(const std::wstring& name) { return UiTest::Find(running_.Window(), name); }
    template <class T>
    T* As(const std::wstring& name, const wchar_t* kind) {
        return UiTest::FindAs<T>(running_.Window(), name, kind);
    }
    // The last request has run and the page takes input again.
    bool Settled() {
        // Both conditions are needed: the frame must have no request running and the page must be
        // enabled again. The page is looked up in each round, so it may also appear while waiting.
        return PumpUntil([this] {
            CControlUI* page = Find(L"device_Mouse_4217_page");
            return !running_.Frame().IsBusy() && page && page->FetchEnabled();
        });
    }
    // A click where the user sees the control: inside the page's panel of the window.
    bool Click(CControlUI* control) {
        // Waits for the page first, since input during a running request would meet a disabled
        // page. A control outside the panel is reported as a failure, but the click is still sent.
        CControlUI* page = Find(L"device_Mouse_4217_page");
        if (!control || !page || !Settled()) return false;
        const RECT at = UiTest::ScreenRect(control), panel = UiTest::ScreenRect(page);
        EXPECT_TRUE(at.left >= panel.left && at.top >= panel.top && at.right <= panel.right && at.bottom <= panel.bottom)
            << Narrow(control->FetchName()) << " lies outside the page";
        return UiTest::Click(control);
    }
    void Screenshot(const std::wstring& name) {
        UiTest::PumpPending(50);
        EXPECT_TRUE(UiTest::SaveScreenshot(running_.Window(), TestSupport::ScreensDir() + name + L".png"));
    }
    // The device's bytes can change before the request has ended, so the frame must be idle as
    // well before the next step.
    bool Wait(const std::function<bool()>& done) { return PumpUntil([&] { return done() && !running_.Frame().IsBusy(); }); }
    // Does what the harness function of this name does, but waits for the page first and takes the
    // focus away through the main window's manager.
    void TypeAndLeave(const std::wstring& edit, const std::wstring& text) {
        ASSERT_TRUE(Settled());
        auto* field = As<CEditUI>(edit, L"EditUI");
        ASSERT_NE(field, nullptr) << "no edit";
        ASSERT_TRUE(UiTest::TypeText(field, text));
        running_.Frame().Manager().PutFocus(nullptr);
        UiTest::PumpPending(20);
    }

private:
    // Holds the running main window for the object's lifetime. Tests declare FreshDevices before
    // this object, so the window is gone before the devices are checked and released.
    ShellHarness::RunningFrame running_;
};

}  // namespace

TEST(LedRecordBits, ReadAndWriteEveryFieldOfTheThreeBytes) {
    using namespace LedRecordBits;
    // 0x35 holds direction 5 in its low three bits, no rhythm in bit 3 and 3 in bits 4 to 6, which
    // the slider shows reversed as 7 - 3 = 4. 0x2B holds transition colour 3, the enable bit 3 and
    // background 2 above it. 0x1A keeps both loop counts less one: 2 in the low three bits means
    // 3, and 3 in the upper five means 4.
    const LedBytes led{0x35, 0x2B, 0x1A};
    EXPECT_EQ(Direction(led), 5);
    EXPECT_FALSE(VoiceRhythm(led));
    EXPECT_EQ(SpeedSliderValue(led), 4);
    EXPECT_TRUE(ColoursEnabled(led));
    EXPECT_EQ(TransitionColour(led), 3);
    EXPECT_EQ(BackgroundColour(led), 2);
    EXPECT_EQ(ColourLoops(led), 3);
    EXPECT_EQ(DirectionLoops(led), 4);

    // Starts with just bit 7 of A and B set, which belongs to none of the fields. The loop counts
    // are at their largest: 8 is stored as 7 and 32 as 31, which together fill the byte to 0xFF.
    LedBytes edited{0x80, 0x80, 0x00};
    SetDirection(edited, 6);
    SetVoiceRhythm(edited, true);
    SetSpeed(edited, 0);
    SetColoursEnabled(edited, true);
    SetTransitionColour(edited, 7);
    SetBackgroundColour(edited, 5);
    SetColourLoops(edited, 8);
    SetDirectionLoops(edited, 32);
    EXPECT_EQ(edited, (LedBytes{0xFE, 0xDF, 0xFF})) << "bit 7 of A and B is kept";

    struct StepCase { int component, step; };
    // Zero stays step 0, and any other component gives component / 64 + 1: 63 gives 1, 64 gives 2
    // and 255 gives 4. The cases sit on both sides of each border.
    for (const StepCase c : {StepCase{0, 0}, {1, 1}, {63, 1}, {64, 2}, {127, 2}, {128, 3}, {191, 3}, {192, 4}, {255, 4}})
        EXPECT_EQ(LedStepOfComponent(c.component), c.step) << c.component;
    struct ShownCase { int step, component; };
    // Going back is not an exact inverse: step 1 gives 64, which would turn into step 2. Step 4
    // gives full 255, and steps 5 and 7 look like 1 and 3.
    for (const ShownCase c : {ShownCase{0, 0}, {1, 64}, {3, 192}, {4, 255}, {5, 64}, {7, 192}})
        EXPECT_EQ(StepComponent(c.step), c.component) << c.step;

    LedBytes step{0xF0, 0x08, 0x10};
    // A step takes the low three bits of its byte, so 0xF0 becomes 0xF4, while 0x08 and 0x10 keep
    // their upper bits with step 0 below.
    SetStepColour(step, 0xFFFF0000);
    EXPECT_EQ(step, (LedBytes{0xF4, 0x08, 0x10})) << "pure red: steps 4, 0, 0; the bits above kept";
    EXPECT_EQ(StepColour(step), 0xFFFF0000u);
    // A plain colour takes the three bytes whole, with no reduction to steps.
    LedBytes rgb{};
    SetRgbColour(rgb, 0xFFFF0000);
    EXPECT_EQ(rgb, (LedBytes{255, 0, 0}));
}

TEST(LedModeRules, SevenSegmentsOfShowAllHideAllOrNamedChildren) {
    // A segment counts once its ';' is there. This text has six of them, so the whole rule is
    // refused and no partial result is given.
    const auto rules = ParseLedModeRule(L"all-true;all-false;a, b,-true.c,-false.;x,-false.x,-true.;;all-x;z,-true.");
    ASSERT_FALSE(rules) << "six segments: the text after the last ';' is no segment";
    const auto seven = ParseLedModeRule(L"all-true;all-false;a, b,-true.c,-false.;x,-false.x,-true.;;all-x;z,-true.;");
    ASSERT_TRUE(seven);
    const auto& r = *seven;
    // The answer has three states: show, hide, or nothing said, in which case the child is left as
    // it is.
    EXPECT_EQ(r[0].VisibilityOf(L"anything"), true);
    EXPECT_EQ(r[1].VisibilityOf(L"anything"), false);
    EXPECT_EQ(r[2].VisibilityOf(L"a"), true);
    EXPECT_EQ(r[2].VisibilityOf(L"b"), true) << "spaces are removed";
    EXPECT_EQ(r[2].VisibilityOf(L"c"), false);
    EXPECT_EQ(r[2].VisibilityOf(L"d"), std::nullopt) << "unnamed children keep their visibility";
    EXPECT_EQ(r[2].VisibilityOf(L"A"), std::nullopt) << "names compare exactly";
    // The segment names x as hidden first and as shown second, so hiding wins and not the later
    // entry.
    EXPECT_EQ(r[3].VisibilityOf(L"x"), false) << "named in both lists: hidden";
    EXPECT_EQ(r[4].VisibilityOf(L"x"), std::nullopt);
    EXPECT_EQ(r[5].VisibilityOf(L"x"), false) << "an all- segment without -true hides";
    EXPECT_EQ(r[6].VisibilityOf(L"z"), true);
    // More than seven segments are refused just like fewer.
    EXPECT_FALSE(ParseLedModeRule(L"all-true;;;;;;;;"));
}

TEST(LedStripEditor, ShowingTheSectionShowsTheRecordAndSendsNothing) {
    FreshDevices devices;
    const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
    // The device is prepared before the record is loaded, because the editor shows the loaded
    // record. Record 5 gets the bytes whose fields the LedRecordBits test takes apart.
    ASSERT_EQ(dll.Devcie_Set_Uart_Led_Data(5, 0x35, 0x2B, 0x1A), 0);
    // One mode for each of the eight switch positions. The first position has mode 5, which makes
    // record 5 the one being edited.
    const BYTE modes[8] = {5, 1, 2, 3, 4, 5, 6, 0xFF};
    ASSERT_EQ(dll.Devcie_Set_Led_Mode_Data(modes), 0);
    ASSERT_EQ(dll.Device_Set_Uart_Led_Voice_Control(7, 1, 0), 0);
    UseLedStripDevice();
    HostWindow host;
    ASSERT_NE(UartLedEditInstance, nullptr);
    // Filling the controls could set off their own change events. The write count and the empty
    // command list prove that showing the section is not taken for a user's edit.
    const int modeWrites = SimCalls(L"4217", "Devcie_Set_Led_Mode_Data_4217");
    UartLedEditInstance->ShowLedMode();
    UiTest::PumpPending(100);
    EXPECT_EQ(SimCalls(L"4217", "Devcie_Set_Led_Mode_Data_4217"), modeWrites);
    EXPECT_TRUE(host.commands.empty());

    // The record follows from the switch: the first position is selected and its mode is 5. Option
    // names count positions from 1.
    EXPECT_EQ(UartLedEditInstance->CurrentRecord(), 5);
    EXPECT_TRUE(Selected(host, L"result_uart_led_mode_4217_1"));
    EXPECT_EQ(host.Find(L"current_uart_led_mode_4217")->FetchText(), L"Ripple");
    EXPECT_TRUE(Selected(host, L"result_uart_LED_direction_left_change_right_4217"));
    EXPECT_TRUE(Selected(host, L"result_uart_LED_voice_classic_4217"));
    EXPECT_EQ(host.As<CSliderUI>(L"result_uart_mode_speed_4217", L"SliderUI")->FetchValue(), 4);
    EXPECT_TRUE(host.As<CCheckBoxUI>(L"result_uart_LED_transition_bg_color_enable_4217", L"CheckBoxUI")->FetchChecked());
    EXPECT_TRUE(Selected(host, L"result_uart_LED_transition_yellow_4217"));
    EXPECT_TRUE(Selected(host, L"result_uart_LED_bg_blue_4217"));
    EXPECT_EQ(host.Find(L"result_uart_LED_loop_count_color_4217")->FetchText(), L"3");
    EXPECT_EQ(host.Find(L"result_uart_LED_loop_count_direction_4217")->FetchText(), L"4");
    EXPECT_EQ(host.Find(L"uart_LED_voice_level_display_4217")->FetchText(), L"7");
    EXPECT_TRUE(host.Find(L"uart_LED_voice_type_4217")->FetchVisible());
    // 0xFF matches none of the 32 entries, so the last position's list shows no selection.
    EXPECT_EQ(host.As<CComboUI>(L"result_led_switch_4217_8", L"ComboUI")->PickedIndex(), -1) << "mode 0xFF";
    EXPECT_EQ(host.As<CComboUI>(L"result_led_switch_4217_2", L"ComboUI")->ItemCount(), 32);

    // The mode's rule: "Ripple" offers the vertical directions only and no plain colour.
    EXPECT_FALSE(host.Find(L"result_uart_LED_direction_left2right_4217")->FetchShown());
    EXPECT_TRUE(host.Find(L"result_uart_LED_direction_up2down_4217")->FetchShown());
    EXPECT_FALSE(host.Find(L"result_uart_RGB_4217")->FetchShown());
    UiTest::PumpPending(100);
    EXPECT_TRUE(UiTest::SaveScreenshot(host.Handle(), TestSupport::ScreensDir() + L"ledstrip_4217.png"));
}

TEST(LedStripEditor, EveryModeRecordAndVoiceSettingReachesTheDeviceThroughThePage) {
    FreshDevices devices;
    UseLedStripDevice();
    // Opened after the device has become a strip device, so the main window finds the strip
    // variant when it loads the page.
    StripOnThePage host;
    ASSERT_TRUE(host.Open());

    // Switch position 3 and the mode chosen for it.
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_led_mode_4217_3")));
    // The write runs on the worker, so the byte is waited for. Positions count from 0 on the
    // device: option 3 is stored as 2.
    EXPECT_TRUE(host.Wait([] { return DeviceByte(20) == 2; })) << "code 8 sends the position";
    EXPECT_EQ(LedBreathMode_4217, 2);
    ASSERT_TRUE(host.Settled() && UiTest::ClickComboItem(host.As<CComboUI>(L"result_led_switch_4217_3", L"ComboUI"), 0));
    // The modes of the positions start at byte 80, one byte each, so position 3 is byte 82 and
    // position 5 below is byte 84. Position 3 is the active one, so its new mode also becomes the
    // record being edited.
    EXPECT_EQ(DeviceByte(80 + 2), 0);
    EXPECT_EQ(UartLedEditInstance->CurrentRecord(), 0);
    EXPECT_EQ(host.Find(L"current_uart_led_mode_4217")->FetchText(), L"Wave");
    // Another position's list changes the switch but not the record edited.
    ASSERT_TRUE(host.Settled() && UiTest::ClickComboItem(host.As<CComboUI>(L"result_led_switch_4217_5", L"ComboUI"), 9));
    EXPECT_EQ(DeviceByte(80 + 4), 9);
    EXPECT_EQ(UartLedEditInstance->CurrentRecord(), 0);

    // The fields of record 0.
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_direction_right2left_4217")));
    ASSERT_TRUE(host.Settled() && UiTest::DragSlider(host.As<CSliderUI>(L"result_uart_mode_speed_4217", L"SliderUI"), 2));
    // A direction loop count above 32 is cut to 32, the most that five bits can hold when stored
    // less one.
    host.TypeAndLeave(L"result_uart_LED_loop_count_direction_4217", L"40");
    EXPECT_EQ(host.Find(L"result_uart_LED_loop_count_direction_4217")->FetchText(), L"32");
    host.TypeAndLeave(L"result_uart_LED_loop_count_color_4217", L"5");
    // The transition and background colours are picked after the box that enables them has been
    // ticked.
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_transition_bg_color_enable_4217")));
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_transition_yellow_4217")));
    // Yellow is already the transition colour, so this click is turned down and the background
    // stays red; the next click picks a colour that is allowed.
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_bg_yellow_4217")));
    EXPECT_TRUE(Selected(host, L"result_uart_LED_bg_red_4217")) << "the two colours must differ";
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_bg_blue_4217")));
    // Voice is switched on and pending messages are handled before the rhythm option is clicked.
    ASSERT_TRUE(host.Click(host.Find(L"uart_LED_voice_enable_setting_4217")));
    UiTest::PumpPending(50);
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_LED_voice_rhythm_4217")));
    // Byte A is 1 + 8 + 5 * 16 = 0x59, B is 3 + 8 + 2 * 16 = 0x2B, and C is 31 * 8 + 4 = 0xFC. The
    // wait covers all the edits above, since each has to arrive for the three bytes to match.
    EXPECT_TRUE(host.Wait([] { return DeviceRecord(0) == LedBytes{0x59, 0x2B, 0xFC}; }))
        << "direction 1, rhythm, speed 7 - 2, colours on, yellow on blue, loops 32 and 5";

    // Voice control and power.
    ASSERT_TRUE(host.Click(host.Find(L"uart_LED_test_enable_setting_4217")));
    ASSERT_TRUE(host.Settled() && UiTest::DragSlider(host.As<CSliderUI>(L"uart_LED_voice_level_setting_4217", L"SliderUI"), 9));
    EXPECT_EQ(host.Find(L"uart_LED_voice_level_display_4217")->FetchText(), L"9");
    // The level lies at byte 26, followed by the two switches turned on above; all three must be
    // there together.
    EXPECT_TRUE(host.Wait([] { return DeviceByte(26) == 9 && DeviceByte(27) == 1 && DeviceByte(28) == 1; }));
    // The button toggles, so the strip must be on for the click to write 0.
    ASSERT_EQ(LedPower_4217, 1);
    ASSERT_TRUE(host.Click(host.Find(L"uart_LED_power_on_off_4217")));
    EXPECT_TRUE(host.Wait([] { return DeviceByte(25) == 0; }));

    // The two colour swatches, each on a mode whose rule offers it.
    ASSERT_TRUE(host.Settled() && UiTest::ClickComboItem(host.As<CComboUI>(L"result_led_switch_4217_3", L"ComboUI"), 2));
    // Mode 2 makes record 2 the edited one. The answer is set up just before the click that opens
    // the picker, and the plain colour arrives unchanged.
    AnswerColourPicker(10, 20, 30);
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_RGB_4217")));
    EXPECT_TRUE(host.Wait([] { return DeviceRecord(2) == LedBytes{10, 20, 30}; }));
    ASSERT_TRUE(host.Settled() && UiTest::ClickComboItem(host.As<CComboUI>(L"result_led_switch_4217_3", L"ComboUI"), 1));
    // This swatch writes steps: 255 becomes step 4 and zero stays 0, so record 1 holds 4, 0, 0.
    AnswerColourPicker(255, 0, 0);
    ASSERT_TRUE(host.Click(host.Find(L"result_uart_Step_RGB_4217")));
    EXPECT_TRUE(host.Wait([] { return DeviceRecord(1) == LedBytes{4, 0, 0}; }));
    // Edits of records 1 and 2 must not spill into the record edited first.
    EXPECT_EQ(DeviceRecord(0), (LedBytes{0x59, 0x2B, 0xFC})) << "the earlier record stays";
    host.Screenshot(L"ledstrip_4217_page");
}

TEST(LedStripEditor, TheCurrentDpiColourReachesTheStripModes) {
    FreshDevices devices;
    UseLedStripDevice();
    HostWindow host;
    // Sets bits above the step in all three bytes, to show which of them outlast the colour
    // change.
    LedRecords_4217[16].data = {0xF0, 0x77, 0x77};
    DpiLevelCount_4217 = 4;
    // Levels count from 1, so level 2 takes its colour from entry 1 of DpiLevels_4217.
    CurrentDpiLevel_4217 = 2;
    DpiLevels_4217.at(1).red = 128;
    DpiLevels_4217.at(1).green = 64;
    DpiLevels_4217.at(1).blue = 0;
    // One notification updates two records. Record 16 gets steps, 128 as 3 and 64 as 2; the upper
    // bits of A stay while those of B and C are cleared. Record 21 gets the colour as plain bytes.
    host.Manager().RaiseNotify(nullptr, L"Change_DPIColor_4217_Data", 0, 2);
    EXPECT_EQ(DeviceRecord(16), (LedBytes{0xF3, 2, 0})) << "steps 3, 2, 0; the upper bits of A kept";
    EXPECT_EQ(DeviceRecord(21), (LedBytes{128, 64, 0}));

    // A current level beyond the levels in use changes nothing.
    const int writes = SimCalls(L"4217", "Devcie_Set_Uart_Led_Data_4217");
    // Level 5 lies above the four in use, and level 0 below is no level either. Both notifications
    // must pass without a single write.
    CurrentDpiLevel_4217 = 5;
    host.Manager().RaiseNotify(nullptr, L"Change_DPIColor_4217_Data", 0, 2);
    CurrentDpiLevel_4217 = 0;
    host.Manager().RaiseNotify(nullptr, L"Change_DPIColor_4217_Data", 0, 2);
    EXPECT_EQ(SimCalls(L"4217", "Devcie_Set_Uart_Led_Data_4217"), writes);
}

// The controls are created and destroyed with the window, and the global pointers must follow
// them: set while the window lives and null after the inner scope, so that later code cannot reach
// a destroyed panel.
TEST(LedStripEditor, InstancePointersLiveAsLongAsTheirControls) {
    FreshDevices devices;
    {
        HostWindow host;
        EXPECT_NE(UartLedEditInstance, nullptr);
        EXPECT_NE(FireKeyEditInstance_4217, nullptr);
    }
    EXPECT_EQ(UartLedEditInstance, nullptr);
    EXPECT_EQ(FireKeyEditInstance_4217, nullptr);
    EXPECT_EQ(FireKeyEditInstance_4230, nullptr);
}
