// The editor's life, its tabs and panels, its notifications and its key capture.
#include "assign/KeyEditWindow.h"

#include "assign/KeyCaptureRules.h"
#include "core/keys/KeyCodes.h"

namespace {

// Panels a tab shows; every other panel of the table is hidden. The base-macro tab shows the
// folder tree or the store list, by the page's setting, and leaves the other one as it is.
constexpr int kPanelCount = 9;
constexpr const wchar_t* kPanels[kPanelCount][2] = {
    {L"result_key_value_", L"check_layout_"},
    {L"result_macro_folder_value_", nullptr},
    {L"result_macro_file_value_", nullptr},
    {L"result_multimedia_value_", nullptr},
    {L"result_standard_mouse_keys_value_", nullptr},
    {L"result_special_keys_value_", nullptr},
    {L"result_web_value_", nullptr},
    {L"result_pc_value_", nullptr},
    {L"result_fire_macro_value_", nullptr},
};
constexpr int kKeyPanel = 0, kFolderPanel = 1, kFilePanel = 2;

// Tabs of the panel table with the panel each shows (the base macro: kFolderPanel or kFilePanel).
struct PanelTab {
    const wchar_t* option;
    int panel;
};
constexpr PanelTab kPanelTabs[] = {
    {L"user_defined_setting_", kKeyPanel},       {L"base_macro_setting_", kFolderPanel},
    {L"multimedia_setting_", 3},                 {L"standard_mouse_keys_setting_", 4},
    {L"special_keys_setting_", 5},               {L"web_setting_", 6},
    {L"pc_setting_", 7},                         {L"fire_macro_setting_", 8},
};

constexpr struct {
    const wchar_t* box;
    const wchar_t* name;
} kModifierBoxes[] = {{L"ctrl_check_", L"Ctrl"}, {L"alt_check_", L"Alt"}, {L"shift_check_", L"Shift"}, {L"win_check_", L"Win"}};

}  // namespace

KeyEditWindow::KeyEditWindow(CWindowWnd& owner, const KeyEditNames& names, int usesMacroFolders,
                             KeyEditWindow*& current)
    : owner_(owner), usesMacroFolders_(usesMacroFolders), names_(names), current_(current) {
    current_ = this;
}

KeyEditWindow::~KeyEditWindow() {
    if (current_ == this) current_ = nullptr;
}

bool KeyEditWindow::RunPopup() {
    if (!CreateNativeWindow(owner_.Handle(), names_.className, WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0)) return false;
    return ModalLoop() == 1;
}

bool KeyEditWindow::Ticked(const wchar_t* stem) {
    const auto* box = Control<CCheckBoxUI>(stem, L"CheckBoxUI");
    return box && box->FetchChecked();
}

std::uint8_t KeyEditWindow::TickedModifiers() {
    return static_cast<std::uint8_t>((Ticked(L"ctrl_check_") ? kModifierCtrl : 0) |
                                     (Ticked(L"shift_check_") ? kModifierShift : 0) |
                                     (Ticked(L"alt_check_") ? kModifierAlt : 0) | (Ticked(L"win_check_") ? kModifierWin : 0));
}

void KeyEditWindow::ReceiveNotification(UiNotification& notification) {
    const UiString sender = notification.sender ? notification.sender->FetchName() : UiString();
    if (names_.traceNotifications) OutputDebugStringW((sender + L"-" + notification.type + L";").c_str());
    if (!UiEqualsNoCase(notification.type, L"click")) return;
    if (UiEqualsNoCase(sender, Name(L"btn_ok_"))) {
        CloseWithCode(1);
    } else if (UiEqualsNoCase(sender, Name(L"btn_cancel_")) || UiEqualsNoCase(sender, Name(L"btn_colse_"))) {
        CloseWithCode(2);
    } else if (UiEqualsNoCase(sender, Name(L"btn_reset_"))) {
        capture_.Stop();
        CloseWithCode(1);
    } else if (!OnTabClicked(sender)) {
        for (const auto& modifier : kModifierBoxes)
            if (UiEqualsNoCase(sender, Name(modifier.box))) OnModifierClicked(modifier.name, Ticked(modifier.box));
    }
    if (CControlUI* root = Manager().RootControl()) root->RequestLayout();
}

bool KeyEditWindow::OnTabClicked(const UiString& sender) {
    for (const PanelTab& tab : kPanelTabs) {
        if (!UiEqualsNoCase(sender, Name(tab.option))) continue;
        ShowPanelsOf(tab.panel);
        if (tab.panel == kKeyPanel)
            capture_.Start(owner_.Handle());
        else
            capture_.Stop();
        return true;
    }
    return false;
}

void KeyEditWindow::ShowPanelsOf(int panel) {
    const bool macroTab = panel == kFolderPanel;
    const int shown = macroTab && usesMacroFolders_ == 0 ? kFilePanel : panel;
    for (int p = 0; p < kPanelCount; ++p) {
        // The base-macro tab leaves the macro panel it does not use as it was.
        if (macroTab && (p == kFolderPanel || p == kFilePanel) && p != shown) continue;
        for (const wchar_t* stem : kPanels[p])
            if (stem)
                if (CControlUI* control = Control(stem)) control->PutVisible(p == shown);
    }
}

void KeyEditWindow::OnModifierClicked(const UiString& name, bool wasTicked) {
    if (CControlUI* label = Control(L"result_key_value_"))
        label->PutText(EditModifierPrefix(label->FetchText(), name, wasTicked));
}

void KeyEditWindow::OnRawInput(const RAWINPUT& input) {
    if (input.header.dwType == RIM_TYPEKEYBOARD && current_) current_->OnRawKey(input.data.keyboard);
}

void KeyEditWindow::OnRawKey(const RAWKEYBOARD& key) {
    const auto code = CapturedKey(key);
    if (!code) return;
    capturedKey_ = *code;
    const UiString text = CapturedKeyText(*code, Ticked(L"ctrl_check_"), Ticked(L"alt_check_"), Ticked(L"shift_check_"),
                                          Ticked(L"win_check_"));
    if (CControlUI* label = Control(L"result_key_value_")) label->PutText(text);
}
