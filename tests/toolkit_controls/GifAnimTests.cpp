// Animated pictures: frames in order with their delays, looping, stop, autoplay.
#include <gtest/gtest.h>

#include <functional>

#include "ControlsWindow.h"
#include "TestGif.h"

namespace {

constexpr uint32_t kPalette[4] = {0x000000, 0xD02020, 0x20D020, 0x2020D0};

const char* const kGifLayout = R"(
<HorizontalLayout bkcolor="#FF202328" childpadding="4">
  <GifAnim name="gif" bkimage="anim.gif" width="40" height="40"/>
  <GifAnim name="manual" bkimage="manual.gif" width="40" height="40"/>
  <GifAnim name="slow" bkimage="slow.gif" width="40" height="40"/>
  <GifAnim name="auto" bkimage="anim.gif" autoplay="true" width="40" height="40"/>
  <GifAnim name="still" bkimage="still.gif" autoplay="true" width="40" height="40"/>
</HorizontalLayout>)";

class GifAnimTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(skin.WriteFile(L"anim.gif", MakeTestGif(8, 8, kPalette, {{1, 5}, {2, 5}, {3, 5}})));
        // Ten minutes a frame: its own timer never fires during a test, the test ticks it by hand.
        ASSERT_TRUE(skin.WriteFile(L"manual.gif", MakeTestGif(8, 8, kPalette, {{1, 60000}, {2, 60000}, {3, 60000}})));
        ASSERT_TRUE(skin.WriteFile(L"slow.gif", MakeTestGif(8, 8, kPalette, {{1, 60000}, {2, 60000}})));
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

// Pumps until `done`, at most `timeoutMs`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    for (const DWORD start = GetTickCount(); !done();) {
        if (GetTickCount() - start > timeoutMs) return done();
        UiTest::PumpPending(10);
    }
    return true;
}

// One tick of the control's frame timer, as the paint manager delivers it.
void TickFrameTimer(CGifAnimUI* control) {
    constexpr UINT kFrameTimerId = 1;
    UiEvent tick;
    tick.type = UiEventTimer;
    tick.sender = control;
    tick.wParam = kFrameTimerId;
    control->ProcessEvent(tick);
}

TEST_F(GifAnimTest, PlaysTheFramesInOrderLoopingAndStopsAtFrameZero) {
    auto* manual = window.Get<CGifAnimUI>(L"manual");
    ASSERT_TRUE(manual);
    EXPECT_FALSE(manual->IsAnimating());
    EXPECT_EQ(ColourOf(manual), kPalette[1]);
    TickFrameTimer(manual);
    EXPECT_EQ(manual->CurrentFrame(), 0) << "a tick before the start changes nothing";
    manual->StartAnimation();
    EXPECT_TRUE(manual->IsAnimating());
    std::vector<int> seen{manual->CurrentFrame()};
    for (int tick = 0; tick < 4; ++tick) {
        TickFrameTimer(manual);
        seen.push_back(manual->CurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(ColourOf(manual), kPalette[2]) << "frame 1 is painted";

    manual->StopAnimation();
    EXPECT_FALSE(manual->IsAnimating());
    TickFrameTimer(manual);
    EXPECT_EQ(manual->CurrentFrame(), 0);
    EXPECT_EQ(ColourOf(manual), kPalette[1]);
}

TEST_F(GifAnimTest, ItsOwnTimerMovesTheFrames) {
    gif->StartAnimation();
    // Waits on the change itself, however slowly the machine runs.
    EXPECT_TRUE(PumpUntil([&] { return gif->CurrentFrame() != 0; }, 10000));
    gif->StopAnimation();
}

TEST_F(GifAnimTest, EachFrameKeepsItsDelay) {
    auto* slow = window.Get<CGifAnimUI>(L"slow");
    slow->StartAnimation();
    gif->StartAnimation();
    // The fast picture moves on while the ten-minute frame still shows.
    EXPECT_TRUE(PumpUntil([&] { return gif->CurrentFrame() != 0; }, 10000));
    EXPECT_EQ(slow->CurrentFrame(), 0) << "a ten-minute frame is still showing";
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
