#pragma once
// A drop-down list: its items are CListLabelElementUI children, shown in a pop-up window of the visible ones.
#include <memory>

#include "toolkit/core/CContainerUI.h"
#include "toolkit/lists/CListLabelElementUI.h"
#include "toolkit/lists/UiRowOwner.h"

class UiComboDropWindow;

// Picking, item insertion and deletion as a list's (UiRowOwnerOf).
class CComboUI : public UiRowOwnerOf<CContainerUI, IListOwnerUI> {
public:
    CComboUI();
    ~CComboUI() override;

    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    // The picked item's text, or with none picked the combo's own text (raw).
    UiString FetchText() const override;

    bool OpenDrop();
    void CloseDrop();
    HWND DropWindow() const;
    // Centre of item `index`'s row in the open drop-down (client coordinates of DropWindow()), scrolled into
    // view; false when the drop-down is closed or does not show the item.
    bool DropPointOfItem(int index, POINT& client);
    // Width and height limit of the drop-down, pixels (width 0: the combo's).
    SIZE DropBoxSize() const;

    bool TakesFocus() const override { return true; }
    bool TakesClicks() const override { return true; }
    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;
    // Items are drawn in the drop-down only: the combo places, hit-tests and paints itself alone.
    void PlaceAt(const RECT& pos) override;
    CControlUI* HitTest(POINT client) override;
    void Paint(HDC dc, const RECT& dirty) override;

protected:
    bool AcceptsItem(CControlUI* control) const override;
    void OnRowsChanged() override;
    void OnPickMoved() override { Invalidate(); }
    void PaintImages(HDC dc) override;
    void PaintText(HDC dc) override;

private:
    int ArrowWidth() const;

    SIZE dropBoxSize_{0, 150};   // layout units
    UiString normalImage_, hotImage_, pushedImage_, disabledImage_;
    bool hot_ = false;
    std::unique_ptr<UiComboDropWindow> drop_;
};
