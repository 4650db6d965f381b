/*
 * Describes the 4219 to the shared 421x settings page with thin adapters and one constant table.
 * Its device and LED calls need nothing from the page, so the adapters drop the record and the
 * colour-mode text they are handed. The light choice lives in a variable of its own instead of the
 * device record, and the table passes its address to the LED group.
 */
#include "assign/ButtonEditing421x.h"
#include "assign/firekey/FireKeyEdit.h"
#include "core/access/ButtonCodeText.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "macro/pages/MacroFilePages.h"
#include "pages/images/ChipImage.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/MacroSubPages421x.h"

int LedLightFlag_4219 = 0;

namespace {

const ChipExports421x& Exports() { return DLLFunctionManager::GetInstance()->Chip4219(); }

// The library call has no outputs, so unlike on the 4217 the record's LED strip variant is not set
// here.
int ReadDeviceData(DeviceSettings421x&) { return DLLFunctionManager::GetInstance()->Chip4219().ReadDeviceData(); }

void ReadLedGroup(DeviceSettings421x&, const UiString&) { DeviceAccess_4219.ReadLedSettings(); }

bool WriteLedGroup(const UiString&) { return DeviceAccess_4219.WriteLedSettings(); }

// The order differs between chips: "off" stands first here but last in the 4217's list, so an
// index from one list must not be used with the other.
constexpr const wchar_t* kLedModes[] = {L"result_LED_mode_off_@",           L"result_LED_mode_Random_@",
                                        L"result_LED_mode_Breath_in_turn_@", L"result_LED_mode_Fixed_Color_@",
                                        L"result_LED_mode_Mixed_Color_@",    L"result_LED_mode_DPI_Color_@"};

CControlUI* MakeMacroFilePage(MainFrame& owner) { return new MacroMangerFile_4219(owner); }
CControlUI* MakeMacroFolderPage(MainFrame& owner) { return new MacroManagerFolder_4219(owner); }
CControlUI* MakeFirePage(MainFrame& owner) { return new FireKeyEdit_4219(owner); }

}  // namespace

// The reset callback, the features factory and the trace separator are null here, and users of the
// table must test for that. All three reset buttons carry code 9, so the code alone does not tell
// which one was pressed.
const Chip421x kChip4219{
    .suffix = L"4219",
    .connectErrorNotice = L"4219_Connet_Error",
    .chip = Chip::Mouse4219,
    .macroChip = MacroChip::Mouse4219,
    .workerSelector = kPage4219,
    .record = DeviceSettings_4219,
    .exports = Exports,
    .access = DeviceAccess_4219,
    .readLedGroup = ReadLedGroup,
    .buttonCodeText = ButtonCodeText_4219,
    .readDeviceData = ReadDeviceData,
    .setResetCallBack = nullptr,
    .makeMacroFilePage = MakeMacroFilePage,
    .makeMacroFolderPage = MakeMacroFolderPage,
    .buttonCountSource = L"profile_page_@",
    .profileLabels = 3,
    .loadDelayMs = 500,
    .fireBlocksNeedFireSection = false,
    .ledStripTab = -1,
    .ledGroupTab = 3,
    .fireTab = 4,
    .dpiColourFollowsLedStrip = false,
    .levelChoiceNeedsCheck = false,
    .refreshUnchecksOtherLevels = true,
    .padDpiTextsToSliderRange = false,
    .image = kChipImage4219,
    .openButtonEditor = OpenButtonEditor_4219,
    .makeFirePage = MakeFirePage,
    .fireKeyEdit = FireKeyEditInstance_4219,
    .keepLeft = KeepLeft_4219,
    .fireMacroSevenVariant = &FireMacroSevenVariant_4219,
    .ledGroup = {kLedModes, static_cast<int>(std::size(kLedModes)), &LedLightFlag_4219, WriteLedGroup},
    .makeFeatures = nullptr,
    .resetButtons = L"reset_data#_@",
    .resetCodes = {9, 9, 9},
    .notConnectedText = L"*081",
    .notConnectedTextIsId = true,
    .noticeTraceSeparator = nullptr,
};
