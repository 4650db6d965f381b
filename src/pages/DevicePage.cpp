#include "pages/DevicePage.h"

#include "core/data/MacroDataStore.h"

DevicePage::~DevicePage() {
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
    // Whichever of the main window and its pages goes first ends the message loop.
    PostQuitMessage(0);
}

void DevicePage::InitialisationHook() {
    FetchManager()->AddNotificationListener(this);
    std::optional<UiLayoutDocument> layout = UiLayoutDocument::Read(layoutFile_);
    if (layout) TakeLayoutValues(*layout);
    // Most users keep to one device: the other pages cost the start only their layout values. Their
    // documents are read again when shown; kept until then, they would outweigh what they save.
    if (FetchShown()) BuildControls(std::move(layout));
    else FetchManager()->AwaitFirstShow(this);
}

void DevicePage::FirstShownHook() { BuildControls(UiLayoutDocument::Read(layoutFile_)); }

void DevicePage::BuildControls(std::optional<UiLayoutDocument> layout) {
    if (built_ || !layout) return;
    built_ = true;
    UiLayoutBuilder builder;
    CControlUI* root = builder.Build(*layout, this, FetchManager());
    layout.reset();
    // Only what the page shows reads the macro store: it is loaded with the page's controls, before
    // they are attached (their initialisation reads it). Between the two, the layouts the controls named
    // for reading ahead while they were made are parsed meanwhile.
    if (chip_.macros) LoadChipMacros(*chip_.macros);
    if (!root) return;
    AppendItem(root);
    OnControlsBuilt();
    if (std::exchange(showRecordWhenBuilt_, false)) ShowRecord();
}

bool DevicePage::DeferUntilBuilt() {
    if (built_) return false;
    showRecordWhenBuilt_ = true;
    return true;
}

bool DevicePage::LoadFromDevice() {
    Connected = OpenChipDevice(chip_.chip) == 0 ? 1 : 0;
    return Connected == 1;
}

void DevicePage::ReceiveNotification(UiNotification& notification) {
    if (UiEqualsNoCase(notification.type, chip_.connectErrorNotice)) Connected = 0;
}

CControlUI* DevicePage::Control(const UiString& name) const {
    CPaintManagerUI* manager = FetchManager();
    return manager ? manager->LookupControlByName(name) : nullptr;
}

void DevicePage::LoadChipMacros(MacroChip chip) {
    MacroDataStore& macros = MacroDataStore::GetInstance();
    const MacroChipFiles& files = FilesOf(chip);
    macros.LoadMacroFolder(chip, files.libraryFolder);
    macros.LoadMacroFile(chip, files.storeFile, false);
}
