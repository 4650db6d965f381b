/*
 * Lists, edits, imports and exports the stored macros of one mouse chip. Button clicks and queued
 * menu commands arrive in HandleKindNotification and end in one of the command methods, which run
 * only when CommandsAllowed agrees. Commands that change the library bring the list rows into line
 * with it and then write the whole store file. A row number is used directly as a library index,
 * so rows and entries must be added and removed together.
 */
#include "macro/pages/MacroFilePage.h"

#include <algorithm>
#include <vector>

#include "core/data/FileUtil.h"
#include "core/data/MacroDataStore.h"
#include "core/data/MacroFiles.h"
#include "core/shell/ControlLookup.h"
#include "core/system/FileDialogs.h"

namespace {

// The embedded zeros end the label and the pattern, and the literal's own closing zero makes the
// double zero that ends a Windows filter list.
constexpr wchar_t kHexFilter[] = L"Hex File\0*.hex\0";

}  // namespace

MacroList& MacroFilePage::Library() const { return MacroStoreOf(chip_.chip).library; }

// Returns -1 when nothing is picked, the list is missing or the row has no entry behind it. A
// result of 0 or more therefore also tells the callers that infoList is not null.
int MacroFilePage::PickedMacro() const {
    const int picked = infoList ? infoList->PickedIndex() : -1;
    return picked >= 0 && static_cast<std::size_t>(picked) < Library().size() ? picked : -1;
}

MacroEntryPtr MacroFilePage::ShownMacro() const {
    const int picked = PickedMacro();
    return picked < 0 ? nullptr : Library()[static_cast<std::size_t>(picked)];
}

// The entry is not needed: the chip's macros share one store file, which is written whole.
bool MacroFilePage::WriteHolderOf(const MacroEntryPtr&) { return SaveMacroStore(); }

bool MacroFilePage::SaveMacroStore() {
    const MacroChipFiles& files = FilesOf(chip_.chip);
    return WriteMacroStoreFile(Library(), files.storeFile, true, L"\\", files.layout.dataSize, files.layout.nameSize);
}

void MacroFilePage::OnLayoutBuilt() {
    infoList = LookupAs<CListUI>(*FetchManager(), Name(L"Macro_Info_list_").c_str(), L"ListUI");
    FillMacroList();
}

void MacroFilePage::FillMacroList() {
    if (!infoList) return;
    infoList->DeleteAllItems();
    for (const MacroEntryPtr& entry : Library()) {
        auto* row = new CListLabelElementUI();
        row->PutText(entry->name);
        infoList->AppendItem(row);
    }
}

bool MacroFilePage::AcceptableName(const UiString& name) const {
    // Names are compared with ==, not with the case-blind compare used for control names.
    return !name.empty() && std::none_of(Library().begin(), Library().end(),
                                         [&](const MacroEntryPtr& entry) { return entry->name == name; });
}

bool MacroFilePage::HandleKindNotification(UiNotification& n) {
    if (UiEqualsNoCase(n.type, L"itemselect") && SenderIs(n, L"Macro_Info_list_")) {
        // While recording the step list shows the recording; the stop shows the picked macro.
        const MacroEntryPtr entry = ShownMacro();
        if (entry && RecordingState() == 0) ShowMacro(entry.get());
        return true;
    }
    if (UiEqualsNoCase(n.type, L"click") &&
        (SenderIs(n, L"AddMacroButton_") || SenderIs(n, L"DeleteMacroButton_"))) {
        if (!CommandsAllowed()) return true;
        if (SenderIs(n, L"AddMacroButton_")) NewMacro();
        else DeleteMacro();
        return true;
    }
    return FromOwnLists(n) && NameCommand(n.type);
}

bool MacroFilePage::NameCommand(const UiString& type) {
    static constexpr struct {
        const wchar_t* type;
        void (MacroFilePage::*command)();
    } kCommands[] = {
        {L"menu_Name_New", &MacroFilePage::NewMacro},
        {L"menu_Name_ChangeName", &MacroFilePage::RenameMacro},
        {L"menu_Name_Delete", &MacroFilePage::DeleteMacro},
        {L"menu_Name_Export", &MacroFilePage::ExportAllMacros},
        {L"menu_Name_Import", &MacroFilePage::ImportAllMacros},
        {L"menu_Name_Export_Single", &MacroFilePage::ExportMacro},
        {L"menu_Name_Import_Single", &MacroFilePage::ImportMacro},
    };
    for (const auto& entry : kCommands) {
        if (!UiEqualsNoCase(type, entry.type)) continue;
        // A known command counts as handled even when it is refused because the window is busy or
        // a recording runs.
        if (CommandsAllowed()) (this->*entry.command)();
        return true;
    }
    return false;
}

void MacroFilePage::NewMacro() {
    UiString name;
    // A false from the dialog, an empty name or a name already in use ends the command before
    // anything has changed.
    if (!Dialog(MacroEditMode::NewName)->EditText(name) || !AcceptableName(name)) return;
    EnableControl(L"macro_edit_container_", false);
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    entry->bytes.assign(chip_.newMacroBytes.begin(), chip_.newMacroBytes.end());
    Library().push_back(std::move(entry));
    if (infoList) {
        auto* row = new CListLabelElementUI();
        row->PutText(name);
        infoList->AppendItem(row);
    }
    EnableControl(L"macro_edit_container_", true);
    SaveMacroStore();
}

void MacroFilePage::RenameMacro() {
    UiString name;
    // Typing the macro's present name is refused too, since the entry itself is in the library.
    if (!Dialog(MacroEditMode::Rename)->EditText(name) || !AcceptableName(name)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const int picked = PickedMacro(); picked >= 0) {
        if (CControlUI* row = infoList->ItemAt(picked)) row->PutText(name);
        const MacroEntryPtr& entry = Library()[static_cast<std::size_t>(picked)];
        entry->name = name;
        chip_.device.Rename(entry);
    }
    EnableControl(L"macro_edit_container_", true);
    SaveMacroStore();
}

void MacroFilePage::DeleteMacro() {
    UiString text;
    if (!Dialog(MacroEditMode::Confirm)->EditText(text)) return;
    EnableControl(L"macro_edit_container_", false);
    if (const int picked = PickedMacro(); picked >= 0) {
        // The device lists may still hold the entry; erasing it here does not destroy it.
        const MacroEntryPtr entry = Library()[static_cast<std::size_t>(picked)];
        chip_.device.Remove(entry);
        // Row and entry go by the same index. With 2 picked out of five, the old row 3 and the old
        // entry 3 both become number 2, so the list still matches the library.
        infoList->DeleteItemAt(picked);
        Library().erase(Library().begin() + picked);
    }
    ClearSteps();
    EnableControl(L"macro_edit_container_", true);
    SaveMacroStore();
}

void MacroFilePage::ExportAllMacros() {
    const UiString path = SaveFileDialog(kHexFilter, nullptr, nullptr);
    if (path.empty()) return;
    const MacroRecordLayout& layout = FilesOf(chip_.chip).layout;
    if (!WriteMacroStoreFile(Library(), path, false, L"", layout.dataSize, layout.nameSize))
        UiTrace(L"macro page: the export was not written: " + path);
}

void MacroFilePage::ImportAllMacros() {
    const UiString path = OpenFileDialog(kHexFilter, nullptr, nullptr);
    if (path.empty()) return;
    // The record check runs first, so a file that fails it never reaches the loader and the
    // library stays as it was.
    if (!HoldsWholeRecords(path, FilesOf(chip_.chip).layout) ||
        !MacroDataStore::GetInstance().LoadMacroFile(chip_.chip, path, true)) {
        UiTrace(L"macro page: not a macro file of the chip: " + path);
        return;
    }
    FillMacroList();
    SaveMacroStore();
}

void MacroFilePage::ExportMacro() {
    const UiString path = SaveFileDialog(kHexFilter, nullptr, nullptr);
    const MacroEntryPtr entry = ShownMacro();
    if (path.empty() || !entry) return;
    const MacroRecordLayout& layout = FilesOf(chip_.chip).layout;
    if (!WriteMacroFile(entry.get(), layout.dataSize, layout.nameSize, path))
        UiTrace(L"macro page: the export was not written: " + path);
}

void MacroFilePage::ImportMacro() {
    const UiString path = OpenFileDialog(kHexFilter, nullptr, nullptr);
    if (path.empty()) return;
    const MacroChipFiles& files = FilesOf(chip_.chip);
    // A failed read ends here, with no refill and no store write. After a good one all rows are
    // rebuilt, because the reader is given the library itself and does not say which entries it
    // touched.
    if (!ReadMacroFile(path, Library(), files.layout.dataSize, files.layout.nameSize, files.singleFileKind)) return;
    FillMacroList();
    SaveMacroStore();
}
