#pragma once
// A list of tree nodes: folders collapse and expand their descendants' rows; each folder toggle raises
// "Update_Macro_Name" at once with the node's index.
#include "toolkit/lists/CListUI.h"
#include "toolkit/lists/CTreeNodeUI.h"

class CTreeViewUI : public CListUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    // Adds a top node at the end, its attached descendants right after it, and hooks its folder button.
    bool AppendNode(CTreeNodeUI* node);
    // Removes a node of this tree (any level) with its descendants and deletes them.
    bool RemoveNode(CTreeNodeUI* node);
    // With none: every top node in order. Sets the visible tag and the folder button (notifying) and shows
    // or hides the descendants' rows.
    void PutNodeExpanded(bool expand, CTreeNodeUI* node = nullptr);

    // Only nodes: appending is AppendNode; inserting puts a top node's subtree at a place between top
    // subtrees; deleting a node removes its descendants too.
    bool AppendItem(CControlUI* control) override;
    bool InsertItemAt(CControlUI* control, int index) override;
    bool DeleteItem(CControlUI* control) override;
    bool DeleteItemAt(int index) override;

    void PutAttribute(const UiString& name, const UiString& value) override;

private:
    friend class CTreeNodeUI;

    static CTreeNodeUI* NodeOf(CControlUI* control);
    // Puts `node` and its descendants' rows at `index` onwards.
    bool InsertSubtree(CTreeNodeUI* node, int index);
    void DeleteSubtreeRows(CTreeNodeUI* node);
    void HookNode(CTreeNodeUI* node);
    void ShowDescendants(CTreeNodeUI* node, bool show);
    void OnFolderToggled(CTreeNodeUI* node);

    bool visibleCheckBox_ = false;
};
