#include "library/pages/MacroFolderPage.h"

#include <string>

#include "core/data/DeviceSettings.h"
#include "core/data/DeviceRecordNames.h"
#include "core/shell/ControlLookup.h"
#include "core/shell/MainFrame.h"
#include "core/shell/ShellMessages.h"
#include "library/model/RandomTime.h"

namespace {

// The 4230 dispatcher's random-time command, and the timer that sends it once the worker is done.
constexpr LPARAM kRandomTimeCommand = 13;
constexpr UINT kRandomTimeRetryTimer = 4230;
constexpr UINT kRandomTimeRetryMs = 100;

}  // namespace

MacroFolderPage::MacroFolderPage(MainFrame& owner, const MacroFolderPageChip& chip)
    : MacroPageCore(owner, chip.page), folderChip_(chip), library_(chip.page.chip) {}

bool MacroFolderPage::HandleKindNotification(UiNotification& n) {
    if (folderChip_.randomDelay && HandleRandomDelay(n)) return true;
    if (SenderIs(n, L"Macro_Info_list_")) {
        // While a recording runs the steps shown are the recording: neither a pick nor a rebuild
        // may replace them.
        if (UiEqualsNoCase(n.type, L"itemselect")) {
            if (RecordingState() != 0) return true;
            if (const MacroEntryPtr entry = ShownMacro()) ShowMacro(entry.get());
            return true;
        }
        if (UiEqualsNoCase(n.type, L"Update_Macro_Name")) {
            if (RecordingState() == 0) RebuildFolderTree(static_cast<int>(n.wParam));
            return true;
        }
    }
    if (UiEqualsNoCase(n.type, L"click") && (SenderIs(n, L"AddMacroButton_") || SenderIs(n, L"DeleteMacroButton_"))) {
        if (!CommandsAllowed()) return true;
        if (SenderIs(n, L"AddMacroButton_")) NewMacro();
        else DeleteNode();
        return true;
    }
    return FromOwnLists(n) && NameCommand(n.type);
}

// ---- The 4230 random delay ----

bool MacroFolderPage::HandleRandomDelay(const UiNotification& n) {
    if (UiEqualsNoCase(n.type, L"selectchanged") && SenderIs(n, L"random_time_check_")) {
        RandomTimeChecked();
        return true;
    }
    if (!SenderIs(n, L"random_time_edit_")) return false;
    if (UiEqualsNoCase(n.type, L"textchanged")) {
        RandomTimeTyped();
        return true;
    }
    // Commands raised while a worker ran were dropped: the value the user ends with is sent again.
    if (UiEqualsNoCase(n.type, L"killfocus")) {
        if (RandomTime_4230 == 0) return true;
        // A value that was not taken (out of range, not a number) gives way to the one sent.
        if (CControlUI* edit = Find(L"random_time_edit_"); edit && RandomTimeOfText(edit->FetchText()) != RandomTime_4230)
            edit->PutText(std::to_wstring(RandomTime_4230));
        SendRandomTime();
        return true;
    }
    return false;
}

void MacroFolderPage::RandomTimeChecked() {
    auto* box = LookupAs<CCheckBoxUI>(*FetchManager(), Name(L"random_time_check_").c_str(), L"CheckBoxUI");
    CControlUI* edit = Find(L"random_time_edit_");
    if (!box || !edit) return;
    const bool on = box->FetchChecked();
    edit->PutEnabled(on);
    edit->PutText(on ? L"10" : L"0");
    RandomTime_4230 = on ? 10 : 0;
    SendRandomTime();
}

void MacroFolderPage::RandomTimeTyped() {
    CControlUI* edit = Find(L"random_time_edit_");
    if (!edit || !edit->FetchEnabled()) return;
    const UiString text = edit->FetchText();
    const auto value = RandomTimeOfText(text);
    if (!value) return;
    if (std::to_wstring(*value) != text) edit->PutText(std::to_wstring(*value));
    RandomTime_4230 = *value;
    SendRandomTime();
}

void MacroFolderPage::SendRandomTime() {
    // The main window drops a write request while its progress box is open; this one waits instead.
    if (ownerWindow.IsBusy()) {
        randomTimePending_ = true;
        FetchManager()->StartTimer(this, kRandomTimeRetryTimer, kRandomTimeRetryMs);
        return;
    }
    randomTimePending_ = false;
    FetchManager()->StopTimer(this, kRandomTimeRetryTimer);
    FetchManager()->RaiseNotify(nullptr, Notice::Write4230, 0, kRandomTimeCommand);
}

void MacroFolderPage::ProcessEvent(UiEvent& event) {
    if (event.type == UiEventTimer && event.wParam == kRandomTimeRetryTimer) {
        if (randomTimePending_) SendRandomTime();
        else FetchManager()->StopTimer(this, kRandomTimeRetryTimer);
        return;
    }
    MacroPageCore::ProcessEvent(event);
}
