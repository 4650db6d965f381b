/*
 * Describes the 4230 to the shared 421x settings page through adapters and one constant table.
 * Unlike on the other two chips, the LED adapters use the page's colour-mode text and pass it on
 * to the device access for reading as well as writing. The table also selects the 4230's own
 * behaviour for profile labels, level choice and DPI text padding.
 */
#include "assign/ButtonEditing421x.h"
#include "assign/firekey/FireKeyEdit.h"
#include "core/access/ButtonCodeText.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "macro/pages/MacroFilePages.h"
#include "pages/images/ChipImage.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/Features4230.h"
#include "pages/mouse421x/MacroSubPages421x.h"

namespace {

const ChipExports421x& Exports() { return DLLFunctionManager::GetInstance()->Chip4230(); }

// The record stays untouched, as this chip's read reports only through its return value.
int ReadDeviceData(DeviceSettings421x&) { return DLLFunctionManager::GetInstance()->Chip4230().ReadDeviceData(); }

void ReadLedGroup(DeviceSettings421x&, const UiString& colourMode) { DeviceAccess_4230.ReadLedSettings(colourMode); }

bool WriteLedGroup(const UiString& colourMode) { return DeviceAccess_4230.WriteLedSettings(colourMode); }

CControlUI* MakeMacroFilePage(MainFrame& owner) { return new MacroMangerFile_4230(owner); }
CControlUI* MakeMacroFolderPage(MainFrame& owner) { return new MacroMangerFolder_4230(owner); }
CControlUI* MakeFirePage(MainFrame& owner) { return new FireKeyEdit_4230(owner); }
// Makes a new object at each call and hands its ownership to the caller.
std::unique_ptr<ChipFeatures421x> MakeFeatures() { return std::make_unique<Features4230>(); }

}  // namespace

// Reset codes have a meaning only together with the chip: 15 is the third code here but the second
// in the 4217's table. The LED group has no name list and a count of 0, and the seven-variant
// pointer is null, so both need a test before use.
const Chip421x kChip4230{
    .suffix = L"4230",
    .connectErrorNotice = L"4230_Connet_Error",
    .chip = Chip::Mouse4230,
    .macroChip = MacroChip::Mouse4230,
    .workerSelector = kPage4230,
    .record = DeviceSettings_4230,
    .exports = Exports,
    .access = DeviceAccess_4230,
    .readLedGroup = ReadLedGroup,
    .buttonCodeText = ButtonCodeText_4230,
    .readDeviceData = ReadDeviceData,
    .setResetCallBack = nullptr,
    .makeMacroFilePage = MakeMacroFilePage,
    .makeMacroFolderPage = MakeMacroFolderPage,
    .buttonCountSource = L"profile1_page_@",
    .profileLabels = 2,
    .loadDelayMs = 0,
    .fireBlocksNeedFireSection = false,
    .ledStripTab = -1,
    .ledGroupTab = 3,
    .fireTab = 4,
    .dpiColourFollowsLedStrip = false,
    .levelChoiceNeedsCheck = true,
    .refreshUnchecksOtherLevels = false,
    .padDpiTextsToSliderRange = true,
    .image = kChipImage4230,
    .openButtonEditor = OpenButtonEditor_4230,
    .makeFirePage = MakeFirePage,
    .fireKeyEdit = FireKeyEditInstance_4230,
    .keepLeft = KeepLeft_4230,
    .fireMacroSevenVariant = nullptr,
    // The options "result_LED_mode_#_@" carry their mode in their user data.
    .ledGroup = {nullptr, 0, &DeviceSettings_4230.ledBreathRate[1], WriteLedGroup},
    .makeFeatures = MakeFeatures,
    .resetButtons = L"reset_data_@_#",
    .resetCodes = {9, 14, 15},
    .notConnectedText = L"Connect Error",
    .notConnectedTextIsId = false,
    .noticeTraceSeparator = L"********",
};
