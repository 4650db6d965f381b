#pragma once
// Lays out and paints a toolkit window's whole control tree as WM_PAINT would, into a bitmap of the
// window's client size: the "painted" end of the benchmarks that time showing controls.
#include <windows.h>

#include "toolkit/UiToolkit.h"
#include "toolkit/resources/UiDib.h"

inline void BenchPaint(HWND window, CPaintManagerUI& manager) {
    RECT rc{};
    GetClientRect(window, &rc);
    void* bits = nullptr;
    HBITMAP bitmap = UiCreateDib32(rc.right, rc.bottom, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    manager.LayoutNow();
    manager.RenderTo(dc, rc);
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}
