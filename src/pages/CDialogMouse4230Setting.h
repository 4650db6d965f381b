#pragma once
// The settings page of the 4230 mouse: the shared 421x page with the 4230's descriptor.
#include "pages/mouse421x/MousePage421x.h"

class CDialogMouse4230Setting final : public MousePage421x {
public:
    explicit CDialogMouse4230Setting(MainFrame& owner) : MousePage421x(owner, kChip4230) {}
};
