#pragma once
// The three-byte button codes of the 58K family as the button editor builds them: byte 0 the type,
// bytes 1 and 2 a 16-bit value, high byte first. A list item's value is its user data read as a
// decimal integer (ItemValue).
#include <cstdint>
#include <span>
#include <vector>

#include "core/data/DeviceRecordTypes.h"

inline constexpr std::uint8_t kMouseFunctionType58K = 1;
inline constexpr std::uint8_t kKeyboardKeyType58K = 2;
inline constexpr std::uint8_t kConsumerType58K = 3;
inline constexpr std::uint8_t kMacroType58K = 6;
inline constexpr std::uint8_t kStopMacroType58K = 14;
inline constexpr std::uint8_t kLeftButton58K = 1;
// First data byte of a macro that stops when its button is released.
inline constexpr std::uint8_t kMacroStopFlag58K = 1;

// Standard mouse function: (1, (v >> 8) & 0xFF, v & 0xFF).
ButtonCode58K MouseFunctionCode58K(std::uint32_t value);
// Special, PC and fire-macro items carry all three bytes: ((v >> 16), (v >> 8), v), each & 0xFF.
ButtonCode58K ItemCode58K(std::uint32_t value);
// Multimedia and web keys: (3, usage high byte, usage low byte).
ButtonCode58K ConsumerCode58K(std::uint32_t value);
// User-defined key: (2, modifier bits, device key code); no key gives 0 as the key byte.
ButtonCode58K KeyboardKeyCode58K(std::uint8_t modifiers, int capturedKey);
// A placed macro: type 14 when its first data byte is the stop flag, else 6 (also for a macro
// without data); the address high byte first.
ButtonCode58K MacroCode58K(int address, std::span<const std::uint8_t> macroBytes);

bool IsMacroCode58K(const ButtonCode58K& code);
int MacroAddressOf58K(const ButtonCode58K& code);

// Macro codes naming `address` over both tables, each table walked over its own size.
int CountMacroButtons58K(std::span<const std::vector<ButtonEntry58K>> tables, int address);
// Whether a button of `table` other than `buttonIndex` holds the left button.
bool OtherButtonClicksLeft58K(std::span<const ButtonEntry58K> table, int buttonIndex);
