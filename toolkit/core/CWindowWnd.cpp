#include "toolkit/core/CWindowWnd.h"

#include <algorithm>

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiTrace.h"

namespace {

// Previous window procedures of superclassed classes, by class name (upper-cased).
struct SuperclassProcs {
    static WNDPROC& Of(const wchar_t* className) {
        static std::vector<std::pair<std::wstring, WNDPROC>> procs;
        for (auto& [name, proc] : procs) {
            if (UiEqualsNoCase(name, className)) return proc;
        }
        procs.emplace_back(className, nullptr);
        return procs.back().second;
    }
};

}  // namespace

CWindowWnd::~CWindowWnd() {
    if (window_ && IsWindow(window_)) {
        // The object goes first: later messages of the window reach the default procedure only.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        HWND window = window_;
        window_ = nullptr;
        DestroyWindow(window);
    }
}

bool CWindowWnd::RegisterWindowClass() {
    HINSTANCE instance = CPaintManagerUI::FetchInstance();
    if (!instance) instance = GetModuleHandleW(nullptr);
    const wchar_t* className = ClassNameToRegister();
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    WNDPROC& previous = SuperclassProcs::Of(className);
    if (GetClassInfoExW(instance, className, &existing)) {
        previousProc_ = previous ? previous : DefWindowProcW;
        return true;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (const wchar_t* super = SuperclassNameToRegister()) {
        if (!GetClassInfoExW(nullptr, super, &wc) && !GetClassInfoExW(instance, super, &wc)) {
            UiTrace(L"unknown superclass '" + std::wstring(super) + L"'");
            return false;
        }
        previous = wc.lpfnWndProc;
        wc.cbSize = sizeof(wc);
    } else {
        previous = DefWindowProcW;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    }
    wc.style = ClassStyleBits();
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    wc.lpszMenuName = nullptr;
    if (!RegisterClassExW(&wc)) {
        UiTrace(L"RegisterClassExW failed for '" + std::wstring(className) + L"'");
        return false;
    }
    previousProc_ = previous;
    return true;
}

HWND CWindowWnd::CreateNativeWindow(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                                    int cx, int cy, HMENU menu) {
    if (!RegisterWindowClass()) return nullptr;
    HINSTANCE instance = CPaintManagerUI::FetchInstance();
    if (!instance) instance = GetModuleHandleW(nullptr);
    HWND window = CreateWindowExW(exStyle, ClassNameToRegister(), title, style, x, y, cx, cy, parent, menu, instance,
                                  this);
    if (!window) UiTrace(L"CreateWindowExW failed for '" + std::wstring(ClassNameToRegister()) + L"'");
    return window;
}

void CWindowWnd::ShowOrHide(bool show, bool activate) {
    if (!window_) return;
    ShowWindow(window_, show ? (activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

UINT CWindowWnd::ModalLoop() {
    HWND window = window_;
    if (!window || !IsWindow(window)) return 0;
    UINT code = 0;
    modalCode_ = &code;
    if (!IsWindowVisible(window)) {
        ShowWindow(window, SW_SHOWNORMAL);
        SetForegroundWindow(window);
    }
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        modalOwner_ = owner;
    } else {
        owner = nullptr;
    }
    // The object may delete itself in AfterFinalMessage: after the loop only locals are used.
    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg;
    while (IsWindow(window)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            quit = got == 0;
            quitCode = msg.wParam;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (IsWindow(window)) {
        // Ended by WM_QUIT with the window still open.
        modalCode_ = nullptr;
        ReleaseModalOwner();
        code = 0;
    }
    if (owner) {
        EnableWindow(owner, TRUE);
        SetForegroundWindow(owner);
        SetFocus(owner);
    }
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
    return code;
}

void CWindowWnd::CloseWithCode(UINT code) {
    if (window_) PostMessageW(window_, WM_CLOSE, code, 0);
}

namespace {

// Centred over `around`, kept inside `work`.
POINT CentredPlace(const RECT& around, const RECT& work, int width, int height) {
    const int x = (around.left + around.right - width) / 2;
    const int y = (around.top + around.bottom - height) / 2;
    return POINT{std::max<int>(work.left, std::min<int>(x, work.right - width)),
                 std::max<int>(work.top, std::min<int>(y, work.bottom - height))};
}

}  // namespace

POINT CWindowWnd::CentredInWorkArea(int width, int height) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return CentredPlace(work, work, width, height);
}

void CWindowWnd::CenterOnOwner() {
    if (!window_) return;
    RECT self{};
    GetWindowRect(window_, &self);
    const int width = self.right - self.left, height = self.bottom - self.top;
    HWND owner = GetWindow(window_, GW_OWNER);
    POINT place{};
    if (owner) {
        RECT around{};
        GetWindowRect(owner, &around);
        MONITORINFO mi{};
        mi.cbSize = sizeof(mi);
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &mi);
        place = CentredPlace(around, mi.rcWork, width, height);
    } else {
        place = CentredInWorkArea(width, height);
    }
    // Already there (a window built where it is centred): a move to the same place still costs a round trip.
    if (place.x == self.left && place.y == self.top) return;
    SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWindowWnd::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(previousProc_ ? previousProc_ : DefWindowProcW, window_, message, wParam, lParam);
}

void CWindowWnd::AfterFinalMessage(HWND) {}

void CWindowWnd::ReleaseModalOwner() {
    if (modalOwner_) {
        EnableWindow(modalOwner_, TRUE);
        modalOwner_ = nullptr;
    }
}

LRESULT CALLBACK CWindowWnd::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CWindowWnd*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_CLOSE) {
        self->closeCode_ = static_cast<UINT>(wParam);
        if (self->modalCode_) *self->modalCode_ = self->closeCode_;
    } else if (message == WM_DESTROY) {
        // A window closed without WM_CLOSE still gives its owner back.
        self->ReleaseModalOwner();
    }
    const LRESULT result = self->DispatchWindowMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        self->modalCode_ = nullptr;
        self->AfterFinalMessage(window);
    }
    return result;
}
