#include "core/data/MacroFiles.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "core/data/AppPaths.h"
#include "core/data/FileNames.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroBytes.h"
#include "core/data/MacroChips.h"

namespace {

bool ReadMacroBytes(const UiString& path, std::vector<std::uint8_t>& bytes) {
    return ReadFileUpTo(path, kMacroFileCapacity, bytes);
}

UiString InDataDirectory(const UiString& subfolder, const UiString& name) {
    return MacroDataDirectory() + subfolder + name;
}

}  // namespace

bool HoldsWholeRecords(const UiString& path, const MacroRecordLayout& layout) {
    std::vector<std::uint8_t> bytes;
    return ReadMacroBytes(path, bytes) && !bytes.empty() && bytes.size() % layout.RecordSize() == 0;
}

bool ReadMacroRecordFile(const UiString& path, const MacroRecordLayout& layout, MacroTrim trim, MacroList& list) {
    std::vector<std::uint8_t> bytes;
    if (!ReadMacroBytes(path, bytes)) return false;
    auto records = DecodeMacroRecords(bytes, layout, trim);
    list.insert(list.end(), records.begin(), records.end());
    return true;
}

bool WriteMacroStoreFile(const MacroList& list, const UiString& fileName, bool inDataDirectory,
                         const UiString& subfolder, std::size_t dataSize, std::size_t nameSize) {
    if (inDataDirectory && !IsPlainFileName(fileName)) return false;
    const UiString path = inDataDirectory ? InDataDirectory(subfolder, fileName) : fileName;
    return WriteBufferToFile(path, EncodeMacroRecords(list, {nameSize, dataSize}));
}

bool WriteMacroFile(const MacroEntry* entry, std::size_t dataSize, std::size_t nameSize, const UiString& path) {
    if (!entry) return false;
    return WriteBufferToFile(path, EncodeMacroRecord(*entry, {nameSize, dataSize}));
}

bool ReadMacroFile(const UiString& path, MacroList& list, std::size_t dataSize, std::size_t nameSize, int kind) {
    std::vector<std::uint8_t> bytes;
    if (!ReadMacroBytes(path, bytes)) return false;
    auto entry = DecodeFirstMacroRecord(bytes, {nameSize, dataSize}, TrimForKind(kind));
    if (!entry) return false;
    list.push_back(std::move(entry));
    return true;
}

bool RenameMacroFile(const UiString& oldName, const UiString& newName, const UiString& subfolder) {
    if (!IsPlainFileName(oldName) || !IsPlainFileName(newName)) return false;
    return MoveFileW(InDataDirectory(subfolder, oldName).c_str(), InDataDirectory(subfolder, newName).c_str()) != 0;
}

bool DeleteMacroFile(const UiString& name, const UiString& subfolder) {
    if (!IsPlainFileName(name)) return false;
    return DeleteFileW(InDataDirectory(subfolder, name).c_str()) != 0;
}

bool MacroFolderNameExists(const UiString& folderName, const MacroFolderMap& folders) {
    const UiString key = folderName + L".hex";
    return std::any_of(folders.begin(), folders.end(), [&](const auto& folder) { return UiEqualsNoCase(folder.first, key); });
}

bool IsNewFolderName(const UiString& folderName, const MacroFolderMap& folders) {
    return IsPlainFileName(folderName) && !MacroFolderNameExists(folderName, folders);
}

bool MacroNameInFolders(const UiString& macroName, const MacroFolderMap& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const auto& folder) { return MacroNameInList(macroName, folder.second); });
}
