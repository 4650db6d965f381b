#include "macro/format/DeviceMacroFormat.h"

#include <algorithm>
#include <cwctype>
#include <utility>

MacroStepNode& AppendStep(MacroStepNode& root, MacroStep step) {
    MacroStepNode& node = root.AddChild(std::move(step.caption));
    node.eventType = step.eventType;
    node.value = step.value;
    return node;
}

std::vector<MacroStep> StepsOf(const MacroStepNode& root) {
    std::vector<MacroStep> steps;
    steps.reserve(root.children.size());
    for (const auto& child : root.children) steps.push_back({child->eventType, child->value, child->text});
    return steps;
}

std::wstring_view ModifierNames::Of(std::int32_t bit) const {
    switch (bit) {
        case 0x01: return ctrl;
        case 0x02: return shift;
        case 0x04: return alt;
        case 0x08: return leftWin;
        case 0x80: return rightWin;
        default: return {};
    }
}

int RepeatCountFromText(std::wstring_view text, int maxCount) {
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == L'-';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    long long number = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        number = std::min<long long>(number * 10 + (text[i] - L'0'), maxCount);  // stays small on long input
    return std::clamp<int>(negative ? 0 : static_cast<int>(number), 1, std::max(1, maxCount));
}
