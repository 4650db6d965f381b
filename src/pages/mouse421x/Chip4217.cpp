/*
 * Describes the 4217 to the shared 421x settings page: small adapter functions give the chip's
 * library calls and page classes the signatures the page expects, and one constant table collects
 * them with the chip's data and switches. The page reaches the chip through the table's pointers
 * and references. The device read comes first in a load, because it fills in the LED strip variant
 * on which the LED read then depends.
 */
#include "assign/ButtonEditing421x.h"
#include "assign/firekey/FireKeyEdit.h"
#include "core/access/ButtonCodeText.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "macro/pages/MacroFilePages.h"
#include "pages/ledstrip/LedCommands_4217.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/Features4217.h"
#include "pages/mouse421x/MacroSubPages4217.h"

namespace {

// Offers the library through the type shared by the chips. The adapters below go to the manager
// themselves, as they use the 4217's own entries.
const ChipExports421x& Exports() { return DLLFunctionManager::GetInstance()->Chip4217(); }

int ReadDeviceData(DeviceSettings421x& record) {
    // The library writes the variant into both outputs; the record keeps one.
    return DLLFunctionManager::GetInstance()->Chip4217().ReadDeviceData(&record.uartLedVariant, &record.uartLedVariant);
}

// Depends on uartLedVariant, so ReadDeviceData must have filled this record before. With variant 0
// the voice values keep what they held. The colour-mode text is not used on this chip.
void ReadLedGroup(DeviceSettings421x& record, const UiString&) {
    const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
    if (record.uartLedVariant != 0) {
        auto& voice = record.voiceControl;
        dll.Device_Get_Uart_Led_Voice_Control(&voice[0], &voice[1], &voice[2]);
    }
    DeviceAccess_4217.ReadLedSettings();
    dll.Devcie_Get_Led_Mode_Data(record.ledModes.data());
}

// The 4219 and 4230 tables hold a null pointer in this place, so a caller has to test the entry
// before using it.
int SetResetCallBack(VqResetProc proc, void* context) {
    return DLLFunctionManager::GetInstance()->Chip4217().Device_SetResetCallBack(proc, context);
}

// Command 8: the breath rate unless the device has the LED strip, then the mode.
bool WriteLedGroup(const UiString&) { return ExecuteLedCommand_4217(8); }

// The table below takes the count from the array itself, here 7, so a name can be added without
// changing a number elsewhere.
constexpr const wchar_t* kLedModes[] = {L"result_LED_mode_DPI_color_breath_@", L"result_LED_mode_Colorful_light_@",
                                        L"result_LED_mode_rainbow_@",          L"result_LED_mode_flow_light_@",
                                        L"result_LED_mode_waltz_@",            L"result_LED_mode_4_seasons_@",
                                        L"result_LED_mode_off_@"};

CControlUI* MakeFirePage(MainFrame& owner) { return new FireKeyEdit_4217(owner); }
std::unique_ptr<ChipFeatures421x> MakeFeatures() { return std::make_unique<Features4217>(); }

CControlUI* MakeMacroFilePage(MainFrame& owner) { return new MacroMangerFile_4217(owner); }
CControlUI* MakeMacroFolderPage(MainFrame& owner) { return new MacroMangerFolder_4217(owner); }

}  // namespace

// The initialisers must stay in the order in which Chip421x declares its members. The record,
// keepLeft and fireKeyEdit entries are references to the live objects, so a panel opened or closed
// later shows through this constant table.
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
    .image = kChipImage4217,
    .openButtonEditor = OpenButtonEditor_4217,
    .makeFirePage = MakeFirePage,
    .fireKeyEdit = FireKeyEditInstance_4217,
    .keepLeft = KeepLeft_4217,
    .fireMacroSevenVariant = &FireMacroSevenVariant_4217,
    .ledGroup = {kLedModes, static_cast<int>(std::size(kLedModes)), &DeviceSettings_4217.ledBreathRate[1], WriteLedGroup},
    .makeFeatures = MakeFeatures,
    .resetButtons = L"reset_data_@_#",
    .resetCodes = {9, 15, 16},
    .notConnectedText = nullptr,
    .notConnectedTextIsId = false,
    .noticeTraceSeparator = L"----",
};
