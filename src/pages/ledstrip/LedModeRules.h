#pragma once
// The layout rule of one LED mode: seven segments, each ended by ";", one per field group of the
// LED strip editor. A segment holding "all-" shows every child of its group when it also holds
// "-true" and hides them all otherwise. Any other segment (spaces removed) is made of parts ended
// by "."; the part holding "-true" lists, each name ended by ",", the children to show, and the
// part holding "-false" the children to hide. Children are named by their user data.
#include <optional>
#include <vector>

#include "toolkit/resources/UiString.h"

struct LedGroupRule {
    enum Kind { kShowAll, kHideAll, kLists } kind = kLists;
    std::vector<UiString> show, hide;

    // The visibility the rule gives a child with this user data; none keeps it as it is. A child
    // named in both lists ends hidden.
    std::optional<bool> VisibilityOf(const UiString& userData) const;
};

inline constexpr std::size_t kLedRuleGroups = 7;

// The segments of a rule, none when it does not hold exactly seven.
std::optional<std::vector<LedGroupRule>> ParseLedModeRule(const UiString& rule);
