#include "pages/ledstrip/LedModeRules.h"

#include <algorithm>

namespace {

// The texts each ended by `end`; what follows the last one is not a segment.
std::vector<UiString> EndedBy(const UiString& text, wchar_t end) {
    std::vector<UiString> segments;
    std::size_t start = 0;
    for (std::size_t at = text.find(end); at != UiString::npos; at = text.find(end, start)) {
        segments.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return segments;
}

bool Holds(const UiString& text, const wchar_t* part) { return text.find(part) != UiString::npos; }

std::vector<UiString> NamesWithout(UiString part, const UiString& marker) {
    part.erase(part.find(marker), marker.size());
    return EndedBy(part, L',');
}

LedGroupRule ParseSegment(const UiString& segment) {
    LedGroupRule rule;
    if (Holds(segment, L"all-")) {
        rule.kind = Holds(segment, L"-true") ? LedGroupRule::kShowAll : LedGroupRule::kHideAll;
        return rule;
    }
    UiString compact = segment;
    compact.erase(std::remove(compact.begin(), compact.end(), L' '), compact.end());
    for (const UiString& part : EndedBy(compact, L'.')) {
        if (Holds(part, L"-true")) rule.show = NamesWithout(part, L"-true");
        else if (Holds(part, L"-false")) rule.hide = NamesWithout(part, L"-false");
    }
    return rule;
}

}  // namespace

std::optional<bool> LedGroupRule::VisibilityOf(const UiString& userData) const {
    if (kind != kLists) return kind == kShowAll;
    auto named = [&](const std::vector<UiString>& names) {
        return std::find(names.begin(), names.end(), userData) != names.end();
    };
    if (named(hide)) return false;
    if (named(show)) return true;
    return std::nullopt;
}

std::optional<std::vector<LedGroupRule>> ParseLedModeRule(const UiString& rule) {
    const std::vector<UiString> segments = EndedBy(rule, L';');
    if (segments.size() != kLedRuleGroups) return std::nullopt;
    std::vector<LedGroupRule> rules;
    for (const UiString& segment : segments) rules.push_back(ParseSegment(segment));
    return rules;
}
