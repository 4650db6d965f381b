#pragma once
// The exports of the keyboard library (chip 832) the program calls; their names carry no suffix.
#include "core/device/BoundExport.h"

struct Exports832 : ExportTable {
    using ExportTable::ExportTable;

    BoundExport<int(int vid, int pid)> InitMCUDevice{library_, "InitMCUDevice"};
    BoundExport<int(int profile, BYTE* block)> Device_GetProFileData{library_, "Device_GetProFileData"};
    BoundExport<int(int profile, const BYTE* block)> Device_WriteProFileData{library_, "Device_WriteProFileData"};
    BoundExport<int(int profile, BYTE* type, BYTE* speed, BYTE* brightness, BYTE* sync)> Device_GetLedData{
        library_, "Device_GetLedData"};
    BoundExport<int(int profile, int type, int speed, int brightness, int sync)> Device_WriteLedData{
        library_, "Device_WriteLedData"};
    BoundExport<int(int slot, BYTE* name, BYTE* data)> Device_GetMacroData{library_, "Device_GetMacroData"};
    BoundExport<int(int slot, const BYTE* name, const BYTE* data)> Device_WriteMacroData{
        library_, "Device_WriteMacroData"};
    BoundExport<int(int* index)> Device_GetProFileIndex{library_, "Device_GetProFileIndex"};
    BoundExport<int(int index)> Device_WriteProFileIndex{library_, "Device_WriteProFileIndex"};
    BoundExport<int(BYTE* image)> Device_ReadEEPromData{library_, "Device_ReadEEPromData"};
    BoundExport<int(const BYTE* image)> Device_WriteEEpromData{library_, "Device_WriteEEpromData"};
    BoundExport<int()> Device_ReloadDevice{library_, "Device_ReloadDevice"};
};
