#include "toolkit/resources/UiResourceStore.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiTrace.h"
#include "toolkit/resources/UiXml.h"
#include "toolkit/resources/UiXmlPrefetch.h"

namespace {

struct LanguageStore {
    std::mutex lock;
    std::unordered_map<UiString, UiString> texts;
    UiString resourcePath;
};

LanguageStore& Store() {
    static LanguageStore store;
    return store;
}

using TextPairs = std::vector<std::pair<UiString, UiString>>;

// Every Text element at any depth, in document order; one without an id carries nothing.
void CollectTexts(const UiXmlElement& element, TextPairs& out) {
    if (UiEqualsNoCase(element.name, L"Text")) {
        const UiString* id = element.Attribute(L"id");
        const UiString* value = element.Attribute(L"value");
        if (id) out.emplace_back(*id, value ? *value : UiString());
    }
    for (const UiXmlElement& child : element.children) CollectTexts(child, out);
}

// Replaces each "%{N}" token that is an id of the table; the caller holds the lock.
UiString ReplaceTokens(const std::unordered_map<UiString, UiString>& texts, const UiString& text) {
    UiString result;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = text.find(L"%{", i);
        if (start == UiString::npos) break;
        size_t end = start + 2;
        while (end < text.size() && text[end] >= L'0' && text[end] <= L'9') ++end;
        if (end == start + 2 || end >= text.size() || text[end] != L'}') {
            result.append(text, i, start + 2 - i);
            i = start + 2;
            continue;
        }
        const auto found = texts.find(text.substr(start, end + 1 - start));
        result.append(text, i, start - i);
        result += found != texts.end() ? found->second : text.substr(start, end + 1 - start);
        i = end + 1;
    }
    result.append(text, i, UiString::npos);
    return result;
}

UiString LanguageFilePath(const UiString& file) {
    std::lock_guard<std::mutex> guard(Store().lock);
    return UiResolveResourcePath(file, Store().resourcePath);
}

}  // namespace

void UiResourceStore::ReadLanguageTableAhead(const UiString& file) { UiPrefetchXmlFile(LanguageFilePath(file)); }

bool UiResourceStore::LoadLanguageTable(const UiString& file) {
    // Read and parse outside the lock: lookups from other threads need not wait for the disk.
    const UiString path = LanguageFilePath(file);
    std::optional<UiXmlElement> root;
    if (!UiTakePrefetchedXml(path, root)) root = UiParseXmlFile(path);
    if (!root) {
        UiTrace(L"language: cannot load " + file);
        return false;
    }
    TextPairs texts;
    CollectTexts(*root, texts);
    std::lock_guard<std::mutex> guard(Store().lock);
    for (auto& [id, value] : texts) Store().texts[std::move(id)] = std::move(value);
    return true;
}

UiString UiResourceStore::LanguageTextById(const UiString& id) {
    std::lock_guard<std::mutex> guard(Store().lock);
    const auto found = Store().texts.find(id);
    return found != Store().texts.end() ? found->second : id;
}

void UiResourceStore::ClearLanguageTable() {
    std::lock_guard<std::mutex> guard(Store().lock);
    Store().texts.clear();
}

UiString UiResourceStore::ResolveDisplayText(const UiString& text) {
    std::lock_guard<std::mutex> guard(Store().lock);
    const auto found = Store().texts.find(text);
    if (found != Store().texts.end()) return found->second;
    return ReplaceTokens(Store().texts, text);
}

void UiSetResourcePathForStore(const UiString& resourcePath) {
    std::lock_guard<std::mutex> guard(Store().lock);
    Store().resourcePath = resourcePath;
}
