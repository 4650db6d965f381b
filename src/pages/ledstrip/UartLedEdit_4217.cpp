#include "pages/ledstrip/UartLedEdit_4217.h"

#include "core/data/DeviceSettings.h"
#include "pages/ledstrip/LedModeRules.h"
#include "pages/ledstrip/LedRecordBits.h"

UartLedEdit_4217* UartLedEditInstance = nullptr;

namespace {

constexpr const wchar_t* kGroups[kLedRuleGroups] = {
    L"uart_LED_direction_4217",    L"uart_LED_speed_4217",  L"uart_LED_loop_count_corlor_4217",
    L"uart_LED_RGB_4217",          L"uart_LED_Step_RGB_4217", L"uart_LED_transition_bg_color_4217",
    L"uart_LED_voice_type_4217"};
constexpr const wchar_t* kDirectionNames[LedRecordBits::kDirections] = {
    L"left2right", L"right2left", L"up2down", L"down2up", L"loop", L"left_change_right", L"down_change_up"};
constexpr const wchar_t* kColourNames[LedRecordBits::kColours] = {L"red",  L"green", L"blue",  L"yellow",
                                                               L"cyan", L"purple", L"white", L"orange"};
template <class T>
T* As(CPaintManagerUI* manager, const UiString& name, const wchar_t* kind) {
    CControlUI* control = manager->LookupControlByName(name);
    return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
}

void Select(COptionUI* option) {
    if (option) option->PutSelected(true, false);
}

}  // namespace

UartLedEdit_4217::UartLedEdit_4217(CWindowWnd& owner) : owner_(owner) { UartLedEditInstance = this; }

UartLedEdit_4217::~UartLedEdit_4217() {
    if (UartLedEditInstance == this) UartLedEditInstance = nullptr;
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
}

void UartLedEdit_4217::InitialisationHook() {
    FetchManager()->AddNotificationListener(this);
}

void UartLedEdit_4217::EnsureBuilt() {
    // Built when first shown: most devices have no LED strip, and the editor's layout is a good part of the
    // main window's start-up.
    if (built_ || !FetchManager()) return;
    built_ = true;
    UiLayoutBuilder builder;
    CControlUI* root = builder.Build(L"XML\\UartLedEdit_4217.xml", nullptr, this, FetchManager());
    if (!root) return;
    AppendItem(root);
    LookupControls();
    BuildSwitchLists();
}

void UartLedEdit_4217::LookupControls() {
    CPaintManagerUI* m = FetchManager();
    const UiString suffix = L"_4217";
    for (std::size_t g = 0; g < kLedRuleGroups; ++g) c_.groups[g] = As<CContainerUI>(m, kGroups[g], L"ContainerUI");
    c_.transitionGroup = m->LookupControlByName(L"uart_LED_transition_color_4217");
    c_.backgroundGroup = m->LookupControlByName(L"uart_LED_bg_color_4217");
    c_.modeName = m->LookupControlByName(L"current_uart_led_mode_4217");
    for (int d = 0; d < LedRecordBits::kDirections; ++d)
        c_.directions[d] = As<COptionUI>(m, L"result_uart_LED_direction_" + UiString(kDirectionNames[d]) + suffix, L"OptionUI");
    c_.speed = As<CSliderUI>(m, L"result_uart_mode_speed_4217", L"SliderUI");
    c_.directionLoops = m->LookupControlByName(L"result_uart_LED_loop_count_direction_4217");
    c_.colourLoops = m->LookupControlByName(L"result_uart_LED_loop_count_color_4217");
    for (int colour = 0; colour < LedRecordBits::kColours; ++colour) {
        c_.transitionColours[colour] =
            As<COptionUI>(m, L"result_uart_LED_transition_" + UiString(kColourNames[colour]) + suffix, L"OptionUI");
        c_.backgroundColours[colour] =
            As<COptionUI>(m, L"result_uart_LED_bg_" + UiString(kColourNames[colour]) + suffix, L"OptionUI");
    }
    c_.coloursEnabled = As<CCheckBoxUI>(m, L"result_uart_LED_transition_bg_color_enable_4217", L"CheckBoxUI");
    c_.rgbSwatch = m->LookupControlByName(L"result_uart_RGB_4217");
    c_.stepSwatch = m->LookupControlByName(L"result_uart_Step_RGB_4217");
    for (int k = 0; k < kPositions; ++k) {
        const UiString n = std::to_wstring(k + 1);
        c_.switchLists[k] = As<CComboUI>(m, L"result_led_switch_4217_" + n, L"ComboUI");
        c_.positions[k] = As<COptionUI>(m, L"result_uart_led_mode_4217_" + n, L"OptionUI");
    }
    c_.voiceLevelDisplay = m->LookupControlByName(L"uart_LED_voice_level_display_4217");
    c_.voiceLevel = As<CSliderUI>(m, L"uart_LED_voice_level_setting_4217", L"SliderUI");
    c_.voiceEnable = As<CCheckBoxUI>(m, L"uart_LED_voice_enable_setting_4217", L"CheckBoxUI");
    c_.testEnable = As<CCheckBoxUI>(m, L"uart_LED_test_enable_setting_4217", L"CheckBoxUI");
    c_.voiceRhythm = As<COptionUI>(m, L"result_uart_LED_voice_rhythm_4217", L"OptionUI");
    c_.voiceClassic = As<COptionUI>(m, L"result_uart_LED_voice_classic_4217", L"OptionUI");
    c_.power = As<CCheckBoxUI>(m, L"uart_LED_power_on_off_4217", L"CheckBoxUI");
}

void UartLedEdit_4217::BuildSwitchLists() {
    modeRules_.clear();
    CComboUI* first = c_.switchLists[0];
    if (!first) return;
    for (int i = 0; i < first->ItemCount(); ++i) {
        CControlUI* item = first->ItemAt(i);
        item->PutInternalVisible(true);
        for (int k = 1; k < kPositions; ++k) {
            if (!c_.switchLists[k]) continue;
            auto* copy = new CListLabelElementUI();
            copy->PutText(item->FetchText());
            copy->PutVisible(item->FetchVisible());
            if (!c_.switchLists[k]->AppendItem(copy)) delete copy;
        }
        modeRules_[i] = item->FetchUserData();
    }
}

std::array<std::uint8_t, 3>* UartLedEdit_4217::Record() {
    LedRecord* led = ElementAt(LedRecords_4217, currentRecord_.load());
    return led ? &led->data : nullptr;
}

void UartLedEdit_4217::RaiseCommand(int code) {
    FetchManager()->RaiseNotify(nullptr, L"WRITE_4217DATA", 0, code, true);
}

void UartLedEdit_4217::ShowModeName(int position) {
    CComboUI* const* list = ElementAt(c_.switchLists, position);
    CControlUI* item = list && *list ? (*list)->ItemAt((*list)->PickedIndex()) : nullptr;
    if (c_.modeName) c_.modeName->PutText(item ? item->FetchText() : UiString());
}

void UartLedEdit_4217::ShowLedMode() {
    EnsureBuilt();
    const int position = LedBreathMode_4217;
    if (auto* option = ElementAt(c_.positions, position)) Select(*option);
    for (int k = 0; k < kPositions; ++k) {
        CComboUI* list = c_.switchLists[k];
        // Silent: only the user's own choice sends the switch modes.
        if (list && !list->PickItemSilently(LedModes_4217[k])) list->PickItemSilently(-1);
    }
    CComboUI* const* current = ElementAt(c_.switchLists, position);
    currentRecord_ = current && *current ? std::max(0, (*current)->PickedIndex()) : 0;
    ShowModeName(position);
    const auto& voice = VoiceControl_4217;
    if (c_.voiceLevelDisplay) c_.voiceLevelDisplay->PutText(std::to_wstring(voice[0]));
    if (c_.voiceLevel) c_.voiceLevel->PutValue(voice[0]);
    if (c_.voiceEnable) c_.voiceEnable->PutChecked(voice[1] != 0, false);
    if (c_.testEnable) c_.testEnable->PutChecked(voice[2] != 0, false);
    ShowCurrentRecord();
}

void UartLedEdit_4217::ShowCurrentRecord() {
    EnsureBuilt();
    const auto rule = modeRules_.find(currentRecord_);
    if (rule == modeRules_.end() || !Record()) return;
    ApplyModeLayout(rule->second);
}

void UartLedEdit_4217::ApplyModeLayout(const UiString& rule) {
    const auto rules = ParseLedModeRule(rule);
    for (std::size_t g = 0; g < kLedRuleGroups; ++g) {
        CContainerUI* group = c_.groups[g];
        if (!group) continue;
        for (int i = 0; i < group->ItemCount(); ++i) {
            CControlUI* child = group->ItemAt(i);
            // A rule of another number of segments hides every group's children.
            const std::optional<bool> shown = rules ? (*rules)[g].VisibilityOf(child->FetchUserData()) : false;
            if (shown) child->PutVisible(*shown);
        }
    }
    if (CControlUI* root = FetchManager()->RootControl()) root->RequestLayout();
    ShowRecordFields();
}

void UartLedEdit_4217::ShowRecordFields() {
    const auto* led = Record();
    if (!led) return;
    using namespace LedRecordBits;
    const int direction = Direction(*led);
    for (int d = 0; d < kDirections; ++d) {
        if (c_.directions[d]) c_.directions[d]->PutSelected(d == direction, false);
    }
    if (c_.speed) c_.speed->PutValue(SpeedSliderValue(*led));
    if (c_.directionLoops) c_.directionLoops->PutText(std::to_wstring(DirectionLoops(*led)));
    if (c_.colourLoops) c_.colourLoops->PutText(std::to_wstring(ColourLoops(*led)));
    const bool enabled = ColoursEnabled(*led);
    if (c_.coloursEnabled) c_.coloursEnabled->PutChecked(enabled, false);
    if (c_.transitionGroup) c_.transitionGroup->PutEnabled(enabled);
    if (c_.backgroundGroup) c_.backgroundGroup->PutEnabled(enabled);
    if (enabled) {
        Select(c_.transitionColours[static_cast<std::size_t>(TransitionColour(*led))]);
        Select(c_.backgroundColours[static_cast<std::size_t>(BackgroundColour(*led))]);
    }
    if (c_.rgbSwatch) c_.rgbSwatch->PutBkColor(RgbColour(*led));
    if (c_.stepSwatch) c_.stepSwatch->PutBkColor(StepColour(*led));
    const bool voice = VoiceControl_4217[1] != 0;
    if (c_.groups[6]) c_.groups[6]->PutVisible(voice);
    if (voice) Select(VoiceRhythm(*led) ? c_.voiceRhythm : c_.voiceClassic);
    if (c_.power) c_.power->PutChecked(LedPower_4217 != 0, false);
}
