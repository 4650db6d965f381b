#pragma once
// The exports of the 4217, 4219 and 4230 libraries. The family shares most names, each ending in
// the chip's suffix; the members are named without it. Profiles and buttons are 1-based, DPI
// levels 0-based (the current level 1-based).
#include "core/device/BoundExport.h"
#include "devices/include/VasqornixSim.h"

struct ChipExports421x : ExportTable {
    using ExportTable::ExportTable;

    BoundExport<int(int vid, int pid, int fireMacroEnabled)> InitMCUDevice{library_, "InitMCUDevice_"};
    BoundExport<int(VqDeviceEventProc proc, void* context)> Device_SetCallBack{library_, "Device_SetCallBack_"};
    BoundExport<int(int* level)> Device_Get_Current_CPI_Gear{library_, "Device_Get_Current_CPI_Gear_"};
    BoundExport<int(int level)> Device_Set_Current_CPI_Gear{library_, "Device_Set_Current_CPI_Gear_"};
    BoundExport<int(int* count)> Device_Get_Number_CPI{library_, "Device_Get_Number_CPI_"};
    BoundExport<int(int count)> Device_Set_Number_CPI{library_, "Device_Set_Number_CPI_"};
    BoundExport<int(int level, int* value)> Device_Get_CPI_Value{library_, "Device_Get_CPI_Value_"};
    BoundExport<int(int level, int value)> Device_Set_CPI_Value{library_, "Device_Set_CPI_Value_"};
    BoundExport<int(int level, BYTE* red, BYTE* green, BYTE* blue)> Device_Get_CPI_Color{
        library_, "Device_Get_CPI_Color_"};
    BoundExport<int(int level, int red, int green, int blue)> Device_Set_CPI_Color{library_, "Device_Set_CPI_Color_"};
    BoundExport<int(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2, BYTE* b3)> Devcie_Get_Macro_Key{
        library_, "Devcie_Get_Macro_Key_"};
    BoundExport<int(int profile, int button, int type, int b1, int b2, int b3)> Devcie_Set_Macro_Key{
        library_, "Devcie_Set_Macro_Key_"};
    BoundExport<int(int* mode)> Devcie_Get_Key_Mode{library_, "Devcie_Get_Key_Mode_"};
    BoundExport<int(int mode)> Devcie_Set_Key_Mode{library_, "Devcie_Set_Key_Mode_"};
    BoundExport<int(int* rate)> Devcie_Get_Report_Rate{library_, "Devcie_Get_Report_Rate_"};
    BoundExport<int(int rate)> Devcie_Set_Report_Rate{library_, "Devcie_Set_Report_Rate_"};
    BoundExport<int(int key, int* count, int* time)> Device_Get_Fire_Key_Data{library_, "Device_Get_Fire_Key_Data_"};
    BoundExport<int(int key, int count, int time)> Device_Set_Fire_Key_Data{library_, "Device_Set_Fire_Key_Data_"};
    BoundExport<int(int block, BYTE* data, int* b0, int* b1, int* c, int* d, int* e)> Device_Get_Fire_Macro_Data{
        library_, "Device_Get_Fire_Macro_Data_"};
    BoundExport<int(int block, const BYTE* data, int b0, int b1, int c, int d, int e)> Device_Set_Fire_Macro_Data{
        library_, "Device_Set_Fire_Macro_Data_"};
    BoundExport<int(int* mode)> Device_Get_LED_Breath_Mode{library_, "Device_Get_LED_Breath_Mode_"};
    BoundExport<int(int mode)> Device_Set_LED_Breath_Mode{library_, "Device_Set_LED_Breath_Mode_"};
    BoundExport<int(int position, BYTE* name, BYTE* data, int* slot, int* length)> Device_Get_Macro_Data{
        library_, "Device_Get_Macro_Data_"};
    BoundExport<int(int position, const BYTE* name, const BYTE* data, int length)> Device_Set_Macro_Data{
        library_, "Device_Set_Macro_Data_"};
    BoundExport<int(int position, int newLength)> Device_Check_Change_Macro_Length{
        library_, "Device_Check_Change_Macro_Length_"};
    BoundExport<int(int slot, const BYTE* name)> Device_Set_Macro_Name{library_, "Device_Set_Macro_Name_"};
    BoundExport<int(const BYTE* image, int mode)> EEPROM_Write_Configuration{library_, "EEPROM_Write_Configuration_"};
};

struct Exports4217 final : ChipExports421x {
    using ChipExports421x::ChipExports421x;

    // The LED-strip variant flag goes into both outputs.
    BoundExport<int(int* variant, int* variant2)> ReadDeviceData{library_, "ReadDeviceData_"};
    BoundExport<int(int* speed, int* light)> Device_Get_LED_Breath_Rate{library_, "Device_Get_LED_Breath_Rate_"};
    BoundExport<int(int speed, int light)> Device_Set_LED_Breath_Rate{library_, "Device_Set_LED_Breath_Rate_"};
    BoundExport<int(BYTE* image)> EEPROM_Save_Configuration{library_, "EEPROM_Save_Configuration_"};
    BoundExport<int(VqResetProc proc, void* context)> Device_SetResetCallBack{library_, "Device_SetResetCallBack_"};
    BoundExport<int(int record, BYTE* a, BYTE* b, BYTE* c)> Devcie_Get_Uart_Led_Data{
        library_, "Devcie_Get_Uart_Led_Data_"};
    BoundExport<int(int record, int a, int b, int c)> Devcie_Set_Uart_Led_Data{library_, "Devcie_Set_Uart_Led_Data_"};
    BoundExport<int(int* off)> Devcie_Get_LED_Power{library_, "Devcie_Get_LED_Power_"};
    BoundExport<int(int on)> Devcie_Set_LED_Power{library_, "Devcie_Set_LED_Power_"};
    BoundExport<int(BYTE* modes)> Devcie_Get_Led_Mode_Data{library_, "Devcie_Get_Led_Mode_Data_"};
    BoundExport<int(const BYTE* modes)> Devcie_Set_Led_Mode_Data{library_, "Devcie_Set_Led_Mode_Data_"};
    BoundExport<int(BYTE* level, BYTE* enable, BYTE* test)> Device_Get_Uart_Led_Voice_Control{
        library_, "Device_Get_Uart_Led_Voice_Control_"};
    BoundExport<int(int level, int enable, int test)> Device_Set_Uart_Led_Voice_Control{
        library_, "Device_Set_Uart_Led_Voice_Control_"};
};

struct Exports4219 final : ChipExports421x {
    using ChipExports421x::ChipExports421x;

    BoundExport<int()> ReadDeviceData{library_, "ReadDeviceData_"};
    BoundExport<int(int* value)> Device_Get_LED_Breath_Rate{library_, "Device_Get_LED_Breath_Rate_"};
    BoundExport<int(int value)> Device_Set_LED_Breath_Rate{library_, "Device_Set_LED_Breath_Rate_"};
    BoundExport<int(BYTE* image)> EEPROM_Save_Configuration{library_, "EEPROM_Save_Configuration_"};
};

struct Exports4230 final : ChipExports421x {
    using ChipExports421x::ChipExports421x;

    BoundExport<int()> ReadDeviceData{library_, "ReadDeviceData_"};
    // colourMode 0 when the page's colour-mode text is "RGB", else 1.
    BoundExport<int(int* speed, int* light, int colourMode)> Device_Get_LED_Breath_Rate{
        library_, "Device_Get_LED_Breath_Rate_"};
    BoundExport<int(int speed, int light, int colourMode)> Device_Set_LED_Breath_Rate{
        library_, "Device_Set_LED_Breath_Rate_"};
    BoundExport<int(int slot, BYTE* b0, BYTE* b1, BYTE* b2, BYTE* b3)> Devcie_Get_Combo_Key{
        library_, "Devcie_Get_Combo_Key_"};
    BoundExport<int(int slot, int b0, int b1, int b2, int b3)> Devcie_Set_Combo_Key{library_, "Devcie_Set_Combo_Key_"};
    BoundExport<int(BYTE* image, int length)> Devcie_Get_Device_Data{library_, "Devcie_Get_Device_Data_"};
    // These two names carry no chip suffix.
    BoundExport<int(int* value)> Device_Get_Increased_Random_Time{library_, "Device_Get_Increased_Random_Time", true};
    BoundExport<int(int value)> Device_Set_Increased_Random_Time{library_, "Device_Set_Increased_Random_Time", true};
};
