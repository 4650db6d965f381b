#pragma once
// A library folder is one file "<name>.hex" in the chip's library folder; the map key of a folder
// is that file name. These rules turn typed names and imported file names into keys.
#include <string_view>

#include "toolkit/resources/UiString.h"

// Longest folder name taken: the file's full path stays well inside the system's path limit.
inline constexpr std::size_t kMaxFolderNameLength = 64;

// True when the name may become a folder file: a plain file name (no separators, streams, device
// names, dots or blanks at the ends) of at most kMaxFolderNameLength characters.
bool IsFolderName(std::wstring_view name);
// "<name>.hex".
UiString FolderKeyOf(const UiString& name);
// The folder's name: the key without its ".hex" extension (any letter case).
UiString FolderNameOfKey(const UiString& key);
// What a tree shows for a folder: the key with every ".hex" removed ("a.hexb.hex" shows "ab"). Only
// for showing: the key itself stays with the node.
UiString ShownFolderName(const UiString& key);
// The key of a folder made from an imported file's name: ".hex" appended when the name lacks it
// (in any case); empty when the result cannot be a folder file.
UiString ImportedFolderKey(const UiString& fileName);
