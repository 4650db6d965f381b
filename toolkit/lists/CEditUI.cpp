#include "toolkit/lists/CEditUI.h"

#include <algorithm>

#include "toolkit/core/UiSubclass.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

// Posted to the native edit when the keyboard focus left for another window: the edit then leaves editing.
constexpr UINT kFocusLeftMessage = WM_APP + 0x140;

COLORREF ToColorRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

UiString NativeText(HWND native) {
    const int length = GetWindowTextLengthW(native);
    UiString text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(native, text.data(), length + 1)));
    return text;
}

}  // namespace

CEditUI::CEditUI() = default;

CEditUI::~CEditUI() { EndEditing(); }

const wchar_t* CEditUI::KindName() const { return L"EditUI"; }

void* CEditUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"EditUI") ? this : CLabelUI::AsInterface(name);
}

void CEditUI::PutText(const UiString& text) {
    // The native edit's change notice takes the text over (and raises "textchanged").
    if (nativeReady_) {
        SetWindowTextW(native_, text.c_str());
        return;
    }
    CLabelUI::PutText(text);
}

void CEditUI::PutMaxChars(UINT count) {
    maxChars_ = count;
    if (native_) SendMessageW(native_, EM_LIMITTEXT, maxChars_, 0);
}

void CEditUI::PutNumberOnly(bool numberOnly) {
    numberOnly_ = numberOnly;
    if (native_) SetWindowLongPtrW(native_, GWL_STYLE, NativeStyle());
}

void CEditUI::PutReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (native_) SendMessageW(native_, EM_SETREADONLY, readOnly_, 0);
}

bool CEditUI::IsSignedNumberText(int n, const wchar_t* chars) const {
    if (!userNumberOnly_) return true;
    if (n == 0 || !chars) return false;
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    if (chars[0] != L'-' && !digit(chars[0])) return false;
    for (int i = 1; i < n; ++i) {
        if (!digit(chars[i])) return false;
    }
    return true;
}

void CEditUI::PutAttribute(const UiString& name, const UiString& value) {
    // This one attribute is matched with regard to case, name and value.
    if (name == L"usernumberonly") {
        SetUserNumberOnly(value == L"true");
        return;
    }
    if (UiEqualsNoCase(name, L"maxchar")) {
        int n = 0;
        if (UiParseInt(value, n) && n >= 0) {
            PutMaxChars(static_cast<UINT>(n));
        } else {
            UiTrace(L"bad value for 'maxchar': '" + value + L"'");
        }
    } else if (UiEqualsNoCase(name, L"numberonly")) {
        PutNumberOnly(UiParseBool(value));
    } else if (UiEqualsNoCase(name, L"readonly")) {
        PutReadOnly(UiParseBool(value));
    } else {
        CLabelUI::PutAttribute(name, value);
    }
}

void CEditUI::ProcessEvent(UiEvent& event) {
    if (event.type == UiEventSetFocus) {
        BeginEditing();
    } else if (event.type == UiEventKillFocus) {
        EndEditing();
    }
    CLabelUI::ProcessEvent(event);
}

void CEditUI::PlaceAt(const RECT& pos) {
    CLabelUI::PlaceAt(pos);
    if (!native_) return;
    const RECT rc = NativeRect();
    MoveWindow(native_, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

DWORD CEditUI::NativeStyle() const {
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (FetchTextAlign() & DT_CENTER) style |= ES_CENTER;
    if (FetchTextAlign() & DT_RIGHT) style |= ES_RIGHT;
    if (numberOnly_) style |= ES_NUMBER;
    if (readOnly_) style |= ES_READONLY;
    return style;
}

RECT CEditUI::NativeRect() const {
    const int border = FetchBorderSize();
    RECT rc = TextRect();
    rc.left = std::max(rc.left, pos_.left + border);
    rc.right = std::min(rc.right, pos_.right - border);
    // One line of the font, centred in the control.
    int lineHeight = 0;
    if (HDC dc = GetDC(host_)) {
        HGDIOBJ old = SelectObject(dc, FontHandle());
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) lineHeight = metrics.tmHeight + 2;
        SelectObject(dc, old);
        ReleaseDC(host_, dc);
    }
    const int room = (pos_.bottom - pos_.top) - 2 * border;
    if (lineHeight <= 0 || lineHeight > room) lineHeight = std::max(0, room);
    rc.top = pos_.top + ((pos_.bottom - pos_.top) - lineHeight) / 2;
    rc.bottom = rc.top + lineHeight;
    if (rc.right < rc.left) rc.right = rc.left;
    return rc;
}

void CEditUI::BeginEditing() {
    CPaintManagerUI* manager = FetchManager();
    if (native_ || !manager || !manager->PaintWindow()) return;
    host_ = manager->PaintWindow();
    // The window's own drawing must leave the native child alone.
    const LONG_PTR hostStyle = GetWindowLongPtrW(host_, GWL_STYLE);
    if (!(hostStyle & WS_CLIPCHILDREN)) SetWindowLongPtrW(host_, GWL_STYLE, hostStyle | WS_CLIPCHILDREN);
    const RECT rc = NativeRect();
    native_ = CreateWindowExW(0, L"EDIT", FetchText().c_str(), NativeStyle(), rc.left, rc.top, rc.right - rc.left,
                              rc.bottom - rc.top, host_, nullptr, CPaintManagerUI::FetchInstance(), nullptr);
    if (!native_) {
        UiTrace(L"CEditUI: the native edit could not be created");
        host_ = nullptr;
        return;
    }
    const DWORD back = FetchBkColor();
    backBrush_ = CreateSolidBrush((back >> 24) ? ToColorRef(back) : RGB(255, 255, 255));
    SendMessageW(native_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    SendMessageW(native_, EM_LIMITTEXT, maxChars_, 0);
    if (!UiSetWindowSubclass(host_, HostProc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this)) ||
        !UiSetWindowSubclass(native_, NativeProc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this))) {
        // Without its change notices the native edit would lose what is typed: no editing then.
        UiTrace(L"CEditUI: the native edit could not be subclassed");
        EndEditing();
        return;
    }
    SendMessageW(native_, EM_SETSEL, 0, -1);
    nativeReady_ = true;
    SetFocus(native_);
}

void CEditUI::EndEditing() {
    if (!native_) return;
    HWND native = native_;
    nativeReady_ = false;
    UiRemoveWindowSubclass(native, NativeProc, reinterpret_cast<UINT_PTR>(this));
    if (GetFocus() == native) SetFocus(host_);
    DestroyWindow(native);
    ForgetNative();
}

void CEditUI::ForgetNative() {
    UiRemoveWindowSubclass(host_, HostProc, reinterpret_cast<UINT_PTR>(this));
    DeleteObject(backBrush_);
    backBrush_ = nullptr;
    native_ = host_ = nullptr;
    nativeReady_ = false;
    Invalidate();
}

void CEditUI::OnNativeTextChanged() {
    const UiString text = NativeText(native_);
    if (IsSignedNumberText(static_cast<int>(text.size()), text.c_str())) {
        CLabelUI::PutText(text);
        if (CPaintManagerUI* manager = FetchManager()) manager->RaiseNotify(this, L"textchanged");
        return;
    }
    // Refused: "0" replaces it, and that change comes back through here.
    CLabelUI::PutText(L"0");
    SetWindowTextW(native_, L"0");
}

LRESULT CALLBACK CEditUI::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
    auto* self = reinterpret_cast<CEditUI*>(data);
    const bool fromNative = reinterpret_cast<HWND>(lParam) == self->native_ && self->native_;
    if (fromNative && message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        if (self->nativeReady_) self->OnNativeTextChanged();
        return 0;
    }
    if (fromNative && (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC)) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ToColorRef(self->StateTextColor()));
        const DWORD back = self->FetchBkColor();
        SetBkColor(dc, (back >> 24) ? ToColorRef(back) : RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(self->backBrush_);
    }
    return UiDefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK CEditUI::NativeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data) {
    auto* self = reinterpret_cast<CEditUI*>(data);
    if (message == WM_KILLFOCUS && reinterpret_cast<HWND>(wParam) != self->host_) {
        PostMessageW(window, kFocusLeftMessage, 0, 0);
    } else if (message == kFocusLeftMessage) {
        // The focus went to another window: the edit is no longer being edited.
        if (GetFocus() != window && self->HasFocus()) self->FetchManager()->PutFocus(nullptr);
        return 0;
    } else if (message == WM_NCDESTROY) {
        // Destroyed with its window: the text stays with the control.
        UiRemoveWindowSubclass(window, NativeProc, reinterpret_cast<UINT_PTR>(self));
        self->ForgetNative();
    }
    return UiDefSubclassProc(window, message, wParam, lParam);
}
