#pragma once
// Options: a grouped option is one of a set (same group name in one manager); an ungrouped option and a
// check box toggle.
#include "toolkit/controls/CButtonUI.h"

class COptionUI : public CButtonUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    void PutGroup(const UiString& group);
    const UiString& FetchGroup() const { return group_; }
    // Changes the state; with `notify` raises "selectchanged" at once, only when the state changed.
    // Selecting a grouped option unselects the others of its group silently.
    virtual void PutSelected(bool selected, bool notify = true);
    bool FetchSelected() const { return selected_; }
    void PutSelectedImage(const UiString& description);
    const UiString& FetchSelectedImage() const { return selectedImage_; }
    void PutSelectedTextColor(DWORD argb);
    DWORD FetchSelectedTextColor() const { return selectedTextColor_; }

    // "click" first (state still the old one), then select (grouped) or toggle (ungrouped).
    bool Activate() override;
    void PutAttribute(const UiString& name, const UiString& value) override;

protected:
    void OnAttached() override;
    const UiString& StateImage() const override;
    DWORD StateTextColor() const override;

private:
    void UnselectOthersInGroup();
    // False once removed from the tree (the object lives on until the current message is handled).
    bool IsInManagerTree() const;

    UiString group_, selectedImage_;
    DWORD selectedTextColor_ = 0;
    bool selected_ = false;
};

// A box that toggles on each click: an option without a group (unless its layout gives one).
class CCheckBoxUI : public COptionUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    bool FetchChecked() const { return FetchSelected(); }
    void PutChecked(bool checked, bool notify = true) { PutSelected(checked, notify); }
};
