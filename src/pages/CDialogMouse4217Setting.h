#pragma once
// The settings page of the 4217 mouse.
#include "pages/DevicePage.h"

class CDialogMouse4217Setting final : public DevicePage {
public:
    explicit CDialogMouse4217Setting(MainFrame& owner) : DevicePage(owner, {Chip::Mouse4217, L"4217_Connet_Error"}) {}
};
