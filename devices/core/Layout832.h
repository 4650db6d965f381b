#pragma once
// Byte offsets of the 832 keyboard device image (2048 bytes).

namespace vq::l832 {

inline constexpr int kProfileIndex = 16;
inline constexpr int kLedRecords = 20;           // profile p: 20 + 4p: type, speed, brightness, sync
inline constexpr int kProfileBlocks = 80;        // profile p: 80 + 224p, 216 bytes
inline constexpr int kMacroSlots = 528;          // slot s: 528 + 176s: 32 name bytes, 144 data bytes

inline constexpr int kProfileStride = 224, kProfileBlockBytes = 216;
inline constexpr int kKeyCount = 152, kComboBytes = 32, kFnKeys = 184, kFnKeyCount = 12;
inline constexpr int kMacroSlotCount = 6, kMacroSlotStride = 176, kMacroNameBytes = 32,
                     kMacroDataBytes = 144;

constexpr int ProfileOffset(int profile) { return kProfileBlocks + kProfileStride * profile; }
constexpr int MacroOffset(int slot) { return kMacroSlots + kMacroSlotStride * slot; }

}  // namespace vq::l832
