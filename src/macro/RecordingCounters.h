#pragma once
// What a recording counted, and the clean-up of presses that were never released when it stops.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "macro/MacroStepNode.h"

// Key steps are counted by family and value: a modifier bit and a device key code of the same
// number (Alt 4, key "A" 4) are different keys.
enum class KeyStepFamily { Modifier, Key };
using KeyStepId = std::pair<KeyStepFamily, std::int32_t>;

extern std::map<KeyStepId, int> RecordKeyDownCounts;
extern std::map<KeyStepId, int> RecordKeyUpCounts;
extern std::map<UiString, int> RecordButtonDownCounts;  // by MouseEventText of the step's code
extern std::map<UiString, int> RecordButtonUpCounts;

void ClearRecordingCounters();
// The family and value a key step is counted under; none for a step that is not a key step.
std::optional<KeyStepId> KeyStepIdOf(std::int32_t eventType, std::int32_t value);
// What the recorders add per recorded step: a key or modifier press (0x81, 0x82) or release
// (0x01, 0x02), and a mouse-button press (code with bit 7 set) or release.
void CountKeyStep(std::int32_t eventType, std::int32_t value);
void CountButtonStep(std::uint8_t eventCode);

// Removes from the root's children the last unreleased presses of every key and button, and
// returns true when presses and releases balanced for all of them. The removed nodes stay
// alive in the root's detached list until the list rebuilds its rows.
bool DropUnreleasedPresses(MacroStepNode& root);
// The last `count` press steps of the key (nothing for a count of 0 or less).
void DropKeyPressSteps(const KeyStepId& key, int count, MacroStepNode& root);
// The last `count` steps whose MouseEventText equals the text.
void DropButtonSteps(const UiString& text, int count, MacroStepNode& root);
