#include "toolkit/controls/COptionUI.h"

#include "toolkit/controls/UiAttributeValues.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiParse.h"

const wchar_t* COptionUI::KindName() const { return L"OptionUI"; }

void* COptionUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"OptionUI") ? this : CButtonUI::AsInterface(name);
}

void COptionUI::PutGroup(const UiString& group) {
    if (group_ == group) return;
    CPaintManagerUI* manager = IsInitialised() ? FetchManager() : nullptr;
    if (manager && !group_.empty()) manager->LeaveOptionGroup(group_, this);
    group_ = group;
    if (manager && !group_.empty()) {
        manager->JoinOptionGroup(group_, this);
        if (selected_) UnselectOthersInGroup();
    }
}

void COptionUI::OnAttached() {
    CButtonUI::OnAttached();
    if (group_.empty()) return;
    FetchManager()->JoinOptionGroup(group_, this);
    // A layout may mark an option selected while the group already has one: the latest one wins.
    if (selected_) UnselectOthersInGroup();
}

void COptionUI::UnselectOthersInGroup() {
    for (CControlUI* member : FetchManager()->OptionGroupMembers(group_)) {
        auto* other = static_cast<COptionUI*>(member->AsInterface(L"OptionUI"));
        if (other && other != this) other->PutSelected(false, false);
    }
}

void COptionUI::PutSelected(bool selected, bool notify) {
    if (selected_ == selected) return;
    selected_ = selected;
    Invalidate();
    CPaintManagerUI* manager = IsInitialised() ? FetchManager() : nullptr;
    if (!manager) return;
    if (selected_ && !group_.empty()) UnselectOthersInGroup();
    if (notify) manager->RaiseNotify(this, L"selectchanged");
}

bool COptionUI::IsInManagerTree() const {
    const CControlUI* top = this;
    while (top->FetchParent()) top = top->FetchParent();
    return FetchManager() && FetchManager()->RootControl() == top;
}

void COptionUI::PutSelectedImage(const UiString& description) {
    selectedImage_ = description;
    Invalidate();
}

void COptionUI::PutSelectedTextColor(DWORD argb) {
    selectedTextColor_ = argb;
    Invalidate();
}

bool COptionUI::Activate() {
    if (!CButtonUI::Activate()) return false;
    // The "click" handler may have removed the option from its tree; a detached option changes nothing.
    if (!IsInManagerTree()) return true;
    if (group_.empty()) {
        PutSelected(!selected_, true);
    } else {
        PutSelected(true, true);
    }
    return true;
}

void COptionUI::PutAttribute(const UiString& name, const UiString& value) {
    if (UiEqualsNoCase(name, L"group")) {
        PutGroup(value);
    } else if (UiEqualsNoCase(name, L"selected")) {
        PutSelected(UiParseBool(value), false);
    } else if (UiEqualsNoCase(name, L"selectedimage")) {
        PutSelectedImage(value);
    } else if (UiEqualsNoCase(name, L"selectedtextcolor")) {
        DWORD argb = 0;
        if (UiReadColourAttribute(name, value, argb)) PutSelectedTextColor(argb);
    } else {
        CButtonUI::PutAttribute(name, value);
    }
}

const UiString& COptionUI::StateImage() const {
    // The selected look replaces the normal and hot looks; pushed and disabled still show.
    const bool pushedLook = IsPushed() && !FetchPushedImage().empty();
    if (selected_ && !selectedImage_.empty() && FetchEffectivelyEnabled() && !pushedLook) return selectedImage_;
    return CButtonUI::StateImage();
}

DWORD COptionUI::StateTextColor() const {
    if (selected_ && (selectedTextColor_ >> 24) && FetchEffectivelyEnabled()) return selectedTextColor_;
    return CButtonUI::StateTextColor();
}

const wchar_t* CCheckBoxUI::KindName() const { return L"CheckBoxUI"; }

void* CCheckBoxUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"CheckBoxUI") ? this : COptionUI::AsInterface(name);
}
