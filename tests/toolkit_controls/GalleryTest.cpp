// Every control of this folder in one window, saved as a screenshot for a person to look at.
#include <gtest/gtest.h>

#include "ControlsWindow.h"
#include "TestGif.h"

namespace {

// A 16 x 16 square: a frame, a mark inside when `filled` (PNGs written here are opaque).
bool WriteBoxPng(const std::wstring& path, bool filled) {
    std::vector<uint32_t> pixels(16 * 16, 0xFF23262C);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool frame = x == 0 || y == 0 || x == 15 || y == 15;
            const bool inner = x >= 4 && x < 12 && y >= 4 && y < 12;
            if (frame) pixels[y * 16 + x] = 0xFF8A93A3;
            if (filled && inner) pixels[y * 16 + x] = 0xFF4C8DF0;
        }
    }
    return UiWritePng(path, pixels.data(), 16, 16);
}

const char* const kGalleryLayout = R"(
<Font id="0" name="Tahoma" size="13"/>
<Font id="1" name="Tahoma" size="16" bold="true"/>
<VerticalLayout bkcolor="#FF1E2026" bkcolor2="#FF2A2E36" inset="16,12,16,12" childpadding="10">
  <Label text="Controls" font="1" textcolor="#FFE8EAF0" height="24"/>
  <HorizontalLayout height="30" childpadding="8">
    <Button name="b1" text="Apply" width="90" textcolor="#FFFFFFFF" bkcolor="#FF3C6FC0" bordercolor="#FF6A9BE8"
            bordersize="1" align="center"/>
    <Button name="b2" text="Image" width="90" normalimage="normal.png" hotimage="hot.png" textcolor="#FFFFFFFF"
            align="center"/>
    <Button name="b3" text="Disabled" width="90" enabled="false" bkcolor="#FF3A3D44" align="center"
            disabledtextcolor="#FF80848C"/>
  </HorizontalLayout>
  <HorizontalLayout height="26" childpadding="8">
    <Option name="o1" group="g" text="Low" width="70" selected="true" textcolor="#FFB0B4BC"
            selectedtextcolor="#FFFFFFFF" bkcolor="#FF2F333B" align="center" selectedimage="tab_on.png"/>
    <Option name="o2" group="g" text="High" width="70" textcolor="#FFB0B4BC" selectedtextcolor="#FFFFFFFF"
            bkcolor="#FF2F333B" align="center" selectedimage="tab_on.png"/>
    <CheckBox name="c1" text="Remember" width="110" textcolor="#FFE8EAF0" textpadding="22,0,0,0" selected="true"
              normalimage="file='box.png' dest='0,5,16,21'" selectedimage="file='box_on.png' dest='0,5,16,21'"/>
    <CheckBox name="c2" text="Sound" width="90" textcolor="#FFE8EAF0" textpadding="22,0,0,0"
              normalimage="file='box.png' dest='0,5,16,21'" selectedimage="file='box_on.png' dest='0,5,16,21'"/>
  </HorizontalLayout>
  <Slider name="s1" min="0" max="10" value="6" height="24" thumbsize="12,20"/>
  <HorizontalLayout height="80" childpadding="12">
    <Slider name="s2" hor="false" min="0" max="5" value="2" width="30" thumbsize="20,12"/>
    <VerticalLayout childpadding="8">
      <Progress name="p1" min="0" max="100" value="65" height="14" bkcolor="#FF3A3D44"/>
      <Text text="A wrapped text that runs over more than one line in its narrow column." textcolor="#FFB0B4BC"
            height="40"/>
    </VerticalLayout>
    <GifAnim name="gif" bkimage="anim.gif" width="40" height="40"/>
  </HorizontalLayout>
</VerticalLayout>)";

TEST(Gallery, SavesAScreenshotOfEveryControl) {
    TestSkin skin;
    const uint32_t palette[4] = {0x000000, 0xE07030, 0x30A0E0, 0x70D070};
    ASSERT_TRUE(skin.WriteFile(L"anim.gif", MakeTestGif(8, 8, palette, {{1, 10}, {2, 10}, {3, 10}})));
    ASSERT_TRUE(WriteBoxPng(skin.Path() + L"box.png", false));
    ASSERT_TRUE(WriteBoxPng(skin.Path() + L"box_on.png", true));
    const std::vector<uint32_t> tab(8 * 8, 0xFF3C6FC0);
    ASSERT_TRUE(UiWritePng(skin.Path() + L"tab_on.png", tab.data(), 8, 8));
    skin.WriteLayout(L"gallery.xml", kGalleryLayout, 420, 330);
    ControlsWindow window{skin, L"gallery.xml"};
    ASSERT_TRUE(window.Open());
    UiTest::SendMouse(window, WM_MOUSEMOVE, window.Centre(window.Find(L"b2")));
    const std::wstring path = TestSupport::ScreensDir() + L"toolkit_controls.png";
    DeleteFileW(path.c_str());
    ASSERT_TRUE(UiTest::SaveScreenshot(window, path));
    EXPECT_TRUE(TestSupport::FileExists(path));
}

}  // namespace
