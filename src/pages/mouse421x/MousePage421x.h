#pragma once
// The settings page of a 421x mouse chip, written once for the 4217, 4219 and 4230 and told apart
// by its Chip421x descriptor: layout and sections, the load from the device, the device's own
// callbacks, the write-command dispatcher, profiles, DPI levels with their colours and the rate.
//
// Threads: the load and the commands run on the main window's workers and the callbacks on the
// library's thread; every control change they cause is posted to the user-interface thread.
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "pages/DevicePage.h"
#include "pages/SectionLabels.h"
#include "pages/mouse421x/Chip421x.h"
#include "pages/mouse421x/FireGroup421x.h"
#include "pages/mouse421x/LedGroup421x.h"
#include "pages/mouse421x/PageLayoutValues.h"

class MousePage421x : public DevicePage {
public:
    MousePage421x(MainFrame& owner, const Chip421x& chip);
    ~MousePage421x() override;

    // Opens the device and reads it; true when it opened and was read. Worker or UI thread.
    bool LoadFromDevice() override;
    // Runs one "WRITE_<suffix>DATA" command code; write worker.
    void ExecuteDeviceCommand(int code) override;
    // The read worker has read this chip and goes on with others: the page is enabled as when idle.
    void ReleasedByWorker() override { EnableWhenIdle(); }

    // Starts parsing the page's layout ahead of the page's attachment.
    static void ReadAhead(const Chip421x& chip);

    // Time a re-enumerating command waits for the device's return (its reset callback or its
    // reconnection) before the page reloads itself.
    static constexpr UINT kResetTimeoutMs = 10000;
    static constexpr UINT kResetTimeoutTimer = 4217;
    static constexpr UINT kStageRefreshTimer = 4218;

protected:
    void TakeLayoutValues(const UiLayoutDocument& layout) override;
    void OnControlsBuilt() override;
    void ShowRecord() override { RefreshPage(); }
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;
    void ProcessEvent(UiEvent& event) override;

private:
    // Layout and sections.
    void RefreshPage();
    void ResetSectionLabels();
    void ShowLabelSelected(const UiString& name, bool selectedColour = true);
    void ShowSection(const UiString& label, int tab);
    void ShowLedSection();
    void SelectTab(int tab);
    void HoverButtonIcon(bool entering, int n);
    void OnClick(const UiString& name);
    void OnSelectChanged(CControlUI* sender, const UiString& name);
    void OnSliderNotice(CControlUI* sender, const UiString& name, bool released);
    void OnPageNotice(const UiString& type);
    // The groups below the DPI levels and the chip's own controls; true when one took it.
    bool OfferToGroups(const UiString& type, CControlUI* sender);
    PageControls421x Controls() const { return {*FetchManager(), chip_.suffix}; }

    // Buttons and configuration images.
    void EditButton(int n);
    void RaiseImageCommand(int code, const UiString& path, int profile = 0);
    // Import and reset of the image of `profile` (write worker); true when the device took it.
    bool ImportImage(const UiString& path);
    UiString ImagePath();
    bool ResetImage(int profile);
    bool ConnectedForImage();
    void ShowNotConnected();
    void AwaitReenumeration();

    // Profiles, DPI levels, colours and report rate.
    void RefreshButtonsAndProfile();
    void RefreshDpiGroup();
    void ChooseKeyModeByLabel(int mode);
    void ChooseKeyModeByOption(int mode);
    void ChooseLevelCount(CControlUI* combo);
    void SelectDpiLevel(int n);
    void FollowDpiSlider(int n, CControlUI* slider);
    void ApplyDpiSlider(int n);
    void PickDpiColour(int n);
    void ChooseReportRateIcon(int n);
    void ShowLevelStates();
    void RaiseCommand(int code);
    void RaiseDpiColourNotice();

    // Device side.
    void OnDeviceEvent(int profile, int stage);
    void OnDeviceReset(int status);
    void OnResetTimeout();
    static void __stdcall DeviceEventProc(int* profile, int* stage, void* context);
    static void __stdcall DeviceResetProc(int* status, void* context);
    void PostToPage(std::function<void()> action);
    void RegisterLive(bool live);
    void PostContainerEnabled(bool enabled);
    // UI thread: the user's edits may change the record (no worker reads or writes this chip now).
    bool MayChangeRecord() const;
    // Enables the page when no worker runs for it, it is connected and no re-enumeration is
    // awaited, else disables it; a device event held back meanwhile is applied. UI thread.
    void EnableWhenIdle();
    int DeviceProfiles() const;

    UiString Name(const wchar_t* pattern, int n = 0) const { return ChipControlName(pattern, chip_.suffix, n); }
    const ChipExports421x& Dll() const { return chip_.exports(); }

    const Chip421x& chip_;
    DeviceSettings421x& record_;
    const UiString writeNotice_, readNotice_, dpiColourNotice_;
    std::atomic<bool> reportRateOnlyReload_{false};
    std::atomic<int> editedDpiLevel_{-1};
    SectionLabels sectionLabels_;
    std::vector<UiString> dpiTexts_;
    bool singleProfileLabel_ = false;
    int buttonCount_ = 0;
    int usesMacroFolders_ = 0;
    int fireMacroSevenVariant_ = 0;
    // The table and button of the last edit, packed so that command 3 reads both at once.
    static constexpr int PackEditedButton(int table, int button) { return table << 8 | (button & 0xFF); }
    std::atomic<int> editedButton_{0};
    FireGroup421x fireGroup_;
    LedGroup421x ledGroup_;
    std::unique_ptr<ChipFeatures421x> features_;
    // The image file and profile of the last image command, copied when it is raised.
    std::mutex imageLock_;
    UiString configFilePath_;
    int resetProfile_ = 0;

    // One device conversation at a time: load, commands and the callbacks' reads.
    std::mutex deviceLock_;
    std::atomic<bool> eventCallbackSet_{false};
    // The last device event that came while a worker ran for this chip (profile, stage); UI thread.
    std::optional<std::pair<int, int>> deferredEvent_;
    // Closures posted from other threads run only while the page lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
