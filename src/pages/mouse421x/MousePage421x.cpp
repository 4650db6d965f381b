// The page's layout, its sections and labels, and the notification table.
#include "pages/mouse421x/MousePage421x.h"

#include <algorithm>

#include "core/data/DeviceRecordNames.h"
#include "core/data/MacroDataStore.h"
#include "core/shell/MainFrame.h"
#include "assign/firekey/FireKeyEdit.h"
#include "pages/PageNotices.h"
#include "pages/images/ConfigImage.h"
#include "pages/mouse421x/PageSections421x.h"
#include "pages/mouse421x/PointerGroup421x.h"
#include "pages/mouse421x/ReportRateIcons.h"

namespace {

constexpr int kHoverButtons = 12;
constexpr int kReportRates = 4;

bool IsEditNotice(const UiString& type) {
    for (const wchar_t* edit : {L"click", L"selectchanged", L"itemselect", L"valuechanged"})
        if (UiEqualsNoCase(type, edit)) return true;
    return false;
}

}  // namespace

MousePage421x::MousePage421x(MainFrame& owner, const Chip421x& chip)
    : DevicePage(owner, {chip.chip, chip.connectErrorNotice, chip.macroChip},
                 MousePageLayoutFile(chip.suffix)),
      chip_(chip),
      record_(chip.record),
      writeNotice_(ChipControlName(L"WRITE_@DATA", chip.suffix)),
      readNotice_(ChipControlName(L"READ_@DATA", chip.suffix)),
      dpiColourNotice_(ChipControlName(L"Change_DPIColor_@_Data", chip.suffix)),
      fireGroup_(chip.access),
      ledGroup_(chip.ledGroup, chip.record),
      features_(chip.makeFeatures ? chip.makeFeatures() : std::make_unique<ChipFeatures421x>()) {
    RegisterLive(true);
}

void MousePage421x::ReadAhead(const Chip421x& chip) {
    UiLayoutBuilder::Prefetch(MousePageLayoutFile(chip.suffix));
}

MousePage421x::~MousePage421x() {
    RegisterLive(false);
    if (CPaintManagerUI* manager = FetchManager()) {
        manager->StopTimer(this, kResetTimeoutTimer);
        manager->StopTimer(this, kStageRefreshTimer);
    }
    if (eventCallbackSet_) Dll().Device_SetCallBack(nullptr, nullptr);
    if (chip_.setResetCallBack && record_.deviceResetPending) chip_.setResetCallBack(nullptr, nullptr);
}

void MousePage421x::TakeLayoutValues(const UiLayoutDocument& layout) {
    const UiString buttons = Name(chip_.buttonCountSource);
    buttonCount_ = ButtonCountFrom(layout.UserData(buttons), layout.ChildCount(buttons));
    singleProfileLabel_ = layout.Visible(Name(L"profile_@"));

    std::array<UiString, kReportRates * 2> icons;
    bool allIcons = true;
    for (int rate = 1; rate <= kReportRates && allIcons; ++rate) {
        const UiString icon = Name(L"result_report_icon_rate#_@", rate);
        allIcons = layout.Find(icon) != nullptr;
        for (const auto& [slot, attribute] : {std::pair{0, L"normalimage"}, std::pair{1, L"pushedimage"}}) {
            if (const UiString* image = layout.Attribute(icon, attribute)) icons[(rate - 1) * 2 + slot] = *image;
        }
    }
    if (allIcons) ReportRateIconImages = icons;

    const UiString fire = Name(L"fire_macro_Settings_@");
    const bool fireShown = layout.Visible(fire);
    record_.fireMacroEnabled = fireShown ? 1 : 0;
    if (chip_.fireMacroSevenVariant) {
        fireMacroSevenVariant_ = fireShown && layout.UserData(fire) == L"7" ? 1 : 0;
        *chip_.fireMacroSevenVariant = fireMacroSevenVariant_;
    }
    ledGroup_.TakeLayoutValues(layout, chip_.suffix);
}

void MousePage421x::OnControlsBuilt() {
    std::vector<UiString> labels;
    if (singleProfileLabel_) labels.push_back(Name(L"profile_@"));
    else
        for (int n = 1; n <= chip_.profileLabels; ++n) labels.push_back(Name(L"profile#_@", n));
    for (const wchar_t* section :
         {L"fire_macro_Settings_@", L"macro_manager_@", L"advanced_Settings_@", L"led_Settings_@"})
        labels.push_back(Name(section));
    sectionLabels_.Take(*FetchManager(), labels, Name(L"profile1_@"));

    CControlUI* firstEdit = Control(Name(L"result_DPI1_edit_@"));
    int padTo = -1;
    if (chip_.padDpiTextsToSliderRange) {
        if (auto* slider = Control<CSliderUI>(Name(L"result_DPI1_slider_@"), L"SliderUI"))
            padTo = slider->FetchMaxValue() - slider->FetchMinValue() + 1;
    }
    dpiTexts_ = BuildDpiTextList(firstEdit ? firstEdit->FetchUserData() : UiString(), padTo);
}

CControlUI* MousePage421x::MakeCustomControl(const wchar_t* tag) {
    if (UiEqualsNoCase(tag, Name(L"MacroSettingFolderPage_@"))) {
        usesMacroFolders_ = 1;
        return chip_.makeMacroFolderPage(owner_);
    }
    if (UiEqualsNoCase(tag, Name(L"FireMacroSettingPage_@"))) return chip_.makeFirePage(owner_);
    if (UiEqualsNoCase(tag, Name(L"MacroSettingFilePage_@"))) {
        usesMacroFolders_ = 0;
        return chip_.makeMacroFilePage(owner_);
    }
    return features_->MakeCustomControl(tag, owner_);
}

void MousePage421x::RefreshPage() {
    if (DeferUntilBuilt()) return;
    CControlUI* container = Control(Name(L"device_Mouse_@_page"));
    if (!Connected) {
        if (container) container->PutEnabled(false);
        return;
    }
    EnableWhenIdle();
    ResetSectionLabels();
    RefreshButtonsAndProfile();
    const PageControls421x controls = Controls();
    fireGroup_.Refresh(controls);
    RefreshDpiGroup();
    PointerGroup421x::Refresh(controls);
    ledGroup_.Refresh(controls);
    features_->Refresh(controls);
}

void MousePage421x::ResetSectionLabels() { sectionLabels_.Reset(*FetchManager()); }

void MousePage421x::ShowLabelSelected(const UiString& name, bool selectedColour) {
    sectionLabels_.ShowSelected(*FetchManager(), name, selectedColour);
}

void MousePage421x::SelectTab(int tab) { SelectSettingsTab(Controls(), tab); }

void MousePage421x::ShowSection(const UiString& label, int tab) { ::ShowSection(Controls(), sectionLabels_, label, tab); }

void MousePage421x::ShowLedSection() {
    ResetSectionLabels();
    const UiString label = Name(L"led_Settings_@");
    const bool strip = record_.uartLedVariant != 0 && chip_.ledStripTab >= 0;
    // The 4217's label keeps its normal text colour; the others show it like every section.
    ShowLabelSelected(label, chip_.ledStripTab < 0);
    SelectTab(strip ? chip_.ledStripTab : chip_.ledGroupTab);
    if (strip) features_->LedSectionShown();
}

void MousePage421x::HoverButtonIcon(bool entering, int n) { HoverButton(Controls(), n, entering); }

void MousePage421x::ReceiveNotification(UiNotification& notification) {
    const UiString& type = notification.type;
    CControlUI* sender = notification.sender;
    if (!sender) {
        OnPageNotice(type);
        return;
    }
    const UiString& name = sender->FetchName();
    if (chip_.noticeTraceSeparator)
        OutputDebugStringW((name + chip_.noticeTraceSeparator + type + L"\n").c_str());
    // While a worker reads or writes this chip, no edit may reach the record it is using.
    if (!MayChangeRecord() && IsEditNotice(type)) return;
    if (OfferToGroups(type, sender)) return;
    if (UiEqualsNoCase(type, L"click")) {
        if (UiEqualsNoCase(name, Name(L"web_data_@"))) OpenWebAddress(sender->FetchUserData());
        else OnClick(name);
    } else if (UiEqualsNoCase(type, L"selectchanged")) {
        OnSelectChanged(sender, name);
    } else if (UiEqualsNoCase(type, L"itemselect")) {
        if (UiEqualsNoCase(name, Name(L"result_DPI_count_setting_@"))) ChooseLevelCount(sender);
    } else if (UiEqualsNoCase(type, L"valuechanged")) {
        OnSliderNotice(sender, name, true);
    } else if (UiEqualsNoCase(type, L"valuechanging")) {
        OnSliderNotice(sender, name, false);
    } else if (UiEqualsNoCase(type, L"mouseenter") || UiEqualsNoCase(type, L"mouseleave")) {
        AnswerHover(Controls(), name, UiEqualsNoCase(type, L"mouseenter"), kHoverButtons);
    }
}

bool MousePage421x::OfferToGroups(const UiString& type, CControlUI* sender) {
    const PageControls421x controls = Controls();
    const RaiseCommand421x raise = [this](int code) { RaiseCommand(code); };
    return fireGroup_.Notice(controls, type, sender, raise) || ledGroup_.Notice(controls, type, sender, raise) ||
           PointerGroup421x::Notice(controls, type, sender) || features_->Notice(controls, type, sender, raise);
}

void MousePage421x::OnPageNotice(const UiString& type) {
    AnswerPageNotice(type, Connected, *FetchManager(),
                     {chip_.connectErrorNotice, readNotice_.c_str(), [this] { RefreshPage(); },
                      [this] {
                          ResetSectionLabels();
                          RefreshButtonsAndProfile();
                      },
                      [this] { EnableWhenIdle(); }});
}

void MousePage421x::OnClick(const UiString& name) {
    const PageControls421x controls = Controls();
    const int buttons = static_cast<int>(record_.buttonTables[0].size());
    if (const int n = ClickedButton421x(controls, name, buttons)) {
        EditButton(n);
    } else if (controls.Is(name, L"save_data_@")) {
        RaiseImageCommand(10, ChooseExportFile());
    } else if (controls.Is(name, L"import_data_@")) {
        RaiseImageCommand(11, ChooseImportFile(chip_.image, &owner_));
    } else if (const int p = controls.IndexOf(name, chip_.resetButtons, 3)) {
        RaiseImageCommand(chip_.resetCodes[static_cast<std::size_t>(p - 1)], DefaultImagePath(chip_.image, p - 1), p - 1);
    } else if (const int n = Controls().IndexOf(name, L"profile#_@", chip_.profileLabels)) {
        ChooseKeyModeByLabel(n - 1);
    } else if (UiEqualsNoCase(name, Name(L"profile_@"))) {
        SelectTab(0);
        RefreshButtonsAndProfile();
        ResetSectionLabels();
        if (auto* label = Control<CButtonUI>(name, L"ButtonUI")) label->PutNormalImage(label->FetchPushedImage());
    } else if (UiEqualsNoCase(name, Name(L"macro_manager_@"))) {
        ShowSection(name, 1);
    } else if (UiEqualsNoCase(name, Name(L"advanced_Settings_@"))) {
        ShowSection(name, 2);
    } else if (UiEqualsNoCase(name, Name(L"fire_macro_Settings_@"))) {
        ShowSection(name, chip_.fireTab);
        if (chip_.fireKeyEdit) chip_.fireKeyEdit->ShowDefaultKey();
    } else if (UiEqualsNoCase(name, Name(L"led_Settings_@"))) {
        ShowLedSection();
    } else if (const int level = Controls().IndexOf(name, L"result_DPI#_color_@", kDpiLevels)) {
        PickDpiColour(level);
    } else if (const int rate = Controls().IndexOf(name, L"result_report_icon_rate#_@", kReportRates)) {
        ChooseReportRateIcon(rate);
    }
}

void MousePage421x::OnSelectChanged(CControlUI* sender, const UiString& name) {
    if (const int n = Controls().IndexOf(name, L"option_profile#_@", chip_.profileLabels)) {
        ChooseKeyModeByOption(n - 1);
    } else if (const int level = Controls().IndexOf(name, L"result_DPI#_check_@", kDpiLevels)) {
        auto* option = static_cast<COptionUI*>(sender->AsInterface(L"OptionUI"));
        if (!chip_.levelChoiceNeedsCheck || (option && option->FetchSelected())) SelectDpiLevel(level);
    } else if (const int rate = Controls().IndexOf(name, L"result_report_rate#_@", kReportRates)) {
        record_.reportRate = rate - 1;
        RaiseCommand(7);
    } else if (UiEqualsNoCase(name, L"result_gun_key_switch_pro2")) {
        if (auto* box = static_cast<CCheckBoxUI*>(sender->AsInterface(L"CheckBoxUI")))
            KeyPressTypes_58K[2] = box->FetchChecked() ? 1 : 0;
    }
}

void MousePage421x::OnSliderNotice(CControlUI* sender, const UiString& name, bool released) {
    if (const int level = Controls().IndexOf(name, L"result_DPI#_slider_@", kDpiLevels)) {
        released ? ApplyDpiSlider(level) : FollowDpiSlider(level, sender);
        return;
    }
    if (released) return;
    const std::pair<const wchar_t*, const wchar_t*> displays[] = {{L"led_light", L"led_light_display"},
                                                                  {L"led_Speed", L"led_Speed_dispaly"}};
    for (const auto& [slider, display] : displays) {
        if (!UiEqualsNoCase(name, slider)) continue;
        auto* bar = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
        if (CControlUI* text = Control(display); text && bar) text->PutText(std::to_wstring(bar->FetchValue()));
        return;
    }
}
