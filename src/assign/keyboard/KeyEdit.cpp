/*
 * Runs the modal window in which one key gets a new assignment. Clicks choose a page and set
 * state_, while raw key presses and the modifier boxes feed capture_; the key record itself is not
 * touched until the window closes with code 1. Apply then changes the record according to state_
 * and has the shared combination and macro lists rebuilt. Since OnRawInput reaches the editor
 * through CurrentKeyEditWindow, one editor at a time receives keys.
 */
#include "assign/keyboard/KeyEdit.h"

#include <cwchar>

#include "assign/keyboard/KeyAssignments832.h"
#include "core/data/DeviceSettings.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroChips.h"
#include "core/shell/BoxPlacement.h"
#include "core/shell/ScreenScaling.h"
#include "core/shell/WarrningMessage.h"
#include "core/system/Clock.h"

namespace {

constexpr wchar_t kNoMacroSlotTextId[] = L"*080";

// Pairs each box's control name with the modifier name that ClickModifier puts into the text.
constexpr struct {
    const wchar_t* box;
    const wchar_t* name;
} kModifierBoxes[] = {{L"ctrl_check", L"Ctrl"}, {L"alt_check", L"Alt"}, {L"shift_check", L"Shift"}, {L"win_check", L"Win"}};

// The modifier keys themselves are no key of their own here; the boxes stand for them.
bool IsModifierKey(unsigned virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU:
    case VK_LSHIFT: case VK_RSHIFT: case VK_LCONTROL: case VK_RCONTROL: case VK_LMENU: case VK_RMENU:
    case VK_LWIN: case VK_RWIN: return true;
    default: return false;
    }
}

KeyTable& FnTableOfCurrentProfile() { return CurrentProfile_832 == 1 ? FnKeyMap2 : FnKeyMap1; }

}  // namespace

KeyEdit* KeyEdit::CurrentKeyEditWindow = nullptr;

KeyEdit::KeyEdit(CWindowWnd& owner, KeyRecord* record) : owner_(owner), record_(record) {
    CurrentKeyEditWindow = this;
}

KeyEdit::~KeyEdit() {
    // Capture may still be running when the window closes from the key page, so it is stopped here
    // as well.
    RemoveCapture();
    if (CurrentKeyEditWindow == this) CurrentKeyEditWindow = nullptr;
}

bool KeyEdit::RunModal() { return Run(false); }
bool KeyEdit::RunModalForFnKey() { return Run(true); }

// Shows the window and applies the result if it was accepted. Apply reads the boxes, the macro
// list and the multimedia combo after the modal loop has ended, so the controls must still exist
// at that point. True means the user accepted, not that the key changed: Apply may find nothing to
// assign.
bool KeyEdit::Run(bool fnForm) {
    if (!CreateNativeWindow(owner_.Handle(), L"KeyEdit", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0)) return false;
    if (fnForm) {
        if (CControlUI* fn = Manager().LookupControlByName(L"FN_key_setting")) fn->PutVisible(true);
        if (auto* fn = Control<CComboUI>(L"FN_key_setting", L"ComboUI")) fn->PickItem(0);
    }
    const bool applied = ModalLoop() == 1;
    if (applied) Apply();
    return applied;
}

void KeyEdit::OnLayoutReady() {
    CentreOverOwner(Handle(), owner_.Handle(), Manager().InitialSize());
    ShowCurrentValue();
    FillMacroList();
    if (ScalePercentForScreenWidth(GetSystemMetrics(SM_CXFULLSCREEN)) != 100) {
        CPaintManagerUI::PutDpiForAll(ScalePercentForScreenWidth(GetSystemMetrics(SM_CXFULLSCREEN)));
        RECT client{};
        GetClientRect(Handle(), &client);
        // Centred again from the client size after scaling, because the first call used the
        // layout's initial size.
        CentreOverOwner(Handle(), owner_.Handle(), {client.right - client.left, client.bottom - client.top});
    }
}

void KeyEdit::ShowCurrentValue() {
    CControlUI* label = Manager().LookupControlByName(L"current_value");
    if (!label || !record_) return;
    // The FN layer's factory multimedia keys carry no name of their own.
    const UiString name = record_->currentName.empty() ? GetMediaKeyName(static_cast<DeviceKeyCode>(record_->currentValue))
                                                        : record_->currentName;
    switch (record_->kind) {
    case KeyKind::SingleKey:
    case KeyKind::Multimedia:
    case KeyKind::Combination: label->PutText(L"%{9} " + name); break;
    case KeyKind::Macro: label->PutText(L"%{9} %{39}--" + name); break;
    default: label->PutText(L"");
    }
}

void KeyEdit::FillMacroList() {
    auto* list = Control<CListUI>(L"result_macro_value", L"ListUI");
    if (!list) return;
    // Rows must match KeyboardMacroList one to one, since ApplyMacro uses the picked row as an
    // index into it. An empty entry therefore still gets a row, with no text.
    for (const MacroEntryPtr& macro : KeyboardMacroList) {
        auto* row = new CListLabelElementUI();
        row->PutText(macro ? macro->name : UiString());
        list->AppendItem(row);
    }
}

// Reads the boxes as they are now; a box that is not found counts as not ticked.
ModifierBoxes KeyEdit::Boxes() {
    auto ticked = [this](const wchar_t* name) {
        const auto* box = Control<CCheckBoxUI>(name, L"CheckBoxUI");
        return box && box->FetchChecked();
    };
    return {ticked(L"ctrl_check"), ticked(L"alt_check"), ticked(L"shift_check"), ticked(L"win_check")};
}

void KeyEdit::ShowPanels(bool key, bool macro, bool multimedia) {
    const std::pair<const wchar_t*, bool> panels[] = {
        {L"result_key_value", key},   {L"check_layout", key},         {L"ctrl_check", key},
        {L"alt_check", key},          {L"shift_check", key},          {L"win_check", key},
        {L"result_macro_value", macro}, {L"result_mulitmedia_value", multimedia}, {L"multimedia_layout", multimedia},
    };
    for (const auto& [name, shown] : panels)
        if (CControlUI* control = Manager().LookupControlByName(name)) control->PutVisible(shown);
}

void KeyEdit::ChooseFnRecord(int index) {
    // Only FN_1 .. FN_12 are records; any other pick keeps the record being edited.
    if (index < 0 || index >= static_cast<int>(FunctionKeyNames.size())) return;
    KeyTable& table = FnTableOfCurrentProfile();
    const auto found = table.find(FunctionKeyNames[static_cast<std::size_t>(index)]);
    if (found == table.end()) return;
    // Points straight into the table, so this entry must not be removed while the editor is open.
    // Later changes go to the newly picked FN key, not to the record given to the constructor.
    record_ = &found->second;
    ShowCurrentValue();
}

void KeyEdit::ReceiveNotification(UiNotification& notification) {
    const UiString sender = notification.sender ? notification.sender->FetchName() : UiString();
    OutputDebugStringW((sender + L"-" + notification.type + L";").c_str());
    if (UiEqualsNoCase(notification.type, L"itemselect")) {
        if (UiEqualsNoCase(sender, L"FN_key_setting")) ChooseFnRecord(static_cast<int>(notification.wParam));
        return;
    }
    if (!UiEqualsNoCase(notification.type, L"click")) return;
    if (UiEqualsNoCase(sender, L"btn_ok")) {
        CloseWithCode(1);
    } else if (UiEqualsNoCase(sender, L"btn_cancel") || UiEqualsNoCase(sender, L"btn_colse")) {
        CloseWithCode(2);
    } else if (UiEqualsNoCase(sender, L"key_setting")) {
        ShowPanels(true, false, false);
        // Only the page changes here. capture_ keeps what was captured before, so going to another
        // page and back does not lose it.
        state_ = KeyEditMode::SingleKey;
        InstallCapture();
    } else if (UiEqualsNoCase(sender, L"macro_setting")) {
        ShowPanels(false, true, false);
        state_ = KeyEditMode::Macro;
        RemoveCapture();
    } else if (UiEqualsNoCase(sender, L"multimedia_setting")) {
        ShowPanels(false, false, true);
        state_ = KeyEditMode::Multimedia;
        RemoveCapture();
    } else if (UiEqualsNoCase(sender, L"btn_reset")) {
        // Closes with the accepting code, so that Run calls Apply, which does the actual reset.
        state_ = KeyEditMode::Reset;
        RemoveCapture();
        CloseWithCode(1);
    } else {
        for (const auto& modifier : kModifierBoxes) {
            if (!UiEqualsNoCase(sender, modifier.box)) continue;
            // "click" comes before the box toggles.
            const auto* box = Control<CCheckBoxUI>(modifier.box, L"CheckBoxUI");
            OnModifierClicked(modifier.name, box && box->FetchChecked());
        }
    }
    if (CControlUI* root = Manager().RootControl()) root->RequestLayout();
}

void KeyEdit::OnModifierClicked(const UiString& name, bool wasChecked) {
    ClickModifier(capture_, name, wasChecked);
    // The page state follows the capture, so Apply takes the key branch for a modifier combination
    // too.
    state_ = capture_.mode;
    if (CControlUI* label = Manager().LookupControlByName(L"result_key_value")) label->PutText(capture_.text);
}

// The capture is tied to the owner's window, not to this one, and runs only while the key page is
// in use.
void KeyEdit::InstallCapture() { keyboard_.Start(owner_.Handle()); }

void KeyEdit::RemoveCapture() { keyboard_.Stop(); }

void KeyEdit::OnRawInput(const RAWINPUT& input) {
    if (input.header.dwType == RIM_TYPEKEYBOARD && CurrentKeyEditWindow) CurrentKeyEditWindow->OnKeyDown(input.data.keyboard);
}

void KeyEdit::OnKeyDown(const RAWKEYBOARD& key) {
    // A held key repeats its key-down: only the first one counts.
    const bool repeat = key.Message == lastMessage_ && key.VKey == lastVirtualKey_;
    // Remembered before the early return, so that key-up messages count as well. For down, down,
    // up, down of one key, the first and the last press are captured; without the stored key-up
    // the last would look like a repeat.
    lastMessage_ = key.Message;
    lastVirtualKey_ = key.VKey;
    // With Alt held, Windows reports a key press as WM_SYSKEYDOWN, so both messages are accepted.
    if (repeat || (key.Message != WM_KEYDOWN && key.Message != WM_SYSKEYDOWN) || IsModifierKey(key.VKey)) return;
    CaptureKey(capture_, RawKeyToDeviceKey(key), NowMilliseconds(), Boxes());
    state_ = capture_.mode;
    if (CControlUI* label = Manager().LookupControlByName(L"result_key_value")) label->PutText(capture_.text);
}

// Carries out the choice in a fixed order: collect codes, change the record, rebuild. Collecting
// must come first because ApplyCapture gives a new combination the provisional value 0xE0, which
// would otherwise be read as slot 0 and bring in that slot's code under the new text.
void KeyEdit::Apply() {
    if (!record_) return;
    // Codes of the combinations in use, taken before the lists are rebuilt.
    CombinationCodes codes = CombinationCodesInUse(DeviceSettings_832);
    switch (state_) {
    case KeyEditMode::SingleKey:
    case KeyEditMode::Combination:
    case KeyEditMode::ModifierCombination:
        // The new combination is in no list yet, so its code is added by hand; without it
        // RebuildCombinations would find no code and reset the key.
        if (const auto combination = ApplyCapture()) codes[combination->text] = static_cast<std::uint16_t>(combination->value);
        break;
    case KeyEditMode::Macro: ApplyMacro(); break;
    case KeyEditMode::Multimedia: ApplyMultimedia(); break;
    case KeyEditMode::Reset: ResetToDefault(*record_); break;
    default: break;
    }
    // Runs for each state, since moving a key away from a combination or macro can free a slot and
    // shift the numbers of those after it.
    RebuildCombinations(DeviceSettings_832, codes);
    RebuildMacroSlots(DeviceSettings_832);
}

// Writes the captured key or combination into the record. An empty result does not mean failure:
// it is returned for a single key too, and tells Apply that there is no code to add.
std::optional<KeyChoice> KeyEdit::ApplyCapture() {
    // The key tab with nothing captured yet gives key code 0.
    const auto choice = capture_.mode == KeyEditMode::None
                            ? std::optional<KeyChoice>(KeyChoice{KeyKind::SingleKey, 0, DeviceKeyName(0)})
                            : ChoiceFromCapture(capture_, Boxes());
    if (!choice) return std::nullopt;
    record_->macro.reset();
    record_->currentName = choice->text;
    record_->kind = choice->kind;
    // A combination gets its slot when the lists are rebuilt.
    record_->currentValue = choice->kind == KeyKind::Combination ? kFirstCombinationValue : choice->value;
    if (choice->kind == KeyKind::Combination) return choice;
    return std::nullopt;
}

void KeyEdit::ApplyMacro() {
    const auto* list = Control<CListUI>(L"result_macro_value", L"ListUI");
    const int picked = list ? list->PickedIndex() : -1;
    // The macro manager may have changed the list while the editor was open.
    if (picked < 0 || picked >= static_cast<int>(KeyboardMacroList.size())) return;
    const MacroEntryPtr macro = KeyboardMacroList[static_cast<std::size_t>(picked)];
    // The slot is obtained before the record is changed, so with no free slot the user gets the
    // message and the key keeps its assignment. Slot 2 gives the value 0xC2; RebuildMacroSlots may
    // renumber it afterwards.
    const auto slot = PlaceMacroInDevice(DeviceSettings_832, macro);
    if (!slot) {
        (new WarrningMessage(&owner_, UiResourceStore::LanguageTextById(kNoMacroSlotTextId)))->ShowMessageBox();
        return;
    }
    record_->kind = KeyKind::Macro;
    record_->currentValue = kFirstMacroValue + static_cast<std::uint32_t>(*slot);
    record_->macro = macro;
    record_->currentName = macro->name;
}

// Takes the key code from the picked item's user data, written as a decimal number, and the name
// from the combo's text. Each check comes before the first change, so a failed one leaves the
// record as it was.
void KeyEdit::ApplyMultimedia() {
    auto* combo = Control<CComboUI>(L"result_mulitmedia_value", L"ComboUI");
    if (!combo || combo->PickedIndex() < 0) return;
    CControlUI* item = combo->ItemAt(combo->PickedIndex());
    if (!item) return;
    const long value = std::wcstol(item->FetchUserData().c_str(), nullptr, 10);
    // Text that is no number is parsed as 0 and is rejected here together with values that do not
    // fit one byte.
    if (value <= 0 || value > 0xFF) return;
    record_->kind = KeyKind::Multimedia;
    record_->currentValue = static_cast<std::uint32_t>(value);
    record_->macro.reset();
    record_->currentName = combo->FetchText();
}
