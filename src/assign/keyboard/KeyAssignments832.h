#pragma once
// The keyboard's shared combination and macro-slot lists as the key editor keeps them, window-free.
// Both lists serve both profiles and both FN layers: combination slot s is key value 0xE0 + s and
// its 16-bit code sits in ComboKeyList_832[s]; macro slot s is key value 0xC0 + s and its macro
// DeviceMacroList_832[s]. After every edit both lists are rebuilt from the keys that use them, in
// the order KeyMap1, KeyMap2, FnKeyMap1, FnKeyMap2. A key that finds no slot (more than 16
// combinations, or 6 macros, in use) returns to its default.
#include <map>
#include <optional>

#include "core/data/DeviceSettings.h"

inline constexpr std::size_t kKeyboardCombinationSlots = 16;
inline constexpr std::uint32_t kFirstCombinationValue = 0xE0;
inline constexpr std::uint32_t kFirstMacroValue = 0xC0;

// Combination text -> code of every combination the keys use now. A profile as read from the
// keyboard gives the code in its block; after an edit the combination list does.
using CombinationCodes = std::map<UiString, std::uint16_t>;
CombinationCodes CombinationCodesInUse(const DeviceSettings832& keyboard);

// The slot of `text`, appended with `code` when new and a slot is free; none when the list is full.
std::optional<std::size_t> RegisterCombination(DeviceSettings832& keyboard, const UiString& text, std::uint16_t code);
// Empties the combination list and enters every combination key again with its code (from `codes`).
// The profiles are from now on written from the list.
void RebuildCombinations(DeviceSettings832& keyboard, const CombinationCodes& codes);

// The slot of `macro`, appended when new and a slot is free; none when all six are taken.
std::optional<std::size_t> PlaceMacroInDevice(DeviceSettings832& keyboard, const MacroEntryPtr& macro);
// Empties the macro-slot list and places the macro of every macro key again, in first-use order.
void RebuildMacroSlots(DeviceSettings832& keyboard);

// Puts a key back to its factory assignment.
void ResetToDefault(KeyRecord& record);
