#pragma once
// The four-byte button codes of the 421x chips as the button editor builds them, and the rules it
// reads them by. Byte 0 is the type, bytes 1 to 3 the value; a list item's 32-bit value is stored
// high byte first.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "assign/KeyEditChoice.h"
#include "core/data/DeviceRecordTypes.h"
#include "toolkit/resources/UiString.h"

inline constexpr std::uint8_t kMouseFunctionType = 1;
inline constexpr std::uint8_t kKeyboardKeyType = 2;
inline constexpr std::uint8_t kFireKeyType = 6;
inline constexpr std::uint8_t kFireMacroType = 11;
inline constexpr std::uint8_t kMacroType = 16;
inline constexpr std::uint8_t kLeftButtonBit = 1;

ButtonCode421x CodeFromItemValue(std::uint32_t value);
// Standard mouse function: (1, (v >> 8) & 0xFF, v & 0xFF, 0).
ButtonCode421x MouseFunctionCode(std::uint32_t value);
// User-defined key: modifier bits and the captured device key code in bytes 2 and 3.
ButtonCode421x KeyboardKeyCode(std::uint8_t modifiers, int capturedKey);
// Fire key: count in bits 0 to 3 with bit 4 set, bit 7 the continue flag; the time high byte first.
ButtonCode421x FireKeyCode(const FireKeySetting& key, bool continueFlag);
ButtonCode421x MacroCode(int slot);
int MacroSlotOf(const ButtonCode421x& code);

// How a chip codes fire-macro presets 5 and 6: as given, or (where the device has no seventh
// preset of its own) by the seven-preset flag.
enum class FireMacroPresets { AsGiven, BySevenVariant };
// Preset `pick` (0 to 6) with keep-left adding 16; none for no pick or a pick of 7 and above.
std::optional<ButtonCode421x> FireMacroCode(int pick, bool keepLeft, int parameter, FireMacroPresets presets,
                                            bool sevenVariant);

// The code a button takes when its macro left the device and no other function replaced it:
// nothing in table 0, the left button in tables 1 and 2.
ButtonCode421x UnboundMacroCode(int table);

// Bytes 1 and 2 of the chip's built-in left-click function.
std::pair<int, int> LeftClickBytes(std::uint32_t specialValue);
// Whether `code` clicks left: a left-button mouse function, or in profile 2 the built-in function.
bool IsLeftClickCode(const ButtonCode421x& code, bool profileTwo, std::uint32_t specialValue);
// Whether another button than `buttonIndex` of the table still clicks left.
bool OtherButtonClicksLeft(std::span<const ButtonEntry421x> table, int buttonIndex, bool profileTwo,
                           std::uint32_t specialValue);
// Type-16 codes naming `slot` over the tables (each entry once).
int CountMacroButtons(std::span<const std::vector<ButtonEntry421x>> tables, int slot);
