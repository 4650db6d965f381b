#include "core/data/MacroDataStore.h"

#include <vector>

#include "core/data/AppPaths.h"
#include "core/data/DeviceSettings.h"
#include "core/data/DriverTempData.h"
#include "core/data/FileUtil.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroFiles.h"
#include "toolkit/core/CPaintManagerUI.h"

MacroDataStore& MacroDataStore::GetInstance() {
    static MacroDataStore store;
    return store;
}

bool MacroDataStore::LoadMacroFile(MacroChip chip, const UiString& nameOrPath, bool fullPath) {
    const auto& files = FilesOf(chip);
    MacroList records;
    if (!ReadMacroRecordFile(fullPath ? nameOrPath : LocateDataFile(nameOrPath), files.layout, files.trim, records))
        return false;
    MacroStoreOf(chip).library = std::move(records);
    return true;
}

bool MacroDataStore::LoadMacroFolderFile(MacroChip chip, const UiString& path, const UiString& key) {
    const auto& files = FilesOf(chip);
    return ReadMacroRecordFile(path, files.layout, files.trim, MacroStoreOf(chip).folders[key]);
}

void MacroDataStore::LoadMacroFolder(MacroChip chip, const UiString& folderName) {
    MacroStoreOf(chip).folders.clear();
    const UiString library = MacroDataDirectory() + L"\\" + folderName;
    std::vector<UiString> names;
    if (FileExists(library)) {
        ListHexFiles(library, names);
        for (const auto& name : names) LoadMacroFolderFile(chip, library + L"\\" + name, name);
        return;
    }
    // First run: the user's library starts as a copy of the folders shipped with the program,
    // made whole or not at all. Once it exists it is the user's: a file deleted there stays gone.
    const UiString seed = CPaintManagerUI::InstancePath() + folderName;
    ListHexFiles(seed, names);
    CopyFolderWhole(seed, names, library);
    for (const auto& name : names) LoadMacroFolderFile(chip, seed + L"\\" + name, name);
}

bool MacroDataStore::LoadKeyboardMacros(const UiString& nameOrPath, bool fullPath) {
    MacroList records;
    if (!ReadMacroRecordFile(fullPath ? nameOrPath : LocateDataFile(nameOrPath), kKeyboardMacroLayout,
                             MacroTrim::None, records))
        return false;
    KeyboardMacroList = std::move(records);
    return true;
}

bool MacroDataStore::SaveKeyboardMacros(const UiString& fileName, bool inDataDirectory) {
    return WriteMacroStoreFile(KeyboardMacroList, fileName, inDataDirectory, L"\\", kKeyboardMacroLayout.dataSize,
                               kKeyboardMacroLayout.nameSize);
}

const KeyboardImage* MacroDataStore::KeyboardDefaultsImage() {
    if (!keyboardDefaults_) {
        KeyboardImage image{};
        if (!ReadKeyboardImage(CPaintManagerUI::InstancePath() + kKeyboardDefaultsFile, image)) return nullptr;
        keyboardDefaults_ = image;
    }
    return &*keyboardDefaults_;
}

bool MacroDataStore::LoadKeyboardDefaults(int keyButtonCount) {
    const KeyboardImage* image = KeyboardDefaultsImage();
    if (!image) return false;
    BuildKeyTable(*image, kProfile0KeyOffset, keyButtonCount, KeyMap1);
    return true;
}

bool MacroDataStore::LoadKeyboardDefaults2(int keyButtonCount) {
    const KeyboardImage* image = KeyboardDefaultsImage();
    if (!image) return false;
    BuildKeyTable(*image, kProfile1KeyOffset, keyButtonCount, KeyMap2);
    return true;
}

bool MacroDataStore::LoadKeyboardFnDefaults() {
    const KeyboardImage* image = KeyboardDefaultsImage();
    if (!image) return false;
    BuildFnKeyTables(*image, FnKeyMap1, FnKeyMap2);
    return true;
}

void MacroDataStore::LoadDriverTempData(const UiString& fileName) {
    DriverTempData = ReadDriverTempFile(LocateDataFile(fileName));
}

bool MacroDataStore::SaveDriverTempData(const UiString& fileName) {
    return WriteDriverTempFile(fileName, DriverTempData);
}
