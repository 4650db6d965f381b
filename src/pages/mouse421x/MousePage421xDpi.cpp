// Profiles (key modes), DPI levels with their colours, and the report rate.
#include "pages/mouse421x/MousePage421x.h"

#include "assign/KeyEditChip421x.h"
#include "core/shell/MainFrame.h"
#include "pages/mouse421x/DpiLevelView.h"
#include "pages/mouse421x/ReportRateIcons.h"

void MousePage421x::RaiseCommand(int code) {
    FetchManager()->RaiseNotify(nullptr, writeNotice_, 0, code, true);
}

void MousePage421x::RaiseDpiColourNotice() {
    FetchManager()->RaiseNotify(nullptr, dpiColourNotice_, 0, 2, true);
}

void MousePage421x::RefreshButtonsAndProfile() {
    const int mode = record_.keyMode;
    const std::vector<ButtonEntry421x>& first = record_.buttonTables[0];
    if (const std::vector<ButtonEntry421x>* table = ElementAt(record_.buttonTables, EditedTable(record_))) {
        for (std::size_t i = 0; i < first.size() && i < table->size(); ++i) {
            CControlUI* button = Control(ChipControlName(L"profile_key_@_#", chip_.suffix, static_cast<int>(i) + 1));
            const ButtonCode421x& code = (*table)[i].code;
            if (button) button->PutText(chip_.buttonCodeText(code[0], code[1], code[2], code[3]));
        }
    }
    if (singleProfileLabel_) {
        ShowLabelSelected(Name(L"profile_@"));
        if (mode >= 0 && mode < chip_.profileLabels) {
            if (auto* option = Control<COptionUI>(Name(L"option_profile#_@", mode + 1), L"OptionUI"))
                option->PutSelected(true, false);
        }
    } else if (mode >= 0 && mode < chip_.profileLabels) {
        ShowLabelSelected(Name(L"profile#_@", mode + 1));
    }
    SelectTab(0);
}

void MousePage421x::ChooseKeyModeByLabel(int mode) {
    SelectTab(0);
    record_.keyMode = mode;
    RefreshButtonsAndProfile();
    ResetSectionLabels();
    ShowLabelSelected(Name(L"profile#_@", mode + 1));
    RaiseCommand(1);
}

void MousePage421x::ChooseKeyModeByOption(int mode) {
    record_.keyMode = mode;
    RefreshButtonsAndProfile();
    RaiseCommand(1);
}

void MousePage421x::ShowLevelStates() {
    for (std::size_t i = 0; i < record_.dpiLevels.size() && i < kDpiLevels; ++i) {
        const int n = static_cast<int>(i) + 1;
        const bool inUse = n <= record_.dpiLevelCount;
        for (const wchar_t* pattern : {L"result_DPI#_check_@", L"result_DPI#_slider_@", L"result_DPI#_color_@"}) {
            if (CControlUI* control = Control(Name(pattern, n))) control->PutEnabled(inUse);
        }
        auto* option = Control<COptionUI>(Name(L"result_DPI#_check_@", n), L"OptionUI");
        if (!option) continue;
        if (n == record_.currentDpiLevel) option->PutSelected(true, false);
        else if (chip_.refreshUnchecksOtherLevels) option->PutSelected(false, false);
        option->Invalidate();
    }
}

void MousePage421x::RefreshDpiGroup() {
    ShowLevelStates();
    for (std::size_t i = 0; i < record_.dpiLevels.size() && i < kDpiLevels; ++i)
        ShowDpiLevel(Controls(), static_cast<int>(i) + 1, record_.dpiLevels[i], dpiTexts_);
    if (auto* combo = Control<CComboUI>(Name(L"result_DPI_count_setting_@"), L"ComboUI")) {
        combo->PutVisible(true);
        const int item = record_.dpiLevelCount - 1;
        if (item >= 0 && item < combo->ItemCount()) combo->PickItemSilently(item);
    }
    if (auto* option = Control<COptionUI>(Name(L"result_report_rate#_@", record_.reportRate + 1), L"OptionUI")) {
        if (option->FetchEnabled()) option->PutSelected(true, false);
    }
    UpdateReportRateIcons(record_.reportRate + 1, -1, chip_.suffix, *FetchManager());
}

void MousePage421x::ChooseLevelCount(CControlUI* sender) {
    auto* combo = static_cast<CComboUI*>(sender->AsInterface(L"ComboUI"));
    // A combo without a pick would give a count of 0.
    const int picked = combo ? combo->PickedIndex() : -1;
    if (picked < 0 || picked >= static_cast<int>(kDpiLevels)) return;
    record_.dpiLevelCount = picked + 1;
    record_.currentDpiLevel = picked + 1;
    ShowLevelStates();
    editedDpiLevel_ = -1;
    RaiseCommand(2);
    if (chip_.dpiColourFollowsLedStrip) RaiseDpiColourNotice();
}

void MousePage421x::SelectDpiLevel(int n) {
    if (!Control(Name(L"result_DPI#_check_@", n))) return;
    record_.currentDpiLevel = n;
    editedDpiLevel_ = -1;
    if (chip_.dpiColourFollowsLedStrip) RaiseDpiColourNotice();
    RaiseCommand(2);
}

void MousePage421x::FollowDpiSlider(int n, CControlUI* sender) {
    auto* slider = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
    CControlUI* edit = Control(Name(L"result_DPI#_edit_@", n));
    if (!slider || !edit) return;
    if (const auto text = DpiTextAt(dpiTexts_, slider->FetchValue())) edit->PutText(*text);
}

void MousePage421x::ApplyDpiSlider(int n) {
    auto* slider = Control<CSliderUI>(Name(L"result_DPI#_slider_@", n), L"SliderUI");
    if (!slider || static_cast<std::size_t>(n) > record_.dpiLevels.size()) return;
    DpiLevel& level = record_.dpiLevels[static_cast<std::size_t>(n - 1)];
    level.dpi = slider->FetchValue();
    if (CControlUI* edit = Control(Name(L"result_DPI#_edit_@", n))) {
        if (const auto text = DpiTextAt(dpiTexts_, level.dpi)) edit->PutText(*text);
    }
    editedDpiLevel_ = n;
    RaiseCommand(2);
}

void MousePage421x::PickDpiColour(int n) {
    if (!PickDpiLevelColour(owner_, Controls(), record_.dpiLevels, n, [this] { return MayChangeRecord(); })) return;
    editedDpiLevel_ = n;
    RaiseCommand(2);
    if (chip_.dpiColourFollowsLedStrip && n == record_.currentDpiLevel && record_.uartLedVariant == 1)
        RaiseDpiColourNotice();
}

void MousePage421x::ChooseReportRateIcon(int n) {
    if (record_.reportRate == n - 1) return;
    UpdateReportRateIcons(n, record_.reportRate + 1, chip_.suffix, *FetchManager());
    record_.reportRate = n - 1;
    RaiseCommand(7);
}
