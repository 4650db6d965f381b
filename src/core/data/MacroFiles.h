#pragma once
// Reading and writing macro record files: store files, library folder files, single-macro
// files and the keyboard macro file.
#include <cstddef>

#include "core/data/MacroEntry.h"
#include "core/data/MacroRecordFormat.h"

// Capacity every macro file is read with; the records past it are ignored.
inline constexpr std::size_t kMacroFileCapacity = 204800;

// The file holds one or more whole records of the layout (a file to import whole).
bool HoldsWholeRecords(const UiString& path, const MacroRecordLayout& layout);
// Appends the file's named records to `list`; false (list unchanged) when it cannot be read.
bool ReadMacroRecordFile(const UiString& path, const MacroRecordLayout& layout, MacroTrim trim, MacroList& list);

// Writes every entry as one record to MacroDataDirectory + subfolder + fileName (flag set; a
// file name that is not a plain name is refused) or to fileName as a full path (flag clear).
bool WriteMacroStoreFile(const MacroList& list, const UiString& fileName, bool inDataDirectory,
                         const UiString& subfolder, std::size_t dataSize, std::size_t nameSize);
// One record for one entry at a full path (single-macro export); false for no entry.
bool WriteMacroFile(const MacroEntry* entry, std::size_t dataSize, std::size_t nameSize, const UiString& path);
// Single-macro import: appends the file's first record (an empty name becomes " ").
bool ReadMacroFile(const UiString& path, MacroList& list, std::size_t dataSize, std::size_t nameSize, int kind);

// Inside MacroDataDirectory + subfolder; names that are not plain file names are refused.
bool RenameMacroFile(const UiString& oldName, const UiString& newName, const UiString& subfolder);
bool DeleteMacroFile(const UiString& name, const UiString& subfolder);

// Folder files differ only in letter case on Windows, so this compares without regard to case.
bool MacroFolderNameExists(const UiString& folderName, const MacroFolderMap& folders);
// A folder name the user typed that may become a new folder file: a plain file name that no
// folder of the map has already, whatever the letter case.
bool IsNewFolderName(const UiString& folderName, const MacroFolderMap& folders);
bool MacroNameInFolders(const UiString& macroName, const MacroFolderMap& folders);
