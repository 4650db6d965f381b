// Input routing: hit test, capture, hover, focus, disabled containers, visibility flags, wheel, the caption
// band, and test clicks taking the user's path.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "toolkit/controls/CButtonUI.h"

using CoreTest::LayoutFile;
using CoreTest::TestWindow;

namespace {

// The tests rely on these sizes. The caption is as high as the band, so the box starts right below
// it, and the scroller's children are together higher than the scroller.
const char kInputLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="400,300" caption="0,0,0,40">
  <VerticalLayout name="root" bkcolor="#FF101418">
    <HorizontalLayout name="band" height="40">
      <Button name="close" width="40" text="x"/>
    </HorizontalLayout>
    <HorizontalLayout name="box" height="40">
      <Button name="one" width="80" text="One"/>
      <Button name="two" width="80" text="Two"/>
    </HorizontalLayout>
    <TabLayout name="tabs" height="40" selectedid="1">
      <Button name="tab0"/>
      <Button name="tab1"/>
    </TabLayout>
    <VerticalLayout name="scroller" vscrollbar="true" height="100">
      <VerticalLayout name="plain" height="90"><Control name="cell" height="90"/></VerticalLayout>
      <Control name="tall" height="200"/>
    </VerticalLayout>
    <Control name="probehost"/>
  </VerticalLayout>
</Window>)";

// Logs its own handling next to what its event delegate saw.
class EventProbe : public CControlUI {
public:
    void ProcessEvent(UiEvent& e) override {
        // The entry is written before the base class handles the event. log is used without a
        // check, so it must be set before the control can receive events.
        log->push_back(L"process:" + std::to_wstring(e.type));
        CControlUI::ProcessEvent(e);
    }
    std::vector<std::wstring>* log = nullptr;
};

class Input : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Open());
        SetForegroundWindow(window.Handle());
        UiTest::PumpPending(20);
        // Opening and activating the window may raise notifications of their own. They are pumped
        // through and dropped, so that a test sees only what it causes.
        window.notifications.clear();
    }
    void TearDown() override {
        if (window.Handle()) DestroyWindow(window.Handle());
    }
    CControlUI* Named(const wchar_t* name) { return window.Manager().LookupControlByName(name); }
    std::vector<std::wstring> Without(const wchar_t* type) {
        std::vector<std::wstring> kept;
        for (const auto& n : window.notifications) {
            // rfind with position 0 matches only at the start, so "mouse" removes both mouseenter
            // and mouseleave entries.
            if (n.rfind(type, 0) != 0) kept.push_back(n);
        }
        return kept;
    }

    // Members are initialised in the order they are declared. The file must be written before the
    // window takes its path, so layout has to stay above window.
    LayoutFile layout{kInputLayout};
    TestWindow window{layout.Path()};
};

}  // namespace

TEST_F(Input, ClickGivesHoverFocusAndClickInOrder) {
    ASSERT_TRUE(UiTest::Click(Named(L"one")));
    EXPECT_EQ(window.notifications,
              (std::vector<std::wstring>{L"mouseenter:one", L"setfocus:one", L"click:one"}));
    window.notifications.clear();
    ASSERT_TRUE(UiTest::Click(Named(L"two")));
    // The hover changes with the move to the second button, but the focus changes only with the
    // press. That is why mouseleave and mouseenter both come before killfocus.
    EXPECT_EQ(window.notifications, (std::vector<std::wstring>{L"mouseleave:one", L"mouseenter:two",
                                                                L"killfocus:one", L"setfocus:two", L"click:two"}));
    window.notifications.clear();
    SendMessageW(window.Handle(), WM_MOUSELEAVE, 0, 0);   // the pointer left the window
    EXPECT_EQ(window.notifications, std::vector<std::wstring>{L"mouseleave:two"});
}

TEST_F(Input, TestClickMatchesARealUserClick) {
    CControlUI* button = Named(L"two");
    ASSERT_TRUE(UiTest::Click(button));
    const std::vector<std::wstring> byHook = window.notifications;
    // The next steps take away hover and focus, so the real click starts from the same state as
    // the first one. Otherwise mouseenter and setfocus would be missing from the second list.
    UiTest::SendMouse(window.Handle(), WM_MOUSEMOVE, {5, 290});
    PostMessageW(window.Handle(), WM_MOUSELEAVE, 0, 0);
    button->FetchManager()->PutFocus(nullptr);
    UiTest::PumpPending(20);
    window.notifications.clear();

    const RECT rc = UiTest::ScreenRect(button);
    const int sx = GetSystemMetrics(SM_CXSCREEN) - 1, sy = GetSystemMetrics(SM_CYSCREEN) - 1;
    // Absolute mouse input runs from 0 to 65535 over the primary screen, whatever its size. On a
    // screen 1920 wide, x = 500 becomes 500 * 65535 / 1919 = 17075.
    const LONG x = MulDiv((rc.left + rc.right) / 2, 65535, sx), y = MulDiv((rc.top + rc.bottom) / 2, 65535, sy);
    INPUT inputs[3]{};
    for (INPUT& in : inputs) {
        in.type = INPUT_MOUSE;
        in.mi.dx = x;
        in.mi.dy = y;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    ASSERT_EQ(SendInput(3, inputs, sizeof(INPUT)), 3u);
    const DWORD deadline = GetTickCount() + 2000;
    // SendInput only queues the events, so the test pumps until the click arrives or two seconds
    // have passed. The signed difference keeps the deadline right when the tick count wraps.
    while (std::find(window.notifications.begin(), window.notifications.end(), L"click:two") ==
               window.notifications.end() &&
           static_cast<int>(GetTickCount() - deadline) < 0) {
        UiTest::PumpPending(10);
    }
    EXPECT_EQ(window.notifications, byHook);
    // Parks the real pointer in the screen's corner, so that it does not rest over a later test's
    // window and cause hover events there.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
}

TEST_F(Input, CaptureSendsMovesOutsideAndDelegatesSeeEventsFirst) {
    std::vector<std::wstring> log;
    auto* probe = new EventProbe();
    probe->log = &log;
    probe->PutName(L"probe");
    ASSERT_TRUE(static_cast<CContainerUI*>(Named(L"probehost")->FetchParent())->AppendItem(probe));
    probe->AddEventDelegate([&](UiEvent& e) {
        log.push_back(L"delegate:" + std::to_wstring(e.type));
        return e.type != UiEventMouseEnter;   // false stops the control's own handling
    });
    const POINT inside = UiTest::ClientCenter(probe);
    // Drops whatever adding and laying out the probe has logged, so the list starts with the
    // press.
    log.clear();
    UiTest::SendMouse(window.Handle(), WM_LBUTTONDOWN, inside, MK_LBUTTON);
    // The button is held, so this move and the release must reach the probe although they lie over
    // the close button.
    UiTest::SendMouse(window.Handle(), WM_MOUSEMOVE, {5, 5}, MK_LBUTTON);   // over another control
    UiTest::SendMouse(window.Handle(), WM_LBUTTONUP, {5, 5});
    // The first entry has no process line after it because the delegate returned false for the
    // mouse enter. The later events show the delegate before the control each time.
    const std::vector<std::wstring> expected{L"delegate:11", L"delegate:13", L"process:13", L"delegate:9",
                                             L"process:9",   L"delegate:14", L"process:14"};
    EXPECT_EQ(log, expected);
}

TEST_F(Input, PressOnAControlItsHoverHandlerRemovesIsDropped) {
    auto* box = static_cast<CContainerUI*>(Named(L"box"));
    const POINT pt = UiTest::ClientCenter(Named(L"one"));
    // The press has to give hover first, and this handler removes the button in the middle of
    // that. What follows checks that the manager keeps no capture or focus on the removed control.
    window.onNotify = [&](UiNotification& n) {
        if (n.type == L"mouseenter") box->DeleteItem(n.sender);
    };
    UiTest::SendMouse(window.Handle(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    // Without this reset, the move below would enter the second button and remove that one too.
    window.onNotify = nullptr;
    EXPECT_EQ(Named(L"one"), nullptr);
    EXPECT_EQ(window.Manager().CapturedControl(), nullptr);
    EXPECT_EQ(window.Manager().FocusedControl(), nullptr);
    UiTest::SendMouse(window.Handle(), WM_MOUSEMOVE, {pt.x + 1, pt.y});
    UiTest::SendMouse(window.Handle(), WM_LBUTTONUP, pt);   // over "two", which moved into the space
    EXPECT_EQ(window.notifications.front(), L"mouseenter:one");
    EXPECT_TRUE(Without(L"mouse").empty());   // no focus, no click
}

TEST_F(Input, DisabledContainerBlocksEveryMouseEventUntilReEnabled) {
    CControlUI* box = Named(L"box");
    CControlUI* one = Named(L"one");
    box->PutEnabled(false);
    // The control's own flag stays true; only the effective state takes the parent into account.
    // Enabling the box again therefore needs no change to the button.
    EXPECT_TRUE(one->FetchEnabled());
    EXPECT_FALSE(one->FetchEffectivelyEnabled());
    EXPECT_FALSE(UiTest::Click(one));
    const POINT pt = UiTest::ClientCenter(one);
    // Click already refuses a disabled target, so the messages are sent directly to test the
    // window's routing itself.
    UiTest::SendMouse(window.Handle(), WM_MOUSEMOVE, pt);
    UiTest::SendMouse(window.Handle(), WM_LBUTTONDOWN, pt, MK_LBUTTON);
    UiTest::SendMouse(window.Handle(), WM_LBUTTONUP, pt);
    EXPECT_TRUE(window.notifications.empty());
    box->PutEnabled(true);
    EXPECT_TRUE(one->FetchEnabled());
    ASSERT_TRUE(UiTest::Click(one));
    EXPECT_EQ(window.notifications.back(), L"click:one");
}

TEST_F(Input, FocusIsLostByClickElsewhereAnotherTakeFocusHidingAndTheWindowLosingIt) {
    CButtonUI* one = static_cast<CButtonUI*>(Named(L"one"));
    CButtonUI* two = static_cast<CButtonUI*>(Named(L"two"));
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"click on a place that takes no focus", [&] { UiTest::Click(Named(L"tall")); }},
        {"another TakeFocus", [&] { two->TakeFocus(); }},
        {"hidden", [&] { one->PutVisible(false); }},
        {"parent disabled", [&] { Named(L"box")->PutEnabled(false); }},
        {"window loses the keyboard focus", [&] { SendMessageW(window.Handle(), WM_KILLFOCUS, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case did, as two of them leave the button hidden or its parent
        // disabled, before the focus is taken again.
        one->PutVisible(true);
        Named(L"box")->PutEnabled(true);
        ASSERT_TRUE(one->TakeFocus());
        window.notifications.clear();
        c.leave();
        EXPECT_FALSE(one->HasFocus());
        // A click on another control also brings hover entries, and a new focus owner adds its
        // setfocus. So the mouse entries are dropped and only the first of the rest is compared.
        const auto filtered = Without(L"mouse");
        ASSERT_FALSE(filtered.empty());
        EXPECT_EQ(filtered.front(), L"killfocus:one");
    }
}

TEST_F(Input, VisibleFlagsAreOwnAndTabSelectionRaisesNothing) {
    auto* tabs = static_cast<CTabLayoutUI*>(Named(L"tabs"));
    EXPECT_EQ(tabs->FetchCurSel(), 1);
    EXPECT_FALSE(Named(L"tab0")->FetchVisible());
    EXPECT_TRUE(Named(L"tab1")->FetchVisible());
    ASSERT_TRUE(tabs->SelectItem(0));
    EXPECT_TRUE(Named(L"tab0")->FetchVisible());
    EXPECT_FALSE(Named(L"tab1")->FetchVisible());
    // The tab layout has two pages, so index 2 is out of range and is refused.
    EXPECT_FALSE(tabs->SelectItem(2));
    EXPECT_TRUE(window.notifications.empty());

    // Hiding a container leaves its children's flags alone: they are just not shown.
    Named(L"box")->PutVisible(false);
    EXPECT_TRUE(Named(L"one")->FetchVisible());
    EXPECT_FALSE(Named(L"one")->FetchShown());
    EXPECT_FALSE(UiTest::Click(Named(L"one")));
    // This second flag also counts in FetchVisible, although PutVisible was not called on the
    // button.
    Named(L"one")->PutInternalVisible(false);
    EXPECT_FALSE(Named(L"one")->FetchVisible());
}

TEST_F(Input, WheelScrollsTheNearestScrollableContainerThirtyPixelsANotch) {
    auto* scroller = static_cast<CContainerUI*>(Named(L"scroller"));
    // The children need 90 + 200 = 290 and the scroller is 100 high, which leaves a range of 190.
    EXPECT_EQ(scroller->FetchScrollRange().cy, 190);
    UiTest::Wheel(Named(L"cell"), -1);   // passed up from a container that cannot scroll
    EXPECT_EQ(scroller->FetchScrollPos().cy, 30);
    // Ten notches would lead to 30 + 300 = 330, so the position stops at the end of the range.
    UiTest::Wheel(Named(L"cell"), -10);
    EXPECT_EQ(scroller->FetchScrollPos().cy, 190);
    UiTest::Wheel(Named(L"tall"), 1);
    EXPECT_EQ(scroller->FetchScrollPos().cy, 160);
    window.notifications.clear();
    // A negative position is clamped to 0. The second argument decides whether a scroll
    // notification is raised, as the two calls show.
    scroller->PutScrollPos({0, -5}, false);
    EXPECT_EQ(scroller->FetchScrollPos().cy, 0);
    EXPECT_TRUE(window.notifications.empty());
    scroller->PutScrollPos({0, 40}, true);
    EXPECT_EQ(window.notifications, std::vector<std::wstring>{L"scroll:scroller"});
}

TEST_F(Input, CaptionBandGivesWayToClickableControls) {
    auto hitTest = [&](CControlUI* c) {
        const RECT rc = UiTest::ScreenRect(c);
        // WM_NCHITTEST takes screen coordinates. Two pixels inside the top left corner is enough
        // to be on the control.
        return SendMessageW(window.Handle(), WM_NCHITTEST, 0, MAKELPARAM(rc.left + 2, rc.top + 2));
    };
    EXPECT_EQ(hitTest(Named(L"close")), HTCLIENT);
    Named(L"close")->PutMouseEnabled(false);
    // The point is the same as before; once the button ignores the mouse, the caption band takes
    // it.
    EXPECT_EQ(hitTest(Named(L"close")), HTCAPTION);
    EXPECT_EQ(hitTest(Named(L"one")), HTCLIENT);   // below the band
}
