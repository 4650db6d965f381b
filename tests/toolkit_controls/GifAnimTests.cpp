// Animated pictures: frames in order with their delays, looping, stop, autoplay.
#include <gtest/gtest.h>

#include "ControlsWindow.h"
#include "TestGif.h"

namespace {

constexpr uint32_t kPalette[4] = {0x000000, 0xD02020, 0x20D020, 0x2020D0};

const char* const kGifLayout = R"(
<HorizontalLayout bkcolor="#FF202328" childpadding="4">
  <GifAnim name="gif" bkimage="anim.gif" width="40" height="40"/>
  <GifAnim name="slow" bkimage="slow.gif" width="40" height="40"/>
  <GifAnim name="auto" bkimage="anim.gif" autoplay="true" width="40" height="40"/>
  <GifAnim name="still" bkimage="still.gif" autoplay="true" width="40" height="40"/>
</HorizontalLayout>)";

class GifAnimTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(skin.WriteFile(L"anim.gif", MakeTestGif(8, 8, kPalette, {{1, 5}, {2, 5}, {3, 5}})));
        ASSERT_TRUE(skin.WriteFile(L"slow.gif", MakeTestGif(8, 8, kPalette, {{1, 100}, {2, 100}})));
        ASSERT_TRUE(skin.WriteFile(L"still.gif", MakeTestGif(8, 8, kPalette, {{3, 5}})));
        skin.WriteLayout(L"gif.xml", kGifLayout, 200, 60);
        ASSERT_TRUE(window.Open());
        gif = window.Get<CGifAnimUI>(L"gif");
        ASSERT_TRUE(gif);
    }
    DWORD ColourOf(CControlUI* c) { return window.PixelAt(window.Centre(c)); }

    TestSkin skin;
    ControlsWindow window{skin, L"gif.xml"};
    CGifAnimUI* gif = nullptr;
};

TEST_F(GifAnimTest, PlaysTheFramesInOrderLoopingAndStopsAtFrameZero) {
    EXPECT_FALSE(gif->IsAnimating());
    EXPECT_EQ(ColourOf(gif), kPalette[1]);
    gif->StartAnimation();
    EXPECT_TRUE(gif->IsAnimating());
    std::vector<int> seen{gif->CurrentFrame()};
    for (DWORD start = GetTickCount(); seen.size() < 5 && GetTickCount() - start < 3000;) {
        UiTest::PumpPending(5);
        if (gif->CurrentFrame() != seen.back()) seen.push_back(gif->CurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(ColourOf(gif), kPalette[1 + gif->CurrentFrame()]);

    gif->StopAnimation();
    EXPECT_FALSE(gif->IsAnimating());
    UiTest::PumpPending(150);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    EXPECT_EQ(ColourOf(gif), kPalette[1]);
}

TEST_F(GifAnimTest, EachFrameKeepsItsDelay) {
    auto* slow = window.Get<CGifAnimUI>(L"slow");
    slow->StartAnimation();
    gif->StartAnimation();
    UiTest::PumpPending(300);
    EXPECT_EQ(slow->CurrentFrame(), 0) << "a one-second frame is still showing";
    EXPECT_TRUE(slow->IsAnimating());
}

TEST_F(GifAnimTest, AutoplayStartsAtAttachAndAStillPictureNeverAnimates) {
    EXPECT_TRUE(window.Get<CGifAnimUI>(L"auto")->IsAnimating());
    auto* still = window.Get<CGifAnimUI>(L"still");
    EXPECT_FALSE(still->IsAnimating());
    still->StartAnimation();
    EXPECT_FALSE(still->IsAnimating());
    EXPECT_EQ(ColourOf(still), kPalette[3]);
}

}  // namespace
