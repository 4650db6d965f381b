// Export table of Vasqornix_58k_Driver.dll, the 58K in driver mode.
#include "devices/core/Family58k.h"
#include "devices/core/Fields.h"
#include "devices/core/Layout58k.h"

namespace m = vq::m58k;
using namespace vq::l58k;

// Picks the driver-mode row: a 40960-byte image, header code 3 and no device events. The vendor
// and product ids equal those of the plain 58K, so ids alone do not tell the two apart.
const vq::ChipInfo& vq::ThisChip() { return ChipInfoOf(Chip::Mouse58kDriver); }

extern "C" {
// Besides the ids, opening takes four driver values, d0 to d3, the same set that
// Device_WriteLedCPIData_58K_Driver passes later. The factory image starts its four driver bytes
// as 01 02 FF 04.
int __stdcall InitMCUDevice_58K_Driver(int vid, int pid, int d0, int d1, int d2, int d3) {
    return m::OpenDriver(__func__, vid, pid, d0, d1, d2, d3);
}
int __stdcall ReadMCUDevice_58K_Driver(void) { return vq::LoadRead(__func__); }
int __stdcall Device_Get_Device_Data_58K_Driver(BYTE* image, int length) {
    return vq::ReadWholeImage(__func__, {image, length}, image, length);
}
// The chip row allows a whole-image write as short as 164 bytes, with the rest of the 40960 filled
// with zeros, so a short write is not a partial update.
int __stdcall Device_Set_Device_Data_58K_Driver(const BYTE* image, int length, int mode) {
    return m::SetImage(__func__, image, length, mode);
}
int __stdcall WriteMCUDevice_58K_Driver(void) { return vq::Commit(__func__, {}); }
int __stdcall Device_WriteLedCPIData_58K_Driver(int d0, int d1, int d2, int d3) {
    return m::WriteDriverBytes(__func__, d0, d1, d2, d3);
}
int __stdcall Device_Get_CPI_Step_58K_Driver(int* step) { return m::GetCpiStep(__func__, step); }
int __stdcall Device_Set_CPI_Step_58K_Driver(int step) { return m::SetCpiStep(__func__, step); }
// Uses its own accessor instead of m::GetCurrentStage, as the factory image for this chip skips
// the kCurrentStage pair and fills the driver bytes instead.
int __stdcall Device_Get_Current_CPI_58K_Driver(int* value) { return m::GetDriverCurrent(__func__, value); }
int __stdcall Device_Set_Current_CPI_58K_Driver(int value) { return m::SetDriverCurrent(__func__, value); }
int __stdcall Device_Get_CPI_Value_58K_Driver(int* value, int level) {
    return m::GetCpiValue(__func__, value, level);
}
int __stdcall Device_Set_CPI_Value_58K_Driver(int value, int level) {
    return m::SetCpiValue(__func__, value, level);
}
int __stdcall Device_Get_CPI_RGB_58K_Driver(int* red, int* green, int* blue, int level) {
    return m::GetCpiRgb(__func__, red, green, blue, level);
}
int __stdcall Device_Set_CPI_RGB_58K_Driver(int red, int green, int blue, int level) {
    return m::SetCpiRgb(__func__, red, green, blue, level);
}
int __stdcall Device_Get_Pro_File_Data_58K_Driver(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2) {
    return m::GetButton(__func__, profile, button, type, b1, b2);
}
int __stdcall Device_Set_Pro_File_Data_58K_Driver(int profile, int button, int type, int b1, int b2) {
    return m::SetButton(__func__, profile, button, type, b1, b2);
}
// These offsets are shared with the plain 58K, and the factory image writes both fields before it
// branches for driver mode.
int __stdcall Device_Get_Fire_Count_58K_Driver(int* count) { return m::GetSetting(__func__, count, kFireCount); }
int __stdcall Device_Set_Fire_Count_58K_Driver(int count) { return m::SetSetting(__func__, count, kFireCount); }
int __stdcall Device_Get_Fire_Time_58K_Driver(int* time) { return m::GetSetting(__func__, time, kFireTime); }
int __stdcall Device_Set_Fire_Time_58K_Driver(int time) { return m::SetSetting(__func__, time, kFireTime); }
int __stdcall Device_Get_Key_Mode_58K_Driver(int* profile) { return m::GetKeyMode(__func__, profile); }
int __stdcall Device_Set_Key_Mode_58K_Driver(int profile) { return m::SetKeyMode(__func__, profile); }
// In this row the name lies 32 bytes before the address, not 33, so address 4096 has its name at
// 4064. The macro area ends at 40704, and both buffers are listed as 2016 bytes.
int __stdcall Device_Get_Macro_Buffer_58K_Driver(int address, BYTE* name, BYTE* data) {
    return m::GetMacro(__func__, address, name, data);
}
int __stdcall Device_Set_Macro_Buffer_58K_Driver(int address, const BYTE* name, const BYTE* data) {
    return m::SetMacro(__func__, address, name, data);
}
}
