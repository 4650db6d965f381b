// Export table of Vasqornix_4217.dll, the 4217 mouse.
#include "devices/core/Family421x.h"
#include "devices/core/Fields.h"

namespace x = vq::m421x;

// Ties this library to its chip. The exports below pass no chip along in their calls, so this
// definition is the place where the file selects the 4217.
const vq::ChipInfo& vq::ThisChip() { return ChipInfoOf(Chip::Mouse4217); }

extern "C" {
// Like the other exports, this only forwards and returns the shared function's result unchanged.
// extern "C" and __stdcall fix the name and calling convention that callers bind to, so a changed
// parameter list breaks programs already built against it. __func__ hands the export's own name to
// the shared code, so renaming a function changes that text too.
int __stdcall InitMCUDevice_4217(int vid, int pid, int fireMacroEnabled) {
    return x::Open(__func__, vid, pid, fireMacroEnabled);
}
int __stdcall ReadDeviceData_4217(int* variant, int* variant2) {
    return x::LoadReadVariant(__func__, variant, variant2);
}
// Callback registration goes to vq itself, not to the 421x family code that serves most of the
// exports; proc and context are passed on as given.
int __stdcall Device_SetCallBack_4217(VqDeviceEventProc proc, void* context) {
    return vq::RegisterDeviceCallback(__func__, proc, context);
}
int __stdcall Device_Get_Current_CPI_Gear_4217(int* level) { return x::GetCurrentLevel(__func__, level); }
int __stdcall Device_Set_Current_CPI_Gear_4217(int level) { return x::SetCurrentLevel(__func__, level); }
int __stdcall Device_Get_Number_CPI_4217(int* count) { return x::GetLevelCount(__func__, count); }
int __stdcall Device_Set_Number_CPI_4217(int count) { return x::SetLevelCount(__func__, count); }
int __stdcall Device_Get_CPI_Value_4217(int level, int* value) { return x::GetCpiValue(__func__, level, value); }
int __stdcall Device_Set_CPI_Value_4217(int level, int value) { return x::SetCpiValue(__func__, level, value); }
int __stdcall Device_Get_CPI_Color_4217(int level, BYTE* red, BYTE* green, BYTE* blue) {
    return x::GetCpiColour(__func__, level, red, green, blue);
}
// The getter returns colours through BYTE pointers, but the setter takes ints and neither narrows
// nor checks them here: a red of 300 reaches x::SetCpiColour as 300.
int __stdcall Device_Set_CPI_Color_4217(int level, int red, int green, int blue) {
    return x::SetCpiColour(__func__, level, red, green, blue);
}
// The spelling "Devcie" is part of the exported name, so correcting it would break callers that
// look the function up by name.
int __stdcall Devcie_Get_Macro_Key_4217(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2, BYTE* b3) {
    return x::GetButton(__func__, profile, button, type, b1, b2, b3);
}
int __stdcall Devcie_Set_Macro_Key_4217(int profile, int button, int type, int b1, int b2, int b3) {
    return x::SetButton(__func__, profile, button, type, b1, b2, b3);
}
int __stdcall Devcie_Get_Key_Mode_4217(int* mode) { return x::GetKeyMode(__func__, mode); }
int __stdcall Devcie_Set_Key_Mode_4217(int mode) { return x::SetKeyMode(__func__, mode); }
int __stdcall Devcie_Get_Report_Rate_4217(int* rate) { return x::GetReportRate(__func__, rate); }
int __stdcall Devcie_Set_Report_Rate_4217(int rate) { return x::SetReportRate(__func__, rate); }
int __stdcall Device_Get_Fire_Key_Data_4217(int key, int* count, int* time) {
    return x::GetFireKey(__func__, key, count, time);
}
int __stdcall Device_Set_Fire_Key_Data_4217(int key, int count, int time) {
    return x::SetFireKey(__func__, key, count, time);
}
// The signature carries no size for data, so the caller and the shared code must agree on it. The
// setter takes the same five ints by value, in the same order.
int __stdcall Device_Get_Fire_Macro_Data_4217(int block, BYTE* data, int* b0, int* b1, int* c, int* d, int* e) {
    return x::GetFireMacro(__func__, block, data, b0, b1, c, d, e);
}
int __stdcall Device_Set_Fire_Macro_Data_4217(int block, const BYTE* data, int b0, int b1, int c, int d, int e) {
    return x::SetFireMacro(__func__, block, data, b0, b1, c, d, e);
}
int __stdcall Device_Get_LED_Breath_Rate_4217(int* speed, int* light) {
    return x::GetBreathRate(__func__, speed, light);
}
int __stdcall Device_Set_LED_Breath_Rate_4217(int speed, int light) {
    return x::SetBreathRate(__func__, speed, light);
}
int __stdcall Device_Get_LED_Breath_Mode_4217(int* mode) { return x::GetBreathMode(__func__, mode); }
int __stdcall Device_Set_LED_Breath_Mode_4217(int mode) { return x::SetBreathMode(__func__, mode); }
// The position goes in, while slot and length come back through pointers. The setter below takes a
// position and a length but no slot.
int __stdcall Device_Get_Macro_Data_4217(int position, BYTE* name, BYTE* data, int* slot, int* length) {
    return x::GetMacro(__func__, position, name, data, slot, length);
}
int __stdcall Device_Set_Macro_Data_4217(int position, const BYTE* name, const BYTE* data, int length) {
    return x::SetMacro(__func__, position, name, data, length);
}
int __stdcall Device_Check_Change_Macro_Length_4217(int position, int newLength) {
    return x::CheckMacroLength(__func__, position, newLength);
}
// Takes a slot, as handed out by the macro read, where the macro calls above take a position.
int __stdcall Device_Set_Macro_Name_4217(int slot, const BYTE* name) { return x::SetMacroName(__func__, slot, name); }
int __stdcall EEPROM_Write_Configuration_4217(const BYTE* image, int mode) {
    return x::WriteConfiguration(__func__, image, mode);
}
// The 2048 is fixed here and the caller passes no buffer size, so nothing in the signature tells a
// caller how much room the image needs.
int __stdcall EEPROM_Save_Configuration_4217(BYTE* image) {
    return vq::ReadWholeImage(__func__, {image}, image, 2048);
}
int __stdcall Device_SetResetCallBack_4217(VqResetProc proc, void* context) {
    return vq::RegisterResetCallback(__func__, proc, context);
}
int __stdcall Devcie_Get_Uart_Led_Data_4217(int record, BYTE* a, BYTE* b, BYTE* c) {
    return x::GetStripRecord(__func__, record, a, b, c);
}
int __stdcall Devcie_Set_Uart_Led_Data_4217(int record, int a, int b, int c) {
    return x::SetStripRecord(__func__, record, a, b, c);
}
int __stdcall Devcie_Get_LED_Power_4217(int* off) { return x::GetLedPower(__func__, off); }
int __stdcall Devcie_Set_LED_Power_4217(int on) { return x::SetLedPower(__func__, on); }
// Both mode calls take a bare pointer without a count, so the array's length is a matter between
// the caller and the shared code.
int __stdcall Devcie_Get_Led_Mode_Data_4217(BYTE* modes) { return x::GetSwitchModes(__func__, modes); }
int __stdcall Devcie_Set_Led_Mode_Data_4217(const BYTE* modes) { return x::SetSwitchModes(__func__, modes); }
int __stdcall Device_Get_Uart_Led_Voice_Control_4217(BYTE* level, BYTE* enable, BYTE* test) {
    return x::GetVoice(__func__, level, enable, test);
}
// Takes ints where the getter fills BYTEs, in the same order of level, enable and test; since all
// three share a type, swapped arguments would still compile.
int __stdcall Device_Set_Uart_Led_Voice_Control_4217(int level, int enable, int test) {
    return x::SetVoice(__func__, level, enable, test);
}
}
