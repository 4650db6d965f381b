// Profiles, buttons, DPI levels with their colours, LED, press types and fire settings, each
// written to the device at once.
#include "pages/mouse58k/MousePage58K.h"

#include "core/data/DriverTempData.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"
#include "pages/mouse421x/DpiLevelView.h"
#include "pages/mouse58k/DriverModeBytes58K.h"

namespace {

constexpr int kMinLevels = 2;
constexpr int kMaxFireValue = 255;
constexpr int kContinuousFire = 255;
constexpr const wchar_t* kLedModes[] = {
    L"result_LED_mode_rainbow_@",          L"result_LED_mode_random_leisure_@", L"result_LED_mode_random_sleep_@",
    L"result_LED_mode_random_sport_@",     L"result_LED_mode_DPI_color_breath_@", L"result_LED_mode_DPI_light_on_@",
    L"result_LED_mode_off_@"};
constexpr int kLedModeCount = 7;
constexpr const wchar_t* kSpecialSwitches[] = {L"result_B4CPI_On_Off_@", L"result_LCPI_On_Off_@",
                                               L"result_FireFn_On_Off_@", L"result_SaveKey_On_Off_@"};
constexpr const wchar_t* kPressTypes[] = {L"result_middle_key_switch_pro_@", L"result_cpi_key_switch_pro_@",
                                          L"result_gun_key_switch_pro_@"};
// The driver mode's press-type options: the middle and CPI keys as a pair of one per profile,
// the gun key in profile 2 only.
constexpr const wchar_t* kDriverPressTypes[][2] = {
    {L"result_middle_key_switch_pro1_@", L"result_middle_key_switch_pro2_@"},
    {L"result_cpi_key_switch_pro1_@", L"result_cpi_key_switch_pro2_@"},
    {nullptr, L"result_gun_key_switch_pro2_@"}};

bool Checked(CControlUI* control) {
    auto* box = control ? static_cast<CCheckBoxUI*>(control->AsInterface(L"CheckBoxUI")) : nullptr;
    return box && box->FetchChecked();
}

void PutChecked(CControlUI* control, bool checked) {
    if (auto* box = control ? static_cast<CCheckBoxUI*>(control->AsInterface(L"CheckBoxUI")) : nullptr)
        box->PutChecked(checked, false);
}

}  // namespace

bool MousePage58K::MayWrite() const {
    // A worker holds the device for a whole command; a write between its calls would land in it.
    return Connected == 1 && !owner_.IsBusy();
}

int MousePage58K::CurrentLevel() const {
    return chip_.driverMode ? DriverCurrentLevel(DriverTempData[0]) : record_.currentCpi;
}

void MousePage58K::RefreshButtonsAndProfile() {
    const int mode = record_.keyMode;
    const std::vector<ButtonEntry58K>& first = record_.buttonTables[0];
    if (const std::vector<ButtonEntry58K>* table = record_.CurrentButtonTable()) {
        for (std::size_t i = 0; i < first.size() && i < table->size(); ++i) {
            const ButtonCode58K& code = (*table)[i].code;
            if (CControlUI* button = Control(Name(L"profile_key_@_#", static_cast<int>(i) + 1)))
                button->PutText(chip_.codeText(code[0], code[1], code[2]));
        }
    }
    SelectTab(0);
    if (singleProfileLabel_) {
        ShowLabelSelected(Name(L"profile_@"));
        if (auto* option = Control<COptionUI>(Name(L"option_profile#_@", mode != 0 ? 2 : 1), L"OptionUI"))
            option->PutSelected(true, false);
    } else {
        ShowLabelSelected(Name(L"profile#_@", mode != 0 ? 2 : 1));
    }
    RefreshPressTypes();
    if (gunSwitchShown_)
        if (CControlUI* gun = Control(Name(L"result_gun_key_switch_pro_@"))) gun->PutVisible(mode == 1);
    if (CControlUI* root = FetchManager()->RootControl()) root->RequestLayout();
}

void MousePage58K::RefreshPressTypes() {
    const auto& types = record_.keyPressTypes;
    for (std::size_t t = 0; t < types.size(); ++t) {
        PutChecked(Control(Name(kPressTypes[t])), types[t] != 0);
        if (chip_.driverMode)
            for (const wchar_t* pattern : kDriverPressTypes[t])
                if (pattern) PutChecked(Control(Name(pattern)), types[t] != 0);
    }
    if (chip_.driverMode) return;
    for (std::size_t s = 0; s < std::size(kSpecialSwitches); ++s)
        PutChecked(Control(Name(kSpecialSwitches[s])), record_.ledGroup[4 + s] != 0);
}

void MousePage58K::ChooseProfile(int mode, bool byLabel) {
    if (byLabel) SelectTab(0);
    record_.keyMode = mode;
    RefreshButtonsAndProfile();
    if (byLabel) {
        ResetSectionLabels();
        ShowLabelSelected(Name(L"profile#_@", mode + 1));
    }
    if (MayWrite()) chip_.access.WriteKeyMode();
}

void MousePage58K::EditButton(int n) {
    if (!chip_.runButtonEditor(owner_, n - 1)) return;
    if (const std::vector<ButtonEntry58K>* table = record_.CurrentButtonTable()) {
        const ButtonEntry58K* entry = ElementAt(*table, n - 1LL);
        if (CControlUI* text = Control(Name(L"profile_key_@_#", n)); text && entry)
            text->PutText(chip_.codeText(entry->code[0], entry->code[1], entry->code[2]));
    }
    if (MayWrite()) chip_.access.WriteButtonTables(record_.buttonCount);
}

void MousePage58K::ShowLevelStates() {
    const int current = CurrentLevel();
    for (std::size_t i = 0; i < record_.dpiLevels.size() && i < kDpiLevels; ++i) {
        const int n = static_cast<int>(i) + 1;
        const bool inUse = static_cast<int>(i) < record_.cpiStep;
        for (const wchar_t* pattern : {L"result_DPI#_check_@", L"result_DPI#_slider_@", L"result_DPI#_color_@"})
            if (CControlUI* control = Control(Name(pattern, n))) control->PutEnabled(inUse);
        auto* option = Control<COptionUI>(Name(L"result_DPI#_check_@", n), L"OptionUI");
        if (option && static_cast<int>(i) == current) {
            option->PutSelected(true, false);
            option->Invalidate();
        }
    }
}

void MousePage58K::RefreshDpiGroup() {
    ShowLevelStates();
    for (std::size_t i = 0; i < record_.dpiLevels.size() && i < kDpiLevels; ++i)
        ShowDpiLevel(Controls(), static_cast<int>(i) + 1, record_.dpiLevels[i], dpiTexts_);
    if (auto* combo = Control<CComboUI>(Name(L"result_DPI_count_setting_@"), L"ComboUI")) {
        combo->PutVisible(true);
        const int item = record_.cpiStep - kMinLevels;
        if (item >= 0 && item < combo->ItemCount()) combo->PickItemSilently(item);
    }
}

void MousePage58K::WriteCpiTable() {
    if (MayWrite()) chip_.access.WriteCpiTable();
}

void MousePage58K::ChooseLevelCount(CControlUI* sender) {
    auto* combo = static_cast<CComboUI*>(sender->AsInterface(L"ComboUI"));
    // A combo without a pick would give a count of one level.
    const int picked = combo ? combo->PickedIndex() : -1;
    if (picked < 0 || picked + kMinLevels > static_cast<int>(kDpiLevels)) return;
    record_.cpiStep = picked + kMinLevels;
    if (chip_.driverMode) DriverTempData[0] = DriverByte0ForLevelCount(DriverTempData[0], record_.cpiStep);
    else record_.currentCpi = picked + 1;
    ShowLevelStates();
    WriteCpiTable();
}

void MousePage58K::SelectDpiLevel(int n) {
    if (!Control(Name(L"result_DPI#_check_@", n))) return;
    if (chip_.driverMode) DriverTempData[0] = static_cast<std::uint8_t>(n - 1);
    else record_.currentCpi = n - 1;
    WriteCpiTable();
    if (!chip_.driverMode) return;
    if (auto* slider = Control<CSliderUI>(Name(L"result_DPI#_slider_@", n), L"SliderUI"))
        DriverTempData[3] = static_cast<std::uint8_t>(slider->FetchValue());
}

void MousePage58K::ApplyDpiSlider(int n) {
    auto* slider = Control<CSliderUI>(Name(L"result_DPI#_slider_@", n), L"SliderUI");
    CControlUI* edit = Control(Name(L"result_DPI#_edit_@", n));
    DpiLevel* level = ElementAt(record_.dpiLevels, n - 1LL);
    if (!slider || !edit || !level) return;
    level->dpi = slider->FetchValue();
    if (const auto text = DpiTextAt(dpiTexts_, level->dpi)) edit->PutText(*text);
    if (chip_.driverMode && DriverTempData[0] == n - 1) DriverTempData[3] = static_cast<std::uint8_t>(level->dpi);
    WriteCpiTable();
}

void MousePage58K::PickDpiColour(int n) {
    // No level is held across the picker: a load while it is open may read the levels anew.
    if (PickDpiLevelColour(owner_, Controls(), record_.dpiLevels, n, [this] { return MayWrite(); })) WriteCpiTable();
}

void MousePage58K::RefreshLedGroup() {
    const bool off = chip_.driverMode ? DriverLedOff(DriverTempData[1]) : record_.ledGroup[0] != 0;
    const int mode = chip_.driverMode ? DriverLedMode(DriverTempData[1]) : record_.ledGroup[2];
    if (auto* option = Control<COptionUI>(Name(off ? L"result_LED_status_off_@" : L"result_LED_status_on_@"), L"OptionUI"))
        option->PutSelected(true, false);
    if (mode >= 1 && mode <= kLedModeCount)
        if (auto* option = Control<COptionUI>(Name(kLedModes[mode - 1]), L"OptionUI")) option->PutSelected(true, false);
    if (chip_.driverMode) return;
    const wchar_t* light = record_.ledGroup[1] != 0 ? L"result_LED_light_all_@" : L"result_LED_light_half_@";
    if (auto* option = Control<COptionUI>(Name(light), L"OptionUI")) option->PutSelected(true, false);
    if (auto* speed = Control<CSliderUI>(Name(L"result_mode_speed_@"), L"SliderUI")) speed->PutValue(record_.ledGroup[3]);
}

bool MousePage58K::OnLedChoice(CControlUI* sender, const UiString& name) {
    const PageControls421x controls = Controls();
    auto* option = static_cast<COptionUI*>(sender->AsInterface(L"OptionUI"));
    const bool chosen = option ? option->FetchSelected() : Checked(sender);
    auto& led = record_.ledGroup;
    if (controls.Is(name, L"result_LED_status_on_@") || controls.Is(name, L"result_LED_status_off_@")) {
        if (!chosen) return true;
        const bool off = controls.Is(name, L"result_LED_status_off_@");
        if (chip_.driverMode) DriverTempData[1] = DriverByte1WithLedOff(DriverTempData[1], off);
        else led[0] = off ? 1 : 0;
    } else if (!chip_.driverMode && (controls.Is(name, L"result_LED_light_all_@") || controls.Is(name, L"result_LED_light_half_@"))) {
        if (!chosen) return true;
        led[1] = controls.Is(name, L"result_LED_light_all_@") ? 1 : 0;
    } else {
        int picked = 0;
        for (int m = 1; m <= kLedModeCount && !picked; ++m)
            if (controls.Is(name, kLedModes[m - 1])) picked = m;
        int special = -1;
        for (std::size_t s = 0; !chip_.driverMode && s < std::size(kSpecialSwitches); ++s)
            if (controls.Is(name, kSpecialSwitches[s])) special = static_cast<int>(s);
        if (picked) {
            if (!chosen) return true;
            if (chip_.driverMode) DriverTempData[1] = DriverByte1WithMode(DriverTempData[1], picked);
            else led[2] = picked;
        } else if (special >= 0) {
            led[4 + static_cast<std::size_t>(special)] = chosen ? 1 : 0;
        } else {
            return false;
        }
    }
    // The driver mode sends its LED bytes with the write-all only.
    if (!chip_.driverMode && MayWrite()) chip_.writeLed();
    return true;
}

bool MousePage58K::OnPressTypeChoice(CControlUI* sender, const UiString& name) {
    const PageControls421x controls = Controls();
    const bool ticked = Checked(sender);
    auto& types = record_.keyPressTypes;
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (!chip_.driverMode) {
            if (!controls.Is(name, kPressTypes[t])) continue;
        } else {
            const auto& pair = kDriverPressTypes[t];
            const int side = pair[0] && controls.Is(name, pair[0]) ? 0 : controls.Is(name, pair[1]) ? 1 : -1;
            if (side < 0) continue;
            // The other option of the pair follows.
            if (const wchar_t* other = pair[1 - side]) PutChecked(Control(Name(other)), ticked);
        }
        types[t] = ticked ? 1 : 0;
        if (MayWrite()) chip_.writePressTypes();
        return true;
    }
    return false;
}

void MousePage58K::RefreshFireGroup() {
    auto* count = Control(Name(L"result_fire_count_@"));
    const bool continuous = record_.fireCount == kContinuousFire;
    if (count) {
        count->PutEnabled(!continuous);
        count->PutText(continuous ? UiString(L"3") : std::to_wstring(record_.fireCount + 1));
    }
    PutChecked(Control(Name(L"result_fire_continue_@")), continuous);
    if (CControlUI* time = Control(Name(L"result_fire_time_@"))) time->PutText(std::to_wstring(record_.fireTime));
}

void MousePage58K::OnFireContinue(CControlUI* sender) {
    const bool continuous = Checked(sender);
    CControlUI* countEdit = Control(Name(L"result_fire_count_@"));
    if (countEdit) countEdit->PutEnabled(!continuous);
    if (continuous) {
        record_.fireCount = kContinuousFire;
    } else {
        const int count = countEdit ? DecimalTextValue(countEdit->FetchText()) : 0;
        // No shots at all would be stored as 255, continuous fire.
        if (count < 1 || count > kMaxFireValue) return;
        record_.fireCount = count - 1;
    }
    if (MayWrite()) chip_.access.WriteFireSettings();
}

void MousePage58K::OnFireEdit(CControlUI* edit, bool count) {
    const int value = DecimalTextValue(edit->FetchText());
    if (value > kMaxFireValue) {
        // The replaced text comes back as a change of its own.
        edit->PutText(std::to_wstring(kMaxFireValue));
        return;
    }
    // An empty or zero count must never send 255, continuous fire; a negative time is no time.
    if (count ? value < 1 : value < 0) return;
    if (count) {
        if (Checked(Control(Name(L"result_fire_continue_@")))) return;
        record_.fireCount = value - 1;
    } else {
        record_.fireTime = value;
    }
    if (MayWrite()) chip_.access.WriteFireSettings();
}
