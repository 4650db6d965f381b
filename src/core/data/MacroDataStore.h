#pragma once
// The process-wide keeper of the macro data that lives on disk: it fills the store lists and
// libraries of the mouse chips, the keyboard macro list, the keyboard key tables and the
// 58K_Driver driver-mode bytes.
#include <optional>

#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroChips.h"

class MacroDataStore {
public:
    static MacroDataStore& GetInstance();

    // A chip's store file: the path unchanged (fullPath), else the macro data directory's file or
    // the program folder's shipped default. The list is replaced only when the file was read.
    bool LoadMacroFile(MacroChip chip, const UiString& nameOrPath, bool fullPath);
    // Appends one folder file's macros to the folder under `key` (created empty when the read fails).
    bool LoadMacroFolderFile(MacroChip chip, const UiString& path, const UiString& key);
    // Reloads the chip's whole library; on first run seeds it from the program folder.
    void LoadMacroFolder(MacroChip chip, const UiString& folderName);
    // The keyboard macro file, found like a store file unless fullPath is set (an import).
    bool LoadKeyboardMacros(const UiString& nameOrPath, bool fullPath);
    // Writes KeyboardMacroList as the keyboard macro file: into the macro data directory under the
    // plain name `fileName` (flag set) or to `fileName` as a full path (an export). Names longer than
    // 16 units and macros longer than 144 bytes are cut to their fields; a failed write keeps the old file.
    bool SaveKeyboardMacros(const UiString& fileName, bool inDataDirectory);

    // Key tables from the program folder's "DefaultData_1.bin"; keyButtonCount is the number of
    // the keyboard page's key buttons (at most the profile block's 152 keys are taken). The file ships with
    // the program: it is read once and its image kept for the three.
    bool LoadKeyboardDefaults(int keyButtonCount);
    bool LoadKeyboardDefaults2(int keyButtonCount);
    bool LoadKeyboardFnDefaults();

    void LoadDriverTempData(const UiString& fileName);
    bool SaveDriverTempData(const UiString& fileName);

    bool LoadMacroFile_58K(const UiString& n, bool f) { return LoadMacroFile(MacroChip::Mouse58K, n, f); }
    bool LoadMacroFile_58K_Driver(const UiString& n, bool f) { return LoadMacroFile(MacroChip::Mouse58KDriver, n, f); }
    bool LoadMacroFile_4217(const UiString& n, bool f) { return LoadMacroFile(MacroChip::Mouse4217, n, f); }
    bool LoadMacroFile_4219(const UiString& n, bool f) { return LoadMacroFile(MacroChip::Mouse4219, n, f); }
    bool LoadMacroFile_4230(const UiString& n, bool f) { return LoadMacroFile(MacroChip::Mouse4230, n, f); }
    void LoadMacroFolder_58K(const UiString& n) { LoadMacroFolder(MacroChip::Mouse58K, n); }
    void LoadMacroFolder_58K_Driver(const UiString& n) { LoadMacroFolder(MacroChip::Mouse58KDriver, n); }
    void LoadMacroFolder_4217(const UiString& n) { LoadMacroFolder(MacroChip::Mouse4217, n); }
    void LoadMacroFolder_4219(const UiString& n) { LoadMacroFolder(MacroChip::Mouse4219, n); }
    void LoadMacroFolder_4230(const UiString& n) { LoadMacroFolder(MacroChip::Mouse4230, n); }
    bool LoadMacroFolderFile_58K(const UiString& p, const UiString& k) { return LoadMacroFolderFile(MacroChip::Mouse58K, p, k); }
    bool LoadMacroFolderFile_58K_Driver(const UiString& p, const UiString& k) { return LoadMacroFolderFile(MacroChip::Mouse58KDriver, p, k); }
    bool LoadMacroFolderFile_4217(const UiString& p, const UiString& k) { return LoadMacroFolderFile(MacroChip::Mouse4217, p, k); }
    bool LoadMacroFolderFile_4219(const UiString& p, const UiString& k) { return LoadMacroFolderFile(MacroChip::Mouse4219, p, k); }
    bool LoadMacroFolderFile_4230(const UiString& p, const UiString& k) { return LoadMacroFolderFile(MacroChip::Mouse4230, p, k); }

private:
    MacroDataStore() = default;
    // The defaults file's image, read at its first use; none when it cannot be read (tried again next time).
    const KeyboardImage* KeyboardDefaultsImage();

    std::optional<KeyboardImage> keyboardDefaults_;
};
