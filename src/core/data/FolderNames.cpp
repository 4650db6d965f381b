#include "core/data/FolderNames.h"

#include "core/data/FileNames.h"

namespace {

constexpr std::wstring_view kExtension = L".hex";

bool HasExtension(std::wstring_view name) {
    return name.size() >= kExtension.size() && UiEqualsNoCase(name.substr(name.size() - kExtension.size()), kExtension);
}

}  // namespace

bool IsFolderName(std::wstring_view name) { return name.size() <= kMaxFolderNameLength && IsPlainFileName(name); }

UiString FolderKeyOf(const UiString& name) { return name + UiString(kExtension); }

UiString FolderNameOfKey(const UiString& key) {
    return HasExtension(key) ? key.substr(0, key.size() - kExtension.size()) : key;
}

UiString ShownFolderName(const UiString& key) {
    UiString shown = key;
    for (std::size_t at = shown.find(kExtension); at != UiString::npos; at = shown.find(kExtension, at))
        shown.erase(at, kExtension.size());
    return shown;
}

UiString ImportedFolderKey(const UiString& fileName) {
    const UiString key = HasExtension(fileName) ? fileName : FolderKeyOf(fileName);
    return IsFolderName(FolderNameOfKey(key)) ? key : UiString();
}
