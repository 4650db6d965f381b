#pragma once
// What a 421x page calls when one of its buttons is clicked: runs the chip's editor on that button
// of the current profile and gives the text the button then shows. On a text the page sets it,
// keeps the button index and raises its write command 3; on none it writes nothing.
#include <optional>

#include "assign/ButtonApply421x.h"
#include "toolkit/UiToolkit.h"

// `position`: the button's place in the current profile's table (button n is position n - 1).
std::optional<UiString> OpenButtonEditor_4217(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
std::optional<UiString> OpenButtonEditor_4219(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
std::optional<UiString> OpenButtonEditor_4230(CWindowWnd& owner, int position, const KeyEditSettings421x& settings);
