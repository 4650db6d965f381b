/*
 * Defines the state and the description that FireKeyEdit works from for each of the three chips.
 * The descriptions are constant, but they refer to the keep-left flags, variant flags and instance
 * pointers by reference or address, so a later change to any of these is seen at the next use.
 */
#include "assign/firekey/FireKeyChip.h"
#include "assign/firekey/FireKeyEdit.h"

std::uint8_t KeepLeft_4217 = 1, KeepLeft_4219 = 1, KeepLeft_4230 = 1;
int FireMacroSevenVariant_4217 = 0, FireMacroSevenVariant_4219 = 0;
// Null until a panel's constructor stores itself here through the chip's instance reference.
FireKeyEdit* FireKeyEditInstance_4217 = nullptr;
FireKeyEdit* FireKeyEditInstance_4219 = nullptr;
FireKeyEdit* FireKeyEditInstance_4230 = nullptr;

// The preset rule is a function, so the LED variant is read at each call and may be set after
// start-up.
const FireKeyChip kFireKeyChip4217{
    .suffix = L"4217",
    .record = DeviceSettings_4217,
    .access = DeviceAccess_4217,
    .groups = 3,
    .countEdit = L"result_fire_gun_count#_@",
    // A 4217 with the LED strip has seven blocks, one per preset.
    .multiBlockPresets = [] { return UartLedVariant_4217 == 0; },
    .sevenVariant = &FireMacroSevenVariant_4217,
    .keepLeft = KeepLeft_4217,
    .keepLeftRecodesButtons = false,
    .traceNotices = false,
    .instance = FireKeyEditInstance_4217,
};

const FireKeyChip kFireKeyChip4219{
    .suffix = L"4219",
    .record = DeviceSettings_4219,
    .access = DeviceAccess_4219,
    .groups = 3,
    .countEdit = L"result_fire_gun_count#_@",
    .multiBlockPresets = [] { return true; },
    .sevenVariant = &FireMacroSevenVariant_4219,
    .keepLeft = KeepLeft_4219,
    .keepLeftRecodesButtons = false,
    .traceNotices = false,
    .instance = FireKeyEditInstance_4219,
};

// With one group the control names carry no number, and ShowGroups, which starts at the second
// group, has nothing to hide or show.
const FireKeyChip kFireKeyChip4230{
    .suffix = L"4230",
    .record = DeviceSettings_4230,
    .access = DeviceAccess_4230,
    .groups = 1,
    .countEdit = L"result_fire_count#_@",
    .multiBlockPresets = [] { return false; },
    .sevenVariant = nullptr,
    .keepLeft = KeepLeft_4230,
    .keepLeftRecodesButtons = true,
    .traceNotices = true,
    .instance = FireKeyEditInstance_4230,
};
