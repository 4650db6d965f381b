/*
 * Creates a bitmap whose pixels can be written through a pointer as well as drawn by GDI.
 */
#include "toolkit/resources/UiDib.h"

#include "toolkit/resources/UiTrace.h"

HBITMAP UiCreateDib32(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so pixel (x, y) is at index y * width + x.
    info.bmiHeader.biHeight = -height;   // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    if (!bitmap || !*bits) {
        UiTrace(L"CreateDIBSection failed");
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}
