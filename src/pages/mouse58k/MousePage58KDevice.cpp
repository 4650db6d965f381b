// The load, the device's own profile and stage changes, the write-command dispatcher with its
// configuration images, and the DPI-stage polling.
#include "pages/mouse58k/MousePage58K.h"

#include "core/data/DriverTempData.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"
#include "core/shell/WarrningMessage.h"
#include "core/system/SystemMouseSettings.h"
#include "pages/BlankDeviceReset.h"
#include "pages/LivePages.h"
#include "pages/images/ConfigImage.h"
#include "pages/mouse421x/PointerGroup421x.h"

namespace {

enum Command : int { kWriteAll = 0, kReset1 = 1, kExport = 2, kImport = 3, kReset2 = 4, kReset3 = 5, kDefaultStage = 7 };

constexpr DWORD kAfterImageMs = 500;
constexpr int kReloadAttempts = 21;
constexpr int kStageAddress = 48;
constexpr int kStageBytes = 2;
constexpr int kWriteAllLength = 2048;

const Exports58K& Dll58K() { return DLLFunctionManager::GetInstance()->Chip58K(); }

}  // namespace

void MousePage58K::PostToPage(std::function<void()> action) { PostWhileAlive(alive_, std::move(action)); }

void MousePage58K::PostContainerEnabled(bool enabled) {
    PostToPage([this, enabled] {
        if (CControlUI* container = Control(chip_.pageContainer)) container->PutEnabled(enabled);
    });
}

void MousePage58K::PostWriteCpiEnabled(bool enabled) {
    if (chip_.driverMode) return;
    PostToPage([this, enabled] { ShowWriteCpiEnabled(enabled); });
}

void MousePage58K::ShowWriteCpiEnabled(bool enabled) {
    if (!ControlsBuilt()) writeCpiEnabled_ = enabled;
    else if (CControlUI* write = Control(Name(L"write_cpi_data_@"))) write->PutEnabled(enabled);
}

bool MousePage58K::LoadFromDevice() {
    std::lock_guard lock(deviceLock_);
    return LoadLocked() == LoadResult::Loaded;
}

MousePage58K::LoadResult MousePage58K::LoadLocked() {
    if (OpenChipDevice(chip_.chip) != 0) {
        Connected = 0;
        PostToPage([this] { RefreshPage(); });
        return LoadResult::NotOpened;
    }
    record_.deviceMacroMap.clear();
    if (chip_.access.Exports().ReadMCUDevice() == kVqBlankDevice) {
        // A blank device gets the first default image once per chip and run, and never from the
        // reload of an image write: a device that stays blank is not reset without end.
        if (!inImageWrite_ && TakeBlankDeviceReset(&chip_)) ResetImage(0);
        return LoadResult::Blank;
    }
    const DeviceAccess58KFamily& access = chip_.access;
    access.ReadButtonTables(0, record_.buttonCount);
    access.ReadButtonTables(1, record_.buttonCount);
    chip_.readRest();
    Connected = 1;
    if (!chip_.driverMode) {
        Dll58K().Device_SetCallBack(&MousePage58K::DeviceEventProc, this);
        eventCallbackSet_ = true;
        if (record_.currentCpi != PollDefaultStage_58K) PostWriteCpiEnabled(true);
        StartPolling();
    }
    PostToPage([this] { RefreshPage(); });
    return LoadResult::Loaded;
}

void MousePage58K::ExecuteDeviceCommand(int code) {
    std::lock_guard lock(deviceLock_);
    PostContainerEnabled(false);
    switch (code) {
    case kWriteAll:
        WriteAll();
        break;
    case kReset1:
        ResetImage(0);
        break;
    case kReset2:
        ResetImage(1);
        break;
    case kReset3:
        ResetImage(2);
        break;
    case kExport:
        // The driver mode reads its image on the connection it has.
        if (!chip_.driverMode || Connected) ExportConfigToFile(chip_.image, ImagePath());
        break;
    case kImport:
        ImportImage(ImagePath(), kImageImport);
        break;
    case kDefaultStage:
        if (!chip_.driverMode) WriteDefaultStage();
        break;
    default:
        break;
    }
    PostContainerEnabled(true);
    PostWriteCpiEnabled(false);
}

void MousePage58K::RaiseCommand(int code) { FetchManager()->RaiseNotify(nullptr, chip_.writeNotice, 0, code, true); }

void MousePage58K::RaiseImageCommand(int code, const UiString& path) {
    if (path.empty()) return;
    {
        std::lock_guard lock(imageLock_);
        configFilePath_ = path;
    }
    RaiseCommand(code);
}

UiString MousePage58K::ImagePath() {
    std::lock_guard lock(imageLock_);
    return configFilePath_;
}

bool MousePage58K::WriteAll() {
    poll_.Stop();
    if (chip_.driverMode && !Connected) return false;
    if (!chip_.writeAll()) return false;
    StartPolling();
    return true;
}

bool MousePage58K::ImportImage(const UiString& path, int mode) {
    if (!IsChipImageFile(chip_.image, path)) {
        // Only a file of the chip's exact image size is ever written into the device.
        PostToPage([this] {
            (new WarrningMessage(&owner_, UiResourceStore::LanguageTextById(kWrongImageTextId)))->ShowMessageBox();
        });
        return false;
    }
    poll_.Stop();
    inImageWrite_ = true;
    const bool written = ImportConfigFromFile(chip_.image, path, mode);
    if (written) {
        Sleep(kAfterImageMs);
        // The device may take a while to answer again; a blank answer is final.
        for (int attempt = 0; attempt < kReloadAttempts; ++attempt) {
            if (attempt) Sleep(kAfterImageMs);
            if (LoadLocked() != LoadResult::NotOpened) break;
        }
        if (chip_.driverMode) WriteDriverTempFile(kDriverTempFile, DriverTempData);
    }
    inImageWrite_ = false;
    return written;
}

bool MousePage58K::ResetImage(int profile) {
    const UiString path = DefaultImagePath(chip_.image, profile);
    {
        std::lock_guard lock(imageLock_);
        configFilePath_ = path;
    }
    ResetSystemMouseSettings();
    PostToPage([this] { PointerGroup421x::Refresh(Controls()); });
    return ImportImage(path, kImageProfileReset);
}

bool MousePage58K::WriteDefaultStage() {
    poll_.Stop();
    const int stage = PollDefaultStage_58K;
    if (!IsAcceptedDefaultStage(stage, record_.cpiStep) || OpenChipDevice(chip_.chip) != 0) return false;
    record_.currentCpi = stage;
    chip_.access.WriteCpiTable();
    const BYTE value[kStageBytes] = {static_cast<BYTE>(stage), static_cast<BYTE>(255 - stage)};
    if (Dll58K().Device_Write_Value(kStageAddress, kStageBytes, value) != 0) return false;
    PostToPage([this] { RefreshDpiGroup(); });
    StartPolling();
    return true;
}

void MousePage58K::StartPolling() {
    if (!chip_.driverMode && PollEnabled_58K) poll_.Start(PollInterval_58K);
}

void MousePage58K::PollCurrentStage() {
    if (Connected != 1 || OpenChipDevice(chip_.chip) != 0) return;
    BYTE value[kStageBytes] = {0, 0};
    if (Dll58K().Device_Read_Value(kStageAddress, kStageBytes, value) != 0) return;
    const int stage = value[0];
    PostToPage([this, stage] { ShowPolledStage(stage); });
}

void MousePage58K::ShowPolledStage(int stage) {
    ShowWriteCpiEnabled(stage != PollDefaultStage_58K);
    if (!ControlsBuilt()) polledStage_ = stage;
    if (stage >= static_cast<int>(kDpiLevels)) return;
    auto* option = Control<COptionUI>(Name(L"result_DPI#_check_@", stage + 1), L"OptionUI");
    if (!option || option->FetchSelected()) return;
    option->PutSelected(true, false);
    option->Invalidate();
}

void __stdcall MousePage58K::DeviceEventProc(int* profile, int* stage, void* context) {
    if (!profile || !stage) return;
    const int reportedProfile = *profile, reportedStage = *stage;
    auto* page = static_cast<MousePage58K*>(context);
    PostToLivePage(context, [page, reportedProfile, reportedStage] { page->OnDeviceEvent(reportedProfile, reportedStage); });
}

void MousePage58K::OnDeviceEvent(int profile, int stage) {
    // Reports outside what the device holds are ignored.
    if (profile != record_.keyMode && (profile == 0 || profile == 1)) {
        record_.keyMode = profile;
        ResetSectionLabels();
        RefreshButtonsAndProfile();
    }
    if (stage != record_.currentCpi && stage >= 0 && stage < record_.cpiStep && stage < static_cast<int>(kDpiLevels)) {
        record_.currentCpi = stage;
        RefreshDpiGroup();
    }
}
