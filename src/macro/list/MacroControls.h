#pragma once
// The macro subsystem's own layout tags, for the layout-builder callbacks of the pages that hold them.
#include "toolkit/core/CControlUI.h"

// A new MacroListUI for the tag "MacroList" (letter case ignored); none for any other tag.
CControlUI* MakeMacroControl(const wchar_t* tag);
