#pragma once
// The 58K_Driver chip's four driver-mode bytes, kept between runs in
// "DriverTempCPIAndLedData.bin" (also bytes 160 to 163 of its configuration image).
#include <array>
#include <cstdint>

#include "toolkit/resources/UiString.h"

using DriverModeBytes = std::array<std::uint8_t, 4>;
inline constexpr DriverModeBytes kDefaultDriverTempData = {0x01, 0x02, 0xFF, 0x04};
inline constexpr wchar_t kDriverTempFile[] = L"DriverTempCPIAndLedData.bin";

extern DriverModeBytes DriverTempData;

// The file's first four bytes; the defaults when it cannot be read or is shorter than four bytes.
DriverModeBytes ReadDriverTempFile(const UiString& path);
// Writes the bytes to MacroDataDirectory + "\" + fileName.
bool WriteDriverTempFile(const UiString& fileName, const DriverModeBytes& bytes);
