#pragma once
// What one 421x chip's settings page needs to know about its chip: names, record, device entry
// points and the few places where the 4217, 4219 and 4230 pages behave differently.
#include "core/access/DeviceAccess421x.h"
#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"
#include "core/device/Exports421x.h"
#include <array>
#include <cstdint>
#include <memory>

#include "core/shell/ChipOpen.h"
#include "pages/images/ChipImage.h"
#include "pages/mouse421x/ButtonList421x.h"
#include "pages/mouse421x/ChipFeatures421x.h"
#include "pages/mouse421x/LedGroup421x.h"
#include "toolkit/UiToolkit.h"

class FireKeyEdit;
class MainFrame;

struct Chip421x {
    const wchar_t* suffix;              // "4217": "@" in every control, notice and layout name below
    const wchar_t* connectErrorNotice;  // "4217_Connet_Error"
    Chip chip;                          // the device open of the chip
    MacroChip macroChip;                // the chip's macro store file and library folder
    int workerSelector;                 // the main window's selector of this page's workers
    DeviceSettings421x& record;
    const ChipExports421x& (*exports)();
    const DeviceAccess421x& access;     // the chip's read and write wrappers
    // The chip's LED reads of the load (the 4217 also its LED switch modes and voice control).
    // `colourMode` is the page's colour-mode text (the 4230's LED reads take it).
    void (*readLedGroup)(DeviceSettings421x& record, const UiString& colourMode);
    UiString (*buttonCodeText)(int type, int b1, int b2, int b3);
    // The first read after the open; kVqBlankDevice for a blank device. The 4217 read also
    // reports the LED-strip variant into the record.
    int (*readDeviceData)(DeviceSettings421x& record);
    // Registration of the reset callback, on chips that report their return after a command that
    // re-enumerates them (4217); none where the page waits for the reconnection instead.
    int (*setResetCallBack)(VqResetProc proc, void* context);

    // The chip's macro sub-pages for "MacroSettingFilePage_@" and "MacroSettingFolderPage_@".
    CControlUI* (*makeMacroFilePage)(MainFrame& owner);
    CControlUI* (*makeMacroFolderPage)(MainFrame& owner);

    const wchar_t* buttonCountSource;  // "profile_page_@" (4230: "profile1_page_@")
    int profileLabels;                 // "profile1_@" .. : 3 (4230: 2)
    DWORD loadDelayMs;                 // wait before the open (4219: 500)
    bool fireBlocksNeedFireSection;    // fire blocks are read only with the rapid-fire section (4217)
    int ledStripTab;                   // tab of the LED strip editor on a device with one (4217: 3; else -1)
    int ledGroupTab;                   // 4217: 4; 4219, 4230: 3
    int fireTab;                       // 4217: 5; 4219, 4230: 4
    // "Change_DPIColor_@_Data" follows level choices, count changes and current-level colours (4217).
    bool dpiColourFollowsLedStrip;
    // Only an option becoming checked chooses its level (4230); otherwise every "selectchanged".
    bool levelChoiceNeedsCheck;
    // The DPI refresh unchecks the options of the other levels too (4219).
    bool refreshUnchecksOtherLevels;
    // DpiTexts padded with "0" to the slider positions (4230); otherwise one "0" per value.
    bool padDpiTextsToSliderRange;

    const ChipImage& image;  // export, import and the profile resets
    OpenButtonEditor421x openButtonEditor;
    // The rapid-fire panel for "FireMacroSettingPage_@", and the chip's pointer to it while it lives.
    CControlUI* (*makeFirePage)(MainFrame& owner);
    FireKeyEdit*& fireKeyEdit;
    std::uint8_t& keepLeft;      // fire macros keep the left button (the panel's check box)
    int* fireMacroSevenVariant;  // set from the layout; none on chips without the variant (4230)
    LedGroupChip421x ledGroup;
    // What the chip's page has of its own; none: nothing.
    std::unique_ptr<ChipFeatures421x> (*makeFeatures)();
    // The three reset buttons ("reset_data_@_#"; 4219 "reset_data#_@") and their command codes.
    const wchar_t* resetButtons;
    std::array<int, 3> resetCodes;
    // The message box of an import or reset while the page is not connected, a text id or a fixed
    // text; none where the import opens the device itself (4217).
    const wchar_t* notConnectedText;
    bool notConnectedTextIsId;
    // Between sender name and type in the debugger trace of notifications; none: no trace (4219).
    const wchar_t* noticeTraceSeparator;
};

extern const Chip421x kChip4217, kChip4219, kChip4230;
// The 4219's light choice: kept in memory only, never read from or sent to the device.
extern int LedLightFlag_4219;
