#pragma once
// What every chip page shares with the main window: its container in "tab_switch", its Connected
// flag, its loader (run by the workers and on device arrival) and its connection-error notice.
#include "core/shell/ChipOpen.h"
#include "core/shell/ShellPage.h"
#include "toolkit/UiToolkit.h"

class MainFrame;

struct DevicePageChip {
    Chip chip;
    const wchar_t* connectErrorNotice;   // e.g. "4217_Connet_Error"
};

class DevicePage : public CContainerUI, public INotifyUI, public ShellPage {
public:
    DevicePage(MainFrame& owner, const DevicePageChip& chip) : owner_(owner), chip_(chip) {}
    ~DevicePage() override;

    // Opens the chip; Connected is 1 when the device-open call returned 0. Runs on a worker or the
    // user-interface thread, never on both at once. A chip's page that reads more overrides it.
    bool LoadFromDevice() override;
    // The mouse pages' command dispatcher for a write request's command code.
    void ExecuteDeviceCommand(int) override {}

protected:
    void InitialisationHook() override;
    void ReceiveNotification(UiNotification& notification) override;

    MainFrame& owner_;

private:
    const DevicePageChip chip_;
};
