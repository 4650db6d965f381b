#pragma once
// What every list row shares, whether it shows a text or holds child controls: its number, owner, pick and
// hover state, and its input (hover, "itemclick" and picking on presses; wheel, keys and the right release go
// to the owner's ProcessOwnerEvent).
#include "toolkit/core/CControlUI.h"
#include "toolkit/core/UiTypes.h"

struct UiListRowState {
    int index = -1;
    IListOwnerUI* owner = nullptr;
    bool picked = false, hot = false;

    enum class Outcome { Handled, ToOwner, ToBase };
    Outcome Handle(CControlUI& row, UiEvent& event);
};

template <class Base>
class UiListRowOf : public Base, public IListItemUI {
public:
    int ItemIndex() const override { return row_.index; }
    void PutItemIndex(int index) override { row_.index = index; }
    IListOwnerUI* FetchOwner() const override { return row_.owner; }
    void PutOwner(IListOwnerUI* owner) override { row_.owner = owner; }
    bool IsPicked() const override { return row_.picked; }
    void PutPicked(bool picked) override {
        if (row_.picked == picked) return;
        row_.picked = picked;
        OnRowLookChanged();
        this->Invalidate();
    }
    void RedrawInList() { this->Invalidate(); }

    bool TakesClicks() const override { return true; }
    void ProcessEvent(UiEvent& event) override {
        const bool wasHot = row_.hot;
        switch (row_.Handle(*this, event)) {
        case UiListRowState::Outcome::Handled: break;
        case UiListRowState::Outcome::ToOwner: row_.owner->ProcessOwnerEvent(event); break;
        case UiListRowState::Outcome::ToBase: Base::ProcessEvent(event); break;
        }
        if (row_.hot != wasHot) OnRowLookChanged();
    }

protected:
    // This row as IListItemUI for the name "IListItem", else none.
    void* RowInterface(const wchar_t* name) {
        return UiEqualsNoCase(name, L"IListItem") ? static_cast<IListItemUI*>(this) : nullptr;
    }
    bool IsHot() const { return row_.hot; }
    // The hover or pick state changed.
    virtual void OnRowLookChanged() {}

private:
    UiListRowState row_;
};
