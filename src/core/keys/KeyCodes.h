#pragma once
// Device key codes: the one-byte key code the devices and the macro formats carry, the
// translation of Windows virtual keys into it, display names of keys, mouse buttons,
// multimedia keys and combination slots, and the mouse codes of the macro formats.
#include <cstdint>
#include <span>

#include <windows.h>

#include "toolkit/resources/UiString.h"

// 0 = no key; HID usage ids for ordinary keys; 0x80/0x90 + modifier bit for left/right
// modifiers; 0xA0..0xB7 multimedia keys; 0xC0..0xD1 Windows media keys; 0xE0..0xEF combos.
using DeviceKeyCode = std::uint8_t;

// Modifier bit set: the 421x key assignments, the low nibble of a combination's first byte.
inline constexpr std::uint8_t kModifierCtrl = 0x01;
inline constexpr std::uint8_t kModifierShift = 0x02;
inline constexpr std::uint8_t kModifierAlt = 0x04;
inline constexpr std::uint8_t kModifierWin = 0x08;
inline constexpr DeviceKeyCode kLeftModifierBase = 0x80;
inline constexpr DeviceKeyCode kRightModifierBase = 0x90;

inline constexpr DeviceKeyCode kFirstMediaKey = 0xA0;
inline constexpr DeviceKeyCode kLastMediaKey = 0xB7;
inline constexpr DeviceKeyCode kFirstComboSlot = 0xE0;
inline constexpr DeviceKeyCode kLastComboSlot = 0xEF;
// Slot s of a keyboard profile block keeps its two bytes at kComboSlotOffset + 2 * (s - 0xE0).
inline constexpr std::size_t kComboSlotOffset = 152;

// Mouse-button bits of the keyboard's macro format.
inline constexpr unsigned kMouseBitLeft = 1, kMouseBitRight = 2, kMouseBitMiddle = 4,
                          kMouseBitX2 = 8, kMouseBitX1 = 16;

// Which key layout the codes and labels follow; the AZERTY layout moves ten keys.
enum class KeyLayout { Base, Azerty };

// Settles the layout for the language the user chose, on the user-interface thread after its
// table is loaded: Azerty when the language text of "*200" equals `languageName`, ignoring case.
// Workers read the settled layout only, never the name or the table the UI thread replaces.
void ChooseKeyLayoutForLanguage(const UiString& languageName);
// The settled layout (any thread); the base layout until a language is chosen.
KeyLayout CurrentKeyLayout();

// Virtual key -> device key code, 0 when the key has none. The one-argument forms follow
// the current language.
DeviceKeyCode VirtualKeyToDeviceKey(unsigned virtualKey);
DeviceKeyCode VirtualKeyToDeviceKey(unsigned virtualKey, KeyLayout layout);
// Fixed key label, empty when the code has none.
UiString DeviceKeyName(DeviceKeyCode code);
UiString DeviceKeyName(DeviceKeyCode code, KeyLayout layout);
// The same label without a copy; none when the code has none.
const wchar_t* DeviceKeyLabel(DeviceKeyCode code, KeyLayout layout);

// Raw input reports Shift, Ctrl and Alt by their generic virtual keys; this gives the left or
// right key from the scan code and the E0 flag (RI_KEY_E0), any other key unchanged.
unsigned SidedVirtualKey(unsigned virtualKey, unsigned scanCode, unsigned rawFlags);
// The device key code of a raw-input keyboard record in the current layout: the sided key's code,
// or the generic key's when the sided key has none (Alt: the left and right Alt keys have no code).
DeviceKeyCode RawKeyToDeviceKey(const RAWKEYBOARD& key);

// Language text of a mouse-button bit (1, 2, 4, 8, 16), empty for any other value.
UiString MouseButtonText(unsigned buttonBit);
// Mouse-button bit of a button message, 0 for other messages. The hook record is read only
// for the X-button messages (XBUTTON2 gives 8, anything else 16); it may be none otherwise.
unsigned MouseMessageToButtonBit(UINT message, const MSLLHOOKSTRUCT* hookRecord);
// Language text of a macro mouse-event code; press and release give the same text.
UiString MouseEventText(std::uint8_t eventCode);
// Macro mouse-event code of the first set raw-input button flag, 0 when none is set.
std::uint8_t ButtonBitsToMouseEvent(USHORT buttonFlags);

// n is taken modulo 32; callers pass 0 to 7.
std::uint8_t SetBit(std::uint8_t byte, unsigned n);
std::uint8_t ClearBit(std::uint8_t byte, unsigned n);

// Text of a combination slot (0xE0..0xEF) read from a keyboard profile block; empty for any
// other code or a block too short to hold the slot.
UiString ComboKeyText(DeviceKeyCode slot, std::span<const std::uint8_t> profileBlock);
// Name of a multimedia key 0xA0..0xB7, empty for any other code.
UiString GetMediaKeyName(DeviceKeyCode code);
// The same name without a copy; none for any other code.
const wchar_t* MediaKeyLabel(DeviceKeyCode code);
