// The language-dependent names and the mouse, raw-input and combination codes.
#include "core/keys/KeyCodes.h"

#include <atomic>

#include "toolkit/resources/UiResourceStore.h"

namespace {

std::atomic<KeyLayout> settledLayout{KeyLayout::Base};

constexpr unsigned kRightShiftScanCode = 0x36;

// Mouse-button bit -> text id; the macro mouse-event codes name the same five buttons.
struct MouseButton {
    unsigned bit;
    std::uint8_t releaseCode;   // the press code is this plus 0x80
    const wchar_t* textId;
};
constexpr MouseButton kMouseButtons[] = {
    {kMouseBitLeft, 0x21, L"*054"}, {kMouseBitRight, 0x22, L"*055"}, {kMouseBitMiddle, 0x24, L"*056"},
    {kMouseBitX2, 0x28, L"*078"},   {kMouseBitX1, 0x30, L"*079"},
};
constexpr std::uint8_t kPressFlag = 0x80;

// Raw-input button flags in the order they are tested, with the event code each gives.
struct ButtonFlag {
    USHORT flag;
    std::uint8_t eventCode;
};
constexpr ButtonFlag kButtonFlags[] = {
    {RI_MOUSE_LEFT_BUTTON_DOWN, 0xA1},   {RI_MOUSE_LEFT_BUTTON_UP, 0x21},
    {RI_MOUSE_RIGHT_BUTTON_DOWN, 0xA2},  {RI_MOUSE_RIGHT_BUTTON_UP, 0x22},
    {RI_MOUSE_MIDDLE_BUTTON_DOWN, 0xA4}, {RI_MOUSE_MIDDLE_BUTTON_UP, 0x24},
    {RI_MOUSE_BUTTON_4_DOWN, 0xA8},      {RI_MOUSE_BUTTON_4_UP, 0x28},
    {RI_MOUSE_BUTTON_5_DOWN, 0xB0},      {RI_MOUSE_BUTTON_5_UP, 0x30},
};

// Modifier prefixes of a combination, in the order they are written.
constexpr struct {
    std::uint8_t bit;
    const wchar_t* prefix;
} kModifierPrefixes[] = {
    {kModifierCtrl, L"Ctrl+"}, {kModifierShift, L"Shift+"}, {kModifierAlt, L"Alt+"}, {kModifierWin, L"Win+"}};

}  // namespace

void ChooseKeyLayoutForLanguage(const UiString& languageName) {
    settledLayout = UiEqualsNoCase(UiResourceStore::LanguageTextById(L"*200"), languageName) ? KeyLayout::Azerty
                                                                                            : KeyLayout::Base;
}

KeyLayout CurrentKeyLayout() { return settledLayout.load(); }

DeviceKeyCode VirtualKeyToDeviceKey(unsigned virtualKey) { return VirtualKeyToDeviceKey(virtualKey, CurrentKeyLayout()); }

UiString DeviceKeyName(DeviceKeyCode code) { return DeviceKeyName(code, CurrentKeyLayout()); }

unsigned SidedVirtualKey(unsigned virtualKey, unsigned scanCode, unsigned rawFlags) {
    const bool extended = (rawFlags & RI_KEY_E0) != 0;
    switch (virtualKey) {
    case VK_SHIFT: return scanCode == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return extended ? VK_RMENU : VK_LMENU;
    default: return virtualKey;
    }
}

DeviceKeyCode RawKeyToDeviceKey(const RAWKEYBOARD& key) {
    const KeyLayout layout = CurrentKeyLayout();
    const DeviceKeyCode sided = VirtualKeyToDeviceKey(SidedVirtualKey(key.VKey, key.MakeCode, key.Flags), layout);
    return sided ? sided : VirtualKeyToDeviceKey(key.VKey, layout);
}

UiString MouseButtonText(unsigned buttonBit) {
    for (const MouseButton& button : kMouseButtons)
        if (button.bit == buttonBit) return UiResourceStore::LanguageTextById(button.textId);
    return {};
}

unsigned MouseMessageToButtonBit(UINT message, const MSLLHOOKSTRUCT* hookRecord) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return kMouseBitLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return kMouseBitRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return kMouseBitMiddle;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        return hookRecord && HIWORD(hookRecord->mouseData) == XBUTTON2 ? kMouseBitX2 : kMouseBitX1;
    default: return 0;
    }
}

UiString MouseEventText(std::uint8_t eventCode) {
    for (const MouseButton& button : kMouseButtons)
        if (eventCode == button.releaseCode || eventCode == (button.releaseCode | kPressFlag))
            return UiResourceStore::LanguageTextById(button.textId);
    return {};
}

std::uint8_t ButtonBitsToMouseEvent(USHORT buttonFlags) {
    for (const ButtonFlag& flag : kButtonFlags)
        if (buttonFlags & flag.flag) return flag.eventCode;
    return 0;
}

std::uint8_t SetBit(std::uint8_t byte, unsigned n) { return static_cast<std::uint8_t>(byte | (1u << (n % 32))); }

std::uint8_t ClearBit(std::uint8_t byte, unsigned n) { return static_cast<std::uint8_t>(byte & ~(1u << (n % 32))); }

UiString ComboKeyText(DeviceKeyCode slot, std::span<const std::uint8_t> profileBlock) {
    if (slot < kFirstComboSlot || slot > kLastComboSlot) return {};
    const std::size_t offset = kComboSlotOffset + 2 * static_cast<std::size_t>(slot - kFirstComboSlot);
    if (profileBlock.size() < offset + 2) return {};
    const std::uint8_t first = profileBlock[offset], second = profileBlock[offset + 1];
    if (first > kLeftModifierBase && first <= kLeftModifierBase + 0x0F) {
        UiString text;
        for (const auto& modifier : kModifierPrefixes)
            if (first & modifier.bit) text += modifier.prefix;
        return text + DeviceKeyName(second);
    }
    return DeviceKeyName(first) + L"+" + DeviceKeyName(second);
}
