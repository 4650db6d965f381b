#pragma once
// The settings page of the 58K mouse: the shared 58K page with the 58K's descriptor.
#include "pages/mouse58k/MousePage58K.h"

class CDialogMouse58KSetting final : public MousePage58K {
public:
    explicit CDialogMouse58KSetting(MainFrame& owner) : MousePage58K(owner, kChip58K) {}
};
