#pragma once
// What tells the five chips' macro pages apart: names, record sizes, the device format, the dialog
// class, the repeat and stop options with their limits, and the device side of a change. One
// descriptor per chip; the file and library pages of a chip share it.
#include <cstdint>
#include <memory>
#include <span>

#include "core/data/MacroChips.h"
#include "macro/device/DeviceMacroSync.h"
#include "macro/dialogs/MacroEditDialog.h"
#include "macro/format/DeviceMacroFormat.h"

// One repeat or stop option: its control stem ("circle_setting_") and the mode it chooses.
struct MacroPageOption {
    const wchar_t* stem;
    int mode;
    bool countEnabled;  // repeat options: the count edit is enabled with this mode
};

enum class MacroChipFamily { Chip421x, Chip58K };

struct MacroPageChip {
    const wchar_t* suffix;  // "4217": the end of every control name after "_"
    MacroChip chip;         // store file, library folder, record sizes
    MacroChipFamily family;
    const DeviceMacroFormat& format;
    // The chip's step and name dialog (`MacroEdit_4217` ...) and its mouse-button question.
    std::unique_ptr<MacroEditDialog> (*makeDialog)(CWindowWnd& owner, MacroEditMode mode);
    bool (*askMouseButton)(CWindowWnd& owner, int& index);
    std::span<const std::uint8_t> newMacroBytes;  // bytes of a new, empty macro
    std::span<const MacroPageOption> repeatOptions;
    std::span<const MacroPageOption> stopOptions;  // none on the 421x chips
    int initialStopMode;
    int maxRepeatCount;                    // the count edit keeps 1..this
    int minFixedDelay, maxFixedDelay;      // the fixed delay edit keeps these
    int dialogDelayUnitMs;                 // a delay typed in a step dialog counts these
    const wchar_t* recordImageOn;          // the record button while recording
    const wchar_t* recordImageOff;
    const DeviceMacroSync& device;  // the device copy of a macro bound to a button
    // Debugger trace of every notification with a sender: its name, the separator, the type and the
    // terminator; none: no trace. `traceRecordClicks` adds the record button's name on its clicks.
    const wchar_t* traceSeparator;
    const wchar_t* traceTerminator;
    bool traceRecordClicks;
};

extern const MacroPageChip kMacroPage58K, kMacroPage58KDriver, kMacroPage4217, kMacroPage4219, kMacroPage4230;
