#include "assign/KeyCaptureRules.h"

namespace {

void RemoveAll(UiString& text, const UiString& part) {
    for (std::size_t at = text.find(part); at != UiString::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::optional<DeviceKeyCode> CapturedKey(const RAWKEYBOARD& key) {
    if (key.Message != WM_KEYUP && key.Message != WM_SYSKEYUP) return std::nullopt;
    switch (key.VKey) {
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN: return std::nullopt;
    default: return RawKeyToDeviceKey(key);
    }
}

UiString CapturedKeyText(DeviceKeyCode key, bool ctrl, bool alt, bool shift, bool win) {
    UiString text = DeviceKeyName(key);
    if (ctrl) text = L"Ctrl+" + text;
    if (alt) text = L"Alt+" + text;
    if (shift) text = L"Shift+" + text;
    if (win) text = L"Win+" + text;
    return text;
}

UiString EditModifierPrefix(const UiString& text, const UiString& name, bool wasTicked) {
    if (!wasTicked) return text.empty() ? name : name + L"+" + text;
    UiString edited = text;
    if (edited.find(name + L"+") != UiString::npos)
        RemoveAll(edited, name + L"+");
    else if (edited.find(name) != UiString::npos)
        RemoveAll(edited, L"+" + name);
    return edited;
}
