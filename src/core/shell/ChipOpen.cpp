#include "core/shell/ChipOpen.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DriverTempData.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/HiddenConfig.h"

namespace {

constexpr int kVendorId = 0x2E7A;
constexpr int kKeyboardProductId = 0x3E15;
constexpr int kMouse58KProductId = 0x3E10;

}  // namespace

int OpenChipDevice(Chip chip) {
    const DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    switch (chip) {
    case Chip::Keyboard832:
        return dll.Keyboard832().InitMCUDevice(kVendorId, kKeyboardProductId);
    case Chip::Mouse58K:
        return dll.Chip58K().InitMCUDevice(kVendorId, kMouse58KProductId);
    case Chip::Mouse58KDriver:
        return dll.Chip58KDriver().InitMCUDevice(kVendorId, kMouse58KProductId, DriverTempData[0], DriverTempData[1],
                                                 DriverTempData[2], DriverTempData[3]);
    case Chip::Mouse4217:
        return dll.Chip4217().InitMCUDevice(DeviceIds_421x.chip4217.vendor, DeviceIds_421x.chip4217.product,
                                            FireMacroEnabled_4217);
    case Chip::Mouse4219:
        return dll.Chip4219().InitMCUDevice(DeviceIds_421x.chip4219.vendor, DeviceIds_421x.chip4219.product,
                                            FireMacroEnabled_4219);
    case Chip::Mouse4230:
        return dll.Chip4230().InitMCUDevice(DeviceIds_421x.chip4230.vendor, DeviceIds_421x.chip4230.product,
                                            FireMacroEnabled_4230);
    }
    return -1;
}
