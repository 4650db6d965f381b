/*
 * Turns key presses and modifier clicks into a KeyCapture, and that into the final choice.
 * CaptureKey and ClickModifier update the code, display text and mode as the user acts;
 * ChoiceFromCapture is called at the end and builds its result from the code and the boxes, not
 * from the display text.
 */
#include "assign/keyboard/KeyCapture832.h"

namespace {

constexpr std::uint8_t kCombinationFlag = 0x80;

void RemoveAll(UiString& text, const UiString& part) {
    for (std::size_t at = text.find(part); at != UiString::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool IsChord(std::uint32_t code) { return code > 0xFF; }

}  // namespace

void CaptureKey(KeyCapture& capture, DeviceKeyCode key, std::int64_t now, const ModifierBoxes& boxes) {
    // Returns before the time is stored, so a key without a code does not disturb a chord in
    // progress.
    if (key == 0) return;
    const std::int64_t previous = capture.lastKeyTime;
    capture.lastKeyTime = now;
    // The earlier code must be a single, non-zero key; that also keeps each chord code above 0xFF,
    // which IsChord relies on. Code 0x04 followed 300 ms later by 0x05 gives 4 * 256 + 5 = 0x0405.
    const bool chord = !boxes.Any() && capture.code != 0 && !IsChord(capture.code) && previous != 0 &&
                       now - previous < kChordWindowMs;
    if (chord) {
        capture.text = DeviceKeyName(static_cast<DeviceKeyCode>(capture.code)) + L"+" + DeviceKeyName(key);
        capture.code = capture.code * 256 + key;
        // With the time at 0 a third quick key cannot extend the chord and starts a new single
        // key.
        capture.lastKeyTime = 0;
        capture.mode = KeyEditMode::Combination;
        return;
    }
    capture.code = key;
    capture.text = DeviceKeyName(key);
    capture.mode = KeyEditMode::SingleKey;
    if (boxes.ctrl) {
        capture.text = L"Ctrl+" + capture.text;
        capture.lastKeyTime = 0;
        capture.mode = KeyEditMode::ModifierCombination;
    }
    if (boxes.alt) {
        capture.text = L"Alt+" + capture.text;
        capture.lastKeyTime = 0;
        capture.mode = KeyEditMode::ModifierCombination;
    }
    if (boxes.shift) {
        capture.text = L"Shift+" + capture.text;
        capture.mode = KeyEditMode::Combination;
    }
    if (boxes.win) {
        capture.text = L"Win+" + capture.text;
        capture.lastKeyTime = 0;
        capture.mode = KeyEditMode::ModifierCombination;
    }
}

void ClickModifier(KeyCapture& capture, const UiString& name, bool wasTicked) {
    if (!wasTicked) {
        if (IsChord(capture.code)) {
            capture.code = 0;
            capture.text = name;
        } else {
            capture.text = capture.text.empty() ? name : name + L"+" + capture.text;
        }
        capture.mode = KeyEditMode::ModifierCombination;
        return;
    }
    // Removes the name with its plus sign where there is one: "Ctrl+A" becomes "A". The mode stays
    // as it is, since ChoiceFromCapture looks at the boxes again.
    if (capture.text.find(name + L"+") != UiString::npos)
        RemoveAll(capture.text, name + L"+");
    else
        RemoveAll(capture.text, name);
}

std::optional<KeyChoice> ChoiceFromCapture(const KeyCapture& capture, const ModifierBoxes& boxes) {
    switch (capture.mode) {
    case KeyEditMode::SingleKey:
        return KeyChoice{KeyKind::SingleKey, capture.code, DeviceKeyName(static_cast<DeviceKeyCode>(capture.code))};
    case KeyEditMode::Combination:
    case KeyEditMode::ModifierCombination: break;
    default: return std::nullopt;
    }
    if (IsChord(capture.code)) {
        const auto first = static_cast<DeviceKeyCode>(capture.code >> 8), second = static_cast<DeviceKeyCode>(capture.code);
        return KeyChoice{KeyKind::Combination, capture.code, DeviceKeyName(first) + L"+" + DeviceKeyName(second)};
    }
    // The text is put together in a fixed order whatever the order of clicks, so the same
    // combination always has the same text, by which RegisterCombination recognises it.
    std::uint8_t bits = 0;
    UiString text;
    if (boxes.ctrl) bits |= kModifierCtrl, text += L"Ctrl+";
    if (boxes.alt) bits |= kModifierAlt, text += L"Alt+";
    if (boxes.shift) bits |= kModifierShift, text += L"Shift+";
    if (boxes.win) bits |= kModifierWin, text += L"Win+";
    const auto key = static_cast<DeviceKeyCode>(capture.code);
    if (bits == 0) {
        // Every box was cleared again: what is left is the key alone, if any.
        if (key == 0) return std::nullopt;
        return KeyChoice{KeyKind::SingleKey, key, DeviceKeyName(key)};
    }
    // Modifiers alone are allowed; the last plus sign is dropped, so "Ctrl+Alt+" becomes
    // "Ctrl+Alt".
    if (key == 0) text.pop_back();
    else text += DeviceKeyName(key);
    return KeyChoice{KeyKind::Combination, static_cast<std::uint32_t>((kCombinationFlag | bits) << 8 | key), text};
}
