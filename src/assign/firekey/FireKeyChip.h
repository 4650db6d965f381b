#pragma once
// What tells the rapid-fire panels of the 4217, 4219 and 4230 apart.
#include <cstdint>

#include "core/access/DeviceAccess421x.h"
#include "core/data/DeviceSettings.h"

class FireKeyEdit;

// Keep-left flag that the button editor puts into fire-macro codes; 1 at start, taken from the
// panel's check box at each save.
extern std::uint8_t KeepLeft_4217, KeepLeft_4219, KeepLeft_4230;
// Set by the page from its layout: groups 2 and 3 stay hidden whatever the preset.
extern int FireMacroSevenVariant_4217, FireMacroSevenVariant_4219;

struct FireKeyChip {
    const wchar_t* suffix;  // "4217": "@" in every control and layout name
    DeviceSettings421x& record;
    const DeviceAccess421x& access;
    // Groups of fields; with one group the names carry no group number ("#" is dropped).
    int groups;
    const wchar_t* countEdit;  // "result_fire_gun_count#_@"; the 4230 "result_fire_count#_@"
    // Presets 5 and 6 take two and three blocks (else one block each).
    bool (*multiBlockPresets)();
    const int* sevenVariant;  // none: no hiding of groups 2 and 3
    std::uint8_t& keepLeft;
    // Ticking the keep-left box re-codes the table-1 buttons of the shown preset at once.
    bool keepLeftRecodesButtons;
    // Every notification with a sender goes to the debugger output.
    bool traceNotices;
    FireKeyEdit*& instance;  // the chip's panel while it lives
};

extern const FireKeyChip kFireKeyChip4217, kFireKeyChip4219, kFireKeyChip4230;
