#pragma once
// What tells the five chips' library pages apart beyond what their macro pages share: the macro
// nodes' text alignment and the 4230's random-delay controls.
#include "macro/pages/MacroPageChip.h"

struct MacroFolderPageChip {
    const MacroPageChip& page;
    bool leftAlignedMacroNodes;  // macro nodes get "itemattr" align left (58K, 4230)
    bool randomDelay;            // "random_time_check_" and "random_time_edit_" (4230)
};

extern const MacroFolderPageChip kFolderPage58K, kFolderPage58KDriver, kFolderPage4217, kFolderPage4219,
    kFolderPage4230;
