#pragma once
// The 4230's random extra delay as the user types it: 1 to 255 ms, 0 meaning off (set by the
// check box, not typed).
#include <optional>

#include "toolkit/resources/UiString.h"

// The value a typed text sends: a typed 0 becomes 1; an empty text, one that starts with no
// number, or a number outside 0..255 sends nothing.
std::optional<int> RandomTimeOfText(const UiString& text);
