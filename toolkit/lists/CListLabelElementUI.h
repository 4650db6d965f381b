#pragma once
// A text row: drawn in its owner's item font and colours, with markup when the owner has `itemshowhtml`.
#include "toolkit/lists/CListElementUI.h"
#include "toolkit/lists/UiListRows.h"

class CListLabelElementUI : public CListElementUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    void PaintBackground(HDC dc) override;
    void PaintText(HDC dc) override;

private:
    const UiListItemLook& Look() const;
    UiRowState State() const;
};
