/*
 * Builds the panel from its layout file, listens to the paint manager's notifications and routes
 * clicks to the derived panel's LoadFromData or PickFireColor. The shared helpers look controls up
 * by name and convert colours and preset numbers.
 */
#include "assign/firekey/FirePanel.h"

#include "core/shell/HiddenConfig.h"

FirePanel::~FirePanel() {
    // The manager holds a plain pointer to this listener, so it must be removed before the panel
    // is gone.
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
}

void FirePanel::ShowDefaultKey() {
    if (selectedFireKey_ == -1) LoadFromData(0);
}

// Parsed on the toolkit's reading thread while the page around it is built.
void FirePanel::MadeByLayoutHook() { UiLayoutBuilder::Prefetch(layoutFile_); }

void FirePanel::InitialisationHook() {
    // Needs the manager, so it runs here and not in the constructor.
    FetchManager()->AddNotificationListener(this);
    UiLayoutBuilder builder;
    if (CControlUI* root = builder.Build(layoutFile_, nullptr, this, FetchManager())) AppendItem(root);
}

bool FirePanel::TakeClick(const UiString& name) {
    for (int preset = 0; preset < kPresets; ++preset) {
        if (UiEqualsNoCase(name, PresetButtonName(preset))) {
            LoadFromData(preset);
            return true;
        }
    }
    for (int group = 0; group < GroupCount(); ++group) {
        if (UiEqualsNoCase(name, ColourSwatchName(group))) {
            PickFireColor(group);
            return true;
        }
    }
    return false;
}

void FirePanel::ReplaceOrSave(CControlUI* edit, std::optional<int> replacement) {
    if (replacement) {
        edit->PutText(NumberText(*replacement));
        return;
    }
    SaveToData();
}

CControlUI* FirePanel::Find(const UiString& name) const {
    CPaintManagerUI* manager = FetchManager();
    return manager ? manager->LookupControlByName(name) : nullptr;
}

int FirePanel::ValueOf(const UiString& name) const {
    const CControlUI* edit = Find(name);
    return edit ? DecimalTextValue(edit->FetchText()) : 0;
}

// With multi-block presets the blocks are numbered 0 to 9 without overlap: presets 0 to 4 use
// their own number, preset 5 uses 5 and 6, preset 6 uses 7, 8 and 9.
std::vector<int> FirePanel::PresetBlocks(int preset, bool multiBlockPresets) {
    if (preset < 5 || !multiBlockPresets) return {preset};
    return preset == 5 ? std::vector<int>{5, 6} : std::vector<int>{7, 8, 9};
}

// Packs as 0xAARRGGBB with full alpha: {255, 128, 0} gives 0xFFFF8000. ColourParts reverses this
// and drops the alpha.
DWORD FirePanel::OpaqueColour(const std::array<int, 3>& rgb) {
    return 0xFF000000u | (static_cast<DWORD>(rgb[0] & 0xFF) << 16) | (static_cast<DWORD>(rgb[1] & 0xFF) << 8) |
           static_cast<DWORD>(rgb[2] & 0xFF);
}

std::array<int, 3> FirePanel::ColourParts(DWORD colour) {
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}
