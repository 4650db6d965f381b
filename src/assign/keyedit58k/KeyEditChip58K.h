#pragma once
// What tells the 58K button editor from the driver mode's: names, records and device entry points.
#include "assign/KeyEditWindow.h"
#include "core/access/DeviceAccess58K.h"

struct KeyEditChip58K {
    KeyEditNames names;
    DeviceSettings58K& record;
    const DeviceAccess58KFamily& access;
    UiString (*codeText)(int type, int b1, int b2);
    // The device macro area: placing a macro (true with its address when it fits) and re-packing
    // after the caller removed one from the device macro map.
    bool (*placeMacro)(const MacroEntryPtr& entry, int& address);
    void (*releaseMacro)(int address);
    int& usesMacroFolders;  // set by the chip's page from its sub-page
};

extern int UsesMacroFolders_58K, UsesMacroFolders_58K_Driver;
extern const KeyEditChip58K kKeyEdit58K, kKeyEdit58KDriver;
