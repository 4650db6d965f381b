// The layout attributes every control understands.
#include "toolkit/core/CControlUI.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

void TraceBadValue(const UiString& name, const UiString& value) {
    UiTrace(L"bad value for attribute '" + name + L"': '" + value + L"'");
}

bool ReadRect(const UiString& name, const UiString& value, RECT& out) {
    int v[4];
    if (!UiParseInts(value, v, 4)) {
        TraceBadValue(name, value);
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadInt(const UiString& name, const UiString& value, int& out) {
    if (UiParseInt(value, out)) return true;
    TraceBadValue(name, value);
    return false;
}

}  // namespace

void CControlUI::ApplyColour(const UiString& name, const UiString& value, DWORD& target) {
    DWORD argb = 0;
    if (!UiParseColor(value, argb)) {
        TraceBadValue(name, value);
        return;
    }
    target = argb;
    Invalidate();
}

void CControlUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    int n = 0;
    RECT rc{};
    if (is(L"name")) {
        PutName(value);
    } else if (is(L"text")) {
        PutText(value);
    } else if (is(L"userdata")) {
        PutUserData(value);
    } else if (is(L"visible")) {
        PutVisible(UiParseBool(value));
    } else if (is(L"enabled")) {
        PutEnabled(UiParseBool(value));
    } else if (is(L"mouse")) {
        PutMouseEnabled(UiParseBool(value));
    } else if (is(L"float")) {
        floating_ = UiParseBool(value);
        RequestLayout();
    } else if (is(L"pos")) {
        if (!ReadRect(name, value, rc)) return;
        // Floating controls sit at the rectangle; others take its width and height as fixed size.
        floatPos_ = UiDimRect::FromLayout(rc);
        fixedWidth_ = UiDim::FromLayout(rc.right > rc.left ? rc.right - rc.left : 0);
        fixedHeight_ = UiDim::FromLayout(rc.bottom > rc.top ? rc.bottom - rc.top : 0);
        RequestLayout();
    } else if (is(L"width")) {
        if (ReadInt(name, value, n)) fixedWidth_ = UiDim::FromLayout(n < 0 ? 0 : n);
        RequestLayout();
    } else if (is(L"height")) {
        if (ReadInt(name, value, n)) fixedHeight_ = UiDim::FromLayout(n < 0 ? 0 : n);
        RequestLayout();
    } else if (is(L"padding")) {
        if (ReadRect(name, value, rc)) padding_ = UiDimRect::FromLayout(rc);
        RequestLayout();
    } else if (is(L"bkcolor")) {
        ApplyColour(name, value, bkColor_[0]);
    } else if (is(L"bkcolor2")) {
        ApplyColour(name, value, bkColor_[1]);
    } else if (is(L"bkcolor3")) {
        ApplyColour(name, value, bkColor_[2]);
    } else if (is(L"gradient")) {
        PutGradientHorizontal(UiEqualsNoCase(value, L"horizontal"));
    } else if (is(L"bkimage")) {
        PutBkImage(value);
    } else if (is(L"bordercolor")) {
        ApplyColour(name, value, borderColor_);
    } else if (is(L"bordersize")) {
        if (ReadInt(name, value, n)) borderSize_ = UiDim::FromLayout(n < 0 ? 0 : n);
        Invalidate();
    } else if (is(L"font")) {
        if (ReadInt(name, value, n)) PutFont(n);
    } else if (is(L"textcolor")) {
        ApplyColour(name, value, textColor_);
    } else if (is(L"disabledtextcolor")) {
        ApplyColour(name, value, disabledTextColor_);
    } else if (is(L"align")) {
        const UINT horizontal = UiEqualsNoCase(value, L"center") ? DT_CENTER
                                : UiEqualsNoCase(value, L"right") ? DT_RIGHT
                                                                  : DT_LEFT;
        PutTextAlign((textAlign_ & ~(DT_CENTER | DT_RIGHT)) | horizontal);
    } else if (is(L"valign")) {
        const UINT vertical = UiEqualsNoCase(value, L"top")      ? DT_TOP
                              : UiEqualsNoCase(value, L"bottom") ? DT_BOTTOM
                                                                 : DT_VCENTER;
        PutTextAlign((textAlign_ & ~(DT_VCENTER | DT_BOTTOM)) | vertical);
    } else if (is(L"textpadding")) {
        if (ReadRect(name, value, rc)) textPadding_ = UiDimRect::FromLayout(rc);
        Invalidate();
    } else if (is(L"showhtml")) {
        PutShowHtml(UiParseBool(value));
    } else {
        UiTrace(L"unknown attribute '" + name + L"' on " + KindName());
    }
}
