#pragma once
// The 58K-family device macro area, laid out by the program: macros packed densely in ascending
// address order from offset 256, each a 32-byte name and its bytes. Buttons of type 6 or 14 refer
// to a macro by its address, so every change re-packs the area, re-points those buttons and
// writes both button tables and every macro. Results of the device writes are not examined.
#include "core/data/MacroEntry.h"

// Makes sure `entry` is in the area; true with its address when it is (false when it does not
// fit: the entry stays out and the buttons bound to it are cleared).
bool PlaceDeviceMacro_58K(const MacroEntryPtr& entry, int& address);
bool PlaceDeviceMacro_58K_Driver(const MacroEntryPtr& entry, int& address);
// After the caller removed the macro at `address` from the device macro map.
void ReleaseDeviceMacro_58K(int address);
void ReleaseDeviceMacro_58K_Driver(int address);
