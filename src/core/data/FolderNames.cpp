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

UiString ShownFolderName(const UiString& key) {
    return HasExtension(key) ? key.substr(0, key.size() - kExtension.size()) : key;
}

UiString ImportedFolderKey(const UiString& fileName) {
    const UiString key = HasExtension(fileName) ? fileName : FolderKeyOf(fileName);
    return IsFolderName(ShownFolderName(key)) ? key : UiString();
}
