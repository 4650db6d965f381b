// Screenshots of the step list with a long macro and of its menu with the shadow, for a person to look at.
#include <gtest/gtest.h>

#include "MacroListHost.h"
#include "macro/menu/CMenuWndEx.h"
#include "support/TestSupport.h"
#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiPng.h"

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

// A memory picture selected into a device context of its own.
struct Canvas {
    Canvas(int width, int height) : bitmap(UiCreateDib32(width, height, &bits)), dc(CreateCompatibleDC(nullptr)) {
        old = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    void* bits = nullptr;
    HBITMAP bitmap;
    HDC dc;
    HGDIOBJ old;
};

// The host with the menu over it as a desktop that blends layered windows shows them (Xvfb has no such
// blending): the host as it paints, the shadow window's image blended where the shadow window lies, and
// the menu window as it paints, cut to its window region.
bool SaveMenuOverHost(HWND host, HWND menu, HWND shadow, const std::wstring& png) {
    RECT client{};
    GetClientRect(host, &client);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    Canvas picture(client.right, client.bottom);
    CPaintManagerUI::ManagerOfWindow(host)->RenderTo(picture.dc, client);

    RECT shadowRect{};
    GetWindowRect(shadow, &shadowRect);
    const int sw = shadowRect.right - shadowRect.left, sh = shadowRect.bottom - shadowRect.top;
    Canvas shade(sw, sh);
    CPaintManagerUI images;
    UiDrawImage(shade.dc, images, RECT{0, 0, sw, sh}, UiImageDrawInfo(L"file='menu_bk.png' corner='40,8,8,8'"));
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(picture.dc, shadowRect.left - origin.x, shadowRect.top - origin.y, sw, sh, shade.dc, 0, 0, sw, sh, blend);

    RECT menuRect{};
    GetWindowRect(menu, &menuRect);
    const int mw = menuRect.right - menuRect.left, mh = menuRect.bottom - menuRect.top;
    Canvas items(mw, mh);
    CPaintManagerUI::ManagerOfWindow(menu)->RenderTo(items.dc, RECT{0, 0, mw, mh});
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    RECT inner{0, 0, mw, mh};
    if (GetWindowRgn(menu, region) != ERROR) GetRgnBox(region, &inner);
    DeleteObject(region);
    BitBlt(picture.dc, menuRect.left - origin.x + inner.left, menuRect.top - origin.y + inner.top,
           inner.right - inner.left, inner.bottom - inner.top, items.dc, inner.left, inner.top, SRCCOPY);
    GdiFlush();
    auto* pixels = static_cast<uint32_t*>(picture.bits);
    for (int i = 0; i < client.right * client.bottom; ++i) pixels[i] |= 0xFF000000u;
    return UiWritePng(png, pixels, client.right, client.bottom);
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
