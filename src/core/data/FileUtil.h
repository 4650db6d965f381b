#pragma once
// Small file and folder helpers shared by the data store, the pages and the macro pages.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "toolkit/resources/UiString.h"

// Reads at most buffer.size() bytes of the file into the buffer after zeroing all of it; the
// count read goes to `size`. A longer file is cut at the buffer's end. False when it cannot be
// opened or read (the buffer is then all zero).
bool ReadWholeFile(const UiString& path, std::span<std::uint8_t> buffer, std::size_t& size);
// The file's bytes, at most `maxBytes` of them (a longer file is cut there), in a buffer of that size: no
// buffer of the largest size is made and cleared for a small file. False (no bytes) when it cannot be opened
// or read.
bool ReadFileUpTo(const UiString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);
// Writes the bytes to a new file beside `path`, then replaces `path` with it; on any failure the
// old file stays as it was and false comes back.
bool WriteBufferToFile(const UiString& path, std::span<const std::uint8_t> bytes);

// True for any existing file-system entry (file or folder).
bool FileExists(const UiString& path);
// Creates the folder and its missing parents unless a folder is already there.
bool EnsureDirectory(const UiString& path);
bool CreateDirectoryTree(const UiString& path);
std::optional<std::size_t> FindLastChar(const UiString& text, wchar_t character);
// Appends the names (no folder) of the folder's "*.hex" entries in enumeration order.
void ListHexFiles(const UiString& folder, std::vector<UiString>& names);
// Makes the folder `target` (absent so far) a copy of the named files of `source`, whole or not
// at all: the files go into a folder beside it, which is renamed to `target` once every file is
// there. A copy cut short leaves no `target`, so the next call copies every file again. False
// when `target` was not made.
bool CopyFolderWhole(const UiString& source, const std::vector<UiString>& names, const UiString& target);
