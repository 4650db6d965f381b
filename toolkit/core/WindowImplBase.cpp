#include "toolkit/core/WindowImplBase.h"

#include <windowsx.h>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/UiLayoutBuilder.h"
#include "toolkit/core/UiLayoutDocument.h"
#include "toolkit/resources/UiTrace.h"

UiString WindowImplBase::SkinDirectory() { return CPaintManagerUI::FetchResourcePath(); }

LRESULT WindowImplBase::FilterMessage(UINT, WPARAM, LPARAM, bool& handled) {
    handled = false;
    return 0;
}

void WindowImplBase::BuildLayout() {
    const UiString file = SkinDirectory() + LayoutFileName();
    const std::optional<UiLayoutDocument> layout = UiLayoutDocument::Read(file);
    if (layout) LayoutRead(*layout);
    UiLayoutBuilder builder;
    CControlUI* root = layout ? builder.Build(*layout, this, &manager_) : nullptr;
    if (!root) {
        UiTrace(L"window layout could not be built: " + file);
        return;
    }
    manager_.AttachRoot(root);
}

void WindowImplBase::ApplyRoundCorner() {
    const SIZE corner = manager_.FetchRoundCorner();
    if (corner.cx <= 0 && corner.cy <= 0) return;
    RECT rc{};
    GetWindowRect(Handle(), &rc);
    const SIZE size{rc.right - rc.left, rc.bottom - rc.top};
    if (size.cx == regionSize_.cx && size.cy == regionSize_.cy && corner.cx == regionCorner_.cx &&
        corner.cy == regionCorner_.cy)
        return;
    HRGN region = CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, corner.cx, corner.cy);
    if (!region) return;
    if (!SetWindowRgn(Handle(), region, TRUE)) {
        DeleteObject(region);
        return;
    }
    regionSize_ = size;
    regionCorner_ = corner;
}

LRESULT WindowImplBase::HitTestFrame(LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(Handle(), &pt);
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT band = manager_.FetchCaptionRect();
    const RECT caption{band.left, band.top, client.right - band.right, band.bottom};
    if (!PtInRect(&caption, pt)) return HTCLIENT;
    CControlUI* over = manager_.ControlAtPoint(pt);
    return over && over->TakesClicks() ? HTCLIENT : HTCAPTION;
}

LRESULT WindowImplBase::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        SetWindowLongPtrW(Handle(), GWL_STYLE, GetWindowLongPtrW(Handle(), GWL_STYLE) & ~WS_CAPTION);
        regionSize_ = regionCorner_ = SIZE{};
        manager_.BindToWindow(Handle());
        manager_.HoldWindowInit(true);   // "windowinit" only after OnLayoutReady returned
        manager_.AddNotificationListener(this);
        manager_.PutTextQuery(this);
        BuildLayout();
        ApplyRoundCorner();
        OnLayoutReady();
        manager_.HoldWindowInit(false);
        return 0;
    }
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NCHITTEST:
        return HitTestFrame(lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_CLOSE:
        ReleaseModalOwner();
        DestroyWindow(Handle());
        return 0;
    case WM_NCDESTROY:
        manager_.UnbindWindow();
        return CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
    case WM_SIZE:
        ApplyRoundCorner();
        break;
    default:
        break;
    }
    bool handled = false;
    const LRESULT filtered = FilterMessage(message, wParam, lParam, handled);
    if (handled) return filtered;
    LRESULT result = 0;
    if (manager_.ProcessUiMessage(message, wParam, lParam, result)) return result;
    return CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
}
