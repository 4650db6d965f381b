#include "pages/ledstrip/LedCommands_4217.h"

#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"
#include "pages/ledstrip/UartLedEdit_4217.h"

bool IsLedCommand_4217(int code) { return code == 8 || (code >= 12 && code <= 14); }

bool ExecuteLedCommand_4217(int code) {
    const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
    switch (code) {
    case 8:
        return DeviceAccess_4217.WriteLedSettings();
    case 12:
        return UartLedEditInstance && DeviceAccess_4217.WriteUartLed(UartLedEditInstance->CurrentRecord());
    case 13: {
        const auto& voice = VoiceControl_4217;
        return dll.Device_Set_Uart_Led_Voice_Control(voice[0], voice[1], voice[2]) == 0;
    }
    case 14:
        return dll.Devcie_Set_LED_Power(LedPower_4217 != 0 ? 1 : 0) == 0;
    default:
        return false;
    }
}
