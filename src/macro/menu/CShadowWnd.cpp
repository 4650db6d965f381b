/*
 * Keeps a layered window painted with the shadow image. WM_SIZE only marks the picture as stale
 * and a later timer tick calls Repaint, so several size changes between two ticks cost one
 * repaint. The object deletes itself after the window's final message, and its destructor then
 * clears the owner's pointer.
 */
#include "macro/menu/CShadowWnd.h"

#include "toolkit/resources/UiDib.h"

CShadowWnd::CShadowWnd(CShadowWnd** slot) : slot_(slot) {}

CShadowWnd::~CShadowWnd() {
    if (slot_ && *slot_ == this) *slot_ = nullptr;
}

LRESULT CShadowWnd::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(Handle(), kRepaintTimer, kRepaintMs, nullptr);
        break;
    case WM_SIZE:
        dirty = true;
        break;
    case WM_CLOSE:
        KillTimer(Handle(), kRepaintTimer);
        break;
    case WM_TIMER:
        if (LOWORD(wParam) == kRepaintTimer && dirty && !IsIconic(Handle())) Repaint();
        break;
    default:
        break;
    }
    return CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
}

void CShadowWnd::AfterFinalMessage(HWND window) {
    CWindowWnd::AfterFinalMessage(window);
    delete this;
}

void CShadowWnd::Repaint() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    // No bitmap of zero size: the next size change paints.
    if (width <= 0 || height <= 0) return;
    HDC windowDc = GetDC(Handle());
    HDC memory = CreateCompatibleDC(windowDc);
    void* bits = nullptr;
    HBITMAP bitmap = memory ? UiCreateDib32(width, height, &bits) : nullptr;
    if (bitmap) {
        // A fresh DIB section is zero-filled: fully transparent until the image is drawn.
        HGDIOBJ old = SelectObject(memory, bitmap);
        UiDrawImage(memory, manager_, client, image);
        // GDI may batch drawing calls; the flush makes sure the pixels are in the DIB before they
        // are pushed.
        GdiFlush();
        RECT window{};
        GetWindowRect(Handle(), &window);
        POINT destination{window.left, window.top}, source{0, 0};
        SIZE size{width, height};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        if (!UpdateLayeredWindow(Handle(), windowDc, &destination, &size, memory, &source, 0, &blend, ULW_ALPHA))
            UiTrace(L"UpdateLayeredWindow failed for the menu shadow");
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        // Cleared only when a bitmap was made: after a failed allocation the next tick tries
        // again, whereas a failed push is traced once and waits for the next size change.
        dirty = false;
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(Handle(), windowDc);
}
