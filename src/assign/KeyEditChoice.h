#pragma once
// What a mouse button editor's user chose, read from its controls when it ends with OK or Reset:
// the tab and, where the tab has a list, the picked row with the value its user data carries.
#include <cstdint>

#include "toolkit/resources/UiString.h"

// The editor's tabs in the order apply tests them.
enum class KeyEditTab { None, StandardMouse, Special, Multimedia, Web, Pc, UserDefined, BaseMacro, FireMacro, LedSwitch };

// The picked row of a list: its position (-1 for none), user data and text.
struct PickedItem {
    int index = -1;
    UiString userData;
    UiString text;
};

struct SelectedTab {
    KeyEditTab tab = KeyEditTab::None;
    PickedItem item;
    UiString optionData;  // the selected tab option's user data
};

// A list item's user data read as a decimal integer: leading blanks, an optional sign, digits up to
// the first other character; no digits gives 0. Kept as its low 32 bits.
std::uint32_t ItemValue(const UiString& userData);
