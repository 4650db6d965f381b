#pragma once
// The six simulated chips as data: names, ids, image size and the limits their exports check.
#include <cstdint>

namespace vq {

enum class Chip { Keyboard832, Mouse58k, Mouse58kDriver, Mouse4217, Mouse4219, Mouse4230 };
inline constexpr Chip kAllChips[] = {Chip::Keyboard832, Chip::Mouse58k, Chip::Mouse58kDriver,
                                     Chip::Mouse4217, Chip::Mouse4219, Chip::Mouse4230};

enum class Family { Keyboard, Mouse58k, Mouse421x };

struct ChipInfo {
    Chip chip;
    Family family;
    const wchar_t* dllBaseName;         // L"Vasqornix_4217": the DLL and its state file "<name>.img"
    const char* absentToken;            // "4217": its name in VASQORNIX_SIM_ABSENT
    const wchar_t* defaultImageFormat;  // shipped default image n, formatted with n
    int imageSize;
    int minImageWrite;                  // shortest whole-image write (58K_Driver zero-fills the rest)
    std::uint8_t headerCode;            // byte 2 of a valid image
    int vid, pid;
    int profiles;                       // button tables / key modes (4217 with the LED strip: 2)
    bool deviceEvents;                  // a device-event callback exists
    bool resetEvent;                    // a reset callback exists (4217)
    // 58K family macro area: name at address - nameBack, data after the name.
    int macroNameBack, macroAreaEnd, macroLengthBytes, macroMaxExtent, macroReadBuffer,
        macroWriteBuffer;
    // 421x family.
    int fireBlocks, fireDataBytes, macroMaxLength;
    bool hasLedStrip;                   // byte 24 may switch the 4217 to its LED-strip layout
};

const ChipInfo& ChipInfoOf(Chip chip);

// Defined by each device library: the chip it simulates.
const ChipInfo& ThisChip();

}  // namespace vq
