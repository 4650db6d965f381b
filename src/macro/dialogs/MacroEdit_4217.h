#pragma once
// The step and name dialog of the 4217 macro pages: delays in milliseconds, moves of both axes at once.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit_4217 final : public MacroEditDialog {
public:
    MacroEdit_4217(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEdit4217) {}
    using MacroEditDialog::EditMouseButton;
};
