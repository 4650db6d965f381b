#pragma once
// One chip's macro library: the folders of its MacroFolderMap and their files in the chip's library
// folder, kept in step. A folder is addressed by its key ("<name>.hex", kept by whoever shows it)
// and found with find: a key that is not in the map does nothing. Every change writes the file
// first where a file is involved and changes the map only when the file side succeeded, so the
// next start shows what the user saw. Nothing here touches a window or a device.
#include <cstdint>
#include <optional>
#include <span>

#include "core/data/MacroChips.h"

class MacroLibrary {
public:
    explicit MacroLibrary(MacroChip chip) : chip_(chip) {}

    MacroFolderMap& Folders() const { return MacroStoreOf(chip_).folders; }
    // The folder's macros; none for a key that is not in the library.
    MacroList* Folder(const UiString& key) const;
    // The macro at a position of a folder; none when either is missing.
    MacroEntryPtr MacroAt(const UiString& key, int position) const;
    // The key of the folder whose name equals `name` without regard to case; empty when none.
    UiString KeyOfName(const UiString& name) const;

    // A typed name that may name a new or renamed folder: a folder name no folder has (any case).
    bool IsNewFolderName(const UiString& name) const;
    // A typed name that may name a new or renamed macro: not empty, no macro of any folder has it.
    bool IsNewMacroName(const UiString& name) const;

    // An empty folder "<name>.hex"; its key, or none when refused or its file was not written.
    std::optional<UiString> NewFolder(const UiString& name);
    // Appends a macro of the given bytes (the chip's empty macro) to the folder and saves it; none
    // when refused.
    MacroEntryPtr NewMacro(const UiString& key, const UiString& name, std::span<const std::uint8_t> bytes);
    // The macro's new name, saved; false when refused.
    bool RenameMacro(const UiString& key, int position, const UiString& name);
    // Renames the folder's file, then moves the folder to its new key; the new key, or none when
    // the name is refused or the file could not be renamed (the library is then unchanged).
    std::optional<UiString> RenameFolder(const UiString& key, const UiString& name);
    // Takes the macro out of its folder and saves the folder; the macro taken, none when missing.
    MacroEntryPtr DeleteMacro(const UiString& key, int position);
    // Deletes the folder's file, then the folder; its macros in list order, or none when the file
    // could not be deleted (the folder then stays).
    std::optional<MacroList> DeleteFolder(const UiString& key);
    // Rewrites the folder's file whole (atomically); false for a missing folder or a failed write.
    bool SaveFolder(const UiString& key) const;

    // The folder as a store file at `path`.
    bool ExportFolder(const UiString& key, const UiString& path) const;
    // The macro as a single-macro file at `path`.
    bool ExportMacro(const UiString& key, int position, const UiString& path) const;
    // Appends the whole records of the folder file at `path` to the folder `key` or, with no key,
    // to the folder named after the file (".hex" appended when missing; an existing folder of that
    // name in any case takes them). The file is read bounded; a record cut off or with a garbled
    // name is left out. The key imported into, or none when nothing was taken.
    std::optional<UiString> ImportFolder(const UiString& path, const UiString& key = UiString());
    // Appends the first record of the single-macro file at `path` to the folder and saves it.
    bool ImportMacro(const UiString& path, const UiString& key);

private:
    const MacroChipFiles& Files() const { return FilesOf(chip_); }
    bool WriteFolderFile(const UiString& key, const MacroList& list) const;

    MacroChip chip_;
};
