// Screenshots of the step list with a long macro and of its menu with the shadow, for a person to look at.
#include <gtest/gtest.h>

#include "MacroListHost.h"
#include "MenuScreenshot.h"
#include "macro/menu/CMenuWndEx.h"
#include "support/TestSupport.h"

namespace MacroListTest {
namespace {

// A long 58K_Driver macro as its decoder captions it: Ctrl+C, a move, a click, a paste, with delays of 8 ms units.
void FillLongMacro(MacroListUI& list, int rounds) {
    struct Step { int icon; const wchar_t* text; };
    const Step round[] = {
        {2, L"Control"}, {0, L"24 ms"}, {2, L"C"}, {0, L"40 ms"}, {1, L"C"}, {1, L"Control"}, {0, L"120 ms"},
        {3, L"X: 12"}, {3, L"Y: -7"}, {2, L"Left button"}, {0, L"16 ms"}, {1, L"Left button"}, {0, L"200 ms"},
        {2, L"Control"}, {2, L"V"}, {0, L"32 ms"}, {1, L"V"}, {1, L"Control"}, {0, L"1000 ms"},
    };
    for (int r = 0; r < rounds; ++r)
        for (const Step& step : round) list.AddStepRow(Caption(step.icon, step.text));
}

// The real pointer onto an item of the menu, as the user moves there.
void PointAt(HWND menu, const wchar_t* name) {
    CControlUI* item = UiTest::Find(menu, name);
    if (!item) return;
    POINT at = UiTest::ClientCenter(item);
    ClientToScreen(menu, &at);
    SetCursorPos(at.x, at.y);
    UiTest::SendMouse(menu, WM_MOUSEMOVE, UiTest::ClientCenter(item));
}

// Once the menu and its shadow are up, points at the item, saves the screenshot and closes the menu.
void ShootOpenMenu(HWND host, const wchar_t* item, const std::wstring& png) {
    ASSERT_TRUE(PumpUntil([] { return FindWindowW(L"MenuWnd", nullptr) && FindWindowW(L"UIShadow", nullptr); }));
    HWND menu = FindWindowW(L"MenuWnd", nullptr);
    PointAt(menu, item);
    UiTest::PumpPending(60);
    EXPECT_TRUE(SaveMenuOverHost(host, menu, FindWindowW(L"UIShadow", nullptr), TestSupport::ScreensDir() + png));
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(PumpUntil([] { return !FindWindowW(L"MenuWnd", nullptr) && !FindWindowW(L"UIShadow", nullptr); }));
}

TEST(MacroScreens, LongMacroAndItsMenu) {
    MacroListHost host;
    MacroListUI* list = host.List();
    ASSERT_NE(list, nullptr);
    FillLongMacro(*list, 53);   // 1007 steps: a full 58K_Driver macro
    if (CControlUI* count = UiTest::Find(host.Handle(), L"step_count"))
        count->PutText(std::to_wstring(list->ItemCount()) + L" steps");
    host.Manager().LayoutNow();
    list->PutScrollPos({0, 19 * 26 * 12}, false);
    host.Manager().LayoutNow();
    const int picked = 19 * 12 + 9;
    list->PickItemSilently(picked);
    UiTest::PumpPending(30);
    EXPECT_TRUE(UiTest::SaveScreenshot(host.Handle(), TestSupport::ScreensDir() + L"macro_steps.png"));

    CControlUI* row = list->ItemAt(picked + 2);
    POINT at = UiTest::ClientCenter(row);
    at.x -= 90;
    ClientToScreen(host.Handle(), &at);
    SetCursorPos(at.x, at.y);
    ASSERT_TRUE(host.Click(row, true));
    ShootOpenMenu(host.Handle(), L"menu_Content_Edit", L"macro_menu.png");

    // The same list named as a page's macro name list gets the name menu.
    list->PutName(L"Macro_Info_list_4217");
    (new CMenuWndEx())->Popup(list, at.x - 60, at.y - 200);
    ShootOpenMenu(host.Handle(), L"menu_Name_Import_Single", L"macro_menu_names.png");
}

}  // namespace
}  // namespace MacroListTest
