#pragma once
// The settings page of the 58K mouse.
#include "pages/DevicePage.h"

class CDialogMouse58KSetting final : public DevicePage {
public:
    explicit CDialogMouse58KSetting(MainFrame& owner) : DevicePage(owner, {Chip::Mouse58K, L"58K_Connet_Error"}) {}
};
