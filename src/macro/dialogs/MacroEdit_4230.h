#pragma once
// The step and name dialog of the 4230 macro pages: delays in milliseconds, moves of both axes at once.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit_4230 final : public MacroEditDialog {
public:
    MacroEdit_4230(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEdit4230) {}
    using MacroEditDialog::EditMouseButton;
};
