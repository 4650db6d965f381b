#include "macro/RecordingCounters.h"

#include <vector>

#include "core/keys/KeyCodes.h"

std::map<KeyStepId, int> RecordKeyDownCounts;
std::map<KeyStepId, int> RecordKeyUpCounts;
std::map<UiString, int> RecordButtonDownCounts;
std::map<UiString, int> RecordButtonUpCounts;

namespace {

template <typename Key>
int CountOf(const std::map<Key, int>& counts, const Key& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Collects the last `count` matching top-level steps, then detaches them earliest first.
template <typename Match>
void DropLastSteps(int count, MacroStepNode& root, Match matches) {
    if (count <= 0) return;
    std::vector<const MacroStepNode*> collected;
    for (auto step = root.children.rbegin(); step != root.children.rend() && collected.size() < std::size_t(count); ++step)
        if (matches(**step)) collected.push_back(step->get());
    for (auto node = collected.rbegin(); node != collected.rend(); ++node) root.DetachChild(*node);
}

}  // namespace

void ClearRecordingCounters() {
    RecordKeyDownCounts.clear();
    RecordKeyUpCounts.clear();
    RecordButtonDownCounts.clear();
    RecordButtonUpCounts.clear();
}

std::optional<KeyStepId> KeyStepIdOf(std::int32_t eventType, std::int32_t value) {
    switch (eventType) {
        case 0x81: case 0x01: return KeyStepId{KeyStepFamily::Modifier, value};
        case 0x82: case 0x02: return KeyStepId{KeyStepFamily::Key, value};
        default: return std::nullopt;
    }
}

void CountKeyStep(std::int32_t eventType, std::int32_t value) {
    const auto key = KeyStepIdOf(eventType, value);
    if (!key) return;
    ++(eventType & 0x80 ? RecordKeyDownCounts : RecordKeyUpCounts)[*key];
}

void CountButtonStep(std::uint8_t eventCode) {
    ++(eventCode & 0x80 ? RecordButtonDownCounts : RecordButtonUpCounts)[MouseEventText(eventCode)];
}

void DropKeyPressSteps(const KeyStepId& key, int count, MacroStepNode& root) {
    DropLastSteps(count, root, [&](const MacroStepNode& step) {
        return (step.eventType == 0x81 || step.eventType == 0x82) && KeyStepIdOf(step.eventType, step.value) == key;
    });
}

void DropButtonSteps(const UiString& text, int count, MacroStepNode& root) {
    // Key and delay steps have no mouse-event text: an empty text names no button.
    if (text.empty()) return;
    DropLastSteps(count, root, [&](const MacroStepNode& step) {
        return MouseEventText(static_cast<std::uint8_t>(step.eventType)) == text;
    });
}

bool DropUnreleasedPresses(MacroStepNode& root) {
    bool balanced = true;
    for (const auto& [key, presses] : RecordKeyDownCounts) {
        const int difference = presses - CountOf(RecordKeyUpCounts, key);
        DropKeyPressSteps(key, difference, root);
        balanced = balanced && difference == 0;
    }
    for (const auto& [text, presses] : RecordButtonDownCounts) {
        const int difference = presses - CountOf(RecordButtonUpCounts, text);
        DropButtonSteps(text, difference, root);
        balanced = balanced && difference == 0;
    }
    return balanced;
}
