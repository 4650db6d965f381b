#pragma once
// One row of a tree view: an indent, the folder button (checked = collapsed), an optional check box and
// the item showing the node's text. Child nodes follow their parent directly among the tree's rows.
#include <vector>

#include "toolkit/controls/COptionUI.h"
#include "toolkit/core/CContainerUI.h"
#include "toolkit/lists/CListContainerElementUI.h"

class CTreeViewUI;

class CTreeNodeUI : public CListContainerElementUI {
public:
    CTreeNodeUI();
    ~CTreeNodeUI() override;

    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    void PutItemText(const UiString& text);
    UiString FetchItemText() const;
    void PutItemTextColor(DWORD argb);
    DWORD FetchItemTextColor() const { return itemTextColor_; }
    void PutItemHotTextColor(DWORD argb);
    DWORD FetchItemHotTextColor() const { return itemHotTextColor_; }
    void PutSelectedItemTextColor(DWORD argb);
    DWORD FetchSelectedItemTextColor() const { return selectedItemTextColor_; }

    int TreeLevel() const { return level_; }
    CTreeNodeUI* FetchParentNode() const { return parentNode_; }
    // Level = this node's + 1; in a tree the row goes right after this node's last descendant, else the
    // child waits here until this node is appended. False for none, a node with a parent or in a tree, or
    // an ancestor of this node.
    bool AttachChildNode(CTreeNodeUI* child);
    // Removes the child with its descendants (rows and nodes) and deletes them.
    bool DeleteChildNode(CTreeNodeUI* child);
    int ChildNodeCount() const { return static_cast<int>(children_.size()); }
    CTreeNodeUI* ChildNodeAt(int index) const;
    // Position among all rows of the tree, collapsed ones included.
    int IndexInTree() const { return ItemIndex(); }
    void PutVisibleTag(bool visible) { visibleTag_ = visible; }
    bool FetchVisibleTag() const { return visibleTag_; }

    CCheckBoxUI* FolderButton() const { return folder_; }
    CCheckBoxUI* CheckBox() const { return checkBox_; }
    COptionUI* ItemButton() const { return item_; }
    CTreeViewUI* FetchTreeView() const { return treeView_; }

    // A layout's nested TreeNode: attached as a child node; other controls are refused.
    bool AppendItem(CControlUI* control) override;
    void PutAttribute(const UiString& name, const UiString& value) override;

protected:
    void OnRowLookChanged() override;

private:
    friend class CTreeViewUI;

    void PutLevel(int level);
    // This node and every descendant, in row order.
    void CollectSubtree(std::vector<CTreeNodeUI*>& out);
    CTreeNodeUI* LastDescendant();

    CControlUI* indent_ = nullptr;
    CCheckBoxUI* folder_ = nullptr;
    CCheckBoxUI* checkBox_ = nullptr;
    COptionUI* item_ = nullptr;
    CTreeViewUI* treeView_ = nullptr;
    CTreeNodeUI* parentNode_ = nullptr;
    std::vector<CTreeNodeUI*> children_;
    int level_ = 0;
    bool visibleTag_ = true;
    bool folderHooked_ = false;
    DWORD itemTextColor_ = 0, itemHotTextColor_ = 0, selectedItemTextColor_ = 0;
};
