#pragma once
// The rules by which the 58K_Driver page edits its four driver-mode bytes: byte 0 holds the
// current DPI level in its low four bits (the high four belong to the device), byte 1 the LED mode
// in bits 0 to 2 and "off" in bit 3, byte 3 the current level's DPI value.
#include <cstdint>

// Byte 0 after a level count of `levels` (the last level current), high bits kept.
std::uint8_t DriverByte0ForLevelCount(std::uint8_t byte0, int levels);
int DriverCurrentLevel(std::uint8_t byte0);
// Byte 1 with LED mode `mode` (0 to 7) or with the LED switched off or on.
std::uint8_t DriverByte1WithMode(std::uint8_t byte1, int mode);
std::uint8_t DriverByte1WithLedOff(std::uint8_t byte1, bool off);
int DriverLedMode(std::uint8_t byte1);
bool DriverLedOff(std::uint8_t byte1);
