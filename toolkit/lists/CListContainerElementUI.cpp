#include "toolkit/lists/CListContainerElementUI.h"

#include "toolkit/lists/UiListRows.h"

const wchar_t* CListContainerElementUI::KindName() const { return L"ListContainerElementUI"; }

void* CListContainerElementUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ListContainerElementUI")) return static_cast<CListContainerElementUI*>(this);
    if (void* row = RowInterface(name)) return row;
    return CContainerUI::AsInterface(name);
}

void CListContainerElementUI::PaintBackground(HDC dc) {
    CContainerUI::PaintBackground(dc);
    if (FetchOwner()) UiPaintRowBack(dc, pos_, FetchOwner()->ItemLook(), {IsHot(), IsPicked(), true});
}
