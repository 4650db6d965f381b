#pragma once
// What tells the 4217, 4219 and 4230 button editors apart: names, records, device entry points and
// the few rules in which their codes differ.
#include <array>
#include <cstdint>

#include "assign/ButtonCodes421x.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/MacroRebinding421x.h"
#include "core/data/MacroChips.h"

struct KeyEditChip421x {
    const wchar_t* suffix;     // "4217": every control name ends in "_" + suffix
    const wchar_t* className;  // "KeyEdit_4217", also the window's name
    const wchar_t* layout;     // "XML\\KeyEdit_4217.xml"
    DeviceSettings421x& record;
    const DeviceAccess421x& access;
    const ChipExports421x& (*exports)();
    MacroChip macroChip;  // the store list and library folders offered
    WriteButtonCallback writeButton;
    UiString (*codeText)(int type, int b1, int b2, int b3);
    int& fireMacroParameter;
    // The list value of the chip's built-in left click (the 4217's depends on its LED variant).
    std::uint32_t (*leftClickValue)(const DeviceSettings421x& record);
    // How presets 5 and 6 are coded on this device.
    FireMacroPresets (*fireMacroPresets)(const DeviceSettings421x& record);
    // The fire-macro tab needs the page's fire-macro section (4217, 4219); else the layout decides.
    bool fireTabNeedsSection;
    // Sends the eight LED switch modes; none on chips without the LED switch tab.
    int (*sendLedModes)(const std::array<std::uint8_t, 8>& modes);
    bool traceNotifications;
};

extern const KeyEditChip421x kKeyEdit4217, kKeyEdit4219, kKeyEdit4230;

// The button table the current profile edits: 0 to 2, the 4230 0 for profile 0 and 1 otherwise;
// a profile out of range gives -1.
int EditedTable(const DeviceSettings421x& record);
