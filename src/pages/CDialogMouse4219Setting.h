#pragma once
// The settings page of the 4219 mouse: the shared 421x page with the 4219's descriptor.
#include "pages/mouse421x/MousePage421x.h"

class CDialogMouse4219Setting final : public MousePage421x {
public:
    explicit CDialogMouse4219Setting(MainFrame& owner) : MousePage421x(owner, kChip4219) {}
};
