#pragma once
// The settings page of the 58K mouse in driver mode: the shared 58K page with the driver mode's
// descriptor.
#include "pages/mouse58k/MousePage58K.h"

class CDialogMouse58KDriverSetting final : public MousePage58K {
public:
    explicit CDialogMouse58KDriverSetting(MainFrame& owner) : MousePage58K(owner, kChip58KDriver) {}
};
