/*
 * Defines one constant descriptor for each mouse chip, which the shared page code reads instead of
 * testing for a chip by name. A descriptor joins the chip's format, device side and dialog class
 * with option tables and limits. The pages walk the option tables to match clicks and clamp typed
 * numbers to the limits. Spans and references own nothing, so what they refer to must live as long
 * as the descriptors.
 */
#include "macro/dialogs/MacroEdit_4217.h"
#include "macro/dialogs/MacroEdit_4219.h"
#include "macro/dialogs/MacroEdit_4230.h"
#include "macro/dialogs/MacroEdit_58K.h"
#include "macro/dialogs/MacroEdit_58K_Driver.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/pages/MacroPageChip.h"

namespace {

// Each instance has the same signature whatever the dialog class is, which lets the descriptor
// hold it as a plain function pointer.
template <class Dialog>
std::unique_ptr<MacroEditDialog> MakeDialog(CWindowWnd& owner, MacroEditMode mode) {
    return std::make_unique<Dialog>(owner, mode);
}

template <class Dialog>
bool AskMouseButton(CWindowWnd& owner, int& index) {
    return Dialog(owner, MacroEditMode::MouseButton).EditMouseButton(index);
}

constexpr std::uint8_t kEmptyMacro[] = {0x00, 0x00};
constexpr std::uint8_t kEmptyMacroDriver[] = {0x00, 0x00, 0x00};

// ShowMacro fills in the count only for mode 0, so the option that uses the count edit has to keep
// that number.
constexpr MacroPageOption kRepeatOptions[] = {{L"circle_setting_", 0, true}, {L"circle_all_", 1, false}};
// The stems "circle_stop_" and "circle_continue_" are repeat modes 2 and 3 here but stop modes 0
// and 1 in the 58K table; the table that a descriptor names decides which method a click reaches.
constexpr MacroPageOption kRepeatOptions4230[] = {{L"circle_setting_", 0, true},
                                                  {L"circle_stop_any_key_", 1, false},
                                                  {L"circle_stop_", 2, false},
                                                  {L"circle_continue_", 3, false}};
constexpr MacroPageOption kStopOptions58K[] = {{L"circle_stop_", 0, false}, {L"circle_continue_", 1, false}};

constexpr wchar_t kRecordOn[] = L"Image\\recbtn_dn.png";
constexpr wchar_t kRecordOff[] = L"Image\\recbtn_nr.png";

}  // namespace

// The extern declaration in MacroPageChip.h gives this const object external linkage, and the
// designated initialisers have to follow the order of the struct's members. Stop mode 1 starts the
// page with "circle_continue_" selected.
const MacroPageChip kMacroPage58K{
    .suffix = L"58K",
    .chip = MacroChip::Mouse58K,
    .family = MacroChipFamily::Chip58K,
    .format = MacroFormat_58K,
    .makeDialog = MakeDialog<MacroEdit_58K>,
    .askMouseButton = AskMouseButton<MacroEdit_58K>,
    .newMacroBytes = kEmptyMacro,
    .repeatOptions = kRepeatOptions,
    .stopOptions = kStopOptions58K,
    .initialStopMode = 1,
    .maxRepeatCount = 254,
    .minFixedDelay = 1,
    .maxFixedDelay = 255,
    .dialogDelayUnitMs = 8,
    .recordImageOn = kRecordOn,
    .recordImageOff = kRecordOff,
    .device = DeviceMacroSync_58K,
    .traceSeparator = nullptr,
    .traceTerminator = nullptr,
    .traceRecordClicks = false,
};

// With this separator and terminator a click on the record button is traced as
// "recordButton_58K_Driver-click;".
const MacroPageChip kMacroPage58KDriver{
    .suffix = L"58K_Driver",
    .chip = MacroChip::Mouse58KDriver,
    .family = MacroChipFamily::Chip58K,
    .format = MacroFormat_58K_Driver,
    .makeDialog = MakeDialog<MacroEdit_58K_Driver>,
    .askMouseButton = AskMouseButton<MacroEdit_58K_Driver>,
    .newMacroBytes = kEmptyMacroDriver,
    .repeatOptions = kRepeatOptions,
    .stopOptions = kStopOptions58K,
    .initialStopMode = 1,
    .maxRepeatCount = 254,
    .minFixedDelay = 1,
    .maxFixedDelay = 255,
    .dialogDelayUnitMs = 8,
    .recordImageOn = kRecordOn,
    .recordImageOff = kRecordOff,
    .device = DeviceMacroSync_58K_Driver,
    .traceSeparator = L"-",
    .traceTerminator = L";\n",
    .traceRecordClicks = false,
};

// With no stop options the loops over them do nothing, while the initial stop mode still goes into
// Settings.
const MacroPageChip kMacroPage4217{
    .suffix = L"4217",
    .chip = MacroChip::Mouse4217,
    .family = MacroChipFamily::Chip421x,
    .format = MacroFormat_4217,
    .makeDialog = MakeDialog<MacroEdit_4217>,
    .askMouseButton = AskMouseButton<MacroEdit_4217>,
    .newMacroBytes = kEmptyMacro,
    .repeatOptions = kRepeatOptions,
    .stopOptions = {},
    .initialStopMode = 1,
    .maxRepeatCount = 254,
    .minFixedDelay = 0,
    .maxFixedDelay = 65534,
    .dialogDelayUnitMs = 1,
    .recordImageOn = kRecordOn,
    .recordImageOff = kRecordOff,
    .device = DeviceMacroSync_4217,
    .traceSeparator = nullptr,
    .traceTerminator = nullptr,
    .traceRecordClicks = false,
};

// A click on the record button gives two trace lines here: "recordButton_4219----click" and then
// "recordButton_4219".
const MacroPageChip kMacroPage4219{
    .suffix = L"4219",
    .chip = MacroChip::Mouse4219,
    .family = MacroChipFamily::Chip421x,
    .format = MacroFormat_4219,
    .makeDialog = MakeDialog<MacroEdit_4219>,
    .askMouseButton = AskMouseButton<MacroEdit_4219>,
    .newMacroBytes = kEmptyMacro,
    .repeatOptions = kRepeatOptions,
    .stopOptions = {},
    .initialStopMode = 1,
    .maxRepeatCount = 254,
    .minFixedDelay = 0,
    .maxFixedDelay = 65534,
    .dialogDelayUnitMs = 1,
    .recordImageOn = kRecordOn,
    .recordImageOff = kRecordOff,
    .device = DeviceMacroSync_4219,
    .traceSeparator = L"----",
    .traceTerminator = L"\n",
    .traceRecordClicks = true,
};

// A count of 200 typed here becomes 126, where the other chips keep it. The images are attribute
// strings with a destination rectangle, not bare paths.
const MacroPageChip kMacroPage4230{
    .suffix = L"4230",
    .chip = MacroChip::Mouse4230,
    .family = MacroChipFamily::Chip421x,
    .format = MacroFormat_4230,
    .makeDialog = MakeDialog<MacroEdit_4230>,
    .askMouseButton = AskMouseButton<MacroEdit_4230>,
    .newMacroBytes = kEmptyMacro,
    .repeatOptions = kRepeatOptions4230,
    .stopOptions = {},
    .initialStopMode = 0,
    .maxRepeatCount = 126,
    .minFixedDelay = 0,
    .maxFixedDelay = 65534,
    .dialogDelayUnitMs = 1,
    .recordImageOn = L"file='Image\\MacroBtnS_03.png' dest='0,0,36,36'",
    .recordImageOff = L"file='Image\\MacroBtnS_01.png' dest='0,0,36,36'",
    .device = DeviceMacroSync_4230,
    .traceSeparator = nullptr,
    .traceTerminator = nullptr,
    .traceRecordClicks = false,
};
