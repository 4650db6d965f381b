// Windows with layouts: class registration, the build at WM_CREATE, "windowinit", the modal loop, centring,
// the Window attributes, DPI, and the tree outliving its window.
#include <windowsx.h>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::Log;
using CoreTest::TestWindow;

namespace {

// The tests below lean on these numbers: a caption band 30 high, fixed heights of 20 for "b" and
// "e", and the names a to e in document order, which is also the order of the hooks.
const char kPagesLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200" caption="0,0,0,30" roundcorner="6,6">
  <ProbePage name="a" bkcolor="#FF203040">
    <Probe name="b" height="20"/>
    <ProbePage name="c">
      <Probe name="d"/>
      <Unknown name="skipped"><Probe name="never"/></Unknown>
    </ProbePage>
    <Probe name="e" height="20"/>
  </ProbePage>
</Window>)";

}  // namespace

TEST(Window, RegistersItsClassFoundInAnyLetterCase) {
    LayoutFile layout(kPagesLayout);
    TestWindow window(layout.Path(), L"FwsCoreClassCheck");
    ASSERT_TRUE(window.Open());
    // FindWindowW compares class names without regard to case, while GetClassNameW further down
    // gives back the spelling used at registration, so both sides are covered.
    EXPECT_EQ(FindWindowW(L"fwscoreclasscheck", nullptr), window.Handle());
    wchar_t name[64];
    GetClassNameW(window.Handle(), name, 64);
    EXPECT_STREQ(name, L"FwsCoreClassCheck");
    DestroyWindow(window.Handle());
}

TEST(Window, BuildsAtCreateWithHooksInDocumentOrderThenLayoutReadyThenWindowInit) {
    LayoutFile layout(kPagesLayout);
    // The log is shared by the tests of the process, so entries from windows built earlier have to
    // go before the exact comparison below.
    Log().clear();
    TestWindow window(layout.Path());
    // The window stays hidden until ShowOrHide below. That keeps the build apart from the first
    // paint: no "windowinit" may have arrived by the check of the empty notifications.
    ASSERT_TRUE(window.Open(nullptr, false));
    // The unknown tag is skipped with its children; hooks run pre-order before OnLayoutReady.
    const std::vector<std::wstring> expected{L"make:ProbePage", L"make:Probe", L"make:ProbePage", L"make:Probe",
                                             L"make:Unknown",   L"make:Probe", L"hook:a",        L"hook:b",
                                             L"hook:c",         L"hook:d",     L"hook:e",        L"ready"};
    // All six "make" entries come before the first hook, so a hook can rely on a complete tree.
    // "make:Unknown" is there because the tag is asked for before it is skipped, but nothing
    // follows for its child.
    EXPECT_EQ(Log(), expected);
    EXPECT_FALSE(window.visibleAtLayoutReady);
    EXPECT_EQ(window.handleSeenByCustomTag, window.Handle());
    EXPECT_EQ(window.Manager().LookupControlByName(L"never"), nullptr);
    EXPECT_TRUE(window.notifications.empty());

    window.ShowOrHide(true, false);
    UpdateWindow(window.Handle());
    UiTest::PumpPending(50);
    // UpdateWindow sends WM_PAINT only when something is invalid, so the whole client area is
    // invalidated first. This second paint proves that "windowinit" is raised once and not per
    // paint.
    InvalidateRect(window.Handle(), nullptr, FALSE);
    UpdateWindow(window.Handle());
    EXPECT_EQ(std::count(window.notifications.begin(), window.notifications.end(), L"windowinit:"), 1);
    // The capital "A" finds the page named "a", since control names are looked up in any letter
    // case. The cast is unchecked and holds only while "a" is a ProbePage in the layout.
    auto* page = static_cast<CoreTest::ProbePage*>(window.Manager().LookupControlByName(L"A"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->received, std::vector<std::wstring>{L"windowinit:"});
    DestroyWindow(window.Handle());
}

TEST(Window, AppliesWindowAttributesSizeCaptionAndRoundCorner) {
    LayoutFile layout(kPagesLayout);
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    RECT rc{};
    GetWindowRect(window.Handle(), &rc);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 200);
    EXPECT_EQ(rc.left, 40);   // top-left kept
    EXPECT_EQ(window.Manager().InitialSize().cx, 300);
    // A rounded outline takes more than one rectangle, hence COMPLEXREGION; a plain rectangular
    // region would give SIMPLEREGION. The call also overwrites rc with the region's box, counted
    // from the window's own corner, so right and bottom are its width and height.
    EXPECT_EQ(GetWindowRgnBox(window.Handle(), &rc), COMPLEXREGION);
    EXPECT_EQ(rc.right, 300);
    EXPECT_EQ(rc.bottom, 200);
    // The rounded region follows the window's size.
    SetWindowPos(window.Handle(), nullptr, 0, 0, 360, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindowRgnBox(window.Handle(), &rc), COMPLEXREGION);
    EXPECT_EQ(rc.right, 360);
    EXPECT_EQ(rc.bottom, 240);
    SetWindowPos(window.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // WM_NCHITTEST carries screen coordinates, so both client points are converted before they are
    // sent. With the caption 30 high, y = 10 falls inside the band and y = 100 below it.
    POINT inBand{150, 10}, below{150, 100};
    ClientToScreen(window.Handle(), &inBand);
    ClientToScreen(window.Handle(), &below);
    EXPECT_EQ(SendMessageW(window.Handle(), WM_NCHITTEST, 0, MAKELPARAM(inBand.x, inBand.y)), HTCAPTION);
    EXPECT_EQ(SendMessageW(window.Handle(), WM_NCHITTEST, 0, MAKELPARAM(below.x, below.y)), HTCLIENT);
    DestroyWindow(window.Handle());
}

TEST(Window, ModalLoopReturnsTheCloseCodeAndGivesTheOwnerBack) {
    LayoutFile layout(kPagesLayout);
    TestWindow owner(layout.Path(), L"FwsCoreOwner");
    ASSERT_TRUE(owner.Open());
    struct Case {
        const char* what;
        bool system;
        UINT code;
        UINT expected;
    };
    const Case cases[] = {{"CloseWithCode(7)", false, 7, 7}, {"system close", true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow dialog(layout.Path(), L"FwsCoreDialog");
        // The dialog is opened hidden and is shown in the course of ModalLoop, which is what sets
        // off the hook registered below.
        ASSERT_TRUE(dialog.Open(owner.Handle(), false));
        bool ownerDisabledMeanwhile = false;
        bool shownMeanwhile = false;
        // ModalLoop does not return before the dialog is closed, so the steps that check the owner
        // and close the dialog must be registered first and run from inside the loop.
        UiTest::OnWindowShown(L"FwsCoreDialog", [&](HWND shown) {
            shownMeanwhile = shown == dialog.Handle();
            ownerDisabledMeanwhile = !IsWindowEnabled(owner.Handle());
            if (c.system) {
                // The message is posted, not sent, so the close is handled by the modal loop after
                // this hook has returned.
                PostMessageW(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                dialog.CloseWithCode(c.code);
            }
        });
        EXPECT_EQ(dialog.ModalLoop(), c.expected);
        EXPECT_TRUE(shownMeanwhile);
        EXPECT_TRUE(ownerDisabledMeanwhile);
        EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
        // The loop ends with the native window gone, so there is no DestroyWindow for the dialog
        // here, unlike for the owner.
        EXPECT_EQ(dialog.Handle(), nullptr);
    }
    DestroyWindow(owner.Handle());
}

TEST(Window, ModalLoopsNestAndKeepTimersAndQueuedNoticesOfOtherWindowsRunning) {
    LayoutFile layout(kPagesLayout);
    TestWindow owner(layout.Path(), L"FwsCoreOwner");
    ASSERT_TRUE(owner.Open());
    CControlUI* probe = owner.Manager().LookupControlByName(L"b");
    int ticks = 0;
    probe->AddEventDelegate([&](UiEvent& e) {
        if (e.type == UiEventTimer) ++ticks;
        return true;
    });
    ASSERT_TRUE(owner.Manager().StartTimer(probe, 3, 20));
    TestWindow outer(layout.Path(), L"FwsCoreOuter");
    TestWindow inner(layout.Path(), L"FwsCoreInner");
    ASSERT_TRUE(outer.Open(owner.Handle(), false));
    // 99 is neither of the two close codes, so an inner loop that was never reached shows up in
    // the check.
    UINT innerCode = 99;
    bool queuedSeenInModal = false;
    owner.onNotify = [&](UiNotification& n) {
        // Noting merely that the notice arrived would not do: the inner window must still exist at
        // that moment, which shows that its own loop delivered the notice.
        if (n.type == L"queued in modal") queuedSeenInModal = IsWindow(inner.Handle()) != FALSE;
    };
    UiTest::OnWindowShown(L"FwsCoreOuter", [&](HWND) {
        ASSERT_TRUE(inner.Open(outer.Handle(), false));
        UiTest::OnWindowShown(L"FwsCoreInner", [&](HWND) {
            owner.Manager().RaiseNotify(nullptr, L"queued in modal", 0, 0, true);
            // The close waits for a further hook instead of following the notice directly. The
            // inner loop thus gets a turn to deliver the queued notice while its window still
            // exists.
            UiTest::OnWindowShown(L"FwsCoreInner", [&](HWND) { inner.CloseWithCode(2); });
        });
        innerCode = inner.ModalLoop();
        // With a timer period of 20 ms, 120 ms leave room for about six ticks, and the test asks
        // for only two, so a slow machine does not fail it.
        UiTest::PumpPending(120);
        outer.CloseWithCode(5);
    });
    // The inner loop runs wholly inside the outer one's hook, so each must return its own code: 2
    // goes to innerCode first, then 5 comes back here.
    EXPECT_EQ(outer.ModalLoop(), 5u);
    EXPECT_EQ(innerCode, 2u);
    EXPECT_TRUE(queuedSeenInModal);
    EXPECT_GE(ticks, 2);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    DestroyWindow(owner.Handle());
}

TEST(Window, CenterOnOwnerWithoutOwnerUsesThePrimaryWorkArea) {
    LayoutFile layout(kPagesLayout);
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    window.CenterOnOwner();
    RECT work{}, rc{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window.Handle(), &rc);
    // Halving whole numbers may drop half a pixel on either side, hence the tolerance of 1. In a
    // work area from 0 to 1920, a window 300 wide would lie from 810 to 1110, with its middle at
    // 960.
    EXPECT_NEAR((rc.left + rc.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((rc.top + rc.bottom) / 2, (work.top + work.bottom) / 2, 1);
    DestroyWindow(window.Handle());
}

TEST(Window, TreeOutlivesTheWindowUntilTheObjectIsDeleted) {
    LayoutFile layout(kPagesLayout);
    // The object lives on the heap so that the native window and the object can end at different
    // times.
    auto* window = new TestWindow(layout.Path());
    ASSERT_TRUE(window->Open());
    CControlUI* probe = window->Manager().LookupControlByName(L"d");
    ASSERT_NE(probe, nullptr);
    probe->PutText(L"kept");
    ASSERT_TRUE(window->Manager().StartTimer(probe, 1, 10));
    int ticks = 0;
    // This counts every event, not only timer events, so the zero below also rules out other late
    // events. At a period of 10 ms, a surviving timer would tick several times in the 60 ms
    // pumped.
    probe->AddEventDelegate([&](UiEvent&) {
        ++ticks;
        return true;
    });
    DestroyWindow(window->Handle());
    UiTest::PumpPending(60);
    EXPECT_EQ(ticks, 0);   // the window's timers stopped with it
    EXPECT_EQ(probe->FetchText(), L"kept");
    EXPECT_EQ(window->Manager().LookupControlByName(L"D"), probe);
    delete window;   // deletes the tree, pages included
}

TEST(Window, DpiChangeResizesOpenWindowsAtOnce) {
    LayoutFile layout(kPagesLayout);
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    CPaintManagerUI::PutDpiForAll(150);
    RECT rc{};
    GetWindowRect(window.Handle(), &rc);
    const SIZE scaled = window.Manager().InitialSize();
    const RECT pos = window.Manager().LookupControlByName(L"b")->FetchPos();
    LOGFONTW font{};
    GetObjectW(window.Manager().DefaultFont().handle, sizeof(font), &font);
    // The scale applies to the entire process, so it goes back to 100 before any check. The values
    // needed were copied while it was 150: 300 x 200 becomes 450 x 300, and the height of 20
    // becomes 30.
    CPaintManagerUI::PutDpiForAll(100);
    // A negative lfHeight asks for a character height rather than a cell height: 12 * 150 / 100 =
    // 18.
    EXPECT_EQ(font.lfHeight, -18);   // the default 12 px font, re-created at 150 %
    EXPECT_EQ(rc.right - rc.left, 450);
    EXPECT_EQ(rc.bottom - rc.top, 300);
    EXPECT_EQ(scaled.cx, 450);
    EXPECT_EQ(scaled.cy, 300);
    EXPECT_EQ(pos.bottom - pos.top, 30);   // height="20" in layout units
    GetWindowRect(window.Handle(), &rc);
    EXPECT_EQ(rc.right - rc.left, 300);
    DestroyWindow(window.Handle());
}

TEST(Window, UnknownMessagesReachTheDefaultProcedure) {
    LayoutFile layout(kPagesLayout);
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    // 1001 and 1008 lie below WM_USER (1024), 2000 and 2005 above it. DefWindowProcW answers 0 to
    // messages it does not know.
    for (UINT message : {1001u, 1008u, 2000u, 2005u}) EXPECT_EQ(SendMessageW(window.Handle(), message, 1, 2), 0);
    EXPECT_TRUE(IsWindow(window.Handle()));
    DestroyWindow(window.Handle());
}
