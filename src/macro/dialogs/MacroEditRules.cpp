#include "macro/dialogs/MacroEditRules.h"

#include <climits>
#include <cwchar>

#include "core/keys/KeyCodes.h"

int LeadingNumber(const UiString& text) {
    const long number = std::wcstol(text.c_str(), nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

std::optional<UiString> BoundedEntryText(const UiString& text, int low, int high) {
    const int number = LeadingNumber(text);
    if (number > high) return std::to_wstring(high);
    if (number < low) return std::to_wstring(low);
    return std::nullopt;
}

MacroEditMode EffectiveMode(int mode, const MacroEditChip& chip) {
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6: return static_cast<MacroEditMode>(mode);
    case 7:
    case 8: return chip.moveAxisModes ? static_cast<MacroEditMode>(mode) : MacroEditMode::NewName;
    case 9: return chip.hasMouseButtonList ? MacroEditMode::MouseButton : MacroEditMode::NewName;
    default: return MacroEditMode::NewName;
    }
}

namespace {

struct ModifierKey {
    unsigned virtualKey;
    const wchar_t* name;
    int bit;
};

// The modifier bits the mouse chips' macro formats carry.
constexpr ModifierKey kModifiers[] = {
    {VK_LWIN, L"LWin", 8},      {VK_RWIN, L"RWin", 128},       {VK_LSHIFT, L"Shift", 2}, {VK_RSHIFT, L"Shift", 2},
    {VK_LCONTROL, L"Control", 1}, {VK_RCONTROL, L"Control", 1}, {VK_LMENU, L"Alt", 4},    {VK_RMENU, L"Alt", 4},
};

}  // namespace

std::optional<CapturedStepKey> CaptureStepKey(const RAWKEYBOARD& key, bool modifierTexts) {
    if (key.Message != WM_KEYUP && key.Message != WM_SYSKEYUP) return std::nullopt;
    // 255 marks the extra records some keys send ahead of their own; it names no key.
    if (key.VKey == 0 || key.VKey >= 255) return std::nullopt;
    const unsigned virtualKey = SidedVirtualKey(key.VKey, key.MakeCode, key.Flags);
    if (modifierTexts) {
        for (const ModifierKey& modifier : kModifiers)
            if (modifier.virtualKey == virtualKey) return CapturedStepKey{modifier.name, UiString(L"Special"), modifier.bit};
    }
    const DeviceKeyCode code = RawKeyToDeviceKey(key);
    return CapturedStepKey{DeviceKeyName(code), modifierTexts ? std::optional<UiString>(UiString()) : std::nullopt, code};
}
