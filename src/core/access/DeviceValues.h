#pragma once
// Bounds of the values a read takes from a device: a library may write any int into an output.
// A field value is kept inside the range of its device field. An index or count outside the
// range the device documents is not taken: the record gets the "none" value instead, which the
// pages show as nothing selected and the writers never send back.
#include <algorithm>

inline constexpr int kNoDeviceLevel = 0;   // a 1-based level or count the device did not give
inline constexpr int kNoDeviceIndex = -1;  // a 0-based index the device did not give

// A single-byte field: 0 to 255.
constexpr int DeviceByte(int value) { return std::clamp(value, 0, 0xFF); }
// A 16-bit unsigned field: 0 to 65535.
constexpr int DeviceWord(int value) { return std::clamp(value, 0, 0xFFFF); }

constexpr bool InDeviceRange(int value, int low, int high) { return value >= low && value <= high; }
// `value` when it lies in low..high, else `none`.
constexpr int DeviceIndex(int value, int low, int high, int none) {
    return InDeviceRange(value, low, high) ? value : none;
}
