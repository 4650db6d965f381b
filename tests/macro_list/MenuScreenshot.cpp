#include "MenuScreenshot.h"

#include <cstdint>

#include "toolkit/UiToolkit.h"
#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiPng.h"

namespace {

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

}  // namespace

// The host with the menu over it as a desktop that blends layered windows shows them (Xvfb has no such
// blending): the host as it paints, the shadow window's image blended where the shadow window lies, and
// the menu window as it paints, cut to its window region.
bool SaveMenuOverHost(HWND host, HWND menu, HWND shadow, const std::wstring& png) {
    RECT client{};
    GetClientRect(host, &client);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    Canvas picture(client.right, client.bottom);
    CPaintManagerUI* hostManager = CPaintManagerUI::ManagerOfWindow(host);
    if (!hostManager) return false;
    hostManager->RenderTo(picture.dc, client);

    if (shadow) {
        RECT shadowRect{};
        GetWindowRect(shadow, &shadowRect);
        const int sw = shadowRect.right - shadowRect.left, sh = shadowRect.bottom - shadowRect.top;
        Canvas shade(sw, sh);
        CPaintManagerUI images;
        UiDrawImage(shade.dc, images, RECT{0, 0, sw, sh}, UiImageDrawInfo(L"file='menu_bk.png' corner='40,8,8,8'"));
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(picture.dc, shadowRect.left - origin.x, shadowRect.top - origin.y, sw, sh, shade.dc, 0, 0, sw, sh,
                   blend);
    }

    RECT menuRect{};
    GetWindowRect(menu, &menuRect);
    const int mw = menuRect.right - menuRect.left, mh = menuRect.bottom - menuRect.top;
    Canvas items(mw, mh);
    if (CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(menu)) {
        manager->RenderTo(items.dc, RECT{0, 0, mw, mh});
    } else {
        PrintWindow(menu, items.dc, 0);
    }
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

