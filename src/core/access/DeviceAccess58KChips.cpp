// The 58K and its driver mode: their descriptors and the wrappers only one of them has.
#include "core/access/DeviceAccess58K.h"

#include <algorithm>

#include "core/access/DeviceValues.h"
#include "core/data/DriverTempData.h"
#include "core/device/DLLFunctionManager.h"

namespace {

const Exports58K& Dll58K() { return DLLFunctionManager::GetInstance()->Chip58K(); }
const Exports58KDriver& Dll58KDriver() { return DLLFunctionManager::GetInstance()->Chip58KDriver(); }

const Access58KChip kAccess58K{DeviceSettings_58K, []() -> const ChipExports58K& { return Dll58K(); }, 256, 224,
                               true, 6, [] { return DeviceSettings_58K.currentCpi; }};
// The driver mode sends its stage from the driver-mode bytes, not from the stage it read.
const Access58KChip kAccess58KDriver{DeviceSettings_58K_Driver,
                                     []() -> const ChipExports58K& { return Dll58KDriver(); },
                                     2016,
                                     2016,
                                     false,
                                     0xFF,
                                     [] { return static_cast<int>(DriverTempData[0]); }};

}  // namespace

const DeviceAccess58K DeviceAccess_58K{kAccess58K};
const DeviceAccess58KDriver DeviceAccess_58K_Driver{kAccess58KDriver};

bool DeviceAccess58K::ReadFireBlock(int index) const {
    FireBlock_58K block;
    const Exports58K& dll = Dll58K();
    auto& m = block.fireMacro;
    auto& c = block.colour;
    bool ok = dll.Device_Get_Fire_Macro_Data(index, &m[0], &m[1], &m[2]) == 0;
    ok = dll.Device_Get_Fire_RGB(&c[0], &c[1], &c[2], index) == 0 && ok;
    ok = dll.Device_Get_Fire_YAxis(index, &block.yAxis) == 0 && ok;
    ok = dll.Device_Get_Fire_Buffer(index, block.fireBuffer.data(), static_cast<int>(block.fireBuffer.size())) == 0 &&
         ok;
    for (int& component : c) component = DeviceByte(component);
    block.yAxis = std::clamp(block.yAxis, -128, 127);
    Record().fireBlocks.push_back(block);
    return ok;
}

bool DeviceAccess58K::WriteFireBlock(int index) const {
    const FireBlock_58K* block = ElementAt(Record().fireBlocks, index);
    if (!block) return false;
    const Exports58K& dll = Dll58K();
    const auto& c = block->colour;
    const bool ok = dll.Device_Set_Fire_RGB(c[0], c[1], c[2], index) == 0;
    return dll.Device_Set_Fire_Buffer(index, block->fireBuffer.data(), static_cast<int>(block->fireBuffer.size())) ==
               0 &&
           ok;
}

bool DeviceAccess58K::ReadLedSettings() const {
    const Exports58K& dll = Dll58K();
    auto& g = Record().ledGroup;
    bool ok = dll.Device_Get_Led_On_Off(&g[0]) == 0;
    ok = dll.Device_Get_MCULED_Control(&g[1]) == 0 && ok;
    ok = dll.Device_Get_MCULED_Current_Mode(&g[2]) == 0 && ok;
    ok = dll.Device_Get_MCULED_Current_Step(&g[3]) == 0 && ok;
    ok = dll.Device_Get_LedSpecialKeys(&g[4], &g[5], &g[6], &g[7]) == 0 && ok;
    for (int& value : g) value = DeviceByte(value);
    return ok;
}

bool DeviceAccess58K::WriteLedSettings() const {
    const Exports58K& dll = Dll58K();
    const auto& g = Record().ledGroup;
    bool ok = dll.Device_Set_Led_On_Off(g[0]) == 0;
    ok = dll.Device_Set_MCULED_Control(g[1]) == 0 && ok;
    ok = dll.Device_Set_MCULED_Current_Mode(g[2]) == 0 && ok;
    ok = dll.Device_Set_MCULED_Current_Step(g[3]) == 0 && ok;
    return dll.Device_Set_LedSpecialKeys(g[4], g[5], g[6], g[7]) == 0 && ok;
}

bool DeviceAccess58K::ReadKeyPressTypes() const {
    const Exports58K& dll = Dll58K();
    auto& t = Record().keyPressTypes;
    bool ok = dll.Device_Get_MiddleKey_Press_Type(&t[0]) == 0;
    ok = dll.Device_Get_CPIKey_Press_Type(&t[1]) == 0 && ok;
    ok = dll.Device_Get_GunKey_Press_Type(&t[2]) == 0 && ok;
    for (int& type : t) type = DeviceByte(type);
    return ok;
}

bool DeviceAccess58K::WriteKeyPressTypes() const {
    const Exports58K& dll = Dll58K();
    const auto& t = Record().keyPressTypes;
    bool ok = dll.Device_Set_MiddleKey_Press_Type(t[0]) == 0;
    ok = dll.Device_Set_CPIKey_Press_Type(t[1]) == 0 && ok;
    return dll.Device_Set_GunKey_Press_Type(t[2]) == 0 && ok;
}

bool DeviceAccess58K::WriteDevice(int length) const { return Dll58K().WriteMCUDevice(length) == 0; }

bool DeviceAccess58KDriver::WriteLedSettings() const {
    const DriverModeBytes& d = DriverTempData;
    return Dll58KDriver().Device_WriteLedCPIData(d[0], d[1], d[2], d[3]) == 0;
}

bool DeviceAccess58KDriver::WriteDevice() const { return Dll58KDriver().WriteMCUDevice() == 0; }
