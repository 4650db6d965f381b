#pragma once
// What lists and combos share as owners of rows: the rows' look and height, insertion and deletion that
// renumber the rows and keep the same one picked, and picking with or without "itemselect".
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDim.h"
#include "toolkit/lists/UiListRows.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

template <class Base, class Owner>
class UiRowOwnerOf : public Base, public Owner {
public:
    bool AppendItem(CControlUI* control) override { return UiRowOwnerOf::InsertItemAt(control, this->ItemCount()); }
    bool InsertItemAt(CControlUI* control, int index) override {
        if (!Base::InsertItemAt(control, index)) return false;
        // A row arriving picked from elsewhere must not take the pick over.
        UiListItemOf(control)->PutPicked(false);
        RowsChanged();
        return true;
    }
    bool DeleteItem(CControlUI* control) override {
        const int index = this->ItemIndexOf(control);
        return index >= 0 && UiRowOwnerOf::DeleteItemAt(index);
    }
    // Deleting the picked row leaves nothing picked, silently.
    bool DeleteItemAt(int index) override {
        if (!Base::DeleteItemAt(index)) return false;
        RowsChanged();
        return true;
    }
    void DeleteAllItems() override {
        Base::DeleteAllItems();
        RowsChanged();
    }

    int PickedIndex() const override { return picked_; }
    // Raises "itemselect" (new, old index) at once when the pick changes; false outside -1..count-1.
    bool PickItem(int index, bool takeFocus = false) override { return MovePick(index, true, takeFocus); }
    // Never raises; -1 clears the pick.
    bool PickItemSilently(int index) override { return MovePick(index, false, false); }
    void ProcessOwnerEvent(UiEvent& event) override { this->ProcessEvent(event); }
    const UiListItemLook& ItemLook() const override { return look_; }

    int FetchItemHeight() const { return itemHeight_.Px(); }
    // A row's own height, else the item height; pixels.
    int ItemRowHeight(const CControlUI* row) const {
        return row && row->FetchFixedHeight() > 0 ? row->FetchFixedHeight() : itemHeight_.Px();
    }

    void PutAttribute(const UiString& name, const UiString& value) override {
        int height = 0;
        if (UiApplyListLookAttribute(look_, name, value)) {
            this->Invalidate();
        } else if (!UiEqualsNoCase(name, L"itemheight")) {
            Base::PutAttribute(name, value);
        } else if (UiParseInt(value, height) && height >= 0) {
            itemHeight_ = UiDim::FromLayout(height);
            this->RequestLayout();
        } else {
            UiTrace(L"bad value for 'itemheight': '" + value + L"'");
        }
    }

protected:
    // The rows were inserted or deleted (already renumbered).
    virtual void OnRowsChanged() {}
    // The pick moved, before its "itemselect".
    virtual void OnPickMoved() {}

    UiListItemLook look_;

private:
    void RowsChanged() {
        picked_ = UiRenumberRows(this->items_, this);
        OnRowsChanged();
    }
    bool MovePick(int index, bool notify, bool takeFocus) {
        const int old = picked_;
        if (!UiMovePick(this->items_, picked_, index)) return false;
        if (takeFocus) this->TakeFocus();
        if (picked_ == old) return true;
        OnPickMoved();
        if (notify && this->FetchManager()) this->FetchManager()->RaiseNotify(this, L"itemselect", picked_, old);
        return true;
    }

    UiDim itemHeight_ = UiDim::FromLayout(22);
    int picked_ = -1;
};
