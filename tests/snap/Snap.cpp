// fws_snap.exe <png path> [seconds]: waits for the visible main window (class "Tarnvale"), lets it
// finish its first device read and paint, saves a PNG of it from the screen, closes it and prints
// the path.
#include "toolkit/core/UiTest.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>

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
    // Another process's window is copied from the screen, so it goes on top first.
    SetForegroundWindow(window);
    const bool saved = UiTest::SaveScreenshot(window, argv[1]);
    PostMessageW(window, WM_CLOSE, 1, 0);
    if (!saved) {
        std::fwprintf(stderr, L"fws_snap: the screenshot was not written\n");
        return 1;
    }
    std::wprintf(L"%ls\n", argv[1]);
    return 0;
}
