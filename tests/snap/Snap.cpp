// fws_snap.exe <png path> [seconds]: waits for the visible main window (class "Tarnvale"), lets it
// finish its first device read and paint, saves a PNG of it from the screen, closes it and prints
// the path.
#include "toolkit/resources/UiPng.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

HWND WaitForVisibleWindow(const wchar_t* className, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        HWND window = FindWindowW(className, nullptr);
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

// The first read ends with the progress box gone; a last pause lets the window repaint after it.
void WaitUntilSettled(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    Sleep(500);
    while (FindWindowW(L"ReadProgress", nullptr) && GetTickCount() - start < timeoutMs) Sleep(50);
    Sleep(700);
}

bool Capture(HWND window, const std::wstring& path) {
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;   // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // From the screen: a device context of another process cannot be painted into.
        SetForegroundWindow(window);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        ok = UiWritePng(path, static_cast<const uint32_t*>(bits), width, height);
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: fws_snap <png path> [seconds]\n");
        return 2;
    }
    const DWORD timeoutMs = (argc > 2 ? static_cast<DWORD>(_wtoi(argv[2])) : 60) * 1000;
    HWND window = WaitForVisibleWindow(L"Tarnvale", timeoutMs);
    if (!window) {
        std::fwprintf(stderr, L"fws_snap: no main window appeared\n");
        return 1;
    }
    WaitUntilSettled(timeoutMs);
    const bool saved = Capture(window, argv[1]);
    PostMessageW(window, WM_CLOSE, 1, 0);
    if (!saved) {
        std::fwprintf(stderr, L"fws_snap: the screenshot was not written\n");
        return 1;
    }
    std::wprintf(L"%ls\n", argv[1]);
    return 0;
}
