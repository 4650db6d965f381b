#pragma once
// The settings page of the 4230 mouse.
#include "pages/DevicePage.h"

class CDialogMouse4230Setting final : public DevicePage {
public:
    explicit CDialogMouse4230Setting(MainFrame& owner) : DevicePage(owner, {Chip::Mouse4230, L"4230_Connet_Error"}) {}
};
