#include "toolkit/controls/CProgressUI.h"

#include <algorithm>

#include "toolkit/controls/UiAttributeValues.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/resources/UiParse.h"

namespace {

// Fill of a bar without a `foreimage`.
constexpr DWORD kDefaultBarColour = 0xFF3C8CE7;

}  // namespace

const wchar_t* CProgressUI::KindName() const { return L"ProgressUI"; }

void* CProgressUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"ProgressUI") ? this : CLabelUI::AsInterface(name);
}

// The bounds are kept as given; a range given upside down holds the value at the minimum.
void CProgressUI::PutMinValue(int value) {
    min_ = value;
    PutValue(value_);
    Invalidate();
}

void CProgressUI::PutMaxValue(int value) {
    max_ = value;
    PutValue(value_);
    Invalidate();
}

void CProgressUI::PutValue(int value) {
    const int clamped = std::clamp(value, min_, std::max(min_, max_));
    if (clamped == value_) return;
    value_ = clamped;
    Invalidate();
}

void CProgressUI::PutHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    Invalidate();
}

void CProgressUI::PutForeImage(const UiString& description) {
    foreImage_ = description;
    Invalidate();
}

void CProgressUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    if (is(L"min") || is(L"max") || is(L"value")) {
        int n = 0;
        if (!UiReadIntAttribute(name, value, n)) return;
        if (is(L"min")) {
            PutMinValue(n);
        } else if (is(L"max")) {
            PutMaxValue(n);
        } else {
            PutValue(n);
        }
    } else if (is(L"hor")) {
        PutHorizontal(UiParseBool(value));
    } else if (is(L"foreimage")) {
        PutForeImage(value);
    } else {
        CLabelUI::PutAttribute(name, value);
    }
}

RECT CProgressUI::FilledPart(const RECT& rc) const {
    const int range = max_ - min_;
    RECT part = rc;
    if (horizontal_) {
        part.right = rc.left + (range > 0 ? MulDiv(rc.right - rc.left, value_ - min_, range) : 0);
    } else {
        part.top = rc.bottom - (range > 0 ? MulDiv(rc.bottom - rc.top, value_ - min_, range) : 0);
    }
    return part;
}

void CProgressUI::PaintImages(HDC dc) {
    CLabelUI::PaintImages(dc);
    const RECT filled = FilledPart(pos_);
    if (foreImage_.empty()) {
        if (FetchBkImage().empty()) PaintDefaultBar(dc);
        return;
    }
    // The fore image covers the whole bar and shows only as far as the value reaches.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
    DrawImage(dc, foreImage_, pos_);
    RestoreDC(dc, saved);
}

void CProgressUI::PaintDefaultBar(HDC dc) { UiFillRect(dc, FilledPart(pos_), kDefaultBarColour); }
