#pragma once
// Where and how each chip keeps its macros on disk, and the containers the store fills.
#include <cstdint>

#include "core/data/MacroEntry.h"
#include "core/data/MacroRecordFormat.h"

enum class MacroChip { Mouse58K, Mouse58KDriver, Mouse4217, Mouse4219, Mouse4230 };

struct MacroChipFiles {
    const wchar_t* storeFile;      // in the macro data directory, shipped default in the program folder
    const wchar_t* libraryFolder;  // subfolder of the macro data directory, seeded from the program folder
    MacroRecordLayout layout;
    MacroTrim trim;
    int singleFileKind;            // the kind a single-macro import passes
};
const MacroChipFiles& FilesOf(MacroChip chip);
// "\" + library folder + "\", the subfolder argument of the library writers.
UiString LibrarySubfolder(MacroChip chip);
// Trim rule of a single-macro file kind: 0 58K, 1 to 3 421x, others none.
MacroTrim TrimForKind(int kind);

inline constexpr MacroRecordLayout kKeyboardMacroLayout{32, 144};
inline constexpr wchar_t kKeyboardMacroFile[] = L"MacroKeyBoardData_58k.hex";

// One chip's store list and library.
struct ChipMacroStore {
    MacroList library;       // the store file, in file order
    MacroFolderMap folders;  // the library folders
};
ChipMacroStore& MacroStoreOf(MacroChip chip);

extern ChipMacroStore MacroStore_58K, MacroStore_58K_Driver, MacroStore_4217, MacroStore_4219, MacroStore_4230;
inline MacroList& MacroFileLibrary_58K = MacroStore_58K.library;
inline MacroList& MacroFileLibrary_58K_Driver = MacroStore_58K_Driver.library;
inline MacroList& MacroFileLibrary_4217 = MacroStore_4217.library;
inline MacroList& MacroFileLibrary_4219 = MacroStore_4219.library;
inline MacroList& MacroFileLibrary_4230 = MacroStore_4230.library;
inline MacroFolderMap& MacroFolderMap_58K = MacroStore_58K.folders;
inline MacroFolderMap& MacroFolderMap_58K_Driver = MacroStore_58K_Driver.folders;
inline MacroFolderMap& MacroFolderMap_4217 = MacroStore_4217.folders;
inline MacroFolderMap& MacroFolderMap_4219 = MacroStore_4219.folders;
inline MacroFolderMap& MacroFolderMap_4230 = MacroStore_4230.folders;

extern MacroList KeyboardMacroList;
