// The keyboard page's layout, its refresh, the key editor and the notification table.
#include "pages/CDialogKeySetting.h"

#include <string>

#include "assign/keyboard/KeyEdit.h"
#include "core/data/DeviceSettings.h"
#include "core/data/MacroDataStore.h"
#include "core/shell/MainFrame.h"
#include "core/shell/WarrningMessage.h"
#include "macro/manager/MacroManger.h"
#include "pages/keyboard/KeyButtonImages.h"

namespace {

KeyboardLedData& CurrentLedRecord() { return KeyboardLedData_832[CurrentProfile_832 == 1 ? 1 : 0]; }

}  // namespace

namespace {

constexpr wchar_t kPageLayout[] = L"XML\\KeyboardPage.xml";
constexpr wchar_t kKeyButtons[] = L"key_button_container";

}  // namespace

CDialogKeySetting::CDialogKeySetting(MainFrame& owner)
    : DevicePage(owner, {Chip::Keyboard832, L"832_Connet_Error"}, kPageLayout) {}

void CDialogKeySetting::ReadAhead() { UiLayoutBuilder::Prefetch(kPageLayout); }

CDialogKeySetting::~CDialogKeySetting() = default;

CControlUI* CDialogKeySetting::Control(const UiString& name) const {
    CPaintManagerUI* manager = FetchManager();
    return manager ? manager->LookupControlByName(name) : nullptr;
}

KeyTable& CDialogKeySetting::CurrentKeyMap() const { return CurrentProfile_832 == 1 ? KeyMap2 : KeyMap1; }

void CDialogKeySetting::PostToPage(std::function<void()> action) {
    std::weak_ptr<int> alive = alive_;
    CPaintManagerUI::PostToUiThread([alive, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void CDialogKeySetting::TakeLayoutValues(const UiLayoutDocument& layout) {
    // The key tables the loads fill have one record per key button of the layout.
    const int keyButtonCount = layout.ChildCount(kKeyButtons);
    MacroDataStore& store = MacroDataStore::GetInstance();
    store.LoadKeyboardDefaults(keyButtonCount);
    store.LoadKeyboardDefaults2(keyButtonCount);
    store.LoadKeyboardFnDefaults();
    store.LoadKeyboardMacros(kKeyboardMacroFile, false);
}

void CDialogKeySetting::OnControlsBuilt() {
    if (auto* keys = ControlAs<CContainerUI>(kKeyButtons, L"ContainerUI")) keyImages_.Take(*keys);
    // Shown whenever built, connected or not.
    RefreshPage();
}

void CDialogKeySetting::RefreshPage() {
    if (DeferUntilBuilt()) return;
    CControlUI* page = Control(L"device_keyboard_page");
    if (!Connected) {
        if (page) page->PutEnabled(false);
        return;
    }
    if (page) page->PutEnabled(true);
    RefreshKeyImages();
    const UiString option = CurrentProfile_832 == 1 ? L"profile1" : L"profile0";
    if (auto* profile = ControlAs<COptionUI>(option, L"OptionUI"))
        profile->PutSelected(true, false);
    ShowLedSettings();
}

void CDialogKeySetting::RefreshKeyImages() {
    keyImages_.Show(CurrentKeyMap());
}

void CDialogKeySetting::ShowLedSettings() {
    const KeyboardLedData& led = CurrentLedRecord();
    if (auto* light = ControlAs<CSliderUI>(L"led_light", L"SliderUI"))
        light->PutValue(led.brightness);
    if (auto* speed = ControlAs<CSliderUI>(L"led_Speed", L"SliderUI"))
        speed->PutValue(led.speed);
    if (auto* type = ControlAs<CComboUI>(L"led_type_combo", L"ComboUI"))
        type->PickItemSilently(led.type < type->ItemCount() ? led.type : -1);
    // Checked while the sync byte is set; showing it changes nothing.
    if (auto* sync = ControlAs<CCheckBoxUI>(L"led_sync", L"CheckBoxUI"))
        sync->PutChecked(led.sync != 0, false);
    if (CControlUI* text = Control(L"led_light_display")) text->PutText(std::to_wstring(led.brightness));
    if (CControlUI* text = Control(L"led_Speed_dispaly")) text->PutText(std::to_wstring(led.speed));
}

void CDialogKeySetting::EditKey(KeyRecord* record) {
    KeyEdit editor(owner_, record);
    // An edit may also return other keys to their defaults (no free combination slot).
    if (editor.RunModal()) RefreshKeyImages();
}

void CDialogKeySetting::EditFnKey() {
    KeyTable& fnKeys = CurrentProfile_832 == 1 ? FnKeyMap2 : FnKeyMap1;
    const auto first = fnKeys.find(L"FN_1");
    KeyEdit editor(owner_, first == fnKeys.end() ? nullptr : &first->second);
    if (editor.RunModalForFnKey()) RefreshKeyImages();
}

void CDialogKeySetting::OpenMacroManager() {
    // One manager at a time: a further click brings the open one forward.
    MacroManger::Show(owner_);
}

void CDialogKeySetting::ShowMessage(const wchar_t* textId) {
    (new WarrningMessage(&owner_, UiResourceStore::LanguageTextById(textId)))->ShowMessageBox();
}

void CDialogKeySetting::OnClick(const UiString& name) {
    KeyTable& keys = CurrentKeyMap();
    // While a worker reads or writes the keyboard the key tables are its own.
    if (const auto record = keys.find(name); record != keys.end()) {
        if (!owner_.IsBusy()) EditKey(&record->second);
    } else if (UiEqualsNoCase(name, L"FN_Setting")) {
        if (!owner_.IsBusy()) EditFnKey();
    } else if (UiEqualsNoCase(name, L"macro_manager")) {
        OpenMacroManager();
    } else if (UiEqualsNoCase(name, L"write_data_832")) {
        if (CPaintManagerUI* manager = FetchManager()) manager->RaiseNotify(nullptr, L"WRITE_832DATA", 0, 0, true);
    } else if (UiEqualsNoCase(name, L"reset_data_832")) {
        ResetKeyboardToDefault();
    } else if (UiEqualsNoCase(name, L"save_data_832")) {
        ExportConfigToFile();
    } else if (UiEqualsNoCase(name, L"import_data_832")) {
        ImportFromChosenFile();
    }
}

void CDialogKeySetting::OnLedNotice(const UiString& type, CControlUI* sender) {
    KeyboardLedData& led = CurrentLedRecord();
    const UiString name = sender->FetchName();
    if (UiEqualsNoCase(type, L"selectchanged") && UiEqualsNoCase(name, L"led_sync")) {
        if (auto* sync = static_cast<CCheckBoxUI*>(sender->AsInterface(L"CheckBoxUI"))) led.sync = sync->FetchChecked() ? 1 : 0;
    } else if (UiEqualsNoCase(type, L"itemselect") && UiEqualsNoCase(name, L"led_type_combo")) {
        if (auto* combo = static_cast<CComboUI*>(sender->AsInterface(L"ComboUI")); combo && combo->PickedIndex() >= 0)
            led.type = static_cast<std::uint8_t>(combo->PickedIndex());
    } else if (auto* slider = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"))) {
        const bool light = UiEqualsNoCase(name, L"led_light"), speed = UiEqualsNoCase(name, L"led_Speed");
        if (!light && !speed) return;
        const auto value = static_cast<std::uint8_t>(slider->FetchValue());
        if (UiEqualsNoCase(type, L"valuechanged")) {
            (light ? led.brightness : led.speed) = value;
            ShowLedSettings();
        } else if (UiEqualsNoCase(type, L"valuechanging")) {
            if (CControlUI* text = Control(light ? L"led_light_display" : L"led_Speed_dispaly"))
                text->PutText(std::to_wstring(value));
        }
    }
}

void CDialogKeySetting::ReceiveNotification(UiNotification& notification) {
    DevicePage::ReceiveNotification(notification);
    const UiString& type = notification.type;
    if (UiEqualsNoCase(type, L"832_Connet_Error")) {
        RefreshPage();
        return;
    }
    if (UiEqualsNoCase(type, L"READ_832DATA")) {
        Connected = 1;
        RefreshPage();
        return;
    }
    CControlUI* sender = notification.sender;
    if (!sender || !Control(L"device_keyboard_page")) return;
    const UiString name = sender->FetchName();
    OutputDebugStringW((name + L"-" + type + L"\n").c_str());
    if (UiEqualsNoCase(type, L"click")) {
        OnClick(name);
    } else if (UiEqualsNoCase(type, L"selectchanged") && (UiEqualsNoCase(name, L"profile0") || UiEqualsNoCase(name, L"profile1"))) {
        CurrentProfile_832 = UiEqualsNoCase(name, L"profile1") ? 1 : 0;
        RefreshPage();
    } else {
        OnLedNotice(type, sender);
    }
}
