#pragma once
// The exports of the 58K library and of the 58K in driver mode. Both share one family of names,
// each ending in the chip's suffix ("58K" or "58K_Driver"); the members are named without it.
#include "core/device/BoundExport.h"
#include "devices/include/VasqornixSim.h"

struct ChipExports58K : ExportTable {
    using ExportTable::ExportTable;

    BoundExport<int()> ReadMCUDevice{library_, "ReadMCUDevice_"};
    BoundExport<int(BYTE* image, int length)> Device_Get_Device_Data{library_, "Device_Get_Device_Data_"};
    BoundExport<int(const BYTE* image, int length, int mode)> Device_Set_Device_Data{
        library_, "Device_Set_Device_Data_"};
    BoundExport<int(int* step)> Device_Get_CPI_Step{library_, "Device_Get_CPI_Step_"};
    BoundExport<int(int step)> Device_Set_CPI_Step{library_, "Device_Set_CPI_Step_"};
    BoundExport<int(int* stage)> Device_Get_Current_CPI{library_, "Device_Get_Current_CPI_"};
    BoundExport<int(int stage)> Device_Set_Current_CPI{library_, "Device_Set_Current_CPI_"};
    // The value level is 0-based, the colour level 1-based.
    BoundExport<int(int* value, int level)> Device_Get_CPI_Value{library_, "Device_Get_CPI_Value_"};
    BoundExport<int(int value, int level)> Device_Set_CPI_Value{library_, "Device_Set_CPI_Value_"};
    BoundExport<int(int* red, int* green, int* blue, int level)> Device_Get_CPI_RGB{library_, "Device_Get_CPI_RGB_"};
    BoundExport<int(int red, int green, int blue, int level)> Device_Set_CPI_RGB{library_, "Device_Set_CPI_RGB_"};
    BoundExport<int(int profile, int button, BYTE* type, BYTE* b1, BYTE* b2)> Device_Get_Pro_File_Data{
        library_, "Device_Get_Pro_File_Data_"};
    BoundExport<int(int profile, int button, int type, int b1, int b2)> Device_Set_Pro_File_Data{
        library_, "Device_Set_Pro_File_Data_"};
    BoundExport<int(int* count)> Device_Get_Fire_Count{library_, "Device_Get_Fire_Count_"};
    BoundExport<int(int count)> Device_Set_Fire_Count{library_, "Device_Set_Fire_Count_"};
    BoundExport<int(int* time)> Device_Get_Fire_Time{library_, "Device_Get_Fire_Time_"};
    BoundExport<int(int time)> Device_Set_Fire_Time{library_, "Device_Set_Fire_Time_"};
    BoundExport<int(int* profile)> Device_Get_Key_Mode{library_, "Device_Get_Key_Mode_"};
    BoundExport<int(int profile)> Device_Set_Key_Mode{library_, "Device_Set_Key_Mode_"};
    BoundExport<int(int address, BYTE* name, BYTE* data)> Device_Get_Macro_Buffer{
        library_, "Device_Get_Macro_Buffer_"};
    BoundExport<int(int address, const BYTE* name, const BYTE* data)> Device_Set_Macro_Buffer{
        library_, "Device_Set_Macro_Buffer_"};
};

struct Exports58K final : ChipExports58K {
    using ChipExports58K::ChipExports58K;

    BoundExport<int(int vid, int pid)> InitMCUDevice{library_, "InitMCUDevice_"};
    BoundExport<int(VqDeviceEventProc proc, void* context)> Device_SetCallBack{library_, "Device_SetCallBack_"};
    BoundExport<int(int length)> WriteMCUDevice{library_, "WriteMCUDevice_"};
    BoundExport<int(int address, int length, BYTE* buffer)> Device_Read_Value{library_, "Device_Read_Value_"};
    BoundExport<int(int address, int length, const BYTE* buffer)> Device_Write_Value{
        library_, "Device_Write_Value_"};
    BoundExport<int(int block, BYTE* m0, BYTE* m1, BYTE* m2)> Device_Get_Fire_Macro_Data{
        library_, "Device_Get_Fire_Macro_Data_"};
    BoundExport<int(int* red, int* green, int* blue, int block)> Device_Get_Fire_RGB{library_, "Device_Get_Fire_RGB_"};
    BoundExport<int(int red, int green, int blue, int block)> Device_Set_Fire_RGB{library_, "Device_Set_Fire_RGB_"};
    BoundExport<int(int block, int* y)> Device_Get_Fire_YAxis{library_, "Device_Get_Fire_YAxis_"};
    BoundExport<int(int block, BYTE* buffer, int length)> Device_Get_Fire_Buffer{library_, "Device_Get_Fire_Buffer_"};
    BoundExport<int(int block, const BYTE* buffer, int length)> Device_Set_Fire_Buffer{
        library_, "Device_Set_Fire_Buffer_"};
    BoundExport<int()> WriteFireData{library_, "WriteFireData_"};
    BoundExport<int(int* off)> Device_Get_Led_On_Off{library_, "Device_Get_Led_On_Off_"};
    BoundExport<int(int off)> Device_Set_Led_On_Off{library_, "Device_Set_Led_On_Off_"};
    BoundExport<int(int* light)> Device_Get_MCULED_Control{library_, "Device_Get_MCULED_Control_"};
    BoundExport<int(int light)> Device_Set_MCULED_Control{library_, "Device_Set_MCULED_Control_"};
    BoundExport<int(int* mode)> Device_Get_MCULED_Current_Mode{library_, "Device_Get_MCULED_Current_Mode_"};
    BoundExport<int(int mode)> Device_Set_MCULED_Current_Mode{library_, "Device_Set_MCULED_Current_Mode_"};
    BoundExport<int(int* step)> Device_Get_MCULED_Current_Step{library_, "Device_Get_MCULED_Current_Step_"};
    BoundExport<int(int step)> Device_Set_MCULED_Current_Step{library_, "Device_Set_MCULED_Current_Step_"};
    BoundExport<int(int* b4cpi, int* lcpi, int* firefn, int* savekey)> Device_Get_LedSpecialKeys{
        library_, "Device_Get_LedSpecialKeys_"};
    BoundExport<int(int b4cpi, int lcpi, int firefn, int savekey)> Device_Set_LedSpecialKeys{
        library_, "Device_Set_LedSpecialKeys_"};
    BoundExport<int(int* type)> Device_Get_MiddleKey_Press_Type{library_, "Device_Get_MiddleKey_Press_Type_"};
    BoundExport<int(int type)> Device_Set_MiddleKey_Press_Type{library_, "Device_Set_MiddleKey_Press_Type_"};
    BoundExport<int(int* type)> Device_Get_CPIKey_Press_Type{library_, "Device_Get_CPIKey_Press_Type_"};
    BoundExport<int(int type)> Device_Set_CPIKey_Press_Type{library_, "Device_Set_CPIKey_Press_Type_"};
    BoundExport<int(int* type)> Device_Get_GunKey_Press_Type{library_, "Device_Get_GunKey_Press_Type_"};
    BoundExport<int(int type)> Device_Set_GunKey_Press_Type{library_, "Device_Set_GunKey_Press_Type_"};
};

struct Exports58KDriver final : ChipExports58K {
    using ChipExports58K::ChipExports58K;

    // d0 to d3: the four driver-mode bytes, stored by the device on success.
    BoundExport<int(int vid, int pid, int d0, int d1, int d2, int d3)> InitMCUDevice{library_, "InitMCUDevice_"};
    BoundExport<int()> WriteMCUDevice{library_, "WriteMCUDevice_"};
    BoundExport<int(int d0, int d1, int d2, int d3)> Device_WriteLedCPIData{library_, "Device_WriteLedCPIData_"};
};
