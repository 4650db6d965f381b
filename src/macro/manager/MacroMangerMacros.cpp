// The manager's macro list commands, and the step list to and from the picked macro's bytes and
// the keyboard macro file.
#include "macro/manager/MacroManger.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "core/data/MacroChips.h"
#include "core/data/MacroDataStore.h"
#include "core/data/MacroFiles.h"
#include "core/system/FileDialogs.h"
#include "macro/dialogs/MacroEdit.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/list/ShowMacroSteps.h"

namespace {

constexpr wchar_t kHexFilter[] = L"Hex File\0*.hex\0";

}  // namespace

std::unique_ptr<MacroEditDialog> MacroManger::Dialog(MacroEditMode mode) {
    return std::make_unique<MacroEdit>(*this, mode);
}

bool MacroManger::Confirmed() {
    UiString unused;
    return Dialog(MacroEditMode::Confirm)->EditText(unused);
}

void MacroManger::FillMacroList() {
    if (!macroList_) return;
    macroList_->DeleteAllItems();
    for (const MacroEntryPtr& entry : KeyboardMacroList) {
        auto* row = new CListLabelElementUI();
        row->PutText(entry->name);
        macroList_->AppendItem(row);
    }
}

int MacroManger::PickedMacro() const {
    const int picked = macroList_ ? macroList_->PickedIndex() : -1;
    return picked >= 0 && static_cast<std::size_t>(picked) < KeyboardMacroList.size() ? picked : -1;
}

MacroEntryPtr MacroManger::PickedEntry() const {
    const int picked = PickedMacro();
    return picked < 0 ? nullptr : KeyboardMacroList[static_cast<std::size_t>(picked)];
}

bool MacroManger::TakeName(UiString& name) {
    // The record keeps 16 code units of a name: the list shows what the file will hold.
    name.resize(std::min(name.size(), kKeyboardMacroLayout.nameSize / 2));
    return std::any_of(name.begin(), name.end(), [](wchar_t c) { return !std::iswspace(c); });
}

void MacroManger::NewMacro() {
    UiString name;
    if (!Dialog(MacroEditMode::NewName)->EditText(name) || !TakeName(name)) return;
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    KeyboardMacroList.push_back(entry);
    if (macroList_) {
        auto* row = new CListLabelElementUI();
        row->PutText(name);
        macroList_->AppendItem(row);
    }
    SaveKeyboardMacros();
}

void MacroManger::RenameMacro() {
    UiString name;
    if (!Dialog(MacroEditMode::Rename)->EditText(name) || !TakeName(name)) return;
    if (const int picked = PickedMacro(); picked >= 0) {
        KeyboardMacroList[static_cast<std::size_t>(picked)]->name = name;
        if (CControlUI* row = macroList_->ItemAt(picked)) row->PutText(name);
    }
    SaveKeyboardMacros();
}

void MacroManger::DeleteMacro() {
    if (!Confirmed()) return;
    if (const int picked = PickedMacro(); picked >= 0) {
        macroList_->DeleteItemAt(picked);
        KeyboardMacroList.erase(KeyboardMacroList.begin() + picked);
    }
    if (stepList_) stepList_->DeleteAllItems();
    SaveKeyboardMacros();
}

void MacroManger::ExportMacros() {
    const std::wstring path = SaveFileDialog(kHexFilter, nullptr, nullptr);
    if (path.empty()) return;
    if (!MacroDataStore::GetInstance().SaveKeyboardMacros(path, false)) UiTrace(L"macro manager: export failed");
}

void MacroManger::ImportMacros() {
    const std::wstring path = OpenFileDialog(kHexFilter, nullptr, nullptr);
    // Only a keyboard macro file replaces the list: anything else would leave it empty or garbled.
    if (path.empty() || !HoldsWholeRecords(path, kKeyboardMacroLayout)) return;
    if (!MacroDataStore::GetInstance().LoadKeyboardMacros(path, true)) return;
    FillMacroList();
    if (stepList_) stepList_->DeleteAllItems();
    // The imported list is the one the next start shows.
    SaveKeyboardMacros();
}

// ---- Bytes and file ----

MacroRepeatSettings MacroManger::Settings() const {
    return {repeatMode, MacroFormat_832.RepeatCount(countEdit_ ? countEdit_->FetchText() : UiString(L"1")), 0};
}

void MacroManger::EncodeKeyboardMacro(MacroEntry& entry) const {
    if (stepList_ && stepList_->root) entry.bytes = MacroFormat_832.Encode(*stepList_->root, Settings());
}

void MacroManger::DecodeKeyboardMacro(const MacroEntry& entry) {
    if (!stepList_) return;
    const DecodedMacro decoded = MacroFormat_832.Decode(entry.bytes, Settings());
    ShowMacroSteps(*stepList_, *decoded.root);
    if (!decoded.repeatRead) return;
    repeatMode = decoded.settings.repeatMode;
    if (CControlUI* count = Find(L"circle_edit"); count && repeatMode == 0)
        count->PutText(std::to_wstring(decoded.settings.count));
    ShowRepeatMode();
}

bool MacroManger::KeyboardMacroFits(const std::vector<MacroStep>& added) const {
    return stepList_ && stepList_->root && MacroFormat_832.Fits(*stepList_->root, Settings(), added);
}

void MacroManger::CommitSteps() {
    if (recording != 0) return;  // a recording is written when it stops
    const MacroEntryPtr entry = PickedEntry();
    if (!entry) return;
    EncodeKeyboardMacro(*entry);
    SaveKeyboardMacros();
}

bool MacroManger::SaveKeyboardMacros() {
    const bool saved = MacroDataStore::GetInstance().SaveKeyboardMacros(kKeyboardMacroFile, true);
    if (!saved) UiTrace(L"macro manager: the keyboard macro file was not written");
    return saved;
}
