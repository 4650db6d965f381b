// What a change repaints, what the first paint draws, and layouts read ahead of their build.
#include <functional>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::TestWindow;

namespace {

const char kRepaintLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200">
  <VerticalLayout name="root" bkcolor="#FF101418">
    <Label name="shown" height="30" text="a" textcolor="#FFFFFFFF"/>
    <TabLayout name="tabs" height="60" selectedid="1">
      <VerticalLayout name="back"><Label name="behind" height="30" text="b"/></VerticalLayout>
      <Label name="front" height="30" text="c"/>
    </TabLayout>
  </VerticalLayout>
</Window>)";

bool NeedsPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

bool Until(const std::function<bool()>& done, DWORD timeoutMs = 3000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return false;
        UiTest::PumpPending(5);
    }
    return true;
}

class Repaint : public testing::Test {
protected:
    void SetUp() override { CoreTest::StartToolkit(); }
    CControlUI* Named(TestWindow& window, const wchar_t* name) { return window.Manager().LookupControlByName(name); }
    LayoutFile file{kRepaintLayout};
};

TEST_F(Repaint, ChangesUnderAHiddenControlRepaintNothingAndItsShowingRepaints) {
    TestWindow window(file.Path());
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    CControlUI* behind = Named(window, L"behind");
    ASSERT_TRUE(behind);
    behind->PutText(L"changed");
    behind->PutEnabled(false);
    behind->PutVisible(false);
    behind->PutFixedHeight(40);
    EXPECT_FALSE(NeedsPaint(window.Handle())) << "nothing of the hidden tab is on screen";

    Named(window, L"shown")->PutEnabled(false);
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "a shown control repaints";
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    auto* tabs = static_cast<CTabLayoutUI*>(Named(window, L"tabs")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(tabs);
    tabs->SelectItem(0);
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "the tab shown again is drawn";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, ClosuresQueuedByWindowInitRunBeforeTheFirstDrawing) {
    TestWindow window(file.Path());
    bool ran = false, firstPaintPending = false;
    window.onNotify = [&](UiNotification& n) {
        if (n.type != L"windowinit") return;
        CPaintManagerUI::PostToUiThread([&] {
            ran = true;
            firstPaintPending = NeedsPaint(window.Handle());
            window.Manager().LookupControlByName(L"shown")->PutText(L"read");
        });
    };
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return ran && !NeedsPaint(window.Handle()); }));
    EXPECT_TRUE(firstPaintPending) << "the closure ran before the window was first drawn";
    bool later = false;
    CPaintManagerUI::PostToUiThread([&] { later = true; });
    EXPECT_TRUE(Until([&] { return later; })) << "closures posted afterwards still run";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, ALayoutReadAheadIsBuiltOnceAndALaterBuildReadsTheFileAgain) {
    const LayoutFile layout(R"(<?xml version="1.0" encoding="utf-8"?><Window><Label name="first"/></Window>)",
                            L"ahead.xml");
    UiLayoutBuilder::Prefetch(layout.Path());
    UiLayoutBuilder builder;
    CControlUI* ahead = builder.Build(layout.Path(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->FetchName(), L"first");
    TestSupport::WriteFileBytes(layout.Path(), R"(<?xml version="1.0"?><Window><Label name="second"/></Window>)");
    CControlUI* again = builder.Build(layout.Path(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FetchName(), L"second");
    delete ahead;
    delete again;

    UiLayoutBuilder::Prefetch(layout.Folder() + L"missing.xml");
    EXPECT_EQ(builder.Build(layout.Folder() + L"missing.xml", nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
