#include "core/data/AppPaths.h"

#include <windows.h>

#include "core/data/FileUtil.h"
#include "toolkit/core/CPaintManagerUI.h"

namespace {

constexpr wchar_t kMacroFolderName[] = L"Vasqorn_MacroBin";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "...\Temp\" as a whole folder name: "C:\MyTemp\" is not one.
bool EndsWithTempFolder(const UiString& path) {
    constexpr std::wstring_view kTemp = L"Temp\\";
    return path.size() > kTemp.size() && IsSeparator(path[path.size() - kTemp.size() - 1]) &&
           UiEqualsNoCase(std::wstring_view(path).substr(path.size() - kTemp.size()), kTemp);
}

// "C:\a\b\" or "C:\a\b" -> "C:\a\"; a root such as "C:\" stays itself.
UiString ParentFolder(UiString path) {
    while (path.size() > 3 && IsSeparator(path.back())) path.pop_back();
    const auto cut = path.find_last_of(L"\\/");
    if (cut == UiString::npos) return {};
    if (path.size() <= 3) return path;  // already a root
    return path.substr(0, cut + 1);
}

bool IsAbsolute(const UiString& path) {
    return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
           (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\');
}

}  // namespace

UiString MacroDataDirectoryFor(const UiString& tempPath) {
    UiString base;
    if (EndsWithTempFolder(tempPath))
        base = tempPath.substr(0, tempPath.size() - 5);
    else
        base = ParentFolder(tempPath);
    if (!IsAbsolute(base)) base = CPaintManagerUI::InstancePath();
    if (base.empty() || base.back() != L'\\') base += L'\\';
    return base + kMacroFolderName;
}

UiString MacroDataDirectory() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    return MacroDataDirectoryFor(length > 0 && length <= MAX_PATH ? UiString(buffer, length) : UiString());
}

bool EnsureMacroDataDirectory() { return EnsureDirectory(MacroDataDirectory()); }

UiString LocateDataFile(const UiString& fileName) {
    const UiString inDataDirectory = MacroDataDirectory() + L"\\" + fileName;
    return FileExists(inDataDirectory) ? inDataDirectory : CPaintManagerUI::InstancePath() + fileName;
}
