/*
 * Pure functions that replace one bit field and keep the byte's other bits; storing the results is
 * left to the caller.
 */
#include "pages/mouse58k/DriverModeBytes58K.h"

namespace {

constexpr std::uint8_t kLevelBits = 0x0F;
constexpr std::uint8_t kModeBits = 0x07;
constexpr std::uint8_t kOffBit = 0x08;

}  // namespace

// The count is stored as the last level's zero-based index: 0xA5 with 3 levels becomes 0xA2.
std::uint8_t DriverByte0ForLevelCount(std::uint8_t byte0, int levels) {
    return static_cast<std::uint8_t>((byte0 & ~kLevelBits) | ((levels - 1) & kLevelBits));
}

int DriverCurrentLevel(std::uint8_t byte0) { return byte0 & kLevelBits; }

// The off bit survives: 0x0A with mode 5 becomes 0x0D.
std::uint8_t DriverByte1WithMode(std::uint8_t byte1, int mode) {
    return static_cast<std::uint8_t>((byte1 & ~kModeBits) | (mode & kModeBits));
}

std::uint8_t DriverByte1WithLedOff(std::uint8_t byte1, bool off) {
    return static_cast<std::uint8_t>(off ? byte1 | kOffBit : byte1 & ~kOffBit);
}

int DriverLedMode(std::uint8_t byte1) { return byte1 & kModeBits; }

bool DriverLedOff(std::uint8_t byte1) { return (byte1 & kOffBit) != 0; }
