// The pop-up menu of the macro lists on real windows: where it opens, what closes it, and the command a
// picked item sends to the page.
#include <gtest/gtest.h>

#include "MacroListHost.h"
#include "macro/menu/CMenuWndEx.h"
#include "support/TestSupport.h"

namespace MacroListTest {
namespace {

HWND MenuWindow() { return FindWindowW(L"MenuWnd", nullptr); }
HWND ShadowWindow() { return FindWindowW(L"UIShadow", nullptr); }

RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Whether `upper` comes before `lower` in the z-order of the top-level windows.
bool Above(HWND upper, HWND lower) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == upper) return true;
        if (w == lower) return false;
    }
    return false;
}

RECT WindowRect(HWND window) {
    RECT rc{};
    GetWindowRect(window, &rc);
    return rc;
}

class MenuTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(list, nullptr); }
    void TearDown() override {
        if (HWND menu = MenuWindow()) PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_TRUE(Closed());
    }

    // Opens the menu of the step list at a screen point as the page does; the menu window.
    HWND Open(int x, int y) {
        (new CMenuWndEx())->Popup(list, x, y);
        PumpUntil([] { return MenuWindow() && IsWindowVisible(MenuWindow()); });
        return MenuWindow();
    }
    // The menu and its shadow are gone.
    bool Closed() { return PumpUntil([] { return !MenuWindow() && !ShadowWindow(); }); }

    MacroListHost host;
    MacroListUI* list = host.List();   // kept: the owner-name test renames it
};

TEST_F(MenuTest, StaysInsideTheWorkAreaAtEveryEdge) {
    const RECT work = WorkArea();
    const LONG midX = (work.left + work.right) / 2, midY = (work.top + work.bottom) / 2;
    struct Case { const char* what; POINT at; };
    const Case cases[] = {
        {"inside", {midX, midY}},
        {"lower right corner", {work.right - 3, work.bottom - 3}},
        {"right edge", {work.right - 10, midY}},
        {"bottom edge", {midX, work.bottom - 10}},
        {"beyond the left", {work.left - 300, midY}},
        {"beyond the top", {midX, work.top - 300}},
        {"beyond the upper left", {work.left - 50, work.top - 50}},
        {"beyond the lower right", {work.right + 400, work.bottom + 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND menu = Open(c.at.x, c.at.y);
        ASSERT_NE(menu, nullptr);
        const RECT rc = WindowRect(menu);
        EXPECT_GT(rc.right - rc.left, 2 * CMenuWndEx::kShadowBorder);
        EXPECT_GE(rc.left, work.left);
        EXPECT_GE(rc.top, work.top);
        EXPECT_LE(rc.right, work.right);
        EXPECT_LE(rc.bottom, work.bottom);
        if (std::string(c.what) == "inside") {
            EXPECT_EQ(rc.left, c.at.x) << "opens at the pointer";
            EXPECT_EQ(rc.top, c.at.y);
        }
        if (std::string(c.what) == "lower right corner") {
            EXPECT_EQ(rc.right, work.right) << "shifted to end at the right edge";
            EXPECT_EQ(rc.bottom, work.bottom);
        }
        // The shadow lies exactly under the menu, at its full size.
        ASSERT_TRUE(PumpUntil([&] {
            const RECT shadow = WindowRect(ShadowWindow());
            return EqualRect(&shadow, &rc) != FALSE;
        })) << "shadow not under the menu";
        EXPECT_TRUE(GetWindowLongW(ShadowWindow(), GWL_EXSTYLE) & WS_EX_LAYERED);
        // Covered by its shadow, the menu would show no items: it stays above once the shadow is painted.
        EXPECT_TRUE(PumpUntil([&] { return Above(menu, ShadowWindow()); }));
        UiTest::PumpPending(40);
        EXPECT_TRUE(Above(menu, ShadowWindow())) << "the shadow came over the menu";
        PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_TRUE(Closed()) << "Escape did not close the menu";
    }
}

TEST_F(MenuTest, FocusGoingElsewhereClosesTheMenuButNotFocusOnItsShadow) {
    HWND menu = Open(200, 200);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == menu; })) << "the menu did not take the focus";
    // Keys other than Escape and the wheel do nothing.
    PostMessageW(menu, WM_KEYDOWN, 'A', 0);
    PostMessageW(menu, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(210, 210));
    UiTest::PumpPending(30);
    EXPECT_TRUE(IsWindow(menu));
    SetFocus(ShadowWindow());
    UiTest::PumpPending(30);
    EXPECT_TRUE(IsWindow(menu));
    EXPECT_EQ(GetFocus(), menu) << "the focus goes back to the menu";
    SetFocus(host.Handle());
    EXPECT_TRUE(Closed()) << "the menu stays open after losing the focus";
}

TEST_F(MenuTest, PickedItemReachesThePageQueuedWithTheListAsSender) {
    // A right click on a step row: the host opens the menu at the pointer, as a page does.
    host.List()->AddStepRow(Caption(2, L"A"));
    host.List()->AddStepRow(Caption(1, L"A"));
    host.Manager().LayoutNow();
    // The menu opens at the pointer: the real one, moved where the click goes.
    POINT at = UiTest::ClientCenter(host.List()->ItemAt(1));
    ClientToScreen(host.Handle(), &at);
    SetCursorPos(at.x, at.y);
    ASSERT_TRUE(host.Click(host.List()->ItemAt(1), true));
    ASSERT_TRUE(PumpUntil([] { return MenuWindow() && IsWindowVisible(MenuWindow()); }));
    HWND menu = MenuWindow();
    const RECT rc = WindowRect(menu);
    EXPECT_EQ(rc.left, at.x);
    EXPECT_EQ(rc.top, at.y);

    CControlUI* item = UiTest::Find(menu, L"menu_Content_Delete");
    ASSERT_NE(item, nullptr) << "the step list did not get the step menu";
    EXPECT_NE(UiTest::Find(menu, L"menu_Content_Edit"), nullptr);
    EXPECT_EQ(UiTest::Find(menu, L"menu_Name_New"), nullptr);
    ASSERT_TRUE(host.Click(item));
    ASSERT_TRUE(PumpUntil([&] { return !host.NoticesOf(L"menu_Content_Delete").empty(); }));
    const Notice notice = host.NoticesOf(L"menu_Content_Delete").front();
    EXPECT_EQ(notice.sender, host.List());
    EXPECT_EQ(notice.wParam, 0u);
    EXPECT_EQ(notice.lParam, 0);
    EXPECT_FALSE(notice.duringClick) << "delivered at once, not queued";
    EXPECT_TRUE(Closed()) << "a picked item leaves the menu open";
    EXPECT_EQ(host.NoticesOf(L"menu_Content_Edit").size(), 0u);
}

TEST_F(MenuTest, OwnerNameChoosesTheMenuWithoutRegardToCase) {
    struct Case { const wchar_t* owner; const wchar_t* item; };
    const Case cases[] = {
        {L"MACRO_CONTENT_LIST_58K_DRIVER", L"menu_Content_Edit"},
        {L"macro_info_list_4230", L"menu_Name_Export_Single"},
        {L"listex", L"menu_Name_New_File"},
        {L"ListEx1", L"menu_Content_Delete"},
        {L"Macro_Info_list_4231", nullptr},
        {L"some_list", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.owner, c.owner + wcslen(c.owner)));
        list->PutName(c.owner);
        HWND menu = Open(300, 300);
        ASSERT_NE(menu, nullptr);
        if (c.item) {
            EXPECT_NE(UiTest::Find(menu, c.item), nullptr);
        } else {
            EXPECT_EQ(CPaintManagerUI::ManagerOfWindow(menu)->RootControl(), nullptr) << "an unknown list got a menu";
        }
        PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_TRUE(Closed());
    }
}

TEST(MenuPlacement, LargerThanTheWorkAreaStartsAtItsEdge) {
    const RECT work{100, 50, 1100, 750};
    struct Case { const char* what; RECT wanted; POINT expected; };
    const Case cases[] = {
        {"taller", {300, 400, 500, 1200}, {300, 50}},
        {"wider", {900, 200, 2100, 300}, {100, 200}},
        {"both", {-40, -40, 2000, 2000}, {100, 50}},
        {"exactly the work area, shifted", {150, 60, 1150, 760}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINT at = CMenuWndEx::FitInside(c.wanted, work);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST_F(MenuTest, WithoutAnOwnerNothingOpens) {
    (new CMenuWndEx())->Popup(nullptr, 100, 100);
    UiTest::PumpPending(20);
    EXPECT_EQ(MenuWindow(), nullptr);
    EXPECT_EQ(ShadowWindow(), nullptr);
}

}  // namespace
}  // namespace MacroListTest
