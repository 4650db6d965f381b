#include "library/model/MacroLibrary.h"

#include <algorithm>
#include <vector>

#include "core/data/AppPaths.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroBytes.h"
#include "core/data/MacroFiles.h"
#include "core/data/FolderNames.h"

namespace {

// What an import keeps of a record: a name without control characters and bytes that survived
// the chip's trim (a 421x walk that runs off its field keeps nothing).
bool IsWholeMacro(const MacroEntry& entry) {
    return !entry.bytes.empty() &&
           std::none_of(entry.name.begin(), entry.name.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; });
}

// The file name part of a chosen path.
UiString FileNamePart(const UiString& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == UiString::npos ? path : path.substr(slash + 1);
}

bool ReadImportFile(const UiString& path, std::vector<std::uint8_t>& bytes) {
    return ReadFileUpTo(path, kMacroFileCapacity, bytes);
}

}  // namespace

MacroList* MacroLibrary::Folder(const UiString& key) const {
    const auto found = Folders().find(key);
    return found == Folders().end() ? nullptr : &found->second;
}

MacroEntryPtr MacroLibrary::MacroAt(const UiString& key, int position) const {
    const MacroList* list = Folder(key);
    if (!list || position < 0 || static_cast<std::size_t>(position) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(position)];
}

UiString MacroLibrary::KeyOfName(const UiString& name) const {
    const UiString key = FolderKeyOf(name);
    for (const auto& folder : Folders())
        if (UiEqualsNoCase(folder.first, key)) return folder.first;
    return UiString();
}

bool MacroLibrary::IsNewFolderName(const UiString& name) const { return IsFolderName(name) && KeyOfName(name).empty(); }

bool MacroLibrary::IsNewMacroName(const UiString& name) const {
    return !name.empty() && !MacroNameInFolders(name, Folders());
}

bool MacroLibrary::WriteFolderFile(const UiString& key, const MacroList& list) const {
    const MacroChipFiles& files = Files();
    if (!EnsureDirectory(MacroDataDirectory() + L"\\" + files.libraryFolder)) return false;
    return WriteMacroStoreFile(list, key, true, LibrarySubfolder(chip_), files.layout.dataSize, files.layout.nameSize);
}

bool MacroLibrary::SaveFolder(const UiString& key) const {
    const MacroList* list = Folder(key);
    return list && WriteFolderFile(key, *list);
}

std::optional<UiString> MacroLibrary::NewFolder(const UiString& name) {
    if (!IsNewFolderName(name)) return std::nullopt;
    const UiString key = FolderKeyOf(name);
    if (!WriteFolderFile(key, {})) return std::nullopt;
    Folders().emplace(key, MacroList{});
    return key;
}

MacroEntryPtr MacroLibrary::NewMacro(const UiString& key, const UiString& name, std::span<const std::uint8_t> bytes) {
    MacroList* list = Folder(key);
    if (!list || !IsNewMacroName(name)) return nullptr;
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    entry->bytes.assign(bytes.begin(), bytes.end());
    list->push_back(entry);
    SaveFolder(key);
    return entry;
}

bool MacroLibrary::RenameMacro(const UiString& key, int position, const UiString& name) {
    const MacroEntryPtr entry = MacroAt(key, position);
    if (!entry || !IsNewMacroName(name)) return false;
    entry->name = name;
    SaveFolder(key);
    return true;
}

std::optional<UiString> MacroLibrary::RenameFolder(const UiString& key, const UiString& name) {
    const auto found = Folders().find(key);
    if (found == Folders().end() || !IsNewFolderName(name) || MacroNameInFolders(name, Folders())) return std::nullopt;
    const UiString newKey = FolderKeyOf(name);
    if (!RenameMacroFile(key, newKey, LibrarySubfolder(chip_))) return std::nullopt;
    MacroList list = std::move(found->second);
    Folders().erase(found);
    Folders().emplace(newKey, std::move(list));
    return newKey;
}

MacroEntryPtr MacroLibrary::DeleteMacro(const UiString& key, int position) {
    MacroEntryPtr entry = MacroAt(key, position);
    if (!entry) return nullptr;
    MacroList& list = *Folder(key);
    list.erase(list.begin() + position);
    SaveFolder(key);
    return entry;
}

std::optional<MacroList> MacroLibrary::DeleteFolder(const UiString& key) {
    const auto found = Folders().find(key);
    if (found == Folders().end()) return std::nullopt;
    // A folder whose file is already gone is still taken out of the library.
    const UiString path = MacroDataDirectory() + LibrarySubfolder(chip_) + key;
    if (!DeleteMacroFile(key, LibrarySubfolder(chip_)) && FileExists(path)) return std::nullopt;
    MacroList list = std::move(found->second);
    Folders().erase(found);
    return list;
}

bool MacroLibrary::ExportFolder(const UiString& key, const UiString& path) const {
    const MacroList* list = Folder(key);
    const MacroRecordLayout& layout = Files().layout;
    return list && !path.empty() && WriteMacroStoreFile(*list, path, false, L"", layout.dataSize, layout.nameSize);
}

bool MacroLibrary::ExportMacro(const UiString& key, int position, const UiString& path) const {
    const MacroEntryPtr entry = MacroAt(key, position);
    const MacroRecordLayout& layout = Files().layout;
    return entry && !path.empty() && WriteMacroFile(entry.get(), layout.dataSize, layout.nameSize, path);
}

std::optional<UiString> MacroLibrary::ImportFolder(const UiString& path, const UiString& key) {
    UiString target = key;
    if (target.empty()) {
        target = ImportedFolderKey(FileNamePart(path));
        if (target.empty()) return std::nullopt;
        if (const UiString existing = KeyOfName(FolderNameOfKey(target)); !existing.empty()) target = existing;
    } else if (!Folder(target)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadImportFile(path, bytes)) return std::nullopt;
    MacroList records = DecodeMacroRecords(bytes, Files().layout, Files().trim);
    std::erase_if(records, [](const MacroEntryPtr& entry) { return !IsWholeMacro(*entry); });
    if (records.empty()) return std::nullopt;
    MacroList& list = Folders()[target];
    list.insert(list.end(), records.begin(), records.end());
    SaveFolder(target);
    return target;
}

bool MacroLibrary::ImportMacro(const UiString& path, const UiString& key) {
    MacroList* list = Folder(key);
    std::vector<std::uint8_t> bytes;
    if (!list || !ReadImportFile(path, bytes)) return false;
    MacroEntryPtr entry = DecodeFirstMacroRecord(bytes, Files().layout, TrimForKind(Files().singleFileKind));
    if (!entry || !IsWholeMacro(*entry)) return false;
    list->push_back(std::move(entry));
    SaveFolder(key);
    return true;
}
