// The keyboard page's device work: the load, the write-all and the configuration image.
#include "pages/CDialogKeySetting.h"

#include "core/access/DeviceAccess832.h"
#include "core/data/DeviceSettings.h"
#include "core/data/FileUtil.h"
#include "core/data/KeyboardMacroSlots.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"
#include "pages/images/ConfigImage.h"

namespace {

constexpr wchar_t kCannotOpenTextId[] = L"*081";
constexpr wchar_t kRefusedTextId[] = L"*083";

const Exports832& Dll() { return DLLFunctionManager::GetInstance()->Keyboard832(); }

}  // namespace

bool CDialogKeySetting::LoadFromDevice() {
    std::lock_guard lock(deviceLock_);
    if (OpenChipDevice(Chip::Keyboard832) != 0) {
        Connected = 0;
        PostToPage([this] { RefreshPage(); });
        return false;
    }
    // The slots are read again with the profiles that use them.
    DeviceMacroList_832.clear();
    bool read = DeviceAccess_832.ReadKeyboardProfile(0);
    read = DeviceAccess_832.ReadKeyboardProfile(1) && read;
    RenumberKeyboardMacroSlots();
    read = DeviceAccess_832.ReadLedData(0) && read;
    read = DeviceAccess_832.ReadLedData(1) && read;
    int profile = -1;
    // Only a profile the keyboard has picks the tables and names.
    if (Dll().Device_GetProFileIndex(&profile) == 0 && (profile == 0 || profile == 1))
        CurrentProfile_832 = profile;
    else
        read = false;
    Connected = 1;
    PostToPage([this] { RefreshPage(); });
    return read;
}

bool CDialogKeySetting::WriteAllToDevice() {
    std::lock_guard lock(deviceLock_);
    if (OpenChipDevice(Chip::Keyboard832) != 0) return false;
    bool written = DeviceAccess_832.WriteKeyboardProfile(0);
    written = DeviceAccess_832.WriteKeyboardProfile(1) && written;
    written = Dll().Device_WriteProFileIndex(CurrentProfile_832) == 0 && written;
    written = DeviceAccess_832.WriteKeyboardMacros() && written;
    written = DeviceAccess_832.WriteLedData(0) && written;
    written = DeviceAccess_832.WriteLedData(1) && written;
    return Dll().Device_ReloadDevice() == 0 && written;
}

bool CDialogKeySetting::OpenForImage() {
    if (OpenChipDevice(Chip::Keyboard832) == 0) return true;
    ShowMessage(kCannotOpenTextId);
    return false;
}

void CDialogKeySetting::ShowLoading(bool shown) {
    CControlUI* control = Control(L"loading_gif");
    if (!control) return;
    control->PutVisible(shown);
    if (auto* gif = static_cast<CGifAnimUI*>(control->AsInterface(L"GifAnimUI"))) {
        if (shown) gif->StartAnimation();
        else gif->StopAnimation();
    }
    // The transfer blocks this thread, so the animation shows its first frame at least.
    if (CPaintManagerUI* manager = FetchManager()) UpdateWindow(manager->PaintWindow());
}

void CDialogKeySetting::ExportConfigToFile() {
    if (owner_.IsBusy()) return;
    const UiString path = ChooseExportFile();
    if (path.empty() || !OpenForImage()) return;
    ShowLoading(true);
    bool exported = false;
    {
        std::lock_guard lock(deviceLock_);
        exported = ::ExportConfigToFile(kChipImage832, path);
    }
    ShowLoading(false);
    if (!exported) ShowMessage(kRefusedTextId);
}

void CDialogKeySetting::ImportFromChosenFile() {
    if (owner_.IsBusy()) return;
    const UiString path = ChooseImportFile(kChipImage832, &owner_);
    if (!path.empty()) ImportConfigFromFile(path);
}

void CDialogKeySetting::ResetKeyboardToDefault() {
    if (owner_.IsBusy()) return;
    ImportConfigFromFile(DefaultImagePath(kChipImage832, 0));
}

void CDialogKeySetting::ImportConfigFromFile(const UiString& path) {
    // A file that is not a whole keyboard image is never written into the keyboard.
    if (!IsChipImageFile(kChipImage832, path)) {
        if (FileExists(path)) ShowMessage(kWrongImageTextId);
        return;
    }
    if (!OpenForImage()) return;
    ShowLoading(true);
    bool imported = false;
    {
        std::lock_guard lock(deviceLock_);
        imported = ::ImportConfigFromFile(kChipImage832, path, kImageImport);
    }
    Sleep(100);
    ShowLoading(false);
    if (imported)
        LoadFromDevice();
    else
        ShowMessage(kRefusedTextId);
}
