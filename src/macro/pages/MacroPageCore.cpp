#include "macro/pages/MacroPageCore.h"

#include <algorithm>
#include <string>

#include "core/shell/ControlLookup.h"
#include "core/shell/MainFrame.h"
#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/MouseMacroFormat.h"
#include "macro/list/MacroControls.h"
#include "macro/list/ShowMacroSteps.h"
#include "macro/menu/CMenuWndEx.h"

namespace {

// The combo's items by position.
enum InsertItem { kKeyPress, kKeyRelease, kDelay, kLeftClick, kRightClick, kMiddleClick, kMouseMove };
constexpr int kClickDelayMs = 50;

bool IsButtonEditCode(std::int32_t type) {
    using namespace MacroEventType;
    switch (type) {
        case LeftButtonDown: case LeftButtonUp: case RightButtonDown: case RightButtonUp:
        case MiddleButtonDown: case MiddleButtonUp: return true;
        default: return false;
    }
}

// A captured key is a modifier when the dialog's second text names it so (it shows "Special").
bool CapturedModifier(const UiString& secondText) { return !secondText.empty(); }

}  // namespace

MacroPageCore::MacroPageCore(MainFrame& owner, const MacroPageChip& chip)
    : ownerWindow(owner), chip_(chip), stopMode(chip.initialStopMode) {}

MacroPageCore::~MacroPageCore() {
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
}

CControlUI* MacroPageCore::Find(const wchar_t* stem) const {
    CPaintManagerUI* manager = FetchManager();
    return manager ? manager->LookupControlByName(Name(stem)) : nullptr;
}

void MacroPageCore::EnableControl(const wchar_t* stem, bool enabled) {
    if (CControlUI* control = Find(stem)) control->PutEnabled(enabled);
}

bool MacroPageCore::SenderIs(const UiNotification& notification, const wchar_t* stem) const {
    return notification.sender && UiEqualsNoCase(notification.sender->FetchName(), Name(stem));
}

bool MacroPageCore::FromOwnLists(const UiNotification& notification) const {
    return SenderIs(notification, L"Macro_Info_list_") || SenderIs(notification, L"Macro_Content_list_");
}

bool MacroPageCore::CommandsAllowed() const { return !ownerWindow.IsBusy() && !recorder_.IsRecording(); }

std::unique_ptr<MacroEditDialog> MacroPageCore::Dialog(MacroEditMode mode) const {
    return chip_.makeDialog(ownerWindow, mode);
}

MacroRepeatSettings MacroPageCore::Settings() const {
    CControlUI* count = Find(L"circle_edit_");
    return {repeatMode, chip_.format.RepeatCount(count ? count->FetchText() : UiString(L"1")), stopMode};
}

void MacroPageCore::InitialisationHook() {
    CPaintManagerUI* manager = FetchManager();
    manager->AddNotificationListener(this);
    UiString layout = LayoutPattern();
    if (const auto at = layout.find(L'@'); at != UiString::npos) layout.replace(at, 1, chip_.suffix);
    UiLayoutBuilder builder;
    if (CControlUI* root = builder.Build(layout, nullptr, this, manager)) AppendItem(root);
    contentList = LookupAs<MacroListUI>(*manager, Name(L"Macro_Content_list_").c_str(), L"ListUI");
    ShowOptions();
    ShowRecordButton();
    OnLayoutBuilt();
}

CControlUI* MacroPageCore::MakeCustomControl(const wchar_t* tag) { return MakeMacroControl(tag); }

void MacroPageCore::ReceiveNotification(UiNotification& notification) {
    if (!notification.sender) return;
    if (chip_.traceSeparator) {
        const UiString line = notification.sender->FetchName() + chip_.traceSeparator + notification.type +
                              chip_.traceTerminator;
        OutputDebugStringW(line.c_str());
        if (chip_.traceRecordClicks && UiEqualsNoCase(notification.type, L"click") &&
            SenderIs(notification, L"recordButton_")) {
            OutputDebugStringW((Name(L"recordButton_") + L"\n").c_str());
        }
    }
    if (HandleSharedNotification(notification)) return;
    HandleKindNotification(notification);
}

bool MacroPageCore::HandleSharedNotification(UiNotification& n) {
    const UiString& type = n.type;
    if (UiEqualsNoCase(type, L"mouseenter") || UiEqualsNoCase(type, L"mouseleave")) {
        if (!SenderIs(n, L"recordButton_")) return false;
        pointerOnRecordButton = UiEqualsNoCase(type, L"mouseenter");
        recorder_.SetPointerOnRecordButton(pointerOnRecordButton);
        return true;
    }
    if (UiEqualsNoCase(type, L"click")) {
        if (SenderIs(n, L"recordButton_")) {
            if (recorder_.IsRecording()) StopMacroRecording();
            else if (!ownerWindow.IsBusy()) StartMacroRecording();
            return true;
        }
        if (SenderIs(n, L"delay_record_") || SenderIs(n, L"delay_setting_") || SenderIs(n, L"delay_no_")) {
            delayMode = SenderIs(n, L"delay_record_") ? 0 : SenderIs(n, L"delay_setting_") ? 1 : 2;
            EnableControl(L"delay_edit_", delayMode == 1);
            return true;
        }
        for (const MacroPageOption& option : chip_.repeatOptions) {
            if (!SenderIs(n, option.stem)) continue;
            ChooseRepeatMode(option);
            return true;
        }
        for (const MacroPageOption& option : chip_.stopOptions) {
            if (!SenderIs(n, option.stem)) continue;
            ChooseStopMode(option);
            return true;
        }
        return false;
    }
    if (UiEqualsNoCase(type, L"textchanged")) {
        if (SenderIs(n, L"delay_edit_")) KeepFixedDelay();
        else if (SenderIs(n, L"circle_edit_")) KeepCount();
        else return false;
        return true;
    }
    if (UiEqualsNoCase(type, L"itemselect") && SenderIs(n, L"macro_insert_combo_")) {
        // Inserted after the combo has finished its own selection handling.
        FetchManager()->RaiseNotify(n.sender, L"inset_content_data", 0, 0, true);
        return true;
    }
    if (UiEqualsNoCase(type, L"inset_content_data") && SenderIs(n, L"macro_insert_combo_")) {
        if (CommandsAllowed()) InsertMacroContent();
        return true;
    }
    if (!FromOwnLists(n)) return false;
    if (UiEqualsNoCase(type, L"menu")) {
        if (!recorder_.IsRecording()) OpenMenu(n);
        return true;
    }
    if (UiEqualsNoCase(type, L"menu_Content_Edit")) {
        if (CommandsAllowed()) EditPickedStep();
        return true;
    }
    if (UiEqualsNoCase(type, L"menu_Content_Delete")) {
        if (CommandsAllowed()) DeletePickedStep();
        return true;
    }
    return false;
}

void MacroPageCore::OpenMenu(const UiNotification& notification) {
    POINT at = notification.ptMouse;
    ClientToScreen(ownerWindow.Handle(), &at);
    (new CMenuWndEx())->Popup(notification.sender, at.x, at.y);
}

// ---- Showing and committing ----

void MacroPageCore::ClearSteps() {
    if (contentList) contentList->DeleteAllItems();
}

void MacroPageCore::ShowMacro(const MacroEntry* entry) {
    if (!contentList) return;
    if (!entry) {
        ClearSteps();
        return;
    }
    const DecodedMacro decoded = chip_.format.Decode(entry->bytes, Settings());
    ShowMacroSteps(*contentList, *decoded.root);
    if (decoded.repeatRead || decoded.settings.repeatMode != repeatMode) {
        repeatMode = decoded.settings.repeatMode;
        if (CControlUI* count = Find(L"circle_edit_"); count && repeatMode == 0)
            count->PutText(std::to_wstring(decoded.settings.count));
    }
    if (decoded.stopRead) stopMode = decoded.settings.stopMode;
    ShowOptions();
}

void MacroPageCore::CommitSteps() {
    const MacroEntryPtr entry = ShownMacro();
    if (!entry || !contentList || !contentList->root) return;
    EncodeSteps(*contentList->root, *entry);
    CommitBytes(entry);
}

void MacroPageCore::EncodeSteps(const MacroStepNode& root, MacroEntry& entry) const {
    entry.bytes = chip_.format.Encode(root, Settings());
    if (chip_.family == MacroChipFamily::Chip421x) DeviceMacroFormat_421x::AppendTerminator(entry.bytes);
}

void MacroPageCore::CommitBytes(const MacroEntryPtr& entry) {
    chip_.device.Replace(entry, Kind());
    if (!WriteHolderOf(entry)) UiTrace(L"macro page " + UiString(chip_.suffix) + L": the macro file was not written");
}

// ---- Step menu ----

void MacroPageCore::EditPickedStep() {
    if (!contentList || !ShownMacro()) return;
    MacroStepNode* node = StepNodeOf(contentList->ItemAt(contentList->PickedIndex()));
    if (!node) return;
    using namespace MacroEventType;
    const std::int32_t type = node->eventType;
    bool changed = false;
    if (type == Delay) changed = EditDelayStep(*node);
    else if (type == KeyDown || type == KeyUp) changed = EditKeyStep(*node);
    else if (IsButtonEditCode(type)) changed = EditButtonStep(*node);
    else if (type == MoveXY || type == MoveX || type == MoveY) changed = EditMoveStep(*node);
    // Modifier steps and the fourth and fifth buttons have no edit: their values are no key codes.
    if (!changed) return;
    EnableControl(L"macro_edit_container_", false);
    CommitSteps();
    EnableControl(L"macro_edit_container_", true);
}

bool MacroPageCore::EditDelayStep(MacroStepNode& node) {
    UiString first, second;
    int value = 0;
    if (!Dialog(MacroEditMode::Delay)->EditStep(first, value, second)) return false;
    const MacroStep step = chip_.format.DelayStep(std::int64_t{LeadingNumber(first)} * chip_.dialogDelayUnitMs);
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditKeyStep(MacroStepNode& node) {
    UiString first, second;
    int code = 0;
    if (!Dialog(MacroEditMode::Key)->EditStep(first, code, second)) return false;
    const bool press = node.eventType == MacroEventType::KeyDown;
    const auto byte = static_cast<std::uint8_t>(code);
    // A captured modifier makes the step a modifier step, as an insert would.
    const MacroStep step = CapturedModifier(second) ? ModifierStep(press, byte) : chip_.format.KeyStep(press, byte);
    node.eventType = step.eventType;
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditButtonStep(MacroStepNode& node) {
    int index = -1;
    if (!chip_.askMouseButton(ownerWindow, index)) return false;
    // No button picked: the step keeps its button, the macro is still written.
    if (index < 0 || index > 2) return true;
    const bool press = (node.eventType & 0x80) != 0;
    const MacroStep step = chip_.format.ButtonStep(press, static_cast<MacroMouseButton>(index));
    node.eventType = step.eventType;
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditMoveStep(MacroStepNode& node) {
    using namespace MacroEventType;
    const MacroEditMode mode = node.eventType == MoveXY ? MacroEditMode::MoveXY
                               : node.eventType == MoveX ? MacroEditMode::MoveX
                                                         : MacroEditMode::MoveY;
    UiString first, second;
    int value = 0;
    if (!Dialog(mode)->EditStep(first, value, second)) return false;
    const std::vector<MacroStep> steps = chip_.format.MoveSteps(LeadingNumber(first), LeadingNumber(second));
    if (steps.empty()) return false;
    // One MoveXY step (421x), or the MoveX and MoveY steps of the 58K family.
    const MacroStep& step = node.eventType == MoveY && steps.size() > 1 ? steps[1] : steps[0];
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

void MacroPageCore::DeletePickedStep() {
    if (!contentList || !ShownMacro()) return;
    const int picked = contentList->PickedIndex();
    if (picked < 0) return;
    UiString text;
    if (!Dialog(MacroEditMode::Confirm)->EditText(text)) return;
    EnableControl(L"macro_edit_container_", false);
    if (contentList->RemoveStepRowAt(picked)) CommitSteps();
    EnableControl(L"macro_edit_container_", true);
}

// ---- Insert combo ----

void MacroPageCore::InsertMacroContent() {
    auto* combo = LookupAs<CComboUI>(*FetchManager(), Name(L"macro_insert_combo_").c_str(), L"ComboUI");
    if (!combo || !contentList || !ShownMacro()) return;
    const int item = combo->PickedIndex();
    std::vector<MacroStep> steps;
    CControlUI* container = Find(L"macro_edit_container_");
    if (container) container->PutVisible(false);
    const bool answered = AskInsertedSteps(item, steps);
    if (container) container->PutVisible(true);
    // The combo keeps showing the item with none picked, so the same item can be chosen again.
    const UiString shown = combo->FetchText();
    combo->PickItemSilently(-1);
    combo->PutText(shown);
    if (!answered || steps.empty()) return;
    // The real encoded size of what is added, so that the macro never outgrows its data field.
    if (!chip_.format.Fits(*contentList->root, Settings(), steps)) {
        UiTrace(L"macro page " + UiString(chip_.suffix) + L": the steps do not fit the macro");
        return;
    }
    PlaceSteps(steps);
    CommitSteps();
}

bool MacroPageCore::AskInsertedSteps(int item, std::vector<MacroStep>& steps) const {
    const DeviceMacroFormat& format = chip_.format;
    UiString first, second;
    int value = 0;
    switch (item) {
        case kKeyPress:
        case kKeyRelease: {
            if (!Dialog(MacroEditMode::Key)->EditStep(first, value, second)) return false;
            const bool press = item == kKeyPress;
            const auto byte = static_cast<std::uint8_t>(value);
            steps.push_back(CapturedModifier(second) ? ModifierStep(press, byte) : format.KeyStep(press, byte));
            return true;
        }
        case kDelay:
            if (!Dialog(MacroEditMode::Delay)->EditStep(first, value, second)) return false;
            steps.push_back(format.DelayStep(std::int64_t{LeadingNumber(first)} * chip_.dialogDelayUnitMs));
            return true;
        case kLeftClick:
        case kRightClick:
        case kMiddleClick: {
            const auto button = static_cast<MacroMouseButton>(item - kLeftClick);
            steps = {format.ButtonStep(true, button), format.DelayStep(kClickDelayMs), format.ButtonStep(false, button)};
            return true;
        }
        case kMouseMove:
            if (!Dialog(MacroEditMode::MoveXY)->EditStep(first, value, second)) return false;
            steps = format.MoveSteps(LeadingNumber(first), LeadingNumber(second));
            return true;
        default:
            return false;
    }
}

void MacroPageCore::PlaceSteps(const std::vector<MacroStep>& steps) {
    int at = contentList->PickedIndex();
    for (const MacroStep& step : steps) {
        MacroStepNode* node = at < 0 ? contentList->AddStepRow(step.caption)
                                     : contentList->InsertStepRow(step.caption, ++at);
        if (!node) return;
        node->eventType = step.eventType;
        node->value = step.value;
    }
}

// ---- Options ----

void MacroPageCore::ShowOptions() {
    for (const MacroPageOption& option : chip_.repeatOptions) {
        auto* box = LookupAs<COptionUI>(*FetchManager(), Name(option.stem).c_str(), L"OptionUI");
        if (box) box->PutSelected(option.mode == repeatMode, false);
        if (option.mode == repeatMode) EnableControl(L"circle_edit_", option.countEnabled);
    }
    for (const MacroPageOption& option : chip_.stopOptions) {
        auto* box = LookupAs<COptionUI>(*FetchManager(), Name(option.stem).c_str(), L"OptionUI");
        if (box) box->PutSelected(option.mode == stopMode, false);
    }
    EnableControl(L"delay_edit_", delayMode == 1);
}

void MacroPageCore::ChooseRepeatMode(const MacroPageOption& option) {
    EnableControl(L"circle_edit_", option.countEnabled);
    if (repeatMode == option.mode) return;
    repeatMode = option.mode;
    ApplyRepeatSettings();
}

void MacroPageCore::ChooseStopMode(const MacroPageOption& option) {
    if (stopMode == option.mode) return;
    stopMode = option.mode;
    ApplyRepeatSettings();
}

// An emptied field is left alone while the user types its new number.
void MacroPageCore::KeepCount() {
    CControlUI* edit = Find(L"circle_edit_");
    const int count = LeadingNumber(edit->FetchText());
    const int kept = std::clamp(count, 1, chip_.maxRepeatCount);
    if (kept != count && !edit->FetchText().empty()) edit->PutText(std::to_wstring(kept));
    ApplyRepeatSettings();
}

void MacroPageCore::KeepFixedDelay() {
    CControlUI* edit = Find(L"delay_edit_");
    if (edit->FetchText().empty()) return;
    const int delay = LeadingNumber(edit->FetchText());
    const int kept = std::clamp(delay, chip_.minFixedDelay, chip_.maxFixedDelay);
    if (kept != delay) edit->PutText(std::to_wstring(kept));
    recorder_.SetFixedDelay(kept);
}

void MacroPageCore::ApplyRepeatSettings() {
    const MacroEntryPtr entry = ShownMacro();
    if (!entry || !CommandsAllowed()) return;
    if (chip_.format.ApplyRepeatSettings(entry->bytes, Settings())) CommitBytes(entry);
}

// ---- Record button ----

void MacroPageCore::ShowRecordButton() {
    auto* button = LookupAs<CButtonUI>(*FetchManager(), Name(L"recordButton_").c_str(), L"ButtonUI");
    if (!button) return;
    const bool on = recorder_.IsRecording();
    const UiString image = on ? chip_.recordImageOn : chip_.recordImageOff;
    button->PutNormalImage(image);
    button->PutHotImage(image);
    button->PutPushedImage(image);
    button->PutText(UiResourceStore::LanguageTextById(on ? L"*043" : L"*042"));
}

void MacroPageCore::EnableEditControls(bool enabled) {
    EnableControl(L"macro_edit_layout_", enabled);
    EnableControl(L"AddMacroButton_", enabled);
    EnableControl(L"DeleteMacroButton_", enabled);
}

void MacroPageCore::StartMacroRecording() {
    MacroEntryPtr entry = ShownMacro();
    if (!entry || !contentList) return;
    CControlUI* fixed = Find(L"delay_edit_");
    MacroRecordingSetup setup{std::move(entry), &chip_.format, Settings(), static_cast<RecordDelayMode>(delayMode),
                              fixed ? LeadingNumber(fixed->FetchText()) : 0, {}};
    // Refused while another page records.
    if (!recorder_.Start(ownerWindow.Handle(), std::move(setup), [this](const MacroStep& step) { AddRecordedStep(step); },
                         [this] { StopMacroRecording(); })) {
        return;
    }
    ClearSteps();
    EnableEditControls(false);
    pointerOnRecordButton = true;
    contentList->TakeFocus();
    ShowRecordButton();
}

void MacroPageCore::AddRecordedStep(const MacroStep& step) {
    if (!contentList) return;
    if (MacroStepNode* node = contentList->AddStepRow(step.caption)) {
        node->eventType = step.eventType;
        node->value = step.value;
    }
}

void MacroPageCore::StopMacroRecording() {
    std::optional<RecordedMacro> recorded = recorder_.Stop();
    ShowRecordButton();
    // The recording belongs to the macro picked when it started, whatever is picked now.
    if (recorded && recorded->entry && recorded->root) {
        EncodeSteps(*recorded->root, *recorded->entry);
        CommitBytes(recorded->entry);
    }
    // The rows show the stored steps again (presses never released are gone).
    const MacroEntryPtr shown = ShownMacro();
    ShowMacro(shown.get());
    EnableEditControls(true);
}
