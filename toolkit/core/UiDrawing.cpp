#include "toolkit/core/UiDrawing.h"

#include <algorithm>

namespace {

COLORREF ToColorRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

TRIVERTEX Vertex(LONG x, LONG y, DWORD argb) {
    TRIVERTEX v{};
    v.x = x;
    v.y = y;
    v.Red = static_cast<COLOR16>(((argb >> 16) & 0xFF) << 8);
    v.Green = static_cast<COLOR16>(((argb >> 8) & 0xFF) << 8);
    v.Blue = static_cast<COLOR16>((argb & 0xFF) << 8);
    v.Alpha = static_cast<COLOR16>(((argb >> 24) & 0xFF) << 8);
    return v;
}

void FillSegment(HDC dc, const RECT& rc, DWORD from, DWORD to, bool horizontal) {
    TRIVERTEX v[2] = {Vertex(rc.left, rc.top, from), Vertex(rc.right, rc.bottom, to)};
    GRADIENT_RECT g{0, 1};
    GdiGradientFill(dc, v, 2, &g, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

}  // namespace

void UiFillRect(HDC dc, const RECT& rc, DWORD argb) {
    const BYTE alpha = static_cast<BYTE>(argb >> 24);
    if (alpha == 0 || rc.right <= rc.left || rc.bottom <= rc.top) return;
    if (alpha == 255) {
        SetDCBrushColor(dc, ToColorRef(argb));
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        return;
    }
    // Translucent fill: blend one premultiplied pixel stretched over the rectangle.
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bmp) return;
    const DWORD r = ((argb >> 16) & 0xFF) * alpha / 255, g = ((argb >> 8) & 0xFF) * alpha / 255,
                b = (argb & 0xFF) * alpha / 255;
    *static_cast<DWORD*>(bits) = (DWORD(alpha) << 24) | (r << 16) | (g << 8) | b;
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, bmp);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, src, 0, 0, 1, 1, blend);
    SelectObject(src, old);
    DeleteDC(src);
    DeleteObject(bmp);
}

void UiFillGradient(HDC dc, const RECT& rc, const DWORD* colours, int count, bool horizontal) {
    if (count < 2) {
        if (count == 1) UiFillRect(dc, rc, colours[0]);
        return;
    }
    if (count == 2) {
        FillSegment(dc, rc, colours[0], colours[1], horizontal);
        return;
    }
    RECT first = rc, second = rc;
    if (horizontal) {
        first.right = second.left = rc.left + (rc.right - rc.left) / 2;
    } else {
        first.bottom = second.top = rc.top + (rc.bottom - rc.top) / 2;
    }
    FillSegment(dc, first, colours[0], colours[1], horizontal);
    FillSegment(dc, second, colours[1], colours[2], horizontal);
}

void UiFrameRect(HDC dc, const RECT& rc, DWORD argb, int width) {
    if (width <= 0 || (argb >> 24) == 0) return;
    UiFillRect(dc, {rc.left, rc.top, rc.right, rc.top + width}, argb);
    UiFillRect(dc, {rc.left, rc.bottom - width, rc.right, rc.bottom}, argb);
    UiFillRect(dc, {rc.left, rc.top + width, rc.left + width, rc.bottom - width}, argb);
    UiFillRect(dc, {rc.right - width, rc.top + width, rc.right, rc.bottom - width}, argb);
}

RECT UiVScrollThumbRect(const RECT& bar, int pos, int range, int page) {
    const int track = bar.bottom - bar.top;
    if (range <= 0 || page <= 0 || track <= 0) return bar;
    const int total = range + page;
    const int thumb = std::max<int>(std::min(track, 16), MulDiv(track, page, total));
    const int top = bar.top + MulDiv(track - thumb, std::clamp(pos, 0, range), range);
    return {bar.left, top, bar.right, top + thumb};
}

void UiPaintVScrollBar(HDC dc, const RECT& bar, int pos, int range, int page) {
    UiFillRect(dc, bar, 0xFF2A2D33);
    RECT thumb = UiVScrollThumbRect(bar, pos, range, page);
    InflateRect(&thumb, -1, -1);
    UiFillRect(dc, thumb, 0xFF6A707C);
}
