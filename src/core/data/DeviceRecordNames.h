#pragma once
// The per-chip names of the device-data records, each a reference into its chip's record.
// Included by DeviceSettings.h.

inline KeyTable& KeyMap1 = DeviceSettings_832.keyMap1;
inline KeyTable& KeyMap2 = DeviceSettings_832.keyMap2;
inline KeyTable& FnKeyMap1 = DeviceSettings_832.fnKeyMap1;
inline KeyTable& FnKeyMap2 = DeviceSettings_832.fnKeyMap2;
inline std::vector<std::uint16_t>& ComboKeyList_832 = DeviceSettings_832.comboKeyList;
inline std::vector<UiString>& ComboKeyTexts_832 = DeviceSettings_832.comboKeyTexts;
inline MacroList& DeviceMacroList_832 = DeviceSettings_832.deviceMacroList;
inline std::array<KeyboardLedData, 2>& KeyboardLedData_832 = DeviceSettings_832.ledData;
inline int& CurrentProfile_832 = DeviceSettings_832.currentProfile;
inline std::array<std::optional<KeyboardComboBytes>, 2>& ComboBytesAsRead_832 = DeviceSettings_832.comboBytesAsRead;
inline void ForgetComboBytesAsRead_832() {
    for (auto& bytes : ComboBytesAsRead_832) bytes.reset();
}

inline std::array<std::vector<ButtonEntry58K>, 2>& ButtonTables_58K = DeviceSettings_58K.buttonTables;
inline std::vector<DpiLevel>& DpiLevels_58K = DeviceSettings_58K.dpiLevels;
inline int& CpiStep_58K = DeviceSettings_58K.cpiStep;
inline int& CurrentCpi_58K = DeviceSettings_58K.currentCpi;
inline int& FireCount_58K = DeviceSettings_58K.fireCount;
inline int& FireTime_58K = DeviceSettings_58K.fireTime;
inline int& KeyMode_58K = DeviceSettings_58K.keyMode;
inline std::map<int, MacroEntryPtr>& DeviceMacroMap_58K = DeviceSettings_58K.deviceMacroMap;
inline std::vector<FireBlock_58K>& FireBlocks_58K = DeviceSettings_58K.fireBlocks;
inline std::array<int, 8>& LedGroup_58K = DeviceSettings_58K.ledGroup;
inline std::array<int, 3>& KeyPressTypes_58K = DeviceSettings_58K.keyPressTypes;
inline int& ButtonCount_58K = DeviceSettings_58K.buttonCount;

inline std::array<std::vector<ButtonEntry58K>, 2>& ButtonTables_58K_Driver = DeviceSettings_58K_Driver.buttonTables;
inline std::vector<DpiLevel>& DpiLevels_58K_Driver = DeviceSettings_58K_Driver.dpiLevels;
inline int& CpiStep_58K_Driver = DeviceSettings_58K_Driver.cpiStep;
inline int& CurrentCpi_58K_Driver = DeviceSettings_58K_Driver.currentCpi;
inline int& FireCount_58K_Driver = DeviceSettings_58K_Driver.fireCount;
inline int& FireTime_58K_Driver = DeviceSettings_58K_Driver.fireTime;
inline int& KeyMode_58K_Driver = DeviceSettings_58K_Driver.keyMode;
inline std::map<int, MacroEntryPtr>& DeviceMacroMap_58K_Driver = DeviceSettings_58K_Driver.deviceMacroMap;
inline int& ButtonCount_58K_Driver = DeviceSettings_58K_Driver.buttonCount;

inline std::array<std::vector<ButtonEntry421x>, 3>& ButtonTables_4217 = DeviceSettings_4217.buttonTables;
inline std::vector<DpiLevel>& DpiLevels_4217 = DeviceSettings_4217.dpiLevels;
inline int& DpiLevelCount_4217 = DeviceSettings_4217.dpiLevelCount;
inline int& CurrentDpiLevel_4217 = DeviceSettings_4217.currentDpiLevel;
inline int& KeyMode_4217 = DeviceSettings_4217.keyMode;
inline int& ReportRate_4217 = DeviceSettings_4217.reportRate;
inline std::array<FireKeySetting, 3>& FireKeys_4217 = DeviceSettings_4217.fireKeys;
inline std::vector<FireBlock>& FireBlocks_4217 = DeviceSettings_4217.fireBlocks;
inline std::array<int, 2>& LedBreathRate_4217 = DeviceSettings_4217.ledBreathRate;
inline int& LedBreathMode_4217 = DeviceSettings_4217.ledBreathMode;
inline MacroList& DeviceMacroList_4217 = DeviceSettings_4217.deviceMacroList;
inline int& FireMacroEnabled_4217 = DeviceSettings_4217.fireMacroEnabled;
inline int& FireMacroParameter_4217 = DeviceSettings_4217.fireMacroParameter;
inline std::vector<LedRecord>& LedRecords_4217 = DeviceSettings_4217.ledRecords;
inline std::uint8_t& LedPower_4217 = DeviceSettings_4217.ledPower;
inline int& UartLedVariant_4217 = DeviceSettings_4217.uartLedVariant;
inline std::atomic<int>& DeviceResetPending_4217 = DeviceSettings_4217.deviceResetPending;
inline std::array<std::uint8_t, 8>& LedModes_4217 = DeviceSettings_4217.ledModes;
inline std::array<std::uint8_t, 3>& VoiceControl_4217 = DeviceSettings_4217.voiceControl;

inline std::array<std::vector<ButtonEntry421x>, 3>& ButtonTables_4219 = DeviceSettings_4219.buttonTables;
inline std::vector<DpiLevel>& DpiLevels_4219 = DeviceSettings_4219.dpiLevels;
inline int& DpiLevelCount_4219 = DeviceSettings_4219.dpiLevelCount;
inline int& CurrentDpiLevel_4219 = DeviceSettings_4219.currentDpiLevel;
inline int& KeyMode_4219 = DeviceSettings_4219.keyMode;
inline int& ReportRate_4219 = DeviceSettings_4219.reportRate;
inline std::array<FireKeySetting, 3>& FireKeys_4219 = DeviceSettings_4219.fireKeys;
inline std::vector<FireBlock>& FireBlocks_4219 = DeviceSettings_4219.fireBlocks;
inline std::array<int, 2>& LedBreathRate_4219 = DeviceSettings_4219.ledBreathRate;
inline int& LedBreathMode_4219 = DeviceSettings_4219.ledBreathMode;
inline MacroList& DeviceMacroList_4219 = DeviceSettings_4219.deviceMacroList;
inline int& FireMacroEnabled_4219 = DeviceSettings_4219.fireMacroEnabled;
inline int& FireMacroParameter_4219 = DeviceSettings_4219.fireMacroParameter;

inline std::array<std::vector<ButtonEntry421x>, 3>& ButtonTables_4230 = DeviceSettings_4230.buttonTables;
inline std::vector<DpiLevel>& DpiLevels_4230 = DeviceSettings_4230.dpiLevels;
inline int& DpiLevelCount_4230 = DeviceSettings_4230.dpiLevelCount;
inline int& CurrentDpiLevel_4230 = DeviceSettings_4230.currentDpiLevel;
inline int& KeyMode_4230 = DeviceSettings_4230.keyMode;
inline int& ReportRate_4230 = DeviceSettings_4230.reportRate;
inline std::array<FireKeySetting, 3>& FireKeys_4230 = DeviceSettings_4230.fireKeys;
inline std::vector<FireBlock>& FireBlocks_4230 = DeviceSettings_4230.fireBlocks;
inline std::array<int, 2>& LedBreathRate_4230 = DeviceSettings_4230.ledBreathRate;
inline int& LedBreathMode_4230 = DeviceSettings_4230.ledBreathMode;
inline MacroList& DeviceMacroList_4230 = DeviceSettings_4230.deviceMacroList;
inline int& FireMacroEnabled_4230 = DeviceSettings_4230.fireMacroEnabled;
inline int& FireMacroParameter_4230 = DeviceSettings_4230.fireMacroParameter;
inline std::array<std::array<std::uint8_t, 4>, 2>& ComboKeys_4230 = DeviceSettings_4230.comboKeys;
inline int& RandomTime_4230 = DeviceSettings_4230.randomTime;
