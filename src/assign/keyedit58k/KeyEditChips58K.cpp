#include "assign/keyedit58k/KeyEditChip58K.h"

#include "core/access/ButtonCodeText.h"
#include "core/access/DeviceMacroArea58K.h"

int UsesMacroFolders_58K = 0, UsesMacroFolders_58K_Driver = 0;

const KeyEditChip58K kKeyEdit58K{
    .names = {L"58K", L"KeyEdit_58K", L"XML\\KeyEdit_58K.xml", MacroChip::Mouse58K, false},
    .record = DeviceSettings_58K,
    .access = DeviceAccess_58K,
    .codeText = ButtonCodeText_58K,
    .placeMacro = PlaceDeviceMacro_58K,
    .releaseMacro = ReleaseDeviceMacro_58K,
    .usesMacroFolders = UsesMacroFolders_58K,
};

const KeyEditChip58K kKeyEdit58KDriver{
    .names = {L"58K_Driver", L"KeyEdit_58K_Driver", L"XML\\KeyEdit_58K_Driver.xml", MacroChip::Mouse58KDriver, false},
    .record = DeviceSettings_58K_Driver,
    .access = DeviceAccess_58K_Driver,
    .codeText = ButtonCodeText_58K_Driver,
    .placeMacro = PlaceDeviceMacro_58K_Driver,
    .releaseMacro = ReleaseDeviceMacro_58K_Driver,
    .usesMacroFolders = UsesMacroFolders_58K_Driver,
};
