#pragma once
// Byte offsets of the 58K family device image (58K 2048 bytes, 58K_Driver 40960 bytes).

namespace vq::l58k {

inline constexpr int kKeyMode = 16, kCpiStep = 17, kFireCount = 18, kFireTime = 19;
inline constexpr int kLedOnOff = 20, kLedControl = 21, kLedMode = 22, kLedStep = 23;
inline constexpr int kSpecialKeys = 24;          // B4CPI, LCPI, FireFn, SaveKey
inline constexpr int kPressTypes = 28;           // middle, CPI, gun key
inline constexpr int kCpiValues = 32;            // 16-bit per level 0..6
inline constexpr int kCurrentStage = 48;         // 58K: stage, then 255 - stage
inline constexpr int kCpiColours = 50;           // red, green, blue of levels 1..7
inline constexpr int kButtons = 80;              // profile p, button i: 80 + 36p + 3i
inline constexpr int kDriverBytes = 160;         // 58K_Driver driver-mode bytes 0..3
inline constexpr int kMacroArea = 256;
inline constexpr int kFireBlocks = 1280;         // 58K fire block n: 1280 + 32n

inline constexpr int kLevels = 7, kButtonsPerProfile = 12, kProfileStride = 36;
inline constexpr int kFireBlockCount = 10, kFireBlockStride = 32, kFireBufferBytes = 24;
inline constexpr int kFireColour = 24, kFireYAxis = 27, kFireMacroBytes = 28;

constexpr int ButtonOffset(int profile, int button) {
    return kButtons + kProfileStride * profile + 3 * button;
}
constexpr int FireBlockOffset(int block) { return kFireBlocks + kFireBlockStride * block; }

}  // namespace vq::l58k
