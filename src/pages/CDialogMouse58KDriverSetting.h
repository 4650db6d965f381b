#pragma once
// The settings page of the 58K mouse in driver mode.
#include "pages/DevicePage.h"

class CDialogMouse58KDriverSetting final : public DevicePage {
public:
    explicit CDialogMouse58KDriverSetting(MainFrame& owner) : DevicePage(owner, {Chip::Mouse58KDriver, L"58K_DRIVER_Connet_Error"}) {}
};
