#pragma once
// The settings page of the 832 keyboard.
#include "pages/DevicePage.h"

class CDialogKeySetting final : public DevicePage {
public:
    explicit CDialogKeySetting(MainFrame& owner) : DevicePage(owner, {Chip::Keyboard832, L"832_Connet_Error"}) {}

    // Writes the whole keyboard state (the write worker's keyboard request).
    void WriteAllToDevice() {}
};
