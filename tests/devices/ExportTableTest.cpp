// The export table of every built library, read from the PE file, against the names the
// program binds, the 58K extra and the Sim_* exports, and nothing else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <windows.h>

#include "support/TestSupport.h"

namespace {

struct ChipExports {
    const wchar_t* chip;
    std::vector<const char*> names;
};

const ChipExports kExports[] = {
    {L"832",
     {
        "InitMCUDevice", "Device_GetProFileData", "Device_WriteProFileData", "Device_GetLedData",
        "Device_WriteLedData", "Device_GetMacroData", "Device_WriteMacroData",
        "Device_GetProFileIndex", "Device_WriteProFileIndex", "Device_ReadEEPromData",
        "Device_WriteEEpromData", "Device_ReloadDevice",
     }},
    {L"58k",
     {
        "InitMCUDevice_58K", "ReadMCUDevice_58K", "Device_SetCallBack_58K",
        "Device_Get_Device_Data_58K", "Device_Set_Device_Data_58K", "WriteMCUDevice_58K",
        "Device_Read_Value_58K", "Device_Write_Value_58K", "Device_Get_CPI_Step_58K",
        "Device_Set_CPI_Step_58K", "Device_Get_Current_CPI_58K", "Device_Set_Current_CPI_58K",
        "Device_Get_CPI_Value_58K", "Device_Set_CPI_Value_58K", "Device_Get_CPI_RGB_58K",
        "Device_Set_CPI_RGB_58K", "Device_Get_Pro_File_Data_58K", "Device_Set_Pro_File_Data_58K",
        "Device_Get_Fire_Count_58K", "Device_Set_Fire_Count_58K", "Device_Get_Fire_Time_58K",
        "Device_Set_Fire_Time_58K", "Device_Get_Fire_Macro_Data_58K", "Device_Get_Fire_RGB_58K",
        "Device_Set_Fire_RGB_58K", "Device_Get_Fire_YAxis_58K", "Device_Get_Fire_Buffer_58K",
        "Device_Set_Fire_Buffer_58K", "WriteFireData_58K", "Device_Get_Key_Mode_58K",
        "Device_Set_Key_Mode_58K", "Device_Get_Led_On_Off_58K", "Device_Set_Led_On_Off_58K",
        "Device_Get_MCULED_Control_58K", "Device_Set_MCULED_Control_58K",
        "Device_Get_MCULED_Current_Mode_58K", "Device_Set_MCULED_Current_Mode_58K",
        "Device_Get_MCULED_Current_Step_58K", "Device_Set_MCULED_Current_Step_58K",
        "Device_Get_LedSpecialKeys_58K", "Device_Set_LedSpecialKeys_58K",
        "Device_Get_MiddleKey_Press_Type_58K", "Device_Set_MiddleKey_Press_Type_58K",
        "Device_Get_CPIKey_Press_Type_58K", "Device_Set_CPIKey_Press_Type_58K",
        "Device_Get_GunKey_Press_Type_58K", "Device_Set_GunKey_Press_Type_58K",
        "Device_Get_Macro_Buffer_58K", "Device_Set_Macro_Buffer_58K",
     }},
    {L"58k_Driver",
     {
        "InitMCUDevice_58K_Driver", "ReadMCUDevice_58K_Driver", "Device_Get_Device_Data_58K_Driver",
        "Device_Set_Device_Data_58K_Driver", "WriteMCUDevice_58K_Driver",
        "Device_WriteLedCPIData_58K_Driver", "Device_Get_CPI_Step_58K_Driver",
        "Device_Set_CPI_Step_58K_Driver", "Device_Get_Current_CPI_58K_Driver",
        "Device_Set_Current_CPI_58K_Driver", "Device_Get_CPI_Value_58K_Driver",
        "Device_Set_CPI_Value_58K_Driver", "Device_Get_CPI_RGB_58K_Driver",
        "Device_Set_CPI_RGB_58K_Driver", "Device_Get_Pro_File_Data_58K_Driver",
        "Device_Set_Pro_File_Data_58K_Driver", "Device_Get_Fire_Count_58K_Driver",
        "Device_Set_Fire_Count_58K_Driver", "Device_Get_Fire_Time_58K_Driver",
        "Device_Set_Fire_Time_58K_Driver", "Device_Get_Key_Mode_58K_Driver",
        "Device_Set_Key_Mode_58K_Driver", "Device_Get_Macro_Buffer_58K_Driver",
        "Device_Set_Macro_Buffer_58K_Driver",
     }},
    {L"4217",
     {
        "InitMCUDevice_4217", "ReadDeviceData_4217", "Device_SetCallBack_4217",
        "Device_Get_Current_CPI_Gear_4217", "Device_Set_Current_CPI_Gear_4217",
        "Device_Get_Number_CPI_4217", "Device_Set_Number_CPI_4217", "Device_Get_CPI_Value_4217",
        "Device_Set_CPI_Value_4217", "Device_Get_CPI_Color_4217", "Device_Set_CPI_Color_4217",
        "Devcie_Get_Macro_Key_4217", "Devcie_Set_Macro_Key_4217", "Devcie_Get_Key_Mode_4217",
        "Devcie_Set_Key_Mode_4217", "Devcie_Get_Report_Rate_4217", "Devcie_Set_Report_Rate_4217",
        "Device_Get_Fire_Key_Data_4217", "Device_Set_Fire_Key_Data_4217",
        "Device_Get_Fire_Macro_Data_4217", "Device_Set_Fire_Macro_Data_4217",
        "Device_Get_LED_Breath_Rate_4217", "Device_Set_LED_Breath_Rate_4217",
        "Device_Get_LED_Breath_Mode_4217", "Device_Set_LED_Breath_Mode_4217",
        "Device_Get_Macro_Data_4217", "Device_Set_Macro_Data_4217",
        "Device_Check_Change_Macro_Length_4217", "Device_Set_Macro_Name_4217",
        "EEPROM_Write_Configuration_4217", "EEPROM_Save_Configuration_4217",
        "Device_SetResetCallBack_4217", "Devcie_Get_Uart_Led_Data_4217",
        "Devcie_Set_Uart_Led_Data_4217", "Devcie_Get_LED_Power_4217", "Devcie_Set_LED_Power_4217",
        "Devcie_Get_Led_Mode_Data_4217", "Devcie_Set_Led_Mode_Data_4217",
        "Device_Get_Uart_Led_Voice_Control_4217", "Device_Set_Uart_Led_Voice_Control_4217",
     }},
    {L"4219",
     {
        "InitMCUDevice_4219", "ReadDeviceData_4219", "Device_SetCallBack_4219",
        "Device_Get_Current_CPI_Gear_4219", "Device_Set_Current_CPI_Gear_4219",
        "Device_Get_Number_CPI_4219", "Device_Set_Number_CPI_4219", "Device_Get_CPI_Value_4219",
        "Device_Set_CPI_Value_4219", "Device_Get_CPI_Color_4219", "Device_Set_CPI_Color_4219",
        "Devcie_Get_Macro_Key_4219", "Devcie_Set_Macro_Key_4219", "Devcie_Get_Key_Mode_4219",
        "Devcie_Set_Key_Mode_4219", "Devcie_Get_Report_Rate_4219", "Devcie_Set_Report_Rate_4219",
        "Device_Get_Fire_Key_Data_4219", "Device_Set_Fire_Key_Data_4219",
        "Device_Get_Fire_Macro_Data_4219", "Device_Set_Fire_Macro_Data_4219",
        "Device_Get_LED_Breath_Rate_4219", "Device_Set_LED_Breath_Rate_4219",
        "Device_Get_LED_Breath_Mode_4219", "Device_Set_LED_Breath_Mode_4219",
        "Device_Get_Macro_Data_4219", "Device_Set_Macro_Data_4219",
        "Device_Check_Change_Macro_Length_4219", "Device_Set_Macro_Name_4219",
        "EEPROM_Write_Configuration_4219", "EEPROM_Save_Configuration_4219",
     }},
    {L"4230",
     {
        "InitMCUDevice_4230", "ReadDeviceData_4230", "Device_SetCallBack_4230",
        "Device_Get_Current_CPI_Gear_4230", "Device_Set_Current_CPI_Gear_4230",
        "Device_Get_Number_CPI_4230", "Device_Set_Number_CPI_4230", "Device_Get_CPI_Value_4230",
        "Device_Set_CPI_Value_4230", "Device_Get_CPI_Color_4230", "Device_Set_CPI_Color_4230",
        "Devcie_Get_Macro_Key_4230", "Devcie_Set_Macro_Key_4230", "Devcie_Get_Key_Mode_4230",
        "Devcie_Set_Key_Mode_4230", "Devcie_Get_Report_Rate_4230", "Devcie_Set_Report_Rate_4230",
        "Device_Get_Fire_Key_Data_4230", "Device_Set_Fire_Key_Data_4230",
        "Device_Get_Fire_Macro_Data_4230", "Device_Set_Fire_Macro_Data_4230",
        "Device_Get_LED_Breath_Rate_4230", "Device_Set_LED_Breath_Rate_4230",
        "Device_Get_LED_Breath_Mode_4230", "Device_Set_LED_Breath_Mode_4230",
        "Device_Get_Macro_Data_4230", "Device_Set_Macro_Data_4230",
        "Device_Check_Change_Macro_Length_4230", "Device_Set_Macro_Name_4230",
        "EEPROM_Write_Configuration_4230", "Devcie_Get_Combo_Key_4230", "Devcie_Set_Combo_Key_4230",
        "Devcie_Get_Device_Data_4230", "Device_Get_Increased_Random_Time",
        "Device_Set_Increased_Random_Time",
     }},
};

const char* const kSimExports[] = {
    "Sim_Reset", "Sim_SetStateDir", "Sim_SetPresent", "Sim_PressDpiButton", "Sim_SetDpiStage",
    "Sim_SwitchProfile", "Sim_SetReenumeration", "Sim_GetImage", "Sim_SetImage",
    "Sim_GetCallCount", "Sim_GetOverlapCount", "Sim_GetCallLog", "Sim_FailNext",
    "Sim_FailExport", "Sim_SetLatencyMs", "Sim_SetIds", "Sim_SetNotifyWindow", "Sim_WaitIdle",
};

// Names in the export directory of a PE file; empty when the file is not a readable DLL.
std::set<std::string> ExportedNames(const std::string& file) {
    std::set<std::string> names;
    auto at = [&](size_t offset, size_t size) { return offset + size <= file.size() ? file.data() + offset : nullptr; };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return names;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS32)));
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE) return names;
    const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
        at(dos->e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader,
           sizeof(IMAGE_SECTION_HEADER) * nt->FileHeader.NumberOfSections));
    if (!sections) return names;
    auto fileOffset = [&](DWORD rva) -> size_t {
        for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const IMAGE_SECTION_HEADER& s = sections[i];
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return file.size();
    };
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        at(fileOffset(directory.VirtualAddress), sizeof(IMAGE_EXPORT_DIRECTORY)));
    if (!exports) return names;
    const auto* nameRvas = reinterpret_cast<const DWORD*>(
        at(fileOffset(exports->AddressOfNames), sizeof(DWORD) * exports->NumberOfNames));
    if (!nameRvas) return names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const size_t offset = fileOffset(nameRvas[i]);
        if (offset < file.size()) names.insert(std::string(file.c_str() + offset));
    }
    return names;
}

std::set<std::string> Expected(const ChipExports& chip) {
    std::set<std::string> names(chip.names.begin(), chip.names.end());
    names.insert(std::begin(kSimExports), std::end(kSimExports));
    if (std::wstring(chip.chip) == L"58k") names.insert("Device_Set_Fire_YAxis_58K");
    return names;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(DeviceExports, EveryLibraryExportsExactlyItsNames) {
    size_t programNames = 0;
    for (const ChipExports& chip : kExports) {
        SCOPED_TRACE(Narrow(chip.chip));
        programNames += chip.names.size();
        const std::wstring path = TestSupport::DistDir() + L"Vasqornix_" + chip.chip + L".dll";
        EXPECT_EQ(ExportedNames(TestSupport::ReadFileBytes(path)), Expected(chip));
        // The names are found as the program looks them up.
        HMODULE module = LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr);
        for (const char* name : chip.names) EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    }
    EXPECT_EQ(programNames, 191u);
}

TEST(DeviceExports, TestVariantLacksOneExport) {
    const ChipExports& chip4217 = kExports[3];
    std::set<std::string> expected = Expected(chip4217);
    expected.erase("Device_Get_CPI_Value_4217");
    EXPECT_EQ(ExportedNames(TestSupport::ReadFileBytes(TestSupport::DistDir() + L"noexport\\Vasqornix_4217.dll")),
              expected);
}

}  // namespace
