#pragma once
// Turns what the user chose in a 58K button editor into the button's code: the left-click rule,
// the new code of the chosen tab, the release of the macro the button held and the placing of a
// chosen macro. Window-free: the editor reads its controls into a ButtonChoice58K first.
//
// The new code is settled before the old macro is released, so a choice that gives no code (an
// empty list, a folder node) releases nothing. A macro that no longer fits after the release
// leaves the button at 00 00 00, which the page then writes.
#include "assign/KeyEditChoice.h"
#include "assign/keyedit58k/KeyEditChip58K.h"

struct ButtonChoice58K {
    SelectedTab selected;
    std::uint8_t modifiers = 0;  // user defined: ticked boxes as kModifier* bits
    int capturedKey = 0;         // user defined: device key code of the last key released
    MacroEntryPtr macro;         // base macro: the chosen library or store entry
};

enum class ApplyOutcome58K {
    LeftClickRefused,  // the profile would lose its last left click: nothing changed
    Unchanged,         // no tab, or the tab has nothing picked
    Applied,
    MacroDidNotFit,    // the chosen macro is not in the device: the button holds 00 00 00 or its old code
};

// Applies `choice` to `entry`, a button of the current profile's table of the chip's record.
// Macro placement and release write to the device at once; the tables are left for the page.
ApplyOutcome58K ApplyButtonChoice58K(const KeyEditChip58K& chip, const ButtonChoice58K& choice, ButtonEntry58K& entry);
