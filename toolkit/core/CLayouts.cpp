// The vertical, horizontal and tab layouts.
#include "toolkit/core/CContainerUI.h"
#include "toolkit/resources/UiParse.h"

const wchar_t* CVerticalLayoutUI::KindName() const { return L"VerticalLayoutUI"; }

void* CVerticalLayoutUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"VerticalLayoutUI")) return static_cast<CVerticalLayoutUI*>(this);
    return CContainerUI::AsInterface(name);
}

SIZE CVerticalLayoutUI::ArrangeChildren(const RECT& inner) { return StackChildren(inner, true); }

const wchar_t* CHorizontalLayoutUI::KindName() const { return L"HorizontalLayoutUI"; }

void* CHorizontalLayoutUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"HorizontalLayoutUI")) return static_cast<CHorizontalLayoutUI*>(this);
    return CContainerUI::AsInterface(name);
}

SIZE CHorizontalLayoutUI::ArrangeChildren(const RECT& inner) { return StackChildren(inner, false); }

const wchar_t* CTabLayoutUI::KindName() const { return L"TabLayoutUI"; }

void* CTabLayoutUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"TabLayoutUI")) return static_cast<CTabLayoutUI*>(this);
    return CContainerUI::AsInterface(name);
}

bool CTabLayoutUI::SelectItem(int index) {
    if (index < 0 || index >= ItemCount()) return false;
    for (int i = 0; i < ItemCount(); ++i) ItemAt(i)->PutVisible(i == index);
    curSel_ = index;
    RequestLayout();
    return true;
}

void CTabLayoutUI::PutAttribute(const UiString& name, const UiString& value) {
    if (UiEqualsNoCase(name, L"selectedid")) {
        int n = 0;
        if (UiParseInt(value, n)) selectedId_ = n;
        if (IsInitialised()) SelectItem(selectedId_);
        return;
    }
    CContainerUI::PutAttribute(name, value);
}

void CTabLayoutUI::OnAttached() {
    // A selection made by code before the attach stands.
    if (curSel_ < 0) SelectItem(selectedId_);
}
