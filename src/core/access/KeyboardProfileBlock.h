#pragma once
// The keyboard's 216-byte profile block: one code per key, 16 two-byte combination slots, the
// twelve function-layer keys, and zero padding. Every loop is bounded by its region, whatever
// the key tables hold.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/data/DeviceSettings.h"
#include "core/data/KeyTable.h"
#include "core/data/KeyboardMacroSlots.h"

using KeyboardProfileBlock = std::array<std::uint8_t, 216>;

inline constexpr std::size_t kBlockKeys = 152;          // bytes 0 .. 151: "KB_00" ..
inline constexpr std::size_t kBlockComboOffset = 152;   // bytes 152 .. 183: slots, high byte first
inline constexpr std::size_t kBlockComboSlots = 16;
inline constexpr std::size_t kBlockFnOffset = 184;      // bytes 184 .. 195: "FN_1" .. "FN_12"
inline constexpr std::size_t kBlockFnKeys = 12;

// "KB_%02X" and "FN_<n>" names of the records a block position belongs to.
UiString KeyRecordName(std::size_t key);
UiString FnRecordName(std::size_t fnKey);

// The combination region for a list of combination codes (at most the first 16).
KeyboardComboBytes ComboBytesFromList(std::span<const std::uint16_t> combos);
KeyboardComboBytes ComboBytesOfBlock(const KeyboardProfileBlock& block);

KeyboardProfileBlock EncodeKeyboardProfile(const KeyTable& keys, const KeyTable& fnKeys,
                                           const KeyboardComboBytes& combos);
// Gives each key of the block its current value, display name and kind. A function-layer key
// whose code is its default code is left as it is. Macro slot codes read their slot through
// `readSlot` and bind the key to its macro.
void DecodeKeyboardProfile(KeyTable& keys, KeyTable& fnKeys, const KeyboardProfileBlock& block,
                           const KeyboardMacroSlotReader& readSlot);
