#include "library/pages/MacroFolderPageChip.h"

const MacroFolderPageChip kFolderPage58K{kMacroPage58K, true, false};
const MacroFolderPageChip kFolderPage58KDriver{kMacroPage58KDriver, false, false};
const MacroFolderPageChip kFolderPage4217{kMacroPage4217, false, false};
const MacroFolderPageChip kFolderPage4219{kMacroPage4219, false, false};
const MacroFolderPageChip kFolderPage4230{kMacroPage4230, true, true};
