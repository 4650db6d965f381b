#pragma once
// Factory content of each chip: the shipped default images are written from it, and a device
// without a usable state file starts from image 1.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/core/Chip.h"

namespace vq {

// Default image n (1 to 3): image 1 with key mode n - 1, clamped to the chip's profiles.
// Empty for any other n.
std::vector<std::uint8_t> MakeFactoryImage(Chip chip, int n);

// File name of the shipped default image n, e.g. "KLTM4217BData_Cfg1.bin".
std::wstring DefaultImageFileName(Chip chip, int n);

// Bytes 0 to 2 of a valid image: 0x5A, 0xA5, chip code. A mouse image without them is blank.
bool HasValidHeader(const std::uint8_t* image, int size, const ChipInfo& chip);

}  // namespace vq
