#pragma once
// Turns what the user chose in a 421x button editor into the button's code: the left-click rule,
// the release of the macro the button held, the code of the chosen tab and the placing of a chosen
// macro. Window-free: the editor reads its controls into a ButtonChoice421x first.
#include <array>
#include <functional>

#include "assign/KeyEditChip421x.h"
#include "assign/KeyEditChoice.h"

struct ButtonChoice421x {
    KeyEditTab tab = KeyEditTab::None;
    PickedItem item;              // the row picked in the tab's list
    std::uint8_t modifiers = 0;   // user defined: ticked boxes as kModifier* bits
    int capturedKey = 0;          // user defined: device key code of the last key released
    MacroEntryPtr macro;          // base macro: the chosen library or store entry, none when nothing is picked
    UiString ledSwitchData;       // LED switch: the option's user data
    std::array<int, 8> ledPicks{-1, -1, -1, -1, -1, -1, -1, -1};  // LED switch: picked row of each mode list
};

// What the chip's page knows and the editor reads.
struct KeyEditSettings421x {
    int usesMacroFolders = 0;       // the page holds the macro library (not the macro store) sub-page
    int fireMacroSevenVariant = 0;  // the device has a seventh fire-macro preset
    int keepLeft = 0;               // fire macros keep the left button
    // True while a worker reloads the chip's record: the editor then applies and stores nothing.
    std::function<bool()> recordInUse = nullptr;
};

enum class ApplyOutcome {
    LeftClickRefused,  // the profile would lose its last left click: nothing changed
    Unchanged,         // no tab, or the tab has nothing picked
    Applied,
};

// Applies `choice` to `entry`, a button of table `table` of the chip's record. Macro, re-binding
// and LED calls go to the device at once; the button itself is left for the page to send.
ApplyOutcome ApplyButtonChoice(const KeyEditChip421x& chip, const KeyEditSettings421x& settings,
                               const ButtonChoice421x& choice, int table, ButtonEntry421x& entry);
