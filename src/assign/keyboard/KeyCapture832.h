#pragma once
// What the keyboard key editor makes of captured keys and modifier boxes, window-free: a key
// pressed within 500 ms of the previous one makes a two-key chord, ticked boxes make a modifier
// combination, and the result is the single key or combination the key gets on OK.
#include <cstdint>
#include <optional>

#include "core/data/MacroEntry.h"
#include "core/keys/KeyCodes.h"

// The editor's state; 4 and 5 both end in a combination.
enum class KeyEditMode : int {
    None = -1, SingleKey = 0, Macro = 1, Multimedia = 2, Reset = 3, Combination = 4, ModifierCombination = 5
};

inline constexpr std::int64_t kChordWindowMs = 500;

struct ModifierBoxes {
    bool ctrl = false, alt = false, shift = false, win = false;
    bool Any() const { return ctrl || alt || shift || win; }
};

struct KeyCapture {
    KeyEditMode mode = KeyEditMode::None;
    std::uint32_t code = 0;        // a device key code, or first key * 256 + second key of a chord
    UiString text;                 // what "result_key_value" shows
    std::int64_t lastKeyTime = 0;  // ms of the previous key; 0 after a chord or a Ctrl/Alt/Win capture
};

// A key pressed at `now` (ms). With no box ticked, a key within kChordWindowMs of a single key makes a
// chord; with boxes ticked the key is the combination's one key. Keys without a device code are
// ignored.
void CaptureKey(KeyCapture& capture, DeviceKeyCode key, std::int64_t now, const ModifierBoxes& boxes);

// The box named "Ctrl", "Alt", "Shift" or "Win" was clicked; `wasTicked` is its state before.
// Ticking after a chord starts a new modifier combination.
void ClickModifier(KeyCapture& capture, const UiString& name, bool wasTicked);

// What the key gets from the key tab: a single key, a combination (code as the combination list
// keeps it) or nothing.
struct KeyChoice {
    KeyKind kind;
    std::uint32_t value;  // the device key code, or the 16-bit combination code
    UiString text;
};
std::optional<KeyChoice> ChoiceFromCapture(const KeyCapture& capture, const ModifierBoxes& boxes);
