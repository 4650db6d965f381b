#pragma once
// The page's button list: which button a click names, and the run of the chip's button editor on
// that button of the current profile.
#include <optional>

#include "assign/ButtonEditing421x.h"
#include "core/data/DeviceSettings.h"
#include "pages/mouse421x/PageControls421x.h"

using OpenButtonEditor421x = std::optional<EditedButton421x> (*)(CWindowWnd& owner, int position,
                                                                const KeyEditSettings421x& settings);

// Button n (1-based) that a click on "profile_key_@_#" or, failing that, on its icon
// "profile_key_icon_@_#" names, among the first `buttons`; 0 when none.
int ClickedButton421x(const PageControls421x& page, const UiString& name, int buttons);

// Runs the editor on button n of the current profile's table (EditedTable: every 4230 profile past
// the first edits table 1) when that table has it. Gives the table the edit was stored into, for
// the page's command 3; the button shows the new code only while the page still shows that table.
std::optional<int> EditButton421x(const PageControls421x& page, DeviceSettings421x& record, int n,
                                  OpenButtonEditor421x open, CWindowWnd& owner, const KeyEditSettings421x& settings);
