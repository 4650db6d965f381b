// A bare Win32 window of a given size, painted once like a program's first frame; closes on WM_CLOSE.
// It imports user32 and gdi32 only (beside the C runtime's kernel32 and msvcrt): the arguments are read
// from the command line wWinMain is given, not through shell32.
// Usage: bench_baseline.exe <width> <height>
#include <cwchar>

#include <windows.h>

namespace {

LRESULT CALLBACK BaselineProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    wchar_t* rest = arguments;
    const long width = std::wcstol(arguments, &rest, 10);
    const long height = std::wcstol(rest, &rest, 10);
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 2;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = BaselineProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"BenchBaseline";
    if (!RegisterClassExW(&windowClass)) return 1;
    // Placed and styled like the toolkit's windows: a frameless pop-up centred on the screen.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"Baseline", WS_POPUP | WS_VISIBLE, x, y, width, height,
                                nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
