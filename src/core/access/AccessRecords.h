#pragma once
// Values the device wrappers, button texts and macro placement share with the pages and editors
// that the device-data records do not hold.
#include <array>
#include <cstdint>
#include <optional>

// Buttons per 58K-family button table, set by the chip's settings page from its layout.
extern int ButtonCount_58K;
extern int ButtonCount_58K_Driver;

// The parameter byte of the last fire-macro code shown (read by the 421x button editors).
extern int FireMacroParameter_4217;
extern int FireMacroParameter_4219;
extern int FireMacroParameter_4230;

// The 32 combination bytes of each keyboard profile block as last read from the keyboard. A
// profile is encoded from them, so a write-all sends the keyboard's chords back unchanged, until
// the key editor has rebuilt ComboKeyList_832 and calls ForgetComboBytesAsRead_832.
using KeyboardComboBytes = std::array<std::uint8_t, 32>;
extern std::array<std::optional<KeyboardComboBytes>, 2> ComboBytesAsRead_832;
void ForgetComboBytesAsRead_832();
