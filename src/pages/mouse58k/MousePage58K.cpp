// The page's layout, its sections and labels, and the notification table.
#include "pages/mouse58k/MousePage58K.h"

#include <algorithm>
#include <utility>

#include "assign/firekey/FireKeyEdit58K.h"
#include "core/data/DriverTempData.h"
#include "core/data/MacroDataStore.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"
#include "core/device/DLLFunctionManager.h"
#include "pages/LivePages.h"
#include "pages/PageNotices.h"
#include "pages/images/ConfigImage.h"
#include "pages/mouse421x/PageSections421x.h"
#include "pages/mouse421x/PointerGroup421x.h"

namespace {

constexpr int kHoverButtons = 9;
// Upper bound on the DPI text list, however wide a range the layout gives its slider.
constexpr int kMaxDpiTexts = 4096;
constexpr int kFireTab = 4;

}  // namespace

MousePage58K::MousePage58K(MainFrame& owner, const Chip58K& chip)
    : DevicePage(owner, {chip.chip, chip.connectErrorNotice, chip.macroChip},
                 MousePageLayoutFile(chip.suffix)),
      chip_(chip),
      record_(chip.record) {
    // Done in the body, when all members, alive_ among them, are already built.
    RegisterLivePage(this, alive_);
}

// Uses the same file name as the constructor, so the layout parsed ahead is the one the page asks
// for.
void MousePage58K::ReadAhead(const Chip58K& chip) {
    UiLayoutBuilder::Prefetch(MousePageLayoutFile(chip.suffix));
}

// Teardown runs while the members still exist. The poll thread calls into this page and is waited
// for here; the library's callback is cleared if it was set, so it does not call on behalf of a
// page that is gone.
MousePage58K::~MousePage58K() {
    UnregisterLivePage(this);
    poll_.Stop();
    if (eventCallbackSet_) DLLFunctionManager::GetInstance()->Chip58K().Device_SetCallBack(nullptr, nullptr);
}

// Runs before the controls exist and reads the layout document itself. In driver mode the
// driver-mode bytes are loaded from their file first. If the layout has no button container, the
// record keeps the button count it had.
void MousePage58K::TakeLayoutValues(const UiLayoutDocument& layout) {
    if (chip_.driverMode) MacroDataStore::GetInstance().LoadDriverTempData(kDriverTempFile);
    const UiString buttons = Name(L"profile_page_@");
    if (layout.Find(buttons)) record_.buttonCount = ButtonCountFrom(layout.UserData(buttons), layout.ChildCount(buttons));
    gunSwitchShown_ = layout.Visible(Name(L"result_gun_key_switch_pro_@"));
    singleProfileLabel_ = layout.Visible(Name(L"profile_@"));
}

void MousePage58K::OnControlsBuilt() {
    // The layout shows either one profile label or two, and only the names that apply are
    // collected for later resets.
    std::vector<UiString> labels;
    if (singleProfileLabel_) labels.push_back(Name(L"profile_@"));
    else labels = {Name(L"profile1_@"), Name(L"profile2_@")};
    for (const wchar_t* section :
         {L"fire_macro_Settings_@", L"macro_manager_@", L"advanced_Settings_@", L"led_Settings_@"})
        labels.push_back(Name(section));
    sectionLabels_.Take(*FetchManager(), labels, Name(L"profile1_@"));
    CControlUI* firstEdit = Control(Name(L"result_DPI1_edit_@"));
    // One text per slider position: a range of 1 to 60 asks for 60 entries. A missing slider or a
    // reversed range gives 0, and the upper clamp limits the rest.
    int padTo = 0;
    if (auto* slider = Control<CSliderUI>(Name(L"result_DPI1_slider_@"), L"SliderUI"))
        padTo = std::clamp(slider->FetchMaxValue() - slider->FetchMinValue() + 1, 0, kMaxDpiTexts);
    dpiTexts_ = BuildDpiTextList(firstEdit ? firstEdit->FetchUserData() : UiString(), padTo);
    // What the device's polls and commands set while the page had no controls.
    if (const auto enabled = std::exchange(writeCpiEnabled_, std::nullopt)) ShowWriteCpiEnabled(*enabled);
}

// The polled stage is shown after the refresh, so that the refresh does not draw the recorded
// stage over it. The exchange empties the stored value, so it is shown just once.
void MousePage58K::ShowRecord() {
    RefreshPage();
    if (const auto stage = std::exchange(polledStage_, std::nullopt)) ShowPolledStage(*stage);
}

// The tag found in the layout also decides the mode's macro storage: the folder page sets
// usesMacroFolders to 1, the file page to 0. A tag that is not one of the page's own gives null.
CControlUI* MousePage58K::MakeCustomControl(const wchar_t* tag) {
    if (UiEqualsNoCase(tag, Name(L"MacroSettingFolderPage_@"))) {
        chip_.usesMacroFolders = 1;
        return chip_.makeMacroFolderPage(owner_);
    }
    // The pointer is tested first because driver mode has no fire page.
    if (chip_.makeFirePage && UiEqualsNoCase(tag, Name(L"FireMacroSettingPage_@"))) return chip_.makeFirePage(owner_);
    if (UiEqualsNoCase(tag, Name(L"MacroSettingFilePage_@"))) {
        chip_.usesMacroFolders = 0;
        return chip_.makeMacroFilePage(owner_);
    }
    return nullptr;
}

void MousePage58K::RefreshPage() {
    if (DeferUntilBuilt()) return;
    CControlUI* container = Control(chip_.pageContainer);
    // Without a device the page is only disabled; its controls keep the values last shown.
    if (!Connected) {
        if (container) container->PutEnabled(false);
        return;
    }
    if (container) container->PutEnabled(true);
    ResetSectionLabels();
    RefreshButtonsAndProfile();
    RefreshFireGroup();
    PointerGroup421x::Refresh(Controls());
    RefreshDpiGroup();
    RefreshLedGroup();
    // With polling on, the page opens on the advanced section, with the button that writes the
    // default stage disabled. This comes last, so the section reset above cannot undo the selected
    // label.
    if (!chip_.driverMode && PollEnabled_58K != 0) {
        if (CControlUI* write = Control(Name(L"write_cpi_data_@"))) write->PutEnabled(false);
        ShowSection(Name(L"advanced_Settings_@"), 2);
    }
}

void MousePage58K::ResetSectionLabels() { sectionLabels_.Reset(*FetchManager()); }

void MousePage58K::ShowLabelSelected(const UiString& name) { sectionLabels_.ShowSelected(*FetchManager(), name); }

void MousePage58K::SelectTab(int tab) { SelectSettingsTab(Controls(), tab); }

// The leading :: is needed: inside the class the plain name finds this member and hides the free
// function.
void MousePage58K::ShowSection(const UiString& label, int tab) { ::ShowSection(Controls(), sectionLabels_, label, tab); }

void MousePage58K::HoverButtonIcon(bool entering, int n) { HoverButton(Controls(), n, entering); }

void MousePage58K::ReceiveNotification(UiNotification& notification) {
    const UiString& type = notification.type;
    CControlUI* sender = notification.sender;
    // A notification without a sender is meant for the page as a whole and carries its message in
    // the type; it must be handled before the sender's name is read.
    if (!sender) {
        OnPageNotice(type);
        return;
    }
    const UiString& name = sender->FetchName();
    OutputDebugStringW((name + L"----" + type + L"\n").c_str());
    // The pointer group is asked first and claims its own controls, so their changes do not reach
    // the device handlers below.
    if (PointerGroup421x::Notice(Controls(), type, sender)) return;
    if (UiEqualsNoCase(type, L"click")) {
        OnClick(sender, name);
    } else if (UiEqualsNoCase(type, L"selectchanged")) {
        OnSelectChanged(sender, name);
    } else if (UiEqualsNoCase(type, L"itemselect")) {
        if (UiEqualsNoCase(name, Name(L"result_DPI_count_setting_@"))) ChooseLevelCount(sender);
    } else if (UiEqualsNoCase(type, L"valuechanged")) {
        // The flag tells a finished slider move (true) from one still under way (false).
        OnSliderNotice(sender, name, true);
    } else if (UiEqualsNoCase(type, L"valuechanging")) {
        OnSliderNotice(sender, name, false);
    } else if (UiEqualsNoCase(type, L"textchanged")) {
        OnTextChanged(sender, name);
    } else if (UiEqualsNoCase(type, L"mouseenter") || UiEqualsNoCase(type, L"mouseleave")) {
        AnswerHover(Controls(), name, UiEqualsNoCase(type, L"mouseenter"), kHoverButtons);
    }
}

void MousePage58K::OnPageNotice(const UiString& type) {
    // Two refreshes are handed over: the full page, and a narrower one that redraws just the
    // labels, buttons and profile.
    AnswerPageNotice(type, Connected, *FetchManager(),
                     {chip_.connectErrorNotice, chip_.readNotice, [this] { RefreshPage(); }, [this] {
                          ResetSectionLabels();
                          RefreshButtonsAndProfile();
                      }});
}

// Names are tried in turn and the first match wins. IndexOf counts from 1 and gives 0 for no
// match, so zero-based targets subtract 1.
void MousePage58K::OnClick(CControlUI* sender, const UiString& name) {
    const PageControls421x controls = Controls();
    // Taken from the first button table, so a button beyond the loaded table matches nothing and
    // cannot open the editor.
    const int buttons = static_cast<int>(record_.buttonTables[0].size());
    if (const int n = controls.IndexOf(name, L"profile_key_@_#", buttons)) {
        // The icon gets its unhovered look back before the editor opens.
        HoverButtonIcon(false, n);
        EditButton(n);
    } else if (const int icon = controls.IndexOf(name, L"profile_key_icon_@_#", buttons)) {
        EditButton(icon);
    } else if (controls.Is(name, L"web_data_@")) {
        OpenWebAddress(sender->FetchUserData());
    } else if (controls.Is(name, L"write_data_@")) {
        RaiseCommand(0);
    } else if (controls.Is(name, L"write_cpi_data_@")) {
        RaiseCommand(7);
    } else if (controls.Is(name, L"save_data_@")) {
        RaiseImageCommand(2, ChooseExportFile());
    } else if (controls.Is(name, L"import_data_@")) {
        RaiseImageCommand(3, ChooseImportFile(chip_.image, &owner_));
    } else if (const int p = controls.IndexOf(name, L"reset_data_@_#", 3)) {
        // Reset buttons 1, 2 and 3 raise commands 1, 4 and 5: button 2, for example, raises 4 with
        // the default image of index 1.
        static constexpr int kResetCodes[] = {1, 4, 5};
        RaiseImageCommand(kResetCodes[p - 1], DefaultImagePath(chip_.image, p - 1));
    } else if (const int label = controls.IndexOf(name, L"profile#_@", 2)) {
        ChooseProfile(label - 1, true);
    } else if (controls.Is(name, L"profile_@")) {
        // The label's pushed image is put in as its normal one after the reset, which would
        // otherwise take the selected look away again.
        SelectTab(0);
        RefreshButtonsAndProfile();
        ResetSectionLabels();
        if (auto* single = Control<CButtonUI>(name, L"ButtonUI")) single->PutNormalImage(single->FetchPushedImage());
    } else if (controls.Is(name, L"macro_manager_@")) {
        ShowSection(name, 1);
    } else if (controls.Is(name, L"advanced_Settings_@")) {
        ShowSection(name, 2);
    } else if (controls.Is(name, L"led_Settings_@")) {
        ShowSection(name, 3);
    } else if (!chip_.driverMode && controls.Is(name, L"fire_macro_Settings_@")) {
        ShowSection(name, kFireTab);
        // The instance pointer is tested because it is null when no fire page exists.
        if (FireKeyEditInstance_58K) FireKeyEditInstance_58K->ShowDefaultKey();
    } else if (const int level = controls.IndexOf(name, L"result_DPI#_color_@", static_cast<int>(kDpiLevels))) {
        PickDpiColour(level);
    }
}

// The last branches form a chain: OnLedChoice returns false for a control that is not its own, and
// the press-type handler then gets its turn.
void MousePage58K::OnSelectChanged(CControlUI* sender, const UiString& name) {
    const PageControls421x controls = Controls();
    if (const int n = controls.IndexOf(name, L"option_profile#_@", 2)) {
        ChooseProfile(n - 1, false);
    } else if (const int level = controls.IndexOf(name, L"result_DPI#_check_@", static_cast<int>(kDpiLevels))) {
        SelectDpiLevel(level);
    } else if (controls.Is(name, L"result_fire_continue_@")) {
        OnFireContinue(sender);
    } else if (!OnLedChoice(sender, name)) {
        OnPressTypeChoice(sender, name);
    }
}

// A DPI slider previews its text while it is dragged and applies the level on release. The light
// and speed bars update their number displays during the drag, and the mode speed is stored and
// written on release.
void MousePage58K::OnSliderNotice(CControlUI* sender, const UiString& name, bool released) {
    auto* slider = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
    if (!slider) return;
    const PageControls421x controls = Controls();
    if (const int level = controls.IndexOf(name, L"result_DPI#_slider_@", static_cast<int>(kDpiLevels))) {
        if (released) {
            ApplyDpiSlider(level);
        } else if (CControlUI* edit = Control(Name(L"result_DPI#_edit_@", level))) {
            // A position with no entry in the text list leaves the edit as it is.
            if (const auto text = DpiTextAt(dpiTexts_, slider->FetchValue())) edit->PutText(*text);
        }
        return;
    }
    if (released) {
        // MayWrite is asked before the record changes, so a refused write leaves the stored speed
        // untouched as well.
        if (!chip_.driverMode && controls.Is(name, L"result_mode_speed_@") && MayWrite()) {
            record_.ledGroup[3] = slider->FetchValue();
            chip_.writeLed();
        }
        return;
    }
    const std::pair<const wchar_t*, const wchar_t*> displays[] = {{L"led_light_@", L"led_light_display_@"},
                                                                  {L"led_Speed_@", L"led_Speed_dispaly_@"}};
    // Purely a display update: nothing is stored or sent from here.
    for (const auto& [bar, display] : displays) {
        if (!controls.Is(name, bar)) continue;
        if (CControlUI* text = controls.Find(display)) text->PutText(std::to_wstring(slider->FetchValue()));
    }
}

// The flag tells OnFireEdit which field changed: true for the count, false for the time.
void MousePage58K::OnTextChanged(CControlUI* sender, const UiString& name) {
    if (Controls().Is(name, L"result_fire_count_@")) OnFireEdit(sender, true);
    else if (Controls().Is(name, L"result_fire_time_@")) OnFireEdit(sender, false);
}
