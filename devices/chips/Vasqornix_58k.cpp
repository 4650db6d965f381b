// Export table of Vasqornix_58k.dll, the 58K mouse.
#include "devices/core/Family58k.h"
#include "devices/core/Fields.h"
#include "devices/core/Layout58k.h"

namespace m = vq::m58k;
using namespace vq::l58k;

// Picks the plain 58K row: a 2048-byte image, header code 2 and device events. The driver-mode
// library calls many of the same m:: functions but defines ThisChip() with another row, so a
// change in those functions reaches both libraries. Linking both definitions into one library
// would clash.
const vq::ChipInfo& vq::ThisChip() { return ChipInfoOf(Chip::Mouse58k); }

extern "C" {
int __stdcall InitMCUDevice_58K(int vid, int pid) { return m::Open(__func__, vid, pid); }
int __stdcall ReadMCUDevice_58K(void) { return vq::LoadRead(__func__); }
// The chip row has deviceEvents set for this chip. The driver-mode row has it clear, and that
// library exports no callback registration.
int __stdcall Device_SetCallBack_58K(VqDeviceEventProc proc, void* context) {
    return vq::RegisterDeviceCallback(__func__, proc, context);
}
int __stdcall Device_Get_Device_Data_58K(BYTE* image, int length) {
    return vq::ReadWholeImage(__func__, {image, length}, image, length);
}
int __stdcall Device_Set_Device_Data_58K(const BYTE* image, int length, int mode) {
    return m::SetImage(__func__, image, length, mode);
}
// Takes a length and goes through m::WriteAll, whereas the driver-mode counterpart takes no
// arguments and calls vq::Commit directly.
int __stdcall WriteMCUDevice_58K(int length) { return m::WriteAll(__func__, length); }
int __stdcall Device_Read_Value_58K(int address, int length, BYTE* buffer) {
    return m::ReadValue(__func__, address, length, buffer);
}
int __stdcall Device_Write_Value_58K(int address, int length, const BYTE* buffer) {
    return m::WriteValue(__func__, address, length, buffer);
}
int __stdcall Device_Get_CPI_Step_58K(int* step) { return m::GetCpiStep(__func__, step); }
int __stdcall Device_Set_CPI_Step_58K(int step) { return m::SetCpiStep(__func__, step); }
int __stdcall Device_Get_Current_CPI_58K(int* stage) { return m::GetCurrentStage(__func__, stage); }
int __stdcall Device_Set_Current_CPI_58K(int stage) { return m::SetCurrentStage(__func__, stage); }
int __stdcall Device_Get_CPI_Value_58K(int* value, int level) { return m::GetCpiValue(__func__, value, level); }
// The value precedes the level here, and the 4230 export has them the other way round. As both are
// int, the compiler will not notice a mix-up.
int __stdcall Device_Set_CPI_Value_58K(int value, int level) { return m::SetCpiValue(__func__, value, level); }
int __stdcall Device_Get_CPI_RGB_58K(int* red, int* green, int* blue, int level) {
    return m::GetCpiRgb(__func__, red, green, blue, level);
}
int __stdcall Device_Set_CPI_RGB_58K(int red, int green, int blue, int level) {
    return m::SetCpiRgb(__func__, red, green, blue, level);
}
int __stdcall Device_Get_Pro_File_Data_58K(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2) {
    return m::GetButton(__func__, profile, button, type, b1, b2);
}
// The factory image stores type 1 for the first five buttons of both profiles, followed by 1, 2,
// 4, 8 and 16 as the first byte after the type.
int __stdcall Device_Set_Pro_File_Data_58K(int profile, int button, int type, int b1, int b2) {
    return m::SetButton(__func__, profile, button, type, b1, b2);
}
// The last argument selects the field by its offset in the image, the same constant the factory
// image writes through. A getter and its setter must name the same constant, or a value written by
// one would not be read back by the other. With a factory image this field holds 2, and kFireTime
// holds 10.
int __stdcall Device_Get_Fire_Count_58K(int* count) { return m::GetSetting(__func__, count, kFireCount); }
int __stdcall Device_Set_Fire_Count_58K(int count) { return m::SetSetting(__func__, count, kFireCount); }
int __stdcall Device_Get_Fire_Time_58K(int* time) { return m::GetSetting(__func__, time, kFireTime); }
int __stdcall Device_Set_Fire_Time_58K(int time) { return m::SetSetting(__func__, time, kFireTime); }
int __stdcall Device_Get_Fire_Macro_Data_58K(int block, BYTE* m0, BYTE* m1, BYTE* m2) {
    return m::GetFireMacro(__func__, block, m0, m1, m2);
}
int __stdcall Device_Get_Fire_RGB_58K(int* red, int* green, int* blue, int block) {
    return m::GetFireRgb(__func__, red, green, blue, block);
}
// The block comes last for the colour calls but first for the Y axis and buffer calls below. All
// four arguments are int, so the order has to be checked by eye.
int __stdcall Device_Set_Fire_RGB_58K(int red, int green, int blue, int block) {
    return m::SetFireRgb(__func__, red, green, blue, block);
}
int __stdcall Device_Get_Fire_YAxis_58K(int block, int* y) { return m::GetFireYAxis(__func__, block, y); }
int __stdcall Device_Set_Fire_YAxis_58K(int block, int y) { return m::SetFireYAxis(__func__, block, y); }
int __stdcall Device_Get_Fire_Buffer_58K(int block, BYTE* buffer, int length) {
    return m::GetFireBuffer(__func__, block, buffer, length);
}
int __stdcall Device_Set_Fire_Buffer_58K(int block, const BYTE* buffer, int length) {
    return m::SetFireBuffer(__func__, block, buffer, length);
}
// Passes no block or buffer: this is the general commit, the same call that
// WriteMCUDevice_58K_Driver makes.
int __stdcall WriteFireData_58K(void) { return vq::Commit(__func__, {}); }
int __stdcall Device_Get_Key_Mode_58K(int* profile) { return m::GetKeyMode(__func__, profile); }
int __stdcall Device_Set_Key_Mode_58K(int profile) { return m::SetKeyMode(__func__, profile); }
int __stdcall Device_Get_Led_On_Off_58K(int* off) { return m::GetSetting(__func__, off, kLedOnOff); }
// The value is passed on as given, in the sense of its parameter name "off"; nothing is inverted
// on the way in or out.
int __stdcall Device_Set_Led_On_Off_58K(int off) { return m::SetSetting(__func__, off, kLedOnOff); }
// Control, mode and step are three separate fields, which the factory image sets to 1, 1 and 3.
int __stdcall Device_Get_MCULED_Control_58K(int* light) { return m::GetSetting(__func__, light, kLedControl); }
int __stdcall Device_Set_MCULED_Control_58K(int light) { return m::SetSetting(__func__, light, kLedControl); }
int __stdcall Device_Get_MCULED_Current_Mode_58K(int* mode) { return m::GetSetting(__func__, mode, kLedMode); }
int __stdcall Device_Set_MCULED_Current_Mode_58K(int mode) { return m::SetSetting(__func__, mode, kLedMode); }
int __stdcall Device_Get_MCULED_Current_Step_58K(int* step) { return m::GetSetting(__func__, step, kLedStep); }
int __stdcall Device_Set_MCULED_Current_Step_58K(int step) { return m::SetSetting(__func__, step, kLedStep); }
int __stdcall Device_Get_LedSpecialKeys_58K(int* b4cpi, int* lcpi, int* firefn, int* savekey) {
    return m::GetSpecialKeys(__func__, b4cpi, lcpi, firefn, savekey);
}
int __stdcall Device_Set_LedSpecialKeys_58K(int b4cpi, int lcpi, int firefn, int savekey) {
    return m::SetSpecialKeys(__func__, b4cpi, lcpi, firefn, savekey);
}
// The three press types lie in consecutive bytes from kPressTypes: middle key at +0, CPI key at
// +1, gun key at +2. Inserting a key in between would shift the meaning of images already saved.
int __stdcall Device_Get_MiddleKey_Press_Type_58K(int* t) { return m::GetSetting(__func__, t, kPressTypes); }
int __stdcall Device_Set_MiddleKey_Press_Type_58K(int t) { return m::SetSetting(__func__, t, kPressTypes); }
int __stdcall Device_Get_CPIKey_Press_Type_58K(int* t) { return m::GetSetting(__func__, t, kPressTypes + 1); }
int __stdcall Device_Set_CPIKey_Press_Type_58K(int t) { return m::SetSetting(__func__, t, kPressTypes + 1); }
int __stdcall Device_Get_GunKey_Press_Type_58K(int* t) { return m::GetSetting(__func__, t, kPressTypes + 2); }
int __stdcall Device_Set_GunKey_Press_Type_58K(int t) { return m::SetSetting(__func__, t, kPressTypes + 2); }
// The address is not where the name starts: in this chip's row the name lies 33 bytes before it,
// so address 1000 has its name at 967. No buffer lengths are passed; the row lists 256 bytes for
// reading and 224 for writing.
int __stdcall Device_Get_Macro_Buffer_58K(int address, BYTE* name, BYTE* data) {
    return m::GetMacro(__func__, address, name, data);
}
int __stdcall Device_Set_Macro_Buffer_58K(int address, const BYTE* name, const BYTE* data) {
    return m::SetMacro(__func__, address, name, data);
}
}
