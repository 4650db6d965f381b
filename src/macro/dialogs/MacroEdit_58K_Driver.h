#pragma once
// The step and name dialog of the 58K_Driver macro pages: delays in units of 8 ms, single-axis moves.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit_58K_Driver final : public MacroEditDialog {
public:
    MacroEdit_58K_Driver(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEdit58KDriver) {}
    using MacroEditDialog::EditMouseButton;
};
