// Message handling of the paint manager: painting, mouse routing (hit test, capture, hover), keys, focus,
// timers.
#include <windowsx.h>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiToolkitState.h"

namespace {

WORD KeyStateOf(WPARAM wParam) { return static_cast<WORD>(GET_KEYSTATE_WPARAM(wParam)); }

// The nearest control, from the pressed one up, that takes the focus.
CControlUI* FocusTargetOf(CControlUI* pressed) {
    for (CControlUI* c = pressed; c; c = c->FetchParent()) {
        if (c->TakesFocus()) return c;
    }
    return nullptr;
}

}  // namespace

bool CPaintManagerUI::ProcessUiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!window_) return false;
    UiHandlingScope scope;
    result = 0;
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_PRINT:
    case WM_PRINTCLIENT: {
        if (message == WM_PRINT && !(lParam & PRF_CLIENT)) return false;
        RECT client{};
        GetClientRect(window_, &client);
        RenderTo(reinterpret_cast<HDC>(wParam), client);
        return true;
    }
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_SIZE:
        NeedLayout();
        return false;
    case kLayoutInPlaceMessage:
        LayoutNow();
        return true;
    case WM_TIMER:
        for (const Timer& timer : timers_) {
            if (timer.internalId == wParam) {
                OnTimer(wParam);
                return true;
            }
        }
        return false;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
        return OnMouse(message, wParam, lParam);
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window_) capture_ = nullptr;
        return false;
    case WM_SETCURSOR:
        // Child windows (a native edit) keep their own cursor.
        if (LOWORD(lParam) != HTCLIENT || reinterpret_cast<HWND>(wParam) != window_) return false;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        if (hot_) SendEvent(hot_, UiEventSetCursor, {}, wParam, lParam);
        result = TRUE;
        return true;
    case WM_KILLFOCUS: {
        // Focus moving into a child window of ours (a native edit) keeps the control focused.
        HWND next = reinterpret_cast<HWND>(wParam);
        if (next != window_ && !(next && IsChild(window_, next))) PutFocus(nullptr);
        return false;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN: {
        if (!focus_) return false;
        const int type = message == WM_KEYDOWN ? UiEventKeyDown
                         : message == WM_KEYUP ? UiEventKeyUp
                         : message == WM_CHAR  ? UiEventChar
                                               : UiEventSysKey;
        POINT pt{};
        GetCursorPos(&pt);
        ScreenToClient(window_, &pt);
        SendEvent(focus_, type, pt, wParam, lParam, 0, static_cast<wchar_t>(wParam));
        return message != WM_SYSKEYDOWN;
    }
    default:
        return false;
    }
}

bool CPaintManagerUI::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (message == WM_MOUSEWHEEL) ScreenToClient(window_, &pt);
    const WORD keys = KeyStateOf(wParam);
    if (message == WM_MOUSELEAVE) {
        trackingLeave_ = false;
        if (!capture_) SetHot(nullptr, pt);
        return true;
    }
    if (message == WM_MOUSEMOVE) {
        OnMouseMove(pt, keys);
        return true;
    }
    const bool release = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    if (release) {
        CControlUI* target = capture_;
        if (target) {
            capture_ = nullptr;
            if (GetCapture() == window_) ReleaseCapture();
        } else {
            target = ControlAtPoint(pt);
            if (target && !target->FetchEffectivelyEnabled()) target = nullptr;
        }
        const int type = message == WM_LBUTTONUP   ? UiEventButtonUp
                         : message == WM_RBUTTONUP ? UiEventRightButtonUp
                                                   : UiEventMiddleButtonUp;
        if (target) SendEvent(target, type, pt, wParam, lParam, keys);
        return true;
    }
    CControlUI* hit = ControlAtPoint(pt);
    // Input over a control that is not effectively enabled is discarded whole.
    if (hit && !hit->FetchEffectivelyEnabled()) return true;
    if (message == WM_MOUSEWHEEL) {
        if (!hit) return true;
        const WPARAM direction = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? 0 : 1;
        SendEvent(hit, UiEventScrollWheel, pt, MAKEWPARAM(direction, keys), lParam, keys);
        return true;
    }
    SetHot(hit, pt);
    // A press inside a focus-taking control (a list row: its list) focuses it; elsewhere clears the focus.
    PutFocus(FocusTargetOf(hit));
    // A hover or focus handler may have removed the control.
    if (!hit || hit->IsRemoved()) return true;
    if (message != WM_MBUTTONDOWN) {
        capture_ = hit;
        SetCapture(window_);
    }
    const int type = (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)   ? UiEventButtonDown
                     : (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) ? UiEventRightButtonDown
                                                                                  : UiEventMiddleButtonDown;
    SendEvent(hit, type, pt, wParam, lParam, keys);
    return true;
}

void CPaintManagerUI::OnMouseMove(POINT pt, WORD keys) {
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    if (capture_) {
        SendEvent(capture_, UiEventMouseMove, pt, 0, MAKELPARAM(pt.x, pt.y), keys);
        return;
    }
    CControlUI* hit = ControlAtPoint(pt);
    if (hit && !hit->FetchEffectivelyEnabled()) return;
    SetHot(hit, pt);
    if (hit) SendEvent(hit, UiEventMouseMove, pt, 0, MAKELPARAM(pt.x, pt.y), keys);
}

void CPaintManagerUI::SetHot(CControlUI* control, POINT pt) {
    if (control == hot_ || (control && control->IsRemoved())) return;
    CControlUI* old = hot_;
    hot_ = control;
    if (old) {
        SendEvent(old, UiEventMouseLeave, pt);
        RaiseNotify(old, L"mouseleave");
    }
    if (control && hot_ == control) {
        SendEvent(control, UiEventMouseEnter, pt);
        RaiseNotify(control, L"mouseenter");
    }
}

void CPaintManagerUI::SendEvent(CControlUI* control, int type, POINT pt, WPARAM wParam, LPARAM lParam, WORD keys,
                                wchar_t key) {
    if (!control || control->IsRemoved()) return;
    UiHandlingScope scope;
    UiEvent event;
    event.type = type;
    event.sender = control;
    event.timestamp = GetTickCount();
    event.ptMouse = pt;
    event.key = key;
    event.keyState = keys;
    event.wParam = wParam;
    event.lParam = lParam;
    control->DispatchEvent(event);
}
