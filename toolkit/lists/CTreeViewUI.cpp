#include "toolkit/lists/CTreeViewUI.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiParse.h"

const wchar_t* CTreeViewUI::KindName() const { return L"TreeViewUI"; }

void* CTreeViewUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"TreeViewUI")) return static_cast<CTreeViewUI*>(this);
    return CListUI::AsInterface(name);
}

CTreeNodeUI* CTreeViewUI::NodeOf(CControlUI* control) {
    return control ? static_cast<CTreeNodeUI*>(control->AsInterface(L"TreeNodeUI")) : nullptr;
}

bool CTreeViewUI::AppendNode(CTreeNodeUI* node) {
    if (!node || node->parentNode_ || node->treeView_ || node->FetchParent()) return false;
    return InsertSubtree(node, ItemCount());
}

bool CTreeViewUI::InsertSubtree(CTreeNodeUI* node, int index) {
    if (index < 0 || index > ItemCount()) return false;
    std::vector<CTreeNodeUI*> subtree;
    node->CollectSubtree(subtree);
    for (CTreeNodeUI* each : subtree) {
        // Nodes waiting in a subtree have no container yet, so the list takes every one.
        CListUI::InsertItemAt(each, index++);
        each->treeView_ = this;
        HookNode(each);
    }
    return true;
}

void CTreeViewUI::HookNode(CTreeNodeUI* node) {
    node->checkBox_->PutInternalVisible(visibleCheckBox_);
    node->OnRowLookChanged();
    if (node->folderHooked_) return;
    node->folderHooked_ = true;
    node->folder_->AddNotifyDelegate([node](UiNotification& notification) {
        if (UiEqualsNoCase(notification.type, L"selectchanged") && node->treeView_) {
            node->treeView_->OnFolderToggled(node);
        }
    });
}

bool CTreeViewUI::RemoveNode(CTreeNodeUI* node) {
    if (!node || node->treeView_ != this || node->FetchParent() != this) return false;
    if (CTreeNodeUI* parent = node->parentNode_) return parent->DeleteChildNode(node);
    DeleteSubtreeRows(node);
    return true;
}

void CTreeViewUI::DeleteSubtreeRows(CTreeNodeUI* node) {
    std::vector<CTreeNodeUI*> subtree;
    node->CollectSubtree(subtree);
    for (CTreeNodeUI* each : subtree) CListUI::DeleteItem(each);
}

void CTreeViewUI::PutNodeExpanded(bool expand, CTreeNodeUI* node) {
    if (!node) {
        // By position: a handler of the toggle may change the rows.
        for (int i = 0; i < ItemCount(); ++i) {
            CTreeNodeUI* top = NodeOf(ItemAt(i));
            if (top && top->level_ == 0) PutNodeExpanded(expand, top);
        }
        return;
    }
    if (node->treeView_ != this) return;
    node->PutVisibleTag(expand);
    ShowDescendants(node, expand);
    // Last: a change of the button re-enters through the folder toggle, whose handlers may delete the node.
    node->folder_->PutChecked(!expand, true);
}

void CTreeViewUI::ShowDescendants(CTreeNodeUI* node, bool show) {
    for (CTreeNodeUI* child : node->children_) {
        child->PutInternalVisible(show);
        ShowDescendants(child, show && child->visibleTag_);
    }
}

void CTreeViewUI::OnFolderToggled(CTreeNodeUI* node) {
    const bool expand = !node->folder_->FetchChecked();
    node->PutVisibleTag(expand);
    PutNodeExpanded(expand, node);
    if (CPaintManagerUI* manager = FetchManager()) {
        manager->RaiseNotify(this, L"Update_Macro_Name", static_cast<WPARAM>(node->ItemIndex()), 0);
    }
}

bool CTreeViewUI::AppendItem(CControlUI* control) { return AppendNode(NodeOf(control)); }

bool CTreeViewUI::InsertItemAt(CControlUI* control, int index) {
    CTreeNodeUI* node = NodeOf(control);
    if (!node || node->parentNode_ || node->treeView_ || node->FetchParent()) return false;
    // Between top subtrees only, so every folder's rows stay right after it.
    if (index < ItemCount()) {
        const CTreeNodeUI* at = NodeOf(ItemAt(index));
        if (!at || at->level_ != 0) return false;
    }
    return InsertSubtree(node, index);
}

bool CTreeViewUI::DeleteItem(CControlUI* control) { return RemoveNode(NodeOf(control)); }

bool CTreeViewUI::DeleteItemAt(int index) { return RemoveNode(NodeOf(ItemAt(index))); }

void CTreeViewUI::PutAttribute(const UiString& name, const UiString& value) {
    if (UiEqualsNoCase(name, L"visiblecheckbtn")) {
        visibleCheckBox_ = UiParseBool(value);
        for (int i = 0; i < ItemCount(); ++i) {
            if (CTreeNodeUI* node = NodeOf(ItemAt(i))) node->checkBox_->PutInternalVisible(visibleCheckBox_);
        }
        return;
    }
    CListUI::PutAttribute(name, value);
}
