#pragma once
// Every entry below a folder (subfolders end in "\"), with the bytes of every file: the whole tree as
// it stands on disk, for checks that a command touched nothing else.
#include <windows.h>

#include <map>
#include <string>

#include "support/TestSupport.h"

namespace LibraryTests {

inline void CollectTree(const std::wstring& folder, const std::wstring& prefix, std::map<std::wstring, std::string>& out) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            out[prefix + name + L"\\"] = "";
            CollectTree(folder + name + L"\\", prefix + name + L"\\", out);
        } else {
            out[prefix + name] = TestSupport::ReadFileBytes(folder + name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// `folder` ends in a backslash.
inline std::map<std::wstring, std::string> DirectoryTree(const std::wstring& folder) {
    std::map<std::wstring, std::string> out;
    CollectTree(folder, L"", out);
    return out;
}

}  // namespace LibraryTests
