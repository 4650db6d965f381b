#pragma once
// What tells one chip's device macro upkeep from another's.
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/MacroRebinding421x.h"

struct DeviceMacroChip421x {
    const DeviceAccess421x& access;
    WriteButtonCallback writeButton;  // sends one re-bound button
};

struct DeviceMacroChip58K {
    const DeviceAccess58KFamily& access;
    bool (*place)(const MacroEntryPtr& entry, int& address);
    void (*release)(int address);
    // Whether a replace from a file page re-sends the remaining macros before placing (a library
    // page always does).
    bool resendFromFilePage;
};
