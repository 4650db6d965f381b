#pragma once
// What a 421x page calls when one of its buttons is clicked: runs the chip's editor on that button
// of the current profile's table and gives the text the button then shows with the table the editor
// stored into (the profile may change while it is open). On an edit the page keeps table and button
// for its write command 3; on none it writes nothing.
#include <optional>

#include "assign/ButtonApply421x.h"
#include "toolkit/UiToolkit.h"

struct EditedButton421x {
    UiString text;
    int table = -1;
};

// `position`: the button's place in the current profile's table (button n is position n - 1).
std::optional<EditedButton421x> OpenButtonEditor_4217(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
std::optional<EditedButton421x> OpenButtonEditor_4219(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
std::optional<EditedButton421x> OpenButtonEditor_4230(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
