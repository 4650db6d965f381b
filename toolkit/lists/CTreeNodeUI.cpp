#include "toolkit/lists/CTreeNodeUI.h"

#include <algorithm>
#include <string>

#include "toolkit/lists/CTreeViewUI.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

constexpr int kIndentUnitsPerLevel = 16;
constexpr const wchar_t* kButtonWidthUnits = L"16";

}  // namespace

CTreeNodeUI::CTreeNodeUI() {
    auto* line = new CHorizontalLayoutUI;
    line->PutMouseEnabled(false);
    indent_ = new CControlUI;
    indent_->PutMouseEnabled(false);
    indent_->PutInternalVisible(false);   // level 0 has no indent
    folder_ = new CCheckBoxUI;
    folder_->PutAttribute(L"width", kButtonWidthUnits);
    checkBox_ = new CCheckBoxUI;
    checkBox_->PutAttribute(L"width", kButtonWidthUnits);
    checkBox_->PutInternalVisible(false);
    item_ = new COptionUI;
    item_->PutMouseEnabled(false);
    line->AppendItem(indent_);
    line->AppendItem(folder_);
    line->AppendItem(checkBox_);
    line->AppendItem(item_);
    CListContainerElementUI::AppendItem(line);
}

CTreeNodeUI::~CTreeNodeUI() {
    // Children waiting for this node to join a tree belong to it; rows of a tree belong to the tree.
    if (treeView_) return;
    for (CTreeNodeUI* child : children_) delete child;
}

const wchar_t* CTreeNodeUI::KindName() const { return L"TreeNodeUI"; }

void* CTreeNodeUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"TreeNodeUI")) return static_cast<CTreeNodeUI*>(this);
    return CListContainerElementUI::AsInterface(name);
}

void CTreeNodeUI::PutItemText(const UiString& text) { item_->PutText(text); }

UiString CTreeNodeUI::FetchItemText() const { return item_->FetchText(); }

void CTreeNodeUI::PutItemTextColor(DWORD argb) {
    itemTextColor_ = argb;
    OnRowLookChanged();
}

void CTreeNodeUI::PutItemHotTextColor(DWORD argb) {
    itemHotTextColor_ = argb;
    OnRowLookChanged();
}

void CTreeNodeUI::PutSelectedItemTextColor(DWORD argb) {
    selectedItemTextColor_ = argb;
    OnRowLookChanged();
}

void CTreeNodeUI::OnRowLookChanged() {
    DWORD colour = itemTextColor_;
    if (!(colour >> 24)) colour = FetchOwner() ? FetchOwner()->ItemLook().textColor : item_->FetchTextColor();
    if (IsHot() && (itemHotTextColor_ >> 24)) colour = itemHotTextColor_;
    if (IsPicked() && (selectedItemTextColor_ >> 24)) colour = selectedItemTextColor_;
    item_->PutTextColor(colour);
}

CTreeNodeUI* CTreeNodeUI::ChildNodeAt(int index) const {
    return index >= 0 && index < ChildNodeCount() ? children_[index] : nullptr;
}

void CTreeNodeUI::PutLevel(int level) {
    level_ = level;
    indent_->PutAttribute(L"width", std::to_wstring(level * kIndentUnitsPerLevel));
    indent_->PutInternalVisible(level > 0);
    for (CTreeNodeUI* child : children_) child->PutLevel(level + 1);
}

void CTreeNodeUI::CollectSubtree(std::vector<CTreeNodeUI*>& out) {
    out.push_back(this);
    for (CTreeNodeUI* child : children_) child->CollectSubtree(out);
}

CTreeNodeUI* CTreeNodeUI::LastDescendant() {
    return children_.empty() ? this : children_.back()->LastDescendant();
}

bool CTreeNodeUI::AttachChildNode(CTreeNodeUI* child) {
    if (!child || child->parentNode_ || child->treeView_ || child->FetchParent()) return false;
    for (const CTreeNodeUI* ancestor = this; ancestor; ancestor = ancestor->parentNode_) {
        if (ancestor == child) return false;
    }
    const int row = treeView_ ? LastDescendant()->ItemIndex() + 1 : -1;
    child->parentNode_ = this;
    children_.push_back(child);
    child->PutLevel(level_ + 1);
    child->PutInternalVisible(visibleTag_ && FetchVisible());
    if (treeView_ && !treeView_->InsertSubtree(child, row)) {
        children_.pop_back();
        child->parentNode_ = nullptr;
        child->PutLevel(0);
        child->PutInternalVisible(true);
        return false;
    }
    return true;
}

bool CTreeNodeUI::DeleteChildNode(CTreeNodeUI* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (!child || it == children_.end()) return false;
    children_.erase(it);
    child->parentNode_ = nullptr;
    if (treeView_) {
        treeView_->DeleteSubtreeRows(child);
    } else {
        delete child;
    }
    return true;
}

bool CTreeNodeUI::AppendItem(CControlUI* control) {
    auto* child = control ? static_cast<CTreeNodeUI*>(control->AsInterface(L"TreeNodeUI")) : nullptr;
    return AttachChildNode(child);
}

void CTreeNodeUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    if (is(L"folderattr")) {
        folder_->ApplyAttributeList(value);
    } else if (is(L"itemattr")) {
        item_->ApplyAttributeList(value);
    } else if (is(L"checkboxattr")) {
        checkBox_->ApplyAttributeList(value);
    } else if (is(L"text")) {
        PutItemText(value);
    } else if (is(L"itemtextcolor") || is(L"itemhottextcolor") || is(L"selitemtextcolor")) {
        DWORD argb = 0;
        if (!UiParseColor(value, argb)) {
            UiTrace(L"bad colour for '" + name + L"': '" + value + L"'");
        } else if (is(L"itemtextcolor")) {
            PutItemTextColor(argb);
        } else if (is(L"itemhottextcolor")) {
            PutItemHotTextColor(argb);
        } else {
            PutSelectedItemTextColor(argb);
        }
    } else {
        CListContainerElementUI::PutAttribute(name, value);
    }
}
