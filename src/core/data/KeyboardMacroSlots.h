#pragma once
// The keyboard's macro slots as the profile decoder meets them: key values 0xC0..0xC5 name
// slots 0..5, and DeviceMacroList_832 holds one entry per distinct macro name.
#include <cstdint>
#include <functional>
#include <span>

#include "core/data/MacroEntry.h"

inline constexpr std::uint32_t kFirstKeyboardMacroCode = 0xC0;
inline constexpr std::size_t kKeyboardMacroSlots = 6;

// Reads one slot from the keyboard (name in the program's UTF-16 order, 144 data bytes); false
// when the slot cannot be read.
using KeyboardMacroSlotReader =
    std::function<bool(int slot, std::span<std::uint8_t, 32> name, std::span<std::uint8_t, 144> data)>;

// The name of the macro in slot code - 0xC0, binding the record to its DeviceMacroList_832 entry
// (appended when the name is new and the list has room); empty for another code or a failed read.
UiString KeyboardMacroNameForCode(std::uint32_t code, KeyRecord& record, const KeyboardMacroSlotReader& readSlot);

// After both profiles are decoded: DeviceMacroList_832 is put in the order the keys first use its
// entries, and each macro key's value becomes 0xC0 + the position of its
// macro in DeviceMacroList_832, so list position and key value agree before any write.
void RenumberKeyboardMacroSlots();
