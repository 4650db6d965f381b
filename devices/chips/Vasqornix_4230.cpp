// Export table of Vasqornix_4230.dll, the 4230 mouse.
#include "devices/core/Family421x.h"
#include "devices/core/Fields.h"

namespace x = vq::m421x;

// Each device library defines this function once, and shared code that calls ThisChip() takes its
// limits from the row picked here. The 4230 row holds a 2048-byte image, header code 6, two
// profiles, seven fire blocks and a macro limit of 488.
const vq::ChipInfo& vq::ThisChip() { return ChipInfoOf(Chip::Mouse4230); }

extern "C" {
// __func__ is the name of the enclosing export, so each wrapper hands its own name to the shared
// code. Moving the expression into a common helper would pass the helper's name instead. The
// helper's result goes back to the caller unchanged.
int __stdcall InitMCUDevice_4230(int vid, int pid, int fireMacroEnabled) {
    return x::Open(__func__, vid, pid, fireMacroEnabled);
}
int __stdcall ReadDeviceData_4230(void) { return vq::LoadRead(__func__); }
int __stdcall Device_SetCallBack_4230(VqDeviceEventProc proc, void* context) {
    return vq::RegisterDeviceCallback(__func__, proc, context);
}
int __stdcall Device_Get_Current_CPI_Gear_4230(int* level) { return x::GetCurrentLevel(__func__, level); }
int __stdcall Device_Set_Current_CPI_Gear_4230(int level) { return x::SetCurrentLevel(__func__, level); }
int __stdcall Device_Get_Number_CPI_4230(int* count) { return x::GetLevelCount(__func__, count); }
int __stdcall Device_Set_Number_CPI_4230(int count) { return x::SetLevelCount(__func__, count); }
int __stdcall Device_Get_CPI_Value_4230(int level, int* value) { return x::GetCpiValue(__func__, level, value); }
// The level comes first and the value second, the reverse of the 58K exports. Both are int, so
// swapped arguments would still compile.
int __stdcall Device_Set_CPI_Value_4230(int level, int value) { return x::SetCpiValue(__func__, level, value); }
int __stdcall Device_Get_CPI_Color_4230(int level, BYTE* red, BYTE* green, BYTE* blue) {
    return x::GetCpiColour(__func__, level, red, green, blue);
}
int __stdcall Device_Set_CPI_Color_4230(int level, int red, int green, int blue) {
    return x::SetCpiColour(__func__, level, red, green, blue);
}
// The spelling is part of the exported symbol that callers bind to, so renaming it breaks them. A
// button here is a type and three bytes, while the 58K exports carry a type and two.
int __stdcall Devcie_Get_Macro_Key_4230(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2, BYTE* b3) {
    return x::GetButton(__func__, profile, button, type, b1, b2, b3);
}
int __stdcall Devcie_Set_Macro_Key_4230(int profile, int button, int type, int b1, int b2, int b3) {
    return x::SetButton(__func__, profile, button, type, b1, b2, b3);
}
int __stdcall Devcie_Get_Key_Mode_4230(int* mode) { return x::GetKeyMode(__func__, mode); }
int __stdcall Devcie_Set_Key_Mode_4230(int mode) { return x::SetKeyMode(__func__, mode); }
int __stdcall Devcie_Get_Report_Rate_4230(int* rate) { return x::GetReportRate(__func__, rate); }
int __stdcall Devcie_Set_Report_Rate_4230(int rate) { return x::SetReportRate(__func__, rate); }
// Count and time are kept per key. The factory image gives each key a four-byte record with the
// 16-bit values 2 and 100.
int __stdcall Device_Get_Fire_Key_Data_4230(int key, int* count, int* time) {
    return x::GetFireKey(__func__, key, count, time);
}
int __stdcall Device_Set_Fire_Key_Data_4230(int key, int count, int time) {
    return x::SetFireKey(__func__, key, count, time);
}
// No length comes with the data buffer; the chip row lists 24 data bytes per fire block.
int __stdcall Device_Get_Fire_Macro_Data_4230(int block, BYTE* data, int* b0, int* b1, int* c, int* d, int* e) {
    return x::GetFireMacro(__func__, block, data, b0, b1, c, d, e);
}
int __stdcall Device_Set_Fire_Macro_Data_4230(int block, const BYTE* data, int b0, int b1, int c, int d, int e) {
    return x::SetFireMacro(__func__, block, data, b0, b1, c, d, e);
}
int __stdcall Device_Get_LED_Breath_Rate_4230(int* speed, int* light, int colourMode) {
    return x::GetBreathRateColour(__func__, speed, light, colourMode);
}
int __stdcall Device_Set_LED_Breath_Rate_4230(int speed, int light, int colourMode) {
    return x::SetBreathRateColour(__func__, speed, light, colourMode);
}
int __stdcall Device_Get_LED_Breath_Mode_4230(int* mode) { return x::GetBreathMode(__func__, mode); }
int __stdcall Device_Set_LED_Breath_Mode_4230(int mode) { return x::SetBreathMode(__func__, mode); }
// The macro is asked for by position and its slot comes back as an output.
// Device_Set_Macro_Name_4230 takes a slot, so keep the two numbers apart.
int __stdcall Device_Get_Macro_Data_4230(int position, BYTE* name, BYTE* data, int* slot, int* length) {
    return x::GetMacro(__func__, position, name, data, slot, length);
}
int __stdcall Device_Set_Macro_Data_4230(int position, const BYTE* name, const BYTE* data, int length) {
    return x::SetMacro(__func__, position, name, data, length);
}
int __stdcall Device_Check_Change_Macro_Length_4230(int position, int newLength) {
    return x::CheckMacroLength(__func__, position, newLength);
}
int __stdcall Device_Set_Macro_Name_4230(int slot, const BYTE* name) { return x::SetMacroName(__func__, slot, name); }
// No length is passed with the image, whose size in the chip row is 2048 bytes.
int __stdcall EEPROM_Write_Configuration_4230(const BYTE* image, int mode) {
    return x::WriteConfiguration(__func__, image, mode);
}
int __stdcall Devcie_Get_Combo_Key_4230(int slot, BYTE* b0, BYTE* b1, BYTE* b2, BYTE* b3) {
    return x::GetComboKey(__func__, slot, b0, b1, b2, b3);
}
int __stdcall Devcie_Set_Combo_Key_4230(int slot, int b0, int b1, int b2, int b3) {
    return x::SetComboKey(__func__, slot, b0, b1, b2, b3);
}
int __stdcall Devcie_Get_Device_Data_4230(BYTE* image, int length) {
    // The braced list repeats the arguments for the log line, where an output buffer shows as "*"
    // and NULL as 0.
    return vq::ReadWholeImage(__func__, {image, length}, image, length);
}
int __stdcall Device_Get_Increased_Random_Time(int* value) { return x::GetRandomTime(__func__, value); }
int __stdcall Device_Set_Increased_Random_Time(int value) { return x::SetRandomTime(__func__, value); }
}
