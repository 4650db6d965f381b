#pragma once
// The insert combo of the macro pages and the keyboard macro manager: the steps its seven items
// add (by position: key press, key release, delay, left, right and middle click, mouse move), asked
// in the step dialog where an item needs an answer and made in the macro's own format, and their
// place in the step list, just below the picked row or at the end when none is picked.
//
//   std::vector<MacroStep> steps;
//   if (AskInsertedSteps(inserter, combo->PickedIndex(), steps) && format.Fits(root, settings, steps))
//       PlaceSteps(*stepList, steps);
#include <functional>
#include <memory>
#include <vector>

#include "macro/dialogs/MacroEditDialog.h"
#include "macro/format/DeviceMacroFormat.h"
#include "macro/list/MacroListUI.h"

enum InsertItem { kInsertKeyPress, kInsertKeyRelease, kInsertDelay, kInsertLeftClick, kInsertRightClick,
                  kInsertMiddleClick, kInsertMouseMove };

// Who asks and in which format the answer is written.
struct StepInserter {
    const DeviceMacroFormat& format;
    std::function<std::unique_ptr<MacroEditDialog>(MacroEditMode)> dialog;
    int dialogDelayUnitMs;  // a delay typed in the dialog counts these
    bool modifierSteps;     // the dialog tells modifiers apart and they become modifier steps (mouse chips)
};

// The steps of combo item `item`; false (steps untouched) when the dialog was cancelled or the item
// is none of the seven.
bool AskInsertedSteps(const StepInserter& inserter, int item, std::vector<MacroStep>& steps);
// Puts the steps in order below the picked row, or at the end when none is picked.
void PlaceSteps(MacroListUI& list, const std::vector<MacroStep>& steps);
// The combo goes on showing the chosen item with none picked, so that the same item can be chosen again.
void ResetInsertCombo(CComboUI& combo);
