#include "core/data/FileUtil.h"

#include <windows.h>

#include <algorithm>

#include "toolkit/resources/UiTrace.h"

namespace {

struct FileHandle {
    HANDLE handle;
    explicit FileHandle(HANDLE h) : handle(h) {}
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return handle != INVALID_HANDLE_VALUE; }
};

bool IsDirectory(const UiString& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool WriteNewFile(const UiString& path, std::span<const std::uint8_t> bytes) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() && WriteAll(file.handle, bytes) && FlushFileBuffers(file.handle);
}

}  // namespace

namespace {

HANDLE OpenForReading(const UiString& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Reads into the buffer until it is full or the file ends; the count read goes to `size` (0 on failure).
bool ReadInto(HANDLE file, std::span<std::uint8_t> buffer, std::size_t& size) {
    size = 0;
    while (size < buffer.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - size, 1u << 20));
        DWORD got = 0;
        if (!ReadFile(file, buffer.data() + size, want, &got, nullptr)) {
            size = 0;
            return false;
        }
        if (got == 0) break;
        size += got;
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const UiString& path, std::span<std::uint8_t> buffer, std::size_t& size) {
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    size = 0;
    FileHandle file(OpenForReading(path));
    if (!file.Valid()) return false;
    if (ReadInto(file.handle, buffer, size)) return true;
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    return false;
}

bool ReadFileUpTo(const UiString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    FileHandle file(OpenForReading(path));
    LARGE_INTEGER length{};
    if (!file.Valid() || !GetFileSizeEx(file.handle, &length)) return false;
    bytes.resize(static_cast<std::size_t>(std::min<ULONGLONG>(length.QuadPart, maxBytes)));
    std::size_t size = 0;
    const bool read = ReadInto(file.handle, bytes, size);
    bytes.resize(size);
    return read;
}

bool WriteBufferToFile(const UiString& path, std::span<const std::uint8_t> bytes) {
    if (path.empty()) return false;
    const UiString temporary = path + L".new~";
    if (!WriteNewFile(temporary, bytes) ||
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        UiTrace(L"file not written, old content kept: " + path);
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool FileExists(const UiString& path) {
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool EnsureDirectory(const UiString& path) {
    return IsDirectory(path) || CreateDirectoryTree(path);
}

bool CreateDirectoryTree(const UiString& path) {
    const auto slash = FindLastChar(path, L'\\');
    if (path.empty() || !slash) return false;
    if (IsDirectory(path)) return true;
    CreateDirectoryTree(path.substr(0, *slash));
    return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

std::optional<std::size_t> FindLastChar(const UiString& text, wchar_t character) {
    const auto position = text.rfind(character);
    if (position == UiString::npos) return std::nullopt;
    return position;
}

void ListHexFiles(const UiString& folder, std::vector<UiString>& names) {
    if (folder.empty()) return;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*.hex").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool CopyFolderWhole(const UiString& source, const std::vector<UiString>& names, const UiString& target) {
    const UiString staging = target + L".new~";
    // What an earlier copy left there goes first.
    std::vector<UiString> leftovers;
    ListHexFiles(staging, leftovers);
    for (const UiString& name : leftovers) DeleteFileW((staging + L"\\" + name).c_str());
    if (!EnsureDirectory(staging)) return false;
    for (const UiString& name : names) {
        if (!CopyFileW((source + L"\\" + name).c_str(), (staging + L"\\" + name).c_str(), FALSE)) {
            UiTrace(L"seed file not copied, the library is seeded again next time: " + name);
            return false;
        }
    }
    return MoveFileExW(staging.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}
