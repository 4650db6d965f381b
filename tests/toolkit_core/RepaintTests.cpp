// What a change repaints, what the first paint draws, and layouts read ahead of their build.
#include <atomic>
#include <functional>
#include <thread>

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

// Dispatches the posted messages only: a paint the window system owes stays owed, so what they invalidated
// can be read from the update region.
void DispatchPostedOnly() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) DispatchMessageW(&message);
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

TEST_F(Repaint, ALayoutAskedInPlaceRepaintsOnlyWhatItMoves) {
    TestWindow window(file.Path());
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    CPaintManagerUI& manager = window.Manager();
    CControlUI* shown = Named(window, L"shown");
    const RECT before = shown->FetchPos();

    manager.NeedLayoutInPlace();
    DispatchPostedOnly();
    EXPECT_FALSE(NeedsPaint(window.Handle())) << "nothing moved, nothing to repaint";

    // A control found away from where the layout puts it is moved back, and that repaint is owed.
    shown->PlaceAt(RECT{0, 150, 300, 180});
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    manager.NeedLayoutInPlace();
    DispatchPostedOnly();
    const RECT after = shown->FetchPos();
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "what the layout moved is repainted";
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));

    manager.NeedLayout();
    manager.NeedLayoutInPlace();
    RECT owed{};
    GetUpdateRect(window.Handle(), &owed, FALSE);
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_TRUE(EqualRect(&owed, &client)) << "a whole repaint asked for stays whole";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, TheFirstDrawingWaitsForItsConditionWithinItsLimit) {
    struct Case {
        DWORD settleAfterMs;   // when the condition turns true, or never
        DWORD limitMs;
        bool drawnAfterSettling;
    } const kCases[] = {{30, 2000, true}, {INFINITE, 60, false}};
    for (const Case& c : kCases) {
        TestWindow window(file.Path());
        std::atomic<bool> settled = false;
        bool firstPaintPendingAtSettling = false;
        std::thread reader;
        window.onNotify = [&](UiNotification& n) {
            if (n.type != L"windowinit" || c.settleAfterMs == INFINITE) return;
            reader = std::thread([&] {
                Sleep(c.settleAfterMs);
                CPaintManagerUI::PostToUiThread([&] {
                    firstPaintPendingAtSettling = NeedsPaint(window.Handle());
                    settled = true;
                });
            });
        };
        window.Manager().HoldFirstDrawingUntil([&] { return settled.load(); }, c.limitMs);
        const DWORD start = GetTickCount();
        ASSERT_TRUE(window.Open());
        ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
        const DWORD drawnAfter = GetTickCount() - start;
        if (reader.joinable()) reader.join();
        if (c.drawnAfterSettling) {
            EXPECT_TRUE(settled);
            EXPECT_TRUE(firstPaintPendingAtSettling) << "the window was first drawn after its condition held";
        } else {
            EXPECT_GE(drawnAfter + 2, c.limitMs) << "drawn without waiting its limit";
            EXPECT_LT(drawnAfter, 2000u) << "the limit ended the wait";
        }
        DestroyWindow(window.Handle());
    }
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
