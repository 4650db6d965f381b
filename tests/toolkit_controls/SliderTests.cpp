// Progress bars and sliders: the range, silent setters, drags and track presses.
#include <gtest/gtest.h>

#include "ControlsWindow.h"

namespace {

const char* const kSlidersLayout = R"(
<VerticalLayout bkcolor="#FF202328" inset="10,10,10,10" childpadding="10">
  <Slider name="slider" min="0" max="10" value="3" height="24" width="200" thumbsize="12,20"/>
  <Slider name="wide" min="100" max="140" value="100" height="24" width="300" thumbsize="10,20"/>
  <HorizontalLayout height="120">
    <Slider name="vslider" hor="false" min="0" max="5" width="30" thumbsize="20,12"/>
    <Slider name="off" min="0" max="10" value="5" width="200" enabled="false"/>
    <Progress name="vbar" hor="false" foreimage="pushed.png" value="25" width="16"/>
  </HorizontalLayout>
  <Progress name="bar" min="0" max="100" value="40" height="16"/>
  <Progress name="fore" min="0" max="100" value="40" height="16" foreimage="pushed.png"/>
</VerticalLayout>)";

class SliderTest : public testing::Test {
protected:
    void SetUp() override {
        skin.WriteLayout(L"sliders.xml", kSlidersLayout);
        ASSERT_TRUE(window.Open());
        slider = window.Get<CSliderUI>(L"slider");
        ASSERT_TRUE(slider);
        window.TakeNotices();
    }
    std::vector<std::string> Changing(const std::vector<int>& values) {
        std::vector<std::string> lines;
        for (int v : values) lines.push_back("valuechanging slider " + std::to_string(v));
        return lines;
    }

    TestSkin skin;
    ControlsWindow window{skin, L"sliders.xml"};
    CSliderUI* slider = nullptr;
};

TEST_F(SliderTest, SettersKeepTheValueInRangeAndRaiseNothing) {
    struct Case {
        const char* what;
        int min, max, value, expected;
    };
    const Case cases[] = {
        {"inside", 0, 100, 40, 40},         {"above the maximum", 0, 100, 150, 100},
        {"below the minimum", 0, 100, -5, 0}, {"negative range", -50, -10, 0, -10},
        {"upside down range", 20, 10, 15, 20},
    };
    for (auto* bar : {static_cast<CProgressUI*>(window.Get<CProgressUI>(L"bar")), static_cast<CProgressUI*>(slider)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            bar->PutMinValue(c.min);
            bar->PutMaxValue(c.max);
            bar->PutValue(c.value);
            EXPECT_EQ(bar->FetchValue(), c.expected);
        }
        bar->PutMinValue(0);
        bar->PutMaxValue(100);
        bar->PutValue(60);
        bar->PutMinValue(70);
        EXPECT_EQ(bar->FetchValue(), 70) << "a raised minimum lifts the value";
        bar->PutMinValue(0);
        bar->PutMaxValue(30);
        EXPECT_EQ(bar->FetchValue(), 30) << "a lowered maximum pulls it down";
    }
    EXPECT_TRUE(window.TakeNotices().empty());
}

TEST_F(SliderTest, ProgressFillsAsFarAsTheValueReaches) {
    constexpr DWORD kBackground = 0x202328;
    struct Case {
        const wchar_t* name;
        double along;   // from the minimum's end, fraction of the length
        DWORD colour;
    };
    const Case cases[] = {
        {L"fore", 0.2, TestSkin::kPushed}, {L"fore", 0.6, kBackground},
        {L"vbar", 0.1, TestSkin::kPushed}, {L"vbar", 0.5, kBackground},
    };
    const Picture picture = window.Render();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)) << " at " << c.along);
        auto* bar = window.Get<CProgressUI>(c.name);
        const RECT r = bar->FetchPos();
        const POINT at = bar->IsHorizontal()
                             ? POINT{r.left + static_cast<LONG>((r.right - r.left) * c.along), (r.top + r.bottom) / 2}
                             : POINT{(r.left + r.right) / 2, r.bottom - 1 - static_cast<LONG>((r.bottom - r.top) * c.along)};
        EXPECT_EQ(picture.At(at), c.colour);
    }
}

TEST_F(SliderTest, DragRaisesChangingPerChangeAndOneChangedAtRelease) {
    ASSERT_TRUE(UiTest::DragSlider(slider, 8));
    std::vector<std::string> notices = window.TakeNotices();
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices.back(), "valuechanged slider 8");
    notices.pop_back();
    int last = 3;
    for (const std::string& line : notices) {
        SCOPED_TRACE(line);
        ASSERT_EQ(line.rfind("valuechanging slider ", 0), 0u);
        const int v = std::stoi(line.substr(line.rfind(' ') + 1));
        EXPECT_GT(v, last) << "one notice per change, in order";
        last = v;
    }
    EXPECT_EQ(last, 8);

    ASSERT_TRUE(UiTest::DragSlider(slider, 8));
    EXPECT_TRUE(window.TakeNotices().empty()) << "press and release on the thumb without a move";
}

TEST_F(SliderTest, DragBackToTheStartRaisesNoChanged) {
    const POINT start = slider->ThumbCentreFor(3);
    UiTest::SendMouse(window, WM_LBUTTONDOWN, start, MK_LBUTTON);
    UiTest::SendMouse(window, WM_MOUSEMOVE, slider->ThumbCentreFor(5), MK_LBUTTON);
    UiTest::SendMouse(window, WM_MOUSEMOVE, start, MK_LBUTTON);
    UiTest::SendMouse(window, WM_LBUTTONUP, start);
    EXPECT_EQ(window.TakeNotices(), Changing({5, 3}));
    EXPECT_EQ(slider->FetchValue(), 3);
}

TEST_F(SliderTest, TrackPressSetsTheValueAndTheReleaseReportsIt) {
    const POINT track = slider->ThumbCentreFor(9);
    UiTest::SendMouse(window, WM_LBUTTONDOWN, track, MK_LBUTTON);
    EXPECT_EQ(slider->FetchValue(), 9) << "set at the press";
    EXPECT_TRUE(window.TakeNotices().empty());
    UiTest::SendMouse(window, WM_LBUTTONUP, track);
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"valuechanged slider 9"});
}

TEST_F(SliderTest, DragBeyondTheEndsStopsAtTheRange) {
    const RECT pos = slider->FetchPos();
    UiTest::SendMouse(window, WM_LBUTTONDOWN, slider->ThumbCentreFor(3), MK_LBUTTON);
    UiTest::SendMouse(window, WM_MOUSEMOVE, {pos.right + 80, pos.bottom + 40}, MK_LBUTTON);
    EXPECT_EQ(slider->FetchValue(), 10);
    UiTest::SendMouse(window, WM_MOUSEMOVE, {pos.left - 5, pos.top}, MK_LBUTTON);
    EXPECT_EQ(slider->FetchValue(), 0);
    UiTest::SendMouse(window, WM_LBUTTONUP, {pos.left - 5, pos.top});
    EXPECT_EQ(window.TakeNotices(), (std::vector<std::string>{"valuechanging slider 10", "valuechanging slider 0",
                                                              "valuechanged slider 0"}));
}

TEST_F(SliderTest, EveryValueIsReachableByDragInBothDirections) {
    for (const wchar_t* name : {L"wide", L"vslider"}) {
        auto* s = window.Get<CSliderUI>(name);
        ASSERT_TRUE(s);
        for (int v = s->FetchMaxValue(); v >= s->FetchMinValue(); --v) {
            EXPECT_TRUE(UiTest::DragSlider(s, v)) << "value " << v;
            EXPECT_EQ(s->FetchValue(), v);
        }
    }
    auto* vertical = window.Get<CSliderUI>(L"vslider");
    EXPECT_LT(vertical->ThumbCentreFor(5).y, vertical->ThumbCentreFor(0).y) << "minimum at the bottom";
    const RECT pos = vertical->FetchPos();
    EXPECT_EQ(vertical->ThumbCentreFor(0).y, pos.bottom - 6);
}

TEST_F(SliderTest, ThumbFollowsTheDpiScale) {
    struct DpiReset {
        ~DpiReset() { CPaintManagerUI::PutDpiForAll(100); }
    } reset;
    CPaintManagerUI::PutDpiForAll(150);
    window.Manager().LayoutNow();
    EXPECT_EQ(slider->FetchThumbSize().cx, 18);
    EXPECT_EQ(slider->FetchThumbSize().cy, 30);
    EXPECT_TRUE(UiTest::DragSlider(slider, 7));
    const std::vector<std::string> notices = window.TakeNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "valuechanged slider 7");
    slider->PutThumbSize({9, 9});
    EXPECT_EQ(slider->FetchThumbSize().cx, 9) << "pixels from code come back as given";
}

TEST_F(SliderTest, DisabledSliderIgnoresThePointer) {
    auto* off = window.Get<CSliderUI>(L"off");
    EXPECT_FALSE(UiTest::DragSlider(off, 9));
    UiTest::SendMouse(window, WM_LBUTTONDOWN, off->ThumbCentreFor(9), MK_LBUTTON);
    UiTest::SendMouse(window, WM_LBUTTONUP, off->ThumbCentreFor(9));
    EXPECT_EQ(off->FetchValue(), 5);
    EXPECT_TRUE(window.TakeNotices().empty());
}

}  // namespace
