// The folder tree: building it from the library, the picked node, and the first-toggle rebuild.
#include "library/pages/MacroFolderPage.h"

#include "core/shell/ControlLookup.h"
#include "core/data/FolderNames.h"

namespace {

CTreeNodeUI* NodeOf(CControlUI* control) {
    return control ? static_cast<CTreeNodeUI*>(control->AsInterface(L"TreeNodeUI")) : nullptr;
}

}  // namespace

void MacroFolderPage::OnLayoutBuilt() {
    CPaintManagerUI& manager = *FetchManager();
    if (auto* sample = LookupAs<CTreeNodeUI>(manager, Name(L"Macro_Info_list_sample_").c_str(), L"TreeNodeUI")) {
        itemTextColor = sample->FetchItemTextColor();
        itemHotTextColor = sample->FetchItemHotTextColor();
        itemSelectedTextColor = sample->FetchSelectedItemTextColor();
    }
    infoList = LookupAs<CTreeViewUI>(manager, Name(L"Macro_Info_list_").c_str(), L"TreeViewUI");
    FillFolderTree();
}

CTreeNodeUI* MacroFolderPage::MakeNode(const UiString& style, const UiString& text) const {
    auto* node = new CTreeNodeUI();
    node->PutAttribute(L"folderattr", style);
    node->PutItemTextColor(itemTextColor);
    node->PutItemHotTextColor(itemHotTextColor);
    node->PutSelectedItemTextColor(itemSelectedTextColor);
    node->PutItemText(text);
    return node;
}

CTreeNodeUI* MacroFolderPage::MakeFolderNode(const UiString& style, const UiString& key) const {
    CTreeNodeUI* node = MakeNode(style, ShownFolderName(key));
    node->PutUserData(key);
    return node;
}

CTreeNodeUI* MacroFolderPage::MakeMacroNode(const UiString& style, const UiString& name) const {
    CTreeNodeUI* node = MakeNode(style, name);
    if (folderChip_.leftAlignedMacroNodes) node->PutAttribute(L"itemattr", L"align=&quot;left&quot;");
    return node;
}

CTreeNodeUI* MacroFolderPage::BuildNodes(const UiString* reopen) {
    const CPaintManagerUI& manager = *FetchManager();
    const UiString folderStyle = manager.DefaultAttributesFor(L"filename_folder_style");
    const UiString macroStyle = manager.DefaultAttributesFor(L"macroname_folder_style");
    CTreeNodeUI* found = nullptr;
    for (const auto& [key, macros] : library_.Folders()) {
        CTreeNodeUI* folder = MakeFolderNode(folderStyle, key);
        // Children first: the whole folder then goes into the rows at once.
        for (const MacroEntryPtr& macro : macros) folder->AttachChildNode(MakeMacroNode(macroStyle, macro->name));
        infoList->AppendNode(folder);
        if (reopen && key == *reopen) found = folder;
    }
    return found;
}

void MacroFolderPage::ReplaceTree() {
    // The rows go at once; the toolkit destroys them once the message being handled is done, so a
    // folder button whose own toggle asked for this rebuild outlives its handling.
    infoList->DeleteAllItems();
    ClearSteps();
}

void MacroFolderPage::FillFolderTree() {
    if (!infoList || !contentList) return;
    ReplaceTree();
    BuildNodes(nullptr);
    treeRebuildGuard = true;
    infoList->PutNodeExpanded(false);
    treeRebuildGuard = false;
}

void MacroFolderPage::RebuildFolderTree(int nodeIndex) {
    if (treeRebuildGuard || !infoList || !contentList) return;
    const CTreeNodeUI* node = NodeOf(infoList->ItemAt(nodeIndex));
    if (node && node->TreeLevel() != 0) return;
    const UiString reopenKey = node ? node->FetchUserData() : UiString();
    ReplaceTree();
    CTreeNodeUI* reopen = BuildNodes(node ? &reopenKey : nullptr);
    treeRebuildGuard = true;
    infoList->PutNodeExpanded(false);
    if (reopen) infoList->PutNodeExpanded(true, reopen);
}

std::optional<MacroFolderPage::PickedNode> MacroFolderPage::Picked() const {
    if (!infoList) return std::nullopt;
    CTreeNodeUI* node = NodeOf(infoList->ItemAt(infoList->PickedIndex()));
    if (!node) return std::nullopt;
    if (node->TreeLevel() == 0) return PickedNode{node, node, node->FetchUserData(), -1};
    CTreeNodeUI* folder = node->FetchParentNode();
    if (!folder || folder->TreeLevel() != 0) return std::nullopt;
    return PickedNode{node, folder, folder->FetchUserData(), node->IndexInTree() - folder->IndexInTree() - 1};
}

bool MacroFolderPage::PickedIndexWithoutNode() const {
    return infoList && infoList->PickedIndex() >= 0 && !Picked();
}

MacroEntryPtr MacroFolderPage::ShownMacro() const {
    const auto picked = Picked();
    return picked && picked->position >= 0 ? library_.MacroAt(picked->key, picked->position) : nullptr;
}

bool MacroFolderPage::WriteHolderOf(const MacroEntryPtr& entry) {
    for (const auto& [key, macros] : library_.Folders()) {
        for (const MacroEntryPtr& macro : macros)
            if (macro == entry) return library_.SaveFolder(key);
    }
    return false;
}
