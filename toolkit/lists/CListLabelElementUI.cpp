#include "toolkit/lists/CListLabelElementUI.h"

const wchar_t* CListLabelElementUI::KindName() const { return L"ListLabelElementUI"; }

void* CListLabelElementUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ListLabelElementUI")) return static_cast<CListLabelElementUI*>(this);
    return CListElementUI::AsInterface(name);
}

const UiListItemLook& CListLabelElementUI::Look() const {
    static const UiListItemLook kDefaultLook;
    return FetchOwner() ? FetchOwner()->ItemLook() : kDefaultLook;
}

UiRowState CListLabelElementUI::State() const { return {IsHot(), IsPicked(), FetchEffectivelyEnabled()}; }

void CListLabelElementUI::PaintBackground(HDC dc) {
    CListElementUI::PaintBackground(dc);
    UiPaintRowBack(dc, pos_, Look(), State());
}

void CListLabelElementUI::PaintText(HDC dc) { UiPaintRowText(dc, pos_, ResolvedText(), Look(), State(), FetchManager()); }
