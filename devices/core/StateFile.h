#pragma once
// The state file of one library: the device image, read bounded and written atomically.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vq {

// The file's bytes when it holds exactly `size` bytes; nullopt when it is missing or of any
// other length (read no further than size + 1 bytes).
std::optional<std::vector<std::uint8_t>> ReadExactFile(const std::wstring& path, int size);

// Writes "<path>.tmp" in the same folder, then replaces `path` with it, so a crash leaves
// either the old or the new file. False when any step fails.
bool WriteFileAtomic(const std::wstring& path, const std::vector<std::uint8_t>& bytes);

// Creates the folder and its missing parents.
bool CreateFolderTree(const std::wstring& folder);

void Trace(const std::wstring& text);

}  // namespace vq
