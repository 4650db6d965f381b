#pragma once
// The step and name dialog of the 4219 macro pages: delays in milliseconds, moves of both axes at once.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit_4219 final : public MacroEditDialog {
public:
    MacroEdit_4219(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEdit4219) {}
    using MacroEditDialog::EditMouseButton;
};
