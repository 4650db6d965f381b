#pragma once
// The settings page of the 4217 mouse: the shared 421x page with the 4217's descriptor.
#include "pages/mouse421x/MousePage421x.h"

class CDialogMouse4217Setting final : public MousePage421x {
public:
    explicit CDialogMouse4217Setting(MainFrame& owner) : MousePage421x(owner, kChip4217) {}
};
