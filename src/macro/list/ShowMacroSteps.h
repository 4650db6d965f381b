#pragma once
// Shows a decoded macro in a step list in one call.
#include "macro/MacroStepNode.h"
#include "macro/list/MacroListUI.h"

// Empties the list, then gives it one row per node below `decoded` (its children in order, with their
// own children below them), each with the node's caption, event type and value.
void ShowMacroSteps(MacroListUI& list, const MacroStepNode& decoded);
