// The dialog's life, the controls each mode shows, the bounds of its entries and its key capture.
#include "macro/dialogs/MacroEditDialog.h"

#include "macro/dialogs/MacroEditRules.h"

namespace {

enum class Shown : char { AsLaidOut, Hidden, Visible };

// What a mode does with each control; `checked` entries get the number check.
struct ModeControls {
    MacroEditMode mode;
    Shown value, value2, message, xLabel, yLabel, buttonList;
    bool valueChecked, value2Checked;
};

constexpr Shown L = Shown::AsLaidOut, H = Shown::Hidden, V = Shown::Visible;
constexpr ModeControls kModeControls[] = {
    {MacroEditMode::Confirm, H, H, V, H, H, H, false, false},
    {MacroEditMode::Key, L, H, L, H, H, H, false, false},
    {MacroEditMode::MoveXY, V, V, L, V, V, H, true, true},
    {MacroEditMode::Delay, L, H, L, H, H, H, true, false},
    {MacroEditMode::MoveX, V, H, L, V, H, H, true, false},
    {MacroEditMode::MoveY, H, V, L, H, V, H, false, true},
    {MacroEditMode::MouseButton, H, H, H, H, H, V, false, false},
};
// Names (modes 0, 1 and any mode the dialog does not have).
constexpr ModeControls kNameControls{MacroEditMode::NewName, L, H, L, H, H, H, false, false};

const ModeControls& ControlsOf(MacroEditMode mode) {
    for (const ModeControls& controls : kModeControls)
        if (controls.mode == mode) return controls;
    return kNameControls;
}

bool IsMoveMode(MacroEditMode mode) {
    return mode == MacroEditMode::MoveXY || mode == MacroEditMode::MoveX || mode == MacroEditMode::MoveY;
}

}  // namespace

MacroEditDialog::MacroEditDialog(CWindowWnd& owner, MacroEditMode mode, const MacroEditChip& chip)
    : owner_(owner), chip_(chip), mode_(EffectiveMode(static_cast<int>(mode), chip)) {}

MacroEditDialog::~MacroEditDialog() = default;

bool MacroEditDialog::Ask() {
    if (asked_) return false;
    asked_ = true;
    if (!CreateNativeWindow(owner_.Handle(), chip_.className, WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0)) return false;
    const bool confirmed = ModalLoop() == 1;
    capture_.Stop();
    return confirmed;
}

bool MacroEditDialog::EditText(UiString& text) {
    if (!Ask()) return false;
    text = EntryText(L"result_value");
    return true;
}

bool MacroEditDialog::EditStep(UiString& firstText, int& value, UiString& secondText) {
    if (!Ask()) return false;
    firstText = EntryText(L"result_value");
    secondText = EntryText(L"result_value2");
    switch (mode_) {
    case MacroEditMode::Key: value = capturedKey_; break;
    case MacroEditMode::MoveXY:
    case MacroEditMode::MoveX: value = LeadingNumber(firstText); break;
    case MacroEditMode::MoveY: value = LeadingNumber(secondText); break;
    default:
        if (chip_.valueFromFirstText) value = LeadingNumber(firstText);
        break;
    }
    return true;
}

bool MacroEditDialog::EditMouseButton(int& index) {
    if (!Ask()) return false;
    auto* list = Find<CComboUI>(L"result_mouse_combo", L"ComboUI");
    index = list ? list->PickedIndex() : -1;
    return true;
}

UiString MacroEditDialog::EntryText(const wchar_t* stem) {
    CControlUI* control = Find(stem);
    return control ? control->FetchText() : UiString();
}

void MacroEditDialog::OnLayoutReady() {
    CentreOverOwner();
    ShowControlsOfMode();
    // The main window takes the raw keyboard input; a dialog over another of its windows (the
    // keyboard macro manager) listens there too.
    if (mode_ == MacroEditMode::Key && owner_.Handle()) capture_.Start(GetAncestor(owner_.Handle(), GA_ROOTOWNER));
    if (chip_.refreshLayoutWhenReady)
        if (CControlUI* root = Manager().RootControl()) root->RequestLayout();
}

void MacroEditDialog::CentreOverOwner() {
    const SIZE size = Manager().InitialSize();
    RECT owner{};
    if (!owner_.Handle() || !GetWindowRect(owner_.Handle(), &owner)) {
        CenterOnOwner();
        return;
    }
    const int x = owner.left + ((owner.right - owner.left) - size.cx) / 2;
    const int y = owner.top + ((owner.bottom - owner.top) - size.cy) / 2;
    MoveWindow(Handle(), x, y, size.cx, size.cy, FALSE);
}

void MacroEditDialog::ShowControlsOfMode() {
    // The title and hint of the mode: tab item n belongs to mode n.
    for (const wchar_t* stem : {L"mode_title", L"mode_hint"}) {
        auto* tabs = Find<CTabLayoutUI>(stem, L"TabLayoutUI");
        if (tabs && static_cast<int>(mode_) < tabs->ItemCount()) tabs->SelectItem(static_cast<int>(mode_));
    }
    const ModeControls& controls = ControlsOf(mode_);
    const struct {
        const wchar_t* stem;
        Shown shown;
    } placed[] = {{L"result_value", controls.value},      {L"result_value2", controls.value2},
                  {L"waring_messgae", controls.message},  {L"x_value_message", controls.xLabel},
                  {L"y_value_message", controls.yLabel},  {L"result_mouse_combo", controls.buttonList}};
    for (const auto& [stem, shown] : placed)
        if (CControlUI* control = Find(stem); control && shown != Shown::AsLaidOut)
            control->PutVisible(shown == Shown::Visible);

    CEditUI* value = Entry(L"result_value");
    CEditUI* value2 = Entry(L"result_value2");
    const bool digitsOnlyDelay = mode_ == MacroEditMode::Delay && chip_.delayStyle == DelayEntryStyle::DigitsOnly;
    if (value && controls.valueChecked) {
        if (digitsOnlyDelay)
            value->PutNumberOnly(true);
        else
            value->SetUserNumberOnly(true);
    }
    if (value2 && controls.value2Checked) value2->SetUserNumberOnly(true);
    if (mode_ == MacroEditMode::Key && value) value->PutReadOnly(true);
    if (&controls == &kNameControls && value) {
        if (chip_.nameLimit) value->PutMaxChars(chip_.nameLimit);
        value->TakeFocus();
    }
}

void MacroEditDialog::ReceiveNotification(UiNotification& notification) {
    const UiString sender = notification.sender ? notification.sender->FetchName() : UiString();
    OutputDebugStringW((sender + chip_.traceSeparator + notification.type + chip_.traceTerminator).c_str());
    if (UiEqualsNoCase(notification.type, L"click")) {
        if (UiEqualsNoCase(sender, Name(L"btn_ok")))
            CloseWithCode(1);
        else if (UiEqualsNoCase(sender, Name(L"btn_cancel")) || UiEqualsNoCase(sender, Name(L"btn_colse")))
            CloseWithCode(2);
    } else if (UiEqualsNoCase(notification.type, L"textchanged")) {
        OnTextChanged();
    }
}

void MacroEditDialog::OnTextChanged() {
    if (IsMoveMode(mode_)) {
        // Both entries, shown or not: a move mode gives no number outside a signed byte.
        BoundEntry(L"result_value", kMoveMin, kMoveMax);
        BoundEntry(L"result_value2", kMoveMin, kMoveMax);
    } else if (mode_ == MacroEditMode::Delay) {
        BoundEntry(L"result_value", 0, chip_.delayMax);
    }
}

void MacroEditDialog::BoundEntry(const wchar_t* stem, int low, int high) {
    CEditUI* entry = Entry(stem);
    if (!entry) return;
    // Putting the bound raises a nested "textchanged", which finds the entry within its bounds.
    if (const auto bounded = BoundedEntryText(entry->FetchText(), low, high)) entry->PutText(*bounded);
}

void MacroEditDialog::OnRawInput(const RAWINPUT& input) {
    if (input.header.dwType != RIM_TYPEKEYBOARD) return;
    const auto key = CaptureStepKey(input.data.keyboard, chip_.modifierTexts);
    if (!key) return;
    // Every release replaces the one before; OK gives the last.
    capturedKey_ = key->value;
    if (CControlUI* value = Find(L"result_value")) value->PutText(key->name);
    if (key->kind)
        if (CControlUI* value2 = Find(L"result_value2")) value2->PutText(*key->kind);
}
