#pragma once
// Small operations on macro bytes and macro lists shared by the file readers, the device
// wrappers, the button editors and the macro pages.
#include <cstdint>
#include <span>

#include "core/data/MacroEntry.h"

// Swaps the two bytes of every 16-bit unit in place; a trailing odd byte stays.
void SwapBytePairs(std::span<std::uint8_t> bytes);
// 58K format: flag byte, length byte, then the length's worth of bytes; the rest goes.
void TrimMacro58K(MacroEntry& entry);
// 421x format: keeps the bytes up to and including the 0x00 that ends the event walk; a walk
// that runs off the end keeps nothing.
void TrimMacro421x(MacroEntry& entry);
// Bytes of a 421x event by its first byte (unknown codes count 1); 0 for the 0x00 that ends the macro.
std::size_t MacroEventSize421x(std::uint8_t code);
// 8-bit sum of bytes 1..end, XOR 0x5A.
std::uint8_t MacroChecksum(std::span<const std::uint8_t> bytes);
// Exact, case-sensitive name comparison.
bool MacroNameInList(const UiString& name, const MacroList& list);
// Target := new entries with the source's names and device indexes and no bytes.
void CopyMacroList(MacroList& target, const MacroList& source);
