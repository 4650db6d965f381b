#include "toolkit/lists/UiComboDropWindow.h"

#include <algorithm>

#include <windowsx.h>

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDim.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/lists/CComboUI.h"
#include "toolkit/lists/UiListRows.h"
#include "toolkit/resources/UiPixels.h"

namespace {

constexpr int kBorderPx = 1;
constexpr int kScrollBarUnits = 8;
constexpr DWORD kFrameColour = 0xFF8C8C8C;
constexpr DWORD kBackColour = 0xFFFFFFFF;

}  // namespace

UiComboDropWindow::~UiComboDropWindow() { Close(); }

bool UiComboDropWindow::Open() {
    CPaintManagerUI* manager = combo_.FetchManager();
    if (Handle() || !manager || !manager->PaintWindow()) return false;
    rows_.clear();
    contentHeight_ = 0;
    for (int i = 0; i < combo_.ItemCount(); ++i) {
        CControlUI* item = combo_.ItemAt(i);
        if (!item->FetchVisible()) continue;
        const int height = combo_.ItemRowHeight(item);
        rows_.push_back({i, contentHeight_, height});
        contentHeight_ += height;
    }
    if (rows_.empty()) return false;

    const RECT pos = combo_.FetchPos();
    POINT topLeft{pos.left, pos.top}, bottomRight{pos.right, pos.bottom};
    ClientToScreen(manager->PaintWindow(), &topLeft);
    ClientToScreen(manager->PaintWindow(), &bottomRight);
    const SIZE box = combo_.DropBoxSize();
    const int width = box.cx > 0 ? static_cast<int>(box.cx) : static_cast<int>(bottomRight.x - topLeft.x);
    int height = contentHeight_ + 2 * kBorderPx;
    if (box.cy > 0) height = std::min(height, static_cast<int>(box.cy));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(topLeft, MONITOR_DEFAULTTONEAREST), &monitor);
    int y = bottomRight.y;
    if (y + height > monitor.rcWork.bottom && topLeft.y - height >= monitor.rcWork.top) y = topLeft.y - height;

    scroll_ = 0;
    hot_ = -1;
    pressed_ = trackingLeave_ = false;
    if (!CreateNativeWindow(manager->PaintWindow(), L"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                            topLeft.x, y, width, height)) {
        return false;
    }
    for (const Row& row : rows_) {
        if (row.item == combo_.PickedIndex()) ScrollIntoView(row);
    }
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(Handle());
    return true;
}

void UiComboDropWindow::Close() {
    if (Handle()) DestroyWindow(Handle());
}

bool UiComboDropWindow::PointOfItem(int index, POINT& client) {
    for (const Row& row : rows_) {
        if (row.item != index) continue;
        ScrollIntoView(row);
        const RECT rc = RowRect(row);
        client = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        return true;
    }
    return false;
}

RECT UiComboDropWindow::ViewRect() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    InflateRect(&client, -kBorderPx, -kBorderPx);
    return client;
}

bool UiComboDropWindow::HasScrollBar() const {
    const RECT view = ViewRect();
    return contentHeight_ > view.bottom - view.top;
}

RECT UiComboDropWindow::RowRect(const Row& row) const {
    const RECT view = ViewRect();
    const int right = HasScrollBar() ? view.right - UiScale(kScrollBarUnits) : view.right;
    const int top = view.top + row.top - scroll_;
    return {view.left, top, right, top + row.height};
}

int UiComboDropWindow::RowAt(POINT client) const {
    const RECT view = ViewRect();
    if (!PtInRect(&view, client)) return -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const RECT rc = RowRect(rows_[i]);
        if (PtInRect(&rc, client)) return static_cast<int>(i);
    }
    return -1;
}

void UiComboDropWindow::ScrollTo(int offset) {
    const RECT view = ViewRect();
    const int limit = std::max(0, contentHeight_ - static_cast<int>(view.bottom - view.top));
    offset = std::clamp(offset, 0, limit);
    if (offset == scroll_) return;
    scroll_ = offset;
    InvalidateRect(Handle(), nullptr, FALSE);
}

void UiComboDropWindow::ScrollIntoView(const Row& row) {
    const RECT view = ViewRect();
    const int viewHeight = view.bottom - view.top;
    if (row.top < scroll_) {
        ScrollTo(row.top);
    } else if (row.top + row.height > scroll_ + viewHeight) {
        ScrollTo(row.top + row.height - viewHeight);
    }
}

void UiComboDropWindow::PaintAll(HDC dc, const RECT& client) {
    const UiListItemLook& look = combo_.ItemLook();
    UiFillRect(dc, client, (look.bkColor >> 24) ? look.bkColor : kBackColour);
    const RECT view = ViewRect();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, view.left, view.top, view.right, view.bottom);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const RECT rc = RowRect(rows_[i]);
        if (rc.bottom <= view.top || rc.top >= view.bottom) continue;
        CControlUI* item = combo_.ItemAt(rows_[i].item);
        if (!item) continue;
        const UiRowState state{static_cast<int>(i) == hot_, rows_[i].item == combo_.PickedIndex(),
                               item->FetchEnabled()};
        UiPaintRowBack(dc, rc, look, state);
        UiPaintRowText(dc, rc, item->ResolvedText(), look, state, combo_.FetchManager());
    }
    RestoreDC(dc, saved);
    if (HasScrollBar()) {
        const RECT bar{view.right - UiScale(kScrollBarUnits), view.top, view.right, view.bottom};
        UiPaintVScrollBar(dc, bar, scroll_, contentHeight_ - (view.bottom - view.top), view.bottom - view.top);
    }
    UiFrameRect(dc, client, kFrameColour, kBorderPx);
}

LRESULT UiComboDropWindow::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_MOUSEMOVE: {
        if (!trackingLeave_) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        const int hot = RowAt(pt);
        if (hot != hot_) {
            hot_ = hot;
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        return 0;
    }
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        hot_ = -1;
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        return 0;
    case WM_LBUTTONUP: {
        const int at = RowAt(pt);
        if (!pressed_ || at < 0) return 0;
        pressed_ = false;
        const int item = rows_[at].item;
        CControlUI* control = combo_.ItemAt(item);
        if (!control || !control->FetchEnabled()) return 0;
        // Closing first: the pick's handlers may do anything, even delete the combo with this window.
        CComboUI& combo = combo_;
        combo.CloseDrop();
        combo.PickItem(item);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int step = rows_.empty() ? 0 : rows_.front().height;
        ScrollTo(scroll_ + (GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -step : step));
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(Handle(), &client);
        PaintAll(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Handle(), &ps);
        RECT client{};
        GetClientRect(Handle(), &client);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC memory = CreateCompatibleDC(dc);
        if (bitmap && memory) {
            HGDIOBJ old = SelectObject(memory, bitmap);
            {
                const UiDirectPixels direct(memory);
                PaintAll(memory, client);
            }
            BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
        }
        if (memory) DeleteDC(memory);
        if (bitmap) DeleteObject(bitmap);
        EndPaint(Handle(), &ps);
        return 0;
    }
    default:
        return CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
    }
}
