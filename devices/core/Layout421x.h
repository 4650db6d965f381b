#pragma once
// Byte offsets of the 421x family device image (4217, 4219, 4230; 2048 bytes).

namespace vq::l421x {

inline constexpr int kKeyMode = 16, kCpiCount = 17, kCurrentLevel = 18, kReportRate = 19;
inline constexpr int kLedMode = 20, kLedSpeed = 21, kLedLight = 22, kColourMode = 23;
inline constexpr int kStripVariant = 24, kLedPower = 25, kVoice = 26, kRandomTime = 29;
inline constexpr int kCpiValues = 32;            // 16-bit per level 0..6
inline constexpr int kCpiColours = 46;           // red, green, blue per level 0..6
inline constexpr int kSwitchModes = 80;          // 4217: modes of switch positions 1..8
inline constexpr int kComboSlot2 = 88, kComboSlot4 = 92;
inline constexpr int kFireKeys = 96;             // key k: count (signed 16), time (16)
inline constexpr int kButtons = 112;             // profile P, button B (1-based)
inline constexpr int kStripRecords = 304;        // 4217 LED strip record r: 304 + 3r
inline constexpr int kFireBlocks = 400;          // block n: 400 + 40n
inline constexpr int kMacroStore = 800;

inline constexpr int kLevels = 7, kReportRates = 4, kFireKeyCount = 3, kStripRecordCount = 32;
inline constexpr int kButtonsPerProfile = 16, kProfileStride = 64, kFireBlockStride = 40;
inline constexpr int kFireB0 = 32, kFireColour = 34, kSwitchModeCount = 8;
inline constexpr int kMacroNameBytes = 16, kMacroRecordHead = 2 + kMacroNameBytes;

constexpr int ButtonOffset(int profile, int button) {
    return kButtons + kProfileStride * (profile - 1) + 4 * (button - 1);
}
constexpr int FireBlockOffset(int block) { return kFireBlocks + kFireBlockStride * block; }

}  // namespace vq::l421x
