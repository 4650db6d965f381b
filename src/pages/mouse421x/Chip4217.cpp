#include "core/access/ButtonCodeText.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/MacroSubPages4217.h"

namespace {

const ChipExports421x& Exports() { return DLLFunctionManager::GetInstance()->Chip4217(); }

int ReadDeviceData(DeviceSettings421x& record) {
    // The library writes the variant into both outputs; the record keeps one.
    return DLLFunctionManager::GetInstance()->Chip4217().ReadDeviceData(&record.uartLedVariant, &record.uartLedVariant);
}

void ReadLedGroup(DeviceSettings421x& record) {
    const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
    if (record.uartLedVariant != 0) {
        auto& voice = record.voiceControl;
        dll.Device_Get_Uart_Led_Voice_Control(&voice[0], &voice[1], &voice[2]);
    }
    DeviceAccess_4217.ReadLedSettings();
    dll.Devcie_Get_Led_Mode_Data(record.ledModes.data());
}

int SetResetCallBack(VqResetProc proc, void* context) {
    return DLLFunctionManager::GetInstance()->Chip4217().Device_SetResetCallBack(proc, context);
}

CControlUI* MakeMacroFilePage(MainFrame& owner) { return new MacroMangerFile_4217(owner); }
CControlUI* MakeMacroFolderPage(MainFrame& owner) { return new MacroMangerFolder_4217(owner); }

}  // namespace

const Chip421x kChip4217{
    .suffix = L"4217",
    .connectErrorNotice = L"4217_Connet_Error",
    .chip = Chip::Mouse4217,
    .macroChip = MacroChip::Mouse4217,
    .workerSelector = kPage4217,
    .record = DeviceSettings_4217,
    .exports = Exports,
    .access = DeviceAccess_4217,
    .readLedGroup = ReadLedGroup,
    .buttonCodeText = ButtonCodeText_4217,
    .readDeviceData = ReadDeviceData,
    .setResetCallBack = SetResetCallBack,
    .makeMacroFilePage = MakeMacroFilePage,
    .makeMacroFolderPage = MakeMacroFolderPage,
    .buttonCountSource = L"profile_page_@",
    .profileLabels = 3,
    .loadDelayMs = 0,
    .fireBlocksNeedFireSection = true,
    .ledStripTab = 3,
    .ledGroupTab = 4,
    .fireTab = 5,
    .dpiColourFollowsLedStrip = true,
    .levelChoiceNeedsCheck = false,
    .refreshUnchecksOtherLevels = false,
    .padDpiTextsToSliderRange = false,
};
