#pragma once
// What every chip page shares with the main window: its container in "tab_switch", its Connected
// flag, its loader (run by the workers and on device arrival) and its connection-error notice.
#include "core/data/MacroChips.h"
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

    // A control of the page's window by name; none before the page is attached.
    CControlUI* Control(const UiString& name) const;
    template <class T>
    T* Control(const UiString& name, const wchar_t* kind) const {
        CControlUI* control = Control(name);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    // The chip's macro library folder and store file, as the page is attached.
    static void LoadChipMacros(MacroChip chip);

    MainFrame& owner_;

private:
    const DevicePageChip chip_;
};
