#pragma once
// The macro library page of a mouse chip: the chip's library (its MacroFolderMap, one folder file
// each) as a two-level tree, folders over their macros, beside the steps of the picked macro, with
// the folder and macro commands. It plugs into the shared macro-page core, so recording, step edits
// and inserts work on the picked macro and end by rewriting that macro's folder file.
//
// A folder node keeps its folder's key (the file name) as user data; the macro nodes of a folder
// follow it directly in list order, so a macro node stands for position (its index - its folder's
// index - 1) of that folder's list. Keys are looked up with find: a key the library lacks does nothing.
#include <optional>

#include "library/model/MacroLibrary.h"
#include "library/pages/MacroFolderPageChip.h"
#include "macro/pages/MacroPageCore.h"

class MacroFolderPage : public MacroPageCore {
public:
    MacroFolderPage(MainFrame& owner, const MacroFolderPageChip& chip);

    // Rebuilds the tree from the library, every folder collapsed, nothing picked, the steps empty;
    // the tree is no longer frozen.
    void FillFolderTree();
    // The first folder toggle after a fill: rebuilds the tree and opens only the folder that stood at
    // the index, then freezes the tree (later toggles only open or close their folder). A macro
    // node's index changes nothing.
    void RebuildFolderTree(int nodeIndex);

protected:
    MacroPageKind Kind() const override { return MacroPageKind::Library; }
    const wchar_t* LayoutPattern() const override { return L"XML\\MacroManagerFolder_@.xml"; }
    MacroEntryPtr ShownMacro() const override;
    bool WriteHolderOf(const MacroEntryPtr& entry) override;
    void OnLayoutBuilt() override;
    bool HandleKindNotification(UiNotification& notification) override;
    void ProcessEvent(UiEvent& event) override;

private:
    // What the picked node stands for: its folder node and key, and the macro's position (-1 for
    // a folder node).
    struct PickedNode {
        CTreeNodeUI* node;
        CTreeNodeUI* folderNode;
        UiString key;
        int position;
    };
    std::optional<PickedNode> Picked() const;
    bool PickedIndexWithoutNode() const;

    CTreeNodeUI* MakeNode(const UiString& style, const UiString& text) const;
    CTreeNodeUI* MakeFolderNode(const UiString& style, const UiString& key) const;
    CTreeNodeUI* MakeMacroNode(const UiString& style, const UiString& name) const;
    // Appends every folder with its macros; the node of the folder `reopen` names, if any.
    CTreeNodeUI* BuildNodes(const UiString* reopen);
    void ReplaceTree();

    bool NameCommand(const UiString& type);
    void NewFolder();
    void NewMacro();
    void RenameNode();
    void DeleteNode();
    void ExportFolder();
    void ImportFolder();
    void ExportMacro();
    void ImportMacro();

    bool HandleRandomDelay(const UiNotification& notification);
    void RandomTimeChecked();
    void RandomTimeTyped();
    void SendRandomTime();

    const MacroFolderPageChip& folderChip_;
    MacroLibrary library_;
    CTreeViewUI* infoList = nullptr;
    // Set while the page collapses or expands folders itself, and after a rebuild (frozen).
    bool treeRebuildGuard = false;
    DWORD itemTextColor = 0, itemHotTextColor = 0, itemSelectedTextColor = 0;
    // A random-time command the main window would have dropped (a worker was running).
    bool randomTimePending_ = false;
};
