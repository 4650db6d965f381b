#pragma once
// What every chip page shares with the main window: its container in "tab_switch", its Connected
// flag, its loader (run by the workers and on device arrival) and its connection-error notice.
//
// A page builds its controls when it is first shown: the one the window opens on while the window
// is built, every other one when the user first turns to it. What the loaders, commands and
// callbacks need from the layout is taken from the layout's document as the page is attached, so
// they work the same whether the controls exist or not; a control update for a page not built yet
// finds no control and does nothing, and the page shows its chip's record once built.
#include <optional>
#include <utility>

#include "core/data/MacroChips.h"
#include "core/shell/ChipOpen.h"
#include "core/shell/ShellPage.h"
#include "toolkit/UiToolkit.h"

class MainFrame;

struct DevicePageChip {
    Chip chip;
    const wchar_t* connectErrorNotice;   // e.g. "4217_Connet_Error"
    // The mouse chip whose macro store and library the page's macro sub-pages and key editors show,
    // loaded as the page is built; none for the keyboard.
    std::optional<MacroChip> macros = std::nullopt;
};

class DevicePage : public CContainerUI, public INotifyUI, public IDialogBuilderCallback, public ShellPage {
public:
    DevicePage(MainFrame& owner, const DevicePageChip& chip, UiString layoutFile)
        : owner_(owner), chip_(chip), layoutFile_(std::move(layoutFile)) {}
    ~DevicePage() override;

    // Opens the chip; Connected is 1 when the device-open call returned 0. Runs on a worker or the
    // user-interface thread, never on both at once. A chip's page that reads more overrides it.
    bool LoadFromDevice() override;
    // The mouse pages' command dispatcher for a write request's command code.
    void ExecuteDeviceCommand(int) override {}

    // The page's controls exist (it has been shown). UI thread.
    bool ControlsBuilt() const { return built_; }

protected:
    // Reads the layout and takes its values (TakeLayoutValues), then builds the controls at once when
    // the page is shown, else when it first is.
    void InitialisationHook() final;
    void FirstShownHook() final;
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t*) override { return nullptr; }

    // What the page needs from its layout before its controls exist; at attach, before any load.
    virtual void TakeLayoutValues(const UiLayoutDocument&) {}
    // The controls have just been built: the page takes what only they give.
    virtual void OnControlsBuilt() {}
    // The page shows its chip's record on all its controls (its refresh after a load).
    virtual void ShowRecord() {}
    // True when the page's controls are not built yet: ShowRecord then runs once they are. For the
    // refresh that starts ShowRecord, so a load or a notice before the first show is not lost.
    bool DeferUntilBuilt();

    // A control of the page's window by name; none before the page is attached or built.
    CControlUI* Control(const UiString& name) const;
    template <class T>
    T* Control(const UiString& name, const wchar_t* kind) const {
        CControlUI* control = Control(name);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    MainFrame& owner_;

private:
    void BuildControls(std::optional<UiLayoutDocument> layout);
    // The chip's macro library folder and store file.
    static void LoadChipMacros(MacroChip chip);

    const DevicePageChip chip_;
    const UiString layoutFile_;
    bool built_ = false;
    bool showRecordWhenBuilt_ = false;
};
