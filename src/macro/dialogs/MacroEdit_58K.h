#pragma once
// The step and name dialog of the 58K macro pages: delays in units of 8 ms, single-axis moves.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit_58K final : public MacroEditDialog {
public:
    MacroEdit_58K(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEdit58K) {}
    using MacroEditDialog::EditMouseButton;
};
