#pragma once
// A list row holding child controls.
#include "toolkit/core/CContainerUI.h"
#include "toolkit/lists/UiListRow.h"

class CListContainerElementUI : public UiListRowOf<CContainerUI> {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    void PaintBackground(HDC dc) override;
};
