// The colour conversions and the colour picker window over the main window.
#include <cmath>

#include <gtest/gtest.h>

#include "../shell/ShellHarness.h"
#include "core/color/ColorConversion.h"
#include "core/color/ColorPicker.h"
#include "core/shell/MainFrame.h"
#include "support/TestSupport.h"

namespace {

// One colour in both forms: channels as bytes, hue in degrees, saturation and lightness from 0 to
// 1.
struct ColourCase {
    BYTE r, g, b;
    float h, s, l;
};

// White, black and grey carry hue 0 and saturation 0, which fixes what RgbToHsl must return where
// the hue is undefined.
constexpr ColourCase kColours[] = {
    {255, 0, 0, 0, 1, 0.5f},   {0, 255, 0, 120, 1, 0.5f}, {0, 0, 255, 240, 1, 0.5f},
    {255, 255, 0, 60, 1, 0.5f}, {0, 255, 255, 180, 1, 0.5f}, {255, 255, 255, 0, 0, 1},
    {0, 0, 0, 0, 0, 0},         {128, 128, 128, 0, 0, 128 / 255.0f},
};

// Each direction starts from the table's own values, so an error in RgbToHsl can't be cancelled
// out by one in HslToRgb.
TEST(ColourConversion, RgbAndHslBothWays) {
    for (const ColourCase& c : kColours) {
        // -1 lies outside all three ranges, so an output that RgbToHsl leaves unset fails the
        // comparison.
        float h = -1, s = -1, l = -1;
        // The two functions use opposite channel orders: RGB() puts red in the low byte, while
        // HslToRgb writes red to bits 16 to 23 and blue to the low byte.
        RgbToHsl(RGB(c.r, c.g, c.b), h, s, l);
        EXPECT_NEAR(h, c.h, 1e-3) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_NEAR(s, c.s, 1e-5);
        EXPECT_NEAR(l, c.l, 1e-5);
        // The top byte is seeded with 0x12 to show that the conversion replaces only the lower 24
        // bits.
        DWORD colour = 0x12000000;
        HslToRgb(colour, c.h, c.s, c.l);
        // Channels truncate: a 1.0 that rounds to 0.99999994 gives 254 (cyan's blue).
        const DWORD expected = 0x12000000u | (c.r << 16) | (c.g << 8) | c.b;
        // Only blue, the low byte, may be off by one. For cyan the expected value is 0x1200FFFF,
        // and 0x1200FFFE passes too; the next check holds alpha, red and green to exact values.
        EXPECT_LE(std::abs(static_cast<int>(colour & 0xFF) - static_cast<int>(expected & 0xFF)), 1);
        EXPECT_EQ(colour & 0xFFFFFF00u, expected & 0xFFFFFF00u) << std::hex << colour;
    }
}

TEST(ColourConversion, HueWrapsAndMidColourIsTruncated) {
    // Both ends of the hue circle must give the same pure red; without the wrap, 360 would fall
    // outside the six 60-degree sectors.
    DWORD at0 = 0xFF000000, at360 = 0xFF000000;
    HslToRgb(at0, 0, 1, 0.5f);
    HslToRgb(at360, 360, 1, 0.5f);
    EXPECT_EQ(at0, 0xFFFF0000u);
    EXPECT_EQ(at360, at0);
    DWORD grey = 0;
    // With saturation 0 the hue must have no effect, so an arbitrary 77 still gives three equal
    // channels.
    HslToRgb(grey, 77, 0, 0.5f);
    EXPECT_EQ(grey, 0x007F7F7Fu);   // 127.5 truncated, alpha kept
}

// A picker opened over the main window; `drive` runs inside its modal loop.
class PickerTest : public ::testing::Test {
protected:
    // The simulated devices are reset before the frame starts, so nothing set by an earlier test
    // is read at start-up. The picker then opens over a window that has finished loading.
    void SetUp() override {
        ShellHarness::SimResetAll();
        frame_ = std::make_unique<ShellHarness::RunningFrame>();
        ASSERT_TRUE(frame_->WaitIdle());
    }
    // The handler has to be registered first, because PickColor returns only when the picker has
    // closed. `drive` must therefore end by clicking a button that closes it, or the test hangs.
    // The result is true for OK and false for cancel or close; `colour` is both the starting
    // colour and the output.
    bool Pick(DWORD& colour, std::function<void(HWND)> drive) {
        UiTest::OnWindowShown(L"ColorPicker", std::move(drive));
        return (new ColorPicker(frame_->Frame()))->PickColor(colour);
    }
    static CControlUI* In(HWND picker, const wchar_t* name) { return UiTest::Find(picker, name); }
    static UiString Field(HWND picker, const wchar_t* name) { return In(picker, name)->FetchText(); }
    static void Type(HWND picker, const wchar_t* name, const wchar_t* text) {
        UiTest::TypeText(static_cast<CEditUI*>(In(picker, name)->AsInterface(L"EditUI")), text);
    }
    std::unique_ptr<ShellHarness::RunningFrame> frame_;
};

// Alpha 0x7F is neither 0 nor 0xFF, so a picker that forces either value into the result is
// noticed.
TEST_F(PickerTest, CancelAndCloseKeepTheColourAndOkWithoutChangeReturnsIt) {
    for (const wchar_t* button : {L"cancelbtn", L"closebtn"}) {
        DWORD colour = 0x7F336699;
        EXPECT_FALSE(Pick(colour, [button](HWND picker) {
            // Red is changed first so that there is an edit to throw away; without it the colour
            // would stay the same even if the button accepted it.
            Type(picker, L"r_edit", L"1");
            UiTest::Click(In(picker, button));
        }));
        EXPECT_EQ(colour, 0x7F336699u) << button;
    }
    DWORD colour = 0x7F336699;
    UiString shown;
    EXPECT_TRUE(Pick(colour, [&shown](HWND picker) {
        // The fields are read before the click, while the window and its controls still exist.
        // 0x33, 0x66 and 0x99 show as 51, 102 and 153.
        shown = Field(picker, L"r_edit") + L"," + Field(picker, L"g_edit") + L"," + Field(picker, L"b_edit");
        UiTest::Click(In(picker, L"okbtn"));
    }));
    EXPECT_EQ(shown, L"51,102,153");
    EXPECT_EQ(colour, 0x7F336699u);
}

// From 0x80102030, red 300 is held at 255, green becomes 0 and blue stays 0x30. The preview is
// opaque, 0xFFFF0030, while the returned colour gets the caller's 0x80 back.
TEST_F(PickerTest, TypedComponentsAreClampedAndKeepTheCallersAlpha) {
    DWORD colour = 0x80102030;
    DWORD preview = 0;
    UiString red;
    EXPECT_TRUE(Pick(colour, [&](HWND picker) {
        Type(picker, L"r_edit", L"300");
        red = Field(picker, L"r_edit");
        Type(picker, L"g_edit", L"0");
        preview = In(picker, L"current_color_control")->FetchBkColor();
        UiTest::SaveScreenshot(picker, TestSupport::ScreensDir() + L"colorpicker.png");
        UiTest::Click(In(picker, L"okbtn"));
    }));
    EXPECT_EQ(red, L"255");
    EXPECT_EQ(preview, 0xFFFF0030u);
    EXPECT_EQ(colour, 0x80FF0030u);
}

// Across the area runs the hue, from 0 at the left; down it runs the saturation, from 1 at the top
// to 0 at the bottom. Lightness stays at the starting colour's 0.5, so the top left corner gives
// pure red.
TEST_F(PickerTest, RainbowPicksAndADragIsHeldOnTheArea) {
    DWORD colour = 0xFFFF0000;   // lightness 0.5
    UiString atTopLeft, dragged;
    POINT pointer{};
    RECT area{};
    EXPECT_TRUE(Pick(colour, [&](HWND picker) {
        CControlUI* rainbow = In(picker, L"color_rainbow_control");
        area = rainbow->FetchPos();
        const auto fields = [picker] {
            return Field(picker, L"r_edit") + L"," + Field(picker, L"g_edit") + L"," + Field(picker, L"b_edit");
        };
        UiTest::SendMouse(picker, WM_LBUTTONDOWN, POINT{area.left, area.top}, MK_LBUTTON);
        UiTest::SendMouse(picker, WM_LBUTTONUP, POINT{area.left, area.top});
        atTopLeft = fields();
        // Pressed inside, dragged far below: held on the bottom edge, where saturation is 0.
        const POINT inside{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        // The drag has to begin inside the area; the moves after it then count even when they lie
        // outside.
        UiTest::SendMouse(picker, WM_LBUTTONDOWN, inside, MK_LBUTTON);
        UiTest::SendMouse(picker, WM_MOUSEMOVE, POINT{area.left + 1, area.bottom + 60}, MK_LBUTTON);
        // Read before the button is released, while the drag still holds the pointer. GetCursorPos
        // gives screen coordinates, so they are converted to compare with the control's client
        // rectangle.
        GetCursorPos(&pointer);
        ScreenToClient(picker, &pointer);
        dragged = fields();
        UiTest::SendMouse(picker, WM_LBUTTONUP, POINT{area.left + 1, area.bottom + 60});
        UiTest::Click(In(picker, L"okbtn"));
    }));
    EXPECT_EQ(atTopLeft, L"255,0,0");
    EXPECT_EQ(dragged, L"127,127,127");
    EXPECT_EQ(pointer.y, area.bottom);
    // Saturation 0 at lightness 0.5 is 127.5 per channel, cut to 127 or 0x7F.
    EXPECT_EQ(colour, 0xFF7F7F7Fu);
}

// Slider position 255 means lightness 1, which is white for any hue. The location mark shows hue
// and saturation only, so it must stay where it was although the fields now read 255,255,255.
TEST_F(PickerTest, LightnessSliderChangesColourButNotTheCursor) {
    DWORD colour = 0xFF00FF00;
    RECT before{}, after{};
    UiString fields;
    EXPECT_TRUE(Pick(colour, [&](HWND picker) {
        before = In(picker, L"color_location_control")->FetchPos();
        UiTest::DragSlider(static_cast<CSliderUI*>(In(picker, L"color_lightness_slider")->AsInterface(L"SliderUI")),
                           255);
        after = In(picker, L"color_location_control")->FetchPos();
        fields = Field(picker, L"r_edit") + L"," + Field(picker, L"g_edit") + L"," + Field(picker, L"b_edit");
        UiTest::Click(In(picker, L"okbtn"));
    }));
    EXPECT_EQ(fields, L"255,255,255");
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
