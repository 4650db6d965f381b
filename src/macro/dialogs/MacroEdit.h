#pragma once
// The keyboard macro manager's step and name dialog: names, confirmations, keys, moves and delays
// in milliseconds; no mouse-button list.
#include "macro/dialogs/MacroEditDialog.h"

class MacroEdit final : public MacroEditDialog {
public:
    MacroEdit(CWindowWnd& owner, MacroEditMode mode) : MacroEditDialog(owner, mode, kMacroEditKeyboard) {}
};
