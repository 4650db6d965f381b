#pragma once
// The settings page of the 4219 mouse.
#include "pages/DevicePage.h"

class CDialogMouse4219Setting final : public DevicePage {
public:
    explicit CDialogMouse4219Setting(MainFrame& owner) : DevicePage(owner, {Chip::Mouse4219, L"4219_Connet_Error"}) {}
};
