/*
 * Runs the shared part of a macro page: it builds the chip's layout, answers its controls,
 * records, and stores the changed macro. ReceiveNotification offers a notification to
 * HandleSharedNotification first and passes on to the derived page only what that declines.
 * Changed steps and repeat settings end in CommitBytes, which updates the device side and then has
 * the derived page write its file. repeatMode, stopMode and delayMode mirror the option controls.
 * InitialisationHook has to run before the handlers, which use the manager and the looked-up list.
 */
#include "macro/pages/MacroPageCore.h"

#include <algorithm>
#include <string>

#include "core/data/ChipPattern.h"
#include "core/shell/ControlLookup.h"
#include "core/shell/MainFrame.h"
#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/list/MacroControls.h"
#include "macro/list/ShowMacroSteps.h"
#include "macro/menu/CMenuWndEx.h"

MacroPageCore::MacroPageCore(MainFrame& owner, const MacroPageChip& chip)
    : ownerWindow(owner), chip_(chip), stopMode(chip.initialStopMode) {}

MacroPageCore::~MacroPageCore() {
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
}

CControlUI* MacroPageCore::Find(const wchar_t* stem) const {
    CPaintManagerUI* manager = FetchManager();
    // The name is the stem plus the chip suffix: "circle_edit_" on the 4217 page looks for
    // "circle_edit_4217". The result is null without a manager or when the layout lacks the
    // control.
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
    // The field is read afresh on every call, so the settings follow an edit in progress; a layout
    // without the field counts as "1".
    return {repeatMode, chip_.format.RepeatCount(count ? count->FetchText() : UiString(L"1")), stopMode};
}

UiString MacroPageCore::LayoutFile() const { return ExpandChipPattern(LayoutPattern(), chip_.suffix); }

// Parsed on the toolkit's reading thread while the page around it is built.
void MacroPageCore::MadeByLayoutHook() { UiLayoutBuilder::Prefetch(LayoutFile()); }

void MacroPageCore::InitialisationHook() {
    CPaintManagerUI* manager = FetchManager();
    manager->AddNotificationListener(this);
    UiLayoutBuilder builder;
    // Passing `this` lets MakeCustomControl supply the macro controls. The lookup needs the built
    // tree in place, and OnLayoutBuilt comes last so that the derived page finds the shared state
    // ready.
    if (CControlUI* root = builder.Build(LayoutFile(), nullptr, this, manager)) AppendItem(root);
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

// True means handled, which includes a command refused because the window is busy or a recording
// runs; false hands the notification to the derived page.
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
            // A running recording can be stopped even while the main window is busy; only starting
            // one is held back.
            if (recorder_.IsRecording()) StopMacroRecording();
            else if (!ownerWindow.IsBusy()) StartMacroRecording();
            return true;
        }
        if (SenderIs(n, L"delay_record_") || SenderIs(n, L"delay_setting_") || SenderIs(n, L"delay_no_")) {
            // The numbers are cast to RecordDelayMode when a recording starts, so they must stay
            // in step with that enum. Only mode 1 uses the fixed delay field.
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
    // The second half of a combo pick. CommandsAllowed is asked here, on delivery, because a
    // recording may have begun since the pick.
    if (UiEqualsNoCase(type, L"inset_content_data") && SenderIs(n, L"macro_insert_combo_")) {
        if (CommandsAllowed()) InsertMacroContent();
        return true;
    }
    if (!FromOwnLists(n)) return false;
    if (UiEqualsNoCase(type, L"menu")) {
        // Only a recording holds the menu back; whether the window is busy is tested when the
        // chosen command arrives.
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
    // The notification carries client coordinates, while Popup wants a screen point. The menu
    // object frees itself, so no pointer to it is kept.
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
    // The page's present settings go into the decoder; repeatRead and stopRead then decide whether
    // the decoded ones are taken over. The count field is overwritten only in repeat mode 0, and
    // ShowOptions runs last so that the controls show the resulting modes.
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
    // The terminator is added here and not by Encode, so code that builds a whole macro for a 421x
    // chip has to go through EncodeSteps.
    if (chip_.family == MacroChipFamily::Chip421x) DeviceMacroFormat_421x::AppendTerminator(entry.bytes);
}

void MacroPageCore::CommitBytes(const MacroEntryPtr& entry) {
    // The device side is updated before the file is written, and a failed write is only traced:
    // the entry in memory keeps the change.
    chip_.device.Replace(entry, Kind());
    if (!WriteHolderOf(entry)) UiTrace(L"macro page " + UiString(chip_.suffix) + L": the macro file was not written");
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
    // With a limit of 254, a typed 300 is put back as 254 and a 0 as 1. If PutText raises another
    // textchanged, that pass finds the number in range and corrects nothing.
    const int kept = std::clamp(count, 1, chip_.maxRepeatCount);
    if (kept != count && !edit->FetchText().empty()) edit->PutText(std::to_wstring(kept));
    ApplyRepeatSettings();
}

void MacroPageCore::KeepFixedDelay() {
    CControlUI* edit = Find(L"delay_edit_");
    // While the field is empty the recorder keeps its last delay. Otherwise it gets the clamped
    // value, such as 255 for a typed 300 on the 58K.
    if (edit->FetchText().empty()) return;
    const int delay = LeadingNumber(edit->FetchText());
    const int kept = std::clamp(delay, chip_.minFixedDelay, chip_.maxFixedDelay);
    if (kept != delay) edit->PutText(std::to_wstring(kept));
    recorder_.SetFixedDelay(kept);
}

void MacroPageCore::ApplyRepeatSettings() {
    const MacroEntryPtr entry = ShownMacro();
    // During a recording the choice stays in the members and controls only; StopMacroRecording
    // encodes with Settings, so it takes effect then.
    if (!entry || !CommandsAllowed()) return;
    // Device and file are touched only when the format returns true for the new settings.
    if (chip_.format.ApplyRepeatSettings(entry->bytes, Settings())) CommitBytes(entry);
}

// ---- Record button ----

void MacroPageCore::ShowRecordButton() {
    auto* button = LookupAs<CButtonUI>(*FetchManager(), Name(L"recordButton_").c_str(), L"ButtonUI");
    if (!button) return;
    const bool on = recorder_.IsRecording();
    const UiString image = on ? chip_.recordImageOn : chip_.recordImageOff;
    // One image serves all three states, so hovering or pressing does not hide whether a recording
    // is running.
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
    // The setup takes over the shared pointer to the macro picked now, so a later pick does not
    // change where the recording goes. `entry` is empty from here on.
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
    // These rows are only the live view; the stored bytes are built at the stop from the
    // recorder's own step tree.
    if (MacroStepNode* node = contentList->AddStepRow(step.caption)) {
        node->eventType = step.eventType;
        node->value = step.value;
    }
}

void MacroPageCore::StopMacroRecording() {
    // Reached from the record button and from the recorder's callback. Stop has to come first,
    // because ShowRecordButton asks the recorder whether it is still recording.
    std::optional<RecordedMacro> recorded = recorder_.Stop();
    ShowRecordButton();
    // The recording belongs to the macro picked when it started, whatever is picked now.
    if (recorded && recorded->entry && recorded->root) {
        EncodeSteps(*recorded->root, *recorded->entry);
        CommitBytes(recorded->entry);
    }
    // The rows show the stored steps again (presses never released are gone).
    const MacroEntryPtr shown = ShownMacro();
    // With nothing picked this passes null, which empties the step list.
    ShowMacro(shown.get());
    EnableEditControls(true);
}
