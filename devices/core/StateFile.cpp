#include "devices/core/StateFile.h"

#include <windows.h>

namespace vq {
namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    bool Close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadExactFile(const std::wstring& path, int size) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return std::nullopt;
    std::vector<std::uint8_t> bytes(size + 1);
    DWORD total = 0;
    while (total < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), bytes.data() + total, static_cast<DWORD>(bytes.size() - total),
                      &got, nullptr) || got == 0)
            break;
        total += got;
    }
    if (total != static_cast<DWORD>(size)) {
        Trace(L"state file " + path + L" has the wrong size");
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

bool WriteFileAtomic(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    const std::wstring tmp = path + L".tmp";
    FileHandle file(CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        Trace(L"cannot create " + tmp);
        return false;
    }
    DWORD written = 0;
    const bool wrote = WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                 &written, nullptr) &&
                       written == bytes.size() && FlushFileBuffers(file.Get());
    if (!file.Close() || !wrote) {
        Trace(L"cannot write " + tmp);
        DeleteFileW(tmp.c_str());
        return false;
    }
    if (!MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Trace(L"cannot replace " + path);
        DeleteFileW(tmp.c_str());
        return false;
    }
    return true;
}

bool CreateFolderTree(const std::wstring& folder) {
    std::wstring path = folder;
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos && slash > 2) CreateFolderTree(path.substr(0, slash));
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

void Trace(const std::wstring& text) {
    OutputDebugStringW((L"Vasqornix simulator: " + text + L"\n").c_str());
}

}  // namespace vq
