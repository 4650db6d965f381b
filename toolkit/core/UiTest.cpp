// Test hooks: real mouse messages at controls, pumping, displayed texts, screenshots.
#include "toolkit/core/UiTest.h"

#include <map>
#include <memory>
#include <optional>

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiToolkitState.h"
#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiPixels.h"
#include "toolkit/resources/UiPng.h"
#include "toolkit/resources/UiTrace.h"

namespace UiTest {

namespace {

// Null for a null control and for one not attached to a manager.
HWND WindowOf(CControlUI* control) {
    return control && control->FetchManager() ? control->FetchManager()->PaintWindow() : nullptr;
}

struct ShownWatch {
    UiString className;
    std::function<void(HWND)> action;
    // In GetTickCount time, which wraps about every 49.7 days.
    DWORD deadline;
};

// Keyed by timer id, which is all that PollShown gets to find its watch. There is no lock: the
// timers fire on the thread that set them.
std::map<UINT_PTR, std::unique_ptr<ShownWatch>>& Watches() {
    static std::map<UINT_PTR, std::unique_ptr<ShownWatch>> watches;
    return watches;
}

struct FindShown {
    const UiString* className;
    HWND found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<FindShown*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // TRUE continues the enumeration. Windows of other processes are passed over, even with the
    // same class name.
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    if (length > 0 && UiEqualsNoCase(std::wstring_view(name, length), *search->className)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK PollShown(HWND, UINT, UINT_PTR timer, DWORD) {
    auto& watches = Watches();
    const auto it = watches.find(timer);
    // KillTimer does not remove a WM_TIMER already in the queue, so a tick can arrive after its
    // watch is gone.
    if (it == watches.end()) {
        KillTimer(nullptr, timer);
        return;
    }
    FindShown search{&it->second->className, nullptr};
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    // The signed difference survives the wrap: at tick 0xFFFFFFFB with deadline 5 it is -10, so
    // the wait goes on.
    if (!search.found && static_cast<int>(GetTickCount() - it->second->deadline) < 0) return;
    KillTimer(nullptr, timer);
    // The watch leaves the map before its action runs. The action may pump messages or register
    // another watch, and must not be started twice or have its entry changed underneath it.
    std::unique_ptr<ShownWatch> watch = std::move(it->second);
    watches.erase(it);
    if (search.found) {
        watch->action(search.found);
    } else {
        UiTrace(L"OnWindowShown: no window of class '" + watch->className + L"' appeared in time");
    }
}

struct ChildPrint {
    HWND parent;
    HDC dc;
};

BOOL CALLBACK PrintChild(HWND child, LPARAM param) {
    const auto* print = reinterpret_cast<const ChildPrint*>(param);
    // EnumChildWindows also reports grandchildren; only direct children are printed.
    if (GetParent(child) != print->parent || !IsWindowVisible(child)) return TRUE;
    RECT rc{};
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, print->parent, reinterpret_cast<POINT*>(&rc), 2);
    POINT old{};
    // Moves the DC's origin to the child's corner, because PrintWindow draws from 0,0. It is put
    // back for the next child.
    SetViewportOrgEx(print->dc, rc.left, rc.top, &old);
    PrintWindow(child, print->dc, 0);
    SetViewportOrgEx(print->dc, old.x, old.y, nullptr);
    return TRUE;
}

// Native child windows (an edit being edited) are drawn over the tree as the screen shows them.
void PrintChildWindows(HWND window, HDC dc) {
    ChildPrint print{window, dc};
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(&print));
}

}  // namespace

CControlUI* Find(HWND window, const UiString& name) {
    CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(window);
    return manager ? manager->LookupControlByName(name) : nullptr;
}

// A control without a window gets its rectangle back unconverted, in client coordinates.
RECT ScreenRect(CControlUI* control) {
    if (!control) return {};
    RECT rc = control->FetchPos();
    if (HWND window = WindowOf(control)) MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

POINT ClientCenter(CControlUI* control) {
    if (!control) return {};
    const RECT rc = control->VisibleRect();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// False means that no message was sent: no window, not shown or not enabled. True does not say
// that the control reacted.
bool Click(CControlUI* control, bool right, bool async) {
    HWND window = WindowOf(control);
    if (!window || !control->FetchShown() || !control->FetchEffectivelyEnabled()) return false;
    const POINT pt = ClientCenter(control);
    const WPARAM button = right ? MK_RBUTTON : MK_LBUTTON;
    // The move comes first, as with a real mouse. From here on only the window and the point are
    // used, so a handler that destroys the control does no harm to the later messages.
    SendMouse(window, WM_MOUSEMOVE, pt, 0, async);
    SendMouse(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, pt, button, async);
    SendMouse(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, pt, 0, async);
    return true;
}

void SendMouse(HWND window, UINT message, POINT client, WPARAM keys, bool async) {
    POINT at = client;
    // The wheel message carries screen coordinates.
    if (message == WM_MOUSEWHEEL) ClientToScreen(window, &at);
    // The casts keep the low 16 bits with their sign, so -5, as on a monitor left of the primary
    // one, travels as 0xFFFB and reads back as -5.
    const LPARAM lParam = MAKELPARAM(static_cast<short>(at.x), static_cast<short>(at.y));
    if (async) {
        // Posted messages are handled once the window's thread pumps; sent ones are finished when
        // the call returns.
        PostMessageW(window, message, keys, lParam);
    } else {
        SendMessageW(window, message, keys, lParam);
    }
}

void Wheel(CControlUI* control, int notches) {
    HWND window = WindowOf(control);
    if (!window) return;
    const POINT pt = ClientCenter(control);
    const short delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
    // One message per notch: -3 sends three of -120 each, and 0 sends none. The point is worked
    // out once, so it stays put while the content scrolls.
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        SendMouse(window, WM_MOUSEWHEEL, pt, MAKEWPARAM(0, static_cast<WORD>(delta)));
    }
}

void OnWindowShown(const wchar_t* className, std::function<void(HWND)> action, DWORD timeoutMs) {
    // Without a window, the timer reaches PollShown through this thread's message loop. The caller
    // must therefore pump, and no tick can come before the watch is stored below.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, PollShown);
    if (!timer) {
        UiTrace(L"OnWindowShown: SetTimer failed");
        return;
    }
    Watches()[timer] = std::make_unique<ShownWatch>(ShownWatch{className, std::move(action), GetTickCount() + timeoutMs});
}

// Handles messages for at least forMs milliseconds unless a quit arrives; with 0 it empties the
// queue once and returns.
void PumpPending(DWORD forMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Posted again so that the outer message loop sees the quit too.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= forMs) return;
        // Sleeps until new input arrives or the remaining time is over, instead of spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, forMs - elapsed, QS_ALLINPUT);
    }
}

UiString DisplayedText(CControlUI* control) { return control ? control->ResolvedText() : UiString(); }

bool SaveScreenshot(HWND window, const std::wstring& pngPath) {
    RECT client{};
    if (!IsWindow(window) || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return false;
    const int width = client.right, height = client.bottom;
    void* bits = nullptr;
    HBITMAP bitmap = UiCreateDib32(width, height, &bits);
    HDC screen = GetDC(window);
    HDC dc = bitmap ? CreateCompatibleDC(screen) : nullptr;
    ReleaseDC(window, screen);
    if (!dc) {
        if (bitmap) DeleteObject(bitmap);
        return false;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A toolkit window is rendered from its control tree, another window of this process prints
    // itself, and a foreign one is copied from the screen, where anything covering it is copied
    // too.
    if (CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(window)) {
        {
            const UiDirectPixels direct(dc);   // drawn as the window's own paint buffer is
            manager->RenderTo(dc, client);
        }
        // Comes after the inner block, so the direct-pixel declaration has ended before other
        // windows draw into the DC.
        PrintChildWindows(window, dc);
    } else if (process == GetCurrentProcessId()) {
        PrintWindow(window, dc, PW_CLIENTONLY);
    } else {
        // Device contexts do not cross processes under Wine: copy what the screen shows of the window.
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        HDC desktop = GetDC(nullptr);
        BitBlt(dc, 0, 0, width, height, desktop, origin.x, origin.y, SRCCOPY);
        ReleaseDC(nullptr, desktop);
    }
    // GDI may batch drawing calls; they must be carried out before the bitmap's memory is read
    // directly.
    GdiFlush();
    const bool written = UiWritePng(pngPath, static_cast<const uint32_t*>(bits), width, height);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return written;
}

// Renders the control tree alone, without native child windows. The result holds width times
// height pixels, row after row, and is empty on failure. With `direct` false the same tree is
// drawn without the UiDirectPixels declaration.
std::vector<uint32_t> RenderedPixels(HWND window, bool direct) {
    CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(window);
    RECT client{};
    if (!manager || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return {};
    void* bits = nullptr;
    HBITMAP bitmap = UiCreateDib32(client.right, client.bottom, &bits);
    HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
    if (!dc) {
        if (bitmap) DeleteObject(bitmap);
        return {};
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    {
        // Optional so that the declaration can be conditional and still end with this block.
        std::optional<UiDirectPixels> declared;
        if (direct) declared.emplace(dc);
        manager->RenderTo(dc, client);
    }
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    // Copied because the memory behind `bits` goes away with the bitmap.
    std::vector<uint32_t> copy(pixels, pixels + static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return copy;
}

// The number of entries in the toolkit's pending-delete list at this moment; nothing is deleted by
// asking.
int PendingDeleteCount() { return static_cast<int>(UiToolkitGlobals::Get().pendingDelete.size()); }

}  // namespace UiTest
