#include "pages/mouse421x/PageLayoutValues.h"

#include <algorithm>
#include <cwchar>

#include "core/data/ChipPattern.h"

namespace {

constexpr int kMaxButtons = 64;

bool StartsWithNoCase(const UiString& text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && UiEqualsNoCase(std::wstring_view(text).substr(0, prefix.size()), prefix);
}

}  // namespace

UiString ChipControlName(const wchar_t* pattern, const wchar_t* suffix, int n) {
    return ExpandChipPattern(pattern, suffix, std::to_wstring(n));
}

std::vector<UiString> BuildDpiTextList(const UiString& userData, int padTo) {
    std::vector<UiString> texts;
    std::size_t start = 0;
    for (std::size_t comma = userData.find(L','); comma != UiString::npos; comma = userData.find(L',', start)) {
        texts.push_back(userData.substr(start, comma - start));
        start = comma + 1;
    }
    const std::size_t target = padTo < 0 ? texts.size() * 2 : std::max(texts.size(), static_cast<std::size_t>(padTo));
    texts.resize(target, L"0");
    return texts;
}

std::optional<UiString> DpiTextAt(const std::vector<UiString>& texts, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= texts.size()) return std::nullopt;
    return texts[static_cast<std::size_t>(value)];
}

int ButtonCountFrom(const UiString& userData, int childCount) {
    const long count = userData.empty() ? childCount : std::wcstol(userData.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(count, 0, kMaxButtons));
}

bool IsWebAddress(const UiString& text) {
    return StartsWithNoCase(text, L"http://") || StartsWithNoCase(text, L"https://");
}
