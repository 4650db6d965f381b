// The folder and macro commands of the library page: each keeps the library, the tree and the folder
// files in step; a refused name or a cancelled dialog changes nothing and says nothing.
#include "library/pages/MacroFolderPage.h"

#include "core/system/FileDialogs.h"
#include "core/data/FolderNames.h"

namespace {

constexpr wchar_t kHexFilter[] = L"Hex File\0*.hex\0";

}  // namespace

bool MacroFolderPage::NameCommand(const UiString& type) {
    static constexpr struct {
        const wchar_t* type;
        void (MacroFolderPage::*command)();
    } kCommands[] = {
        {L"menu_Name_New", &MacroFolderPage::NewMacro},
        {L"menu_Name_New_File", &MacroFolderPage::NewFolder},
        {L"menu_Name_ChangeName", &MacroFolderPage::RenameNode},
        {L"menu_Name_Delete", &MacroFolderPage::DeleteNode},
        {L"menu_Name_Export", &MacroFolderPage::ExportFolder},
        {L"menu_Name_Import", &MacroFolderPage::ImportFolder},
        {L"menu_Name_Export_Single", &MacroFolderPage::ExportMacro},
        {L"menu_Name_Import_Single", &MacroFolderPage::ImportMacro},
    };
    for (const auto& entry : kCommands) {
        if (!UiEqualsNoCase(type, entry.type)) continue;
        if (CommandsAllowed()) (this->*entry.command)();
        return true;
    }
    return false;
}

void MacroFolderPage::NewFolder() {
    UiString name;
    if (!Dialog(MacroEditMode::NewName)->EditText(name) || !library_.IsNewFolderName(name)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const auto key = library_.NewFolder(name); key && infoList) {
        // At the end of the tree until the next full build puts it in key order.
        infoList->AppendNode(MakeFolderNode(FetchManager()->DefaultAttributesFor(L"filename_folder_style"), *key));
    }
    EnableControl(L"macro_edit_container_", true);
}

void MacroFolderPage::NewMacro() {
    if (!infoList || infoList->PickedIndex() < 0) return;
    UiString name;
    if (!Dialog(MacroEditMode::NewName)->EditText(name) || !library_.IsNewMacroName(name)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const auto picked = Picked(); picked && library_.NewMacro(picked->key, name, chip_.newMacroBytes)) {
        picked->folderNode->AttachChildNode(
            MakeMacroNode(FetchManager()->DefaultAttributesFor(L"macroname_folder_style"), name));
        RebuildFolderTree(infoList->PickedIndex());
    }
    EnableControl(L"macro_edit_container_", true);
}

void MacroFolderPage::RenameNode() {
    UiString name;
    if (!Dialog(MacroEditMode::Rename)->EditText(name) || !library_.IsNewMacroName(name)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const auto picked = Picked()) {
        if (picked->position >= 0) {
            if (library_.RenameMacro(picked->key, picked->position, name)) {
                picked->node->PutItemText(name);
                chip_.device.Rename(library_.MacroAt(picked->key, picked->position));
            }
        } else if (const auto key = library_.RenameFolder(picked->key, name)) {
            picked->node->PutUserData(*key);
            picked->node->PutItemText(ShownFolderName(*key));
        }
    }
    EnableControl(L"macro_edit_container_", true);
}

void MacroFolderPage::DeleteNode() {
    UiString text;
    if (!Dialog(MacroEditMode::Confirm)->EditText(text)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const auto picked = Picked()) {
        if (picked->position >= 0) {
            if (const MacroEntryPtr entry = library_.MacroAt(picked->key, picked->position)) {
                chip_.device.Remove(entry);
                library_.DeleteMacro(picked->key, picked->position);
                picked->folderNode->DeleteChildNode(picked->node);
            }
        } else if (const auto macros = library_.DeleteFolder(picked->key)) {
            // The file is gone: the device copies of its macros follow, in list order.
            for (const MacroEntryPtr& entry : *macros) chip_.device.Remove(entry);
            infoList->RemoveNode(picked->node);
        }
    }
    ClearSteps();
    EnableControl(L"macro_edit_container_", true);
}

void MacroFolderPage::ExportFolder() {
    const UiString path = SaveFileDialog(kHexFilter, nullptr, nullptr);
    const auto picked = Picked();
    if (path.empty() || !picked) return;
    if (!library_.ExportFolder(picked->key, path)) UiTrace(L"library page: the export was not written: " + path);
}

void MacroFolderPage::ImportFolder() {
    const UiString path = OpenFileDialog(kHexFilter, nullptr, nullptr);
    if (path.empty() || PickedIndexWithoutNode()) return;
    // Into the picked macro's folder; with a folder or nothing picked, the folder named after the file.
    const auto picked = Picked();
    const UiString key = picked && picked->position >= 0 ? picked->key : UiString();
    if (!library_.ImportFolder(path, key)) {
        UiTrace(L"library page: nothing imported from " + path);
        return;
    }
    FillFolderTree();
}

void MacroFolderPage::ExportMacro() {
    const UiString path = SaveFileDialog(kHexFilter, nullptr, nullptr);
    const auto picked = Picked();
    if (path.empty() || !picked || picked->position < 0) return;
    if (!library_.ExportMacro(picked->key, picked->position, path))
        UiTrace(L"library page: the export was not written: " + path);
}

void MacroFolderPage::ImportMacro() {
    const UiString path = OpenFileDialog(kHexFilter, nullptr, nullptr);
    const auto picked = Picked();
    if (path.empty() || !picked) return;
    if (!library_.ImportMacro(path, picked->key)) {
        UiTrace(L"library page: nothing imported from " + path);
        return;
    }
    FillFolderTree();
}
