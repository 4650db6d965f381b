#include "toolkit/lists/CListElementUI.h"

const wchar_t* CListElementUI::KindName() const { return L"ListElementUI"; }

void* CListElementUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ListElementUI")) return static_cast<CListElementUI*>(this);
    if (void* row = RowInterface(name)) return row;
    return CControlUI::AsInterface(name);
}
