// The image calls of the five mouse chips and the keyboard.
#include <windows.h>

#include <algorithm>

#include "core/data/DriverTempData.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/ChipOpen.h"
#include "pages/images/ChipImage.h"

namespace {

const DLLFunctionManager& Dll() { return *DLLFunctionManager::GetInstance(); }
BYTE* Bytes(std::span<std::uint8_t> image) { return image.data(); }
const BYTE* Bytes(std::span<const std::uint8_t> image) { return image.data(); }
int Length(std::span<const std::uint8_t> image) { return static_cast<int>(image.size()); }

template <Chip chip>
int Open() { return OpenChipDevice(chip); }
template <Chip chip>
int OpenIgnoringImage(std::span<const std::uint8_t>) { return OpenChipDevice(chip); }

// The driver-mode bytes sit at 160 to 163 of the 58K_Driver image.
constexpr std::size_t kDriverBytesAt = 160;
// The 58K chips' built-in ids; the driver-mode open takes the bytes of the image being written.
constexpr int kVendorId58K = 0x2E7A;
constexpr int kProductId58K = 0x3E10;

void StampDriverBytes(std::span<std::uint8_t> image) {
    std::copy(DriverTempData.begin(), DriverTempData.end(), image.begin() + kDriverBytesAt);
}

int OpenDriverWithImageBytes(std::span<const std::uint8_t> image) {
    const auto* d = image.data() + kDriverBytesAt;
    return Dll().Chip58KDriver().InitMCUDevice(kVendorId58K, kProductId58K, d[0], d[1], d[2], d[3]);
}

void TakeDriverBytes(std::span<const std::uint8_t> image) {
    // The device settles before its driver-mode bytes are taken as the program's own.
    Sleep(100);
    std::copy_n(image.begin() + kDriverBytesAt, DriverTempData.size(), DriverTempData.begin());
}

}  // namespace

const ChipImage kChipImage58K{
    .chipName = L"58K",
    .imageSize = 2048,
    .defaultImages = {L"\\KLTM58kData_Cfg1.bin", L"\\KLTM58kData_Cfg2.bin", L"\\KLTM58kData_Cfg3.bin"},
    .openForSave = Open<Chip::Mouse58K>,
    .save = [](std::span<std::uint8_t> image) { return Dll().Chip58K().Device_Get_Device_Data(Bytes(image), Length(image)); },
    .stampSavedImage = nullptr,
    .openForWrite = OpenIgnoringImage<Chip::Mouse58K>,
    .write = [](std::span<const std::uint8_t> image, int mode) {
        return Dll().Chip58K().Device_Set_Device_Data(Bytes(image), Length(image), mode);
    },
    .takeWrittenImage = nullptr,
};

const ChipImage kChipImage58KDriver{
    .chipName = L"58K_Driver",
    .imageSize = 40960,
    .defaultImages = {L"\\Driver_KLTM58kData_Cfg1.bin", L"\\Driver_KLTM58kData_Cfg2.bin",
                      L"\\Driver_KLTM58kData_Cfg3.bin"},
    // The page exports only while connected, on the connection it has.
    .openForSave = nullptr,
    .save = [](std::span<std::uint8_t> image) {
        return Dll().Chip58KDriver().Device_Get_Device_Data(Bytes(image), Length(image));
    },
    .stampSavedImage = StampDriverBytes,
    .openForWrite = OpenDriverWithImageBytes,
    .write = [](std::span<const std::uint8_t> image, int mode) {
        return Dll().Chip58KDriver().Device_Set_Device_Data(Bytes(image), Length(image), mode);
    },
    .takeWrittenImage = TakeDriverBytes,
};

const ChipImage kChipImage4217{
    .chipName = L"4217",
    .imageSize = 2048,
    .defaultImages = {L"\\KLTM4217BData_Cfg1.bin", L"\\KLTM4217BData_Cfg2.bin", L"\\KLTM4217BData_Cfg3.bin"},
    .openForSave = Open<Chip::Mouse4217>,
    .save = [](std::span<std::uint8_t> image) { return Dll().Chip4217().EEPROM_Save_Configuration(Bytes(image)); },
    .stampSavedImage = nullptr,
    .openForWrite = OpenIgnoringImage<Chip::Mouse4217>,
    .write = [](std::span<const std::uint8_t> image, int mode) {
        return Dll().Chip4217().EEPROM_Write_Configuration(Bytes(image), mode);
    },
    .takeWrittenImage = nullptr,
};

// The 4219 and 4230 pages write images on the connection they have (only while connected).
const ChipImage kChipImage4219{
    .chipName = L"4219",
    .imageSize = 2048,
    .defaultImages = {L"\\KLTM4219BData_Cfg1.bin", L"\\KLTM4219BData_Cfg2.bin", L"\\KLTM4219BData_Cfg3.bin"},
    .openForSave = Open<Chip::Mouse4219>,
    .save = [](std::span<std::uint8_t> image) { return Dll().Chip4219().EEPROM_Save_Configuration(Bytes(image)); },
    .stampSavedImage = nullptr,
    .openForWrite = nullptr,
    .write = [](std::span<const std::uint8_t> image, int mode) {
        return Dll().Chip4219().EEPROM_Write_Configuration(Bytes(image), mode);
    },
    .takeWrittenImage = nullptr,
};

const ChipImage kChipImage4230{
    .chipName = L"4230",
    .imageSize = 2048,
    .defaultImages = {L"\\KLTM421x005AData_Cfg1.bin", L"\\KLTM421x005AData_Cfg2.bin",
                      L"\\KLTM421x005AData_Cfg3.bin"},
    .openForSave = Open<Chip::Mouse4230>,
    .save = [](std::span<std::uint8_t> image) {
        return Dll().Chip4230().Devcie_Get_Device_Data(Bytes(image), Length(image));
    },
    .stampSavedImage = nullptr,
    .openForWrite = nullptr,
    .write = [](std::span<const std::uint8_t> image, int mode) {
        return Dll().Chip4230().EEPROM_Write_Configuration(Bytes(image), mode);
    },
    .takeWrittenImage = nullptr,
};

// The keyboard page opens the keyboard itself (its failure has a message of its own); a written
// image takes effect once the keyboard reloads it.
const ChipImage kChipImage832{
    .chipName = L"832",
    .imageSize = 2048,
    .defaultImages = {L"\\DefaultData_1.bin", nullptr, nullptr},
    .openForSave = nullptr,
    .save = [](std::span<std::uint8_t> image) { return Dll().Keyboard832().Device_ReadEEPromData(Bytes(image)); },
    .stampSavedImage = nullptr,
    .openForWrite = nullptr,
    .write = [](std::span<const std::uint8_t> image, int) {
        const int written = Dll().Keyboard832().Device_WriteEEpromData(Bytes(image));
        const int reloaded = Dll().Keyboard832().Device_ReloadDevice();
        return written != 0 ? written : reloaded;
    },
    .takeWrittenImage = nullptr,
};
