#pragma once
// A DPI level's row as the 421x and 58K pages show it: slider, value text and colour swatch
// ("result_DPI#_slider_@", "result_DPI#_edit_@", "result_DPI#_color_@"), and the swatch's colour
// picked by the user.
#include <functional>
#include <vector>

#include "core/data/DeviceRecordTypes.h"
#include "pages/mouse421x/PageControls421x.h"

// The swatch colour of a level: opaque, red in bits 16-23, green 8-15, blue 0-7.
DWORD LevelColour(const DpiLevel& level);

// Level n's row (1-based) from `level`; the value text from `dpiTexts` when it has one for the value.
void ShowDpiLevel(const PageControls421x& controls, int n, const DpiLevel& level, const std::vector<UiString>& dpiTexts);

// Opens the colour picker over `owner` on level n's colour. The picked colour goes into the level
// and its swatch only when `mayChange` holds after the picker and the record still has the level (a
// reload or replug while the picker was open may have read fewer levels, or still be reading);
// true when it did.
bool PickDpiLevelColour(CWindowWnd& owner, const PageControls421x& controls, std::vector<DpiLevel>& levels, int n,
                        const std::function<bool()>& mayChange);
