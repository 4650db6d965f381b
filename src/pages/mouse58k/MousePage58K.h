#pragma once
// The settings page of the 58K mouse, written once for the 58K and its driver mode and told apart
// by its Chip58K descriptor: layout and sections, the load from the device, the device's own
// profile and stage changes, the write-command dispatcher (write all, profile resets, export,
// import, default DPI stage), the settings written at once on the user-interface thread, and the
// 58K's DPI-stage polling.
//
// Threads: the load and the commands run on the main window's workers, the device callback on the
// library's thread and the polls on their own thread; every control change they cause is posted
// to the user-interface thread. Direct writes are refused while a worker runs on the chip.
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "pages/DevicePage.h"
#include "pages/SectionLabels.h"
#include "pages/mouse421x/PageControls421x.h"
#include "pages/mouse58k/Chip58K.h"
#include "pages/mouse58k/CpiPoll58K.h"

class MousePage58K : public DevicePage {
public:
    // Starts parsing the page's layout ahead of the page's attachment.
    static void ReadAhead(const Chip58K& chip);
    MousePage58K(MainFrame& owner, const Chip58K& chip);
    ~MousePage58K() override;

    bool LoadFromDevice() override;
    void ExecuteDeviceCommand(int code) override;

protected:
    void TakeLayoutValues(const UiLayoutDocument& layout) override;
    void OnControlsBuilt() override;
    void ShowRecord() override;
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;

private:
    // Layout and sections.
    void RefreshPage();
    void ResetSectionLabels();
    void ShowLabelSelected(const UiString& name);
    void ShowSection(const UiString& label, int tab);
    void SelectTab(int tab);
    void HoverButtonIcon(bool entering, int n);
    void OnPageNotice(const UiString& type);
    void OnClick(CControlUI* sender, const UiString& name);
    void OnSelectChanged(CControlUI* sender, const UiString& name);
    void OnSliderNotice(CControlUI* sender, const UiString& name, bool released);
    void OnTextChanged(CControlUI* sender, const UiString& name);
    PageControls421x Controls() const { return {*FetchManager(), chip_.suffix}; }
    UiString Name(const wchar_t* pattern, int n = 0) const { return ChipControlName(pattern, chip_.suffix, n); }

    // Settings and their direct writes.
    bool MayWrite() const;
    void RefreshButtonsAndProfile();
    void RefreshDpiGroup();
    void RefreshLedGroup();
    void RefreshFireGroup();
    void RefreshPressTypes();
    void ChooseProfile(int mode, bool byLabel);
    void EditButton(int n);
    void ChooseLevelCount(CControlUI* combo);
    void ShowLevelStates();
    void SelectDpiLevel(int n);
    void ApplyDpiSlider(int n);
    void PickDpiColour(int n);
    void WriteCpiTable();
    bool OnLedChoice(CControlUI* sender, const UiString& name);
    bool OnPressTypeChoice(CControlUI* sender, const UiString& name);
    void OnFireContinue(CControlUI* sender);
    void OnFireEdit(CControlUI* edit, bool count);
    int CurrentLevel() const;

    // Device side.
    enum class LoadResult { Loaded, NotOpened, Blank };
    LoadResult LoadLocked();
    void RaiseCommand(int code);
    void RaiseImageCommand(int code, const UiString& path);
    UiString ImagePath();
    bool ImportImage(const UiString& path, int mode);
    bool ResetImage(int profile);
    bool WriteAll();
    bool WriteDefaultStage();
    void StartPolling();
    void PollCurrentStage();
    void ShowPolledStage(int stage);
    void OnDeviceEvent(int profile, int stage);
    static void __stdcall DeviceEventProc(int* profile, int* stage, void* context);
    void PostToPage(std::function<void()> action);
    void PostContainerEnabled(bool enabled);
    void PostWriteCpiEnabled(bool enabled);
    // The write-default-stage button's state; kept while the page has no controls. UI thread.
    void ShowWriteCpiEnabled(bool enabled);

    const Chip58K& chip_;
    DeviceSettings58K& record_;
    SectionLabels sectionLabels_;
    std::vector<UiString> dpiTexts_;
    bool singleProfileLabel_ = false;
    bool gunSwitchShown_ = false;
    // Set by the device side before the page was built, shown once it is (UI thread).
    std::optional<bool> writeCpiEnabled_;
    std::optional<int> polledStage_;
    std::mutex imageLock_;
    UiString configFilePath_;
    // A load inside an import or reset never starts another reset.
    std::atomic<bool> inImageWrite_{false};

    // One device conversation at a time: load and commands. The poll never takes it.
    std::mutex deviceLock_;
    std::atomic<bool> eventCallbackSet_{false};
    CpiPollThread poll_{[this] { PollCurrentStage(); }};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
