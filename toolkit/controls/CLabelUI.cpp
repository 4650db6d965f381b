/*
 * Draws a control's text in one fixed sequence that derived classes adjust through virtual
 * methods. PaintText fetches the resolved text and asks StateTextColor and LineFormat for the
 * rest, so CTextUI wraps its text merely by returning other flags.
 */
#include "toolkit/controls/CLabelUI.h"

const wchar_t* CLabelUI::KindName() const { return L"LabelUI"; }

void* CLabelUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"LabelUI") ? this : CControlUI::AsInterface(name);
}

DWORD CLabelUI::StateTextColor() const {
    return FetchEffectivelyEnabled() ? FetchTextColor() : FetchDisabledTextColor();
}

// DT_NOPREFIX keeps an ampersand as a character instead of underlining the next one; a line too
// long for its rect ends in an ellipsis.
UINT CLabelUI::LineFormat() const { return DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS; }

void CLabelUI::PaintText(HDC dc) {
    const UiString text = ResolvedText();
    if (text.empty()) return;
    DrawTextIn(dc, TextRect(), text, StateTextColor(), FetchTextAlign() | LineFormat());
}

const wchar_t* CTextUI::KindName() const { return L"TextUI"; }

void* CTextUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"TextUI") ? this : CLabelUI::AsInterface(name);
}

// Vertical alignment needs DT_SINGLELINE, so wrapped text always starts at the top.
UINT CTextUI::LineFormat() const { return DT_WORDBREAK | DT_NOPREFIX; }
