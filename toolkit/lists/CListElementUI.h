#pragma once
// A list row without children.
#include "toolkit/core/CControlUI.h"
#include "toolkit/lists/UiListRow.h"

class CListElementUI : public UiListRowOf<CControlUI> {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;
};
