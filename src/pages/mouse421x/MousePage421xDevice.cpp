// The load, the device's own callbacks, the write-command dispatcher and the reset time-out.
#include "pages/mouse421x/MousePage421x.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/shell/MainFrame.h"
#include "assign/firekey/FireKeyEdit.h"
#include "pages/BlankDeviceReset.h"
#include "pages/LivePages.h"
#include "pages/images/ConfigImage.h"
#include "pages/mouse421x/ReportRateIcons.h"

namespace {

constexpr UINT kStageRefreshDelayMs = 100;
// Fire blocks of a device with three profiles, and of one with two.
constexpr int kFireBlocks = 10;
constexpr int kFireBlocksTwoProfiles = 7;

enum Command : int {
    kKeyMode = 1, kDpi = 2, kButton = 3, kFireKey1 = 4, kFireKey2 = 5, kFireKey3 = 6, kReportRate = 7, kLed = 8,
    kExport = 10, kImport = 11
};

}  // namespace

void MousePage421x::RegisterLive(bool live) {
    if (live) RegisterLivePage(this, alive_);
    else UnregisterLivePage(this);
}

void MousePage421x::PostToPage(std::function<void()> action) { PostWhileAlive(alive_, std::move(action)); }

void MousePage421x::PostContainerEnabled(bool enabled) {
    PostToPage([this, enabled] {
        if (CControlUI* container = Control(Name(L"device_Mouse_@_page"))) container->PutEnabled(enabled);
    });
}

bool MousePage421x::MayChangeRecord() const { return !owner_.WorkerServes(chip_.workerSelector); }

void MousePage421x::EnableWhenIdle() {
    const bool idle = MayChangeRecord();
    if (idle) {
        if (const auto event = std::exchange(deferredEvent_, std::nullopt)) OnDeviceEvent(event->first, event->second);
    }
    CControlUI* container = Control(Name(L"device_Mouse_@_page"));
    if (container) container->PutEnabled(idle && Connected == 1 && !record_.deviceResetPending);
}

int MousePage421x::DeviceProfiles() const {
    return record_.uartLedVariant != 0 ? 2 : record_.buttonTableCount;
}

bool MousePage421x::LoadFromDevice() {
    std::lock_guard lock(deviceLock_);
    // A close while the load runs stops it at its next step; the window goes right after.
    const auto closing = [this] { return owner_.ClosePending(); };
    if (chip_.loadDelayMs) Sleep(chip_.loadDelayMs);
    if (OpenChipDevice(chip_.chip) != 0) {
        Connected = 0;
        PostToPage([this] { RefreshPage(); });
        return false;
    }
    if (closing()) return false;
    record_.deviceMacroList.clear();
    record_.fireBlocks.clear();
    record_.ledRecords.clear();
    // A blank device stops the load. It gets the first default image, once per chip and run, as
    // a device that comes back blank again must not be reset without end.
    if (chip_.readDeviceData(record_) == kVqBlankDevice) {
        if (TakeBlankDeviceReset(&chip_) && ResetImage(0)) AwaitReenumeration();
        return false;
    }
    const DeviceAccess421x& access = chip_.access;
    access.ReadKeyMode();
    if (closing()) return false;
    access.ReadDeviceMacros();
    if (closing()) return false;
    access.ReadFireKeys();
    const int tables = DeviceProfiles();
    for (int table = 0; table < tables; ++table) {
        if (closing()) return false;
        access.ReadButtonTables(table, buttonCount_);
    }
    if (record_.fireMacroEnabled || !chip_.fireBlocksNeedFireSection) {
        const int blocks = tables == 2 ? kFireBlocksTwoProfiles : kFireBlocks;
        for (int block = 0; block < blocks; ++block) {
            if (closing()) return false;
            access.ReadFireBlock(block);
        }
    }
    if (chip_.fireKeyEdit) chip_.fireKeyEdit->ForgetSelectedFireKey();
    if (closing()) return false;
    access.ReadCpiTable();
    access.ReadReportRate();
    if (closing()) return false;
    chip_.readLedGroup(record_, ledGroup_.ColourMode());
    if (closing()) return false;
    features_->Load();
    Connected = 1;
    // A chip without a reset callback is back once it loads again.
    if (!chip_.setResetCallBack && record_.deviceResetPending.exchange(0))
        PostToPage([this] { FetchManager()->StopTimer(this, kResetTimeoutTimer); });
    Dll().Device_SetCallBack(&MousePage421x::DeviceEventProc, this);
    eventCallbackSet_ = true;
    PostToPage([this] { RefreshPage(); });
    return true;
}

void MousePage421x::ExecuteDeviceCommand(int code) {
    std::lock_guard lock(deviceLock_);
    PostContainerEnabled(false);
    const DeviceAccess421x& access = chip_.access;
    bool reenumerates = false;
    const std::array<int, 3>& resets = chip_.resetCodes;
    if (const auto reset = std::find(resets.begin(), resets.end(), code); reset != resets.end()) {
        // The 4219's three buttons share one code: the profile comes with the command.
        int profile;
        {
            std::lock_guard imageLock(imageLock_);
            profile = resets[0] == resets[1] ? resetProfile_ : static_cast<int>(reset - resets.begin());
        }
        reenumerates = ConnectedForImage() && ResetImage(profile);
    } else {
        switch (code) {
        case kKeyMode:
            access.WriteKeyMode();
            break;
        case kDpi:
            access.WriteCpiTable(editedDpiLevel_);
            break;
        case kButton: {
            const int edited = editedButton_;
            access.WriteButton(edited >> 8, edited & 0xFF);
            break;
        }
        case kFireKey1:
        case kFireKey2:
        case kFireKey3:
            fireGroup_.Write(code - kFireKey1);
            break;
        case kReportRate:
            // A write the device refused brings no re-enumeration to wait for.
            reenumerates = access.WriteReportRate();
            reportRateOnlyReload_ = reenumerates;
            break;
        case kLed:
            ledGroup_.Write();
            break;
        case kExport:
            ExportConfigToFile(chip_.image, ImagePath());
            break;
        case kImport:
            reenumerates = ImportImage(ImagePath());
            break;
        default:
            features_->Execute(code);
            break;
        }
    }
    // The page comes back on the worker's end ("Update_Profile"), or after the re-enumeration.
    if (reenumerates) AwaitReenumeration();
}

UiString MousePage421x::ImagePath() {
    std::lock_guard lock(imageLock_);
    return configFilePath_;
}

void __stdcall MousePage421x::DeviceEventProc(int* profile, int* stage, void* context) {
    if (!profile || !stage) return;
    const int reportedProfile = *profile, reportedStage = *stage;
    auto* page = static_cast<MousePage421x*>(context);
    PostToLivePage(context, [page, reportedProfile, reportedStage] { page->OnDeviceEvent(reportedProfile, reportedStage); });
}

void MousePage421x::OnDeviceEvent(int profile, int stage) {
    // The record is the worker's while it runs for this chip: the event waits for its end.
    if (!MayChangeRecord()) {
        deferredEvent_ = {profile, stage};
        return;
    }
    // Reports outside what the device holds are ignored.
    if (profile != record_.keyMode && profile >= 0 && profile < DeviceProfiles()) {
        record_.keyMode = profile;
        ResetSectionLabels();
        RefreshButtonsAndProfile();
    }
    if (stage != record_.currentDpiLevel && stage >= 1 && stage <= record_.dpiLevelCount &&
        stage <= static_cast<int>(kDpiLevels)) {
        record_.currentDpiLevel = stage;
        FetchManager()->StartTimer(this, kStageRefreshTimer, kStageRefreshDelayMs);
    }
}

void __stdcall MousePage421x::DeviceResetProc(int* status, void* context) {
    if (!status) return;
    const int reported = *status;
    auto* page = static_cast<MousePage421x*>(context);
    PostToLivePage(context, [page, reported] { page->OnDeviceReset(reported); });
}

void MousePage421x::OnDeviceReset(int status) {
    if (status != 0 || !record_.deviceResetPending) return;
    FetchManager()->StopTimer(this, kResetTimeoutTimer);
    record_.deviceResetPending = 0;
    if (reportRateOnlyReload_.exchange(false)) {
        {
            std::lock_guard lock(deviceLock_);
            chip_.access.ReadReportRate();
        }
        UpdateReportRateIcons(record_.reportRate + 1, -1, chip_.suffix, *FetchManager());
        if (CControlUI* container = Control(Name(L"device_Mouse_@_page"))) container->PutEnabled(true);
        return;
    }
    owner_.StartWorker(chip_.workerSelector, &MainFrame::ReadAllThreadProc, 0);
}

void MousePage421x::OnResetTimeout() {
    FetchManager()->StopTimer(this, kResetTimeoutTimer);
    if (!record_.deviceResetPending) return;
    record_.deviceResetPending = 0;
    reportRateOnlyReload_ = false;
    // The page stays disabled until the reload's end message.
    owner_.StartWorker(chip_.workerSelector, &MainFrame::ReadAllThreadProc, 0);
}

void MousePage421x::ProcessEvent(UiEvent& event) {
    if (event.type == UiEventTimer && event.wParam == kResetTimeoutTimer) {
        OnResetTimeout();
        return;
    }
    if (event.type == UiEventTimer && event.wParam == kStageRefreshTimer) {
        FetchManager()->StopTimer(this, kStageRefreshTimer);
        RefreshDpiGroup();
        return;
    }
    DevicePage::ProcessEvent(event);
}
