// The button editor's run, the configuration-image commands and the wait for a device that
// re-enumerates after a command.
#include "pages/mouse421x/MousePage421x.h"

#include "core/shell/MainFrame.h"
#include "core/shell/WarrningMessage.h"
#include "pages/images/ConfigImage.h"
#include "pages/mouse421x/PointerGroup421x.h"
#include "pages/mouse421x/ReportRateIcons.h"

namespace {

constexpr int kButtonCommand = 3;

}  // namespace

void MousePage421x::EditButton(int n) {
    HoverButtonIcon(false, n);
    const KeyEditSettings421x settings{usesMacroFolders_, fireMacroSevenVariant_, chip_.keepLeft,
                                       [this] { return !MayChangeRecord(); }};
    const std::optional<int> table = EditButton421x(Controls(), record_, n, chip_.openButtonEditor, owner_, settings);
    if (!table) return;
    // Command 3 writes the table the editor stored into, whatever profile the mouse shows now.
    editedButton_ = PackEditedButton(*table, n - 1);
    RaiseCommand(kButtonCommand);
}

void MousePage421x::RaiseImageCommand(int code, const UiString& path, int profile) {
    if (path.empty()) return;
    {
        std::lock_guard lock(imageLock_);
        configFilePath_ = path;
        resetProfile_ = profile;
    }
    RaiseCommand(code);
}

bool MousePage421x::ConnectedForImage() {
    if (!chip_.notConnectedText || Connected) return true;
    PostToPage([this] { ShowNotConnected(); });
    return false;
}

void MousePage421x::ShowNotConnected() {
    const UiString text =
        chip_.notConnectedTextIsId ? UiResourceStore::LanguageTextById(chip_.notConnectedText) : chip_.notConnectedText;
    (new WarrningMessage(&owner_, text))->ShowMessageBox();
}

bool MousePage421x::ImportImage(const UiString& path) {
    return ConnectedForImage() && ImportConfigFromFile(chip_.image, path, kImageImport);
}

bool MousePage421x::ResetImage(int profile) {
    UiString path;
    const bool written = ResetProfileFromDefaultFile(chip_.image, profile, path);
    // The reset put the Windows pointer settings back to their defaults.
    PostToPage([this] {
        UpdateReportRateIcons(0, 0, chip_.suffix, *FetchManager());
        PointerGroup421x::Refresh(Controls());
    });
    return written;
}

void MousePage421x::AwaitReenumeration() {
    record_.deviceResetPending = 1;
    if (chip_.setResetCallBack) chip_.setResetCallBack(&MousePage421x::DeviceResetProc, this);
    PostToPage([this] {
        if (record_.deviceResetPending) FetchManager()->StartTimer(this, kResetTimeoutTimer, kResetTimeoutMs);
    });
}
