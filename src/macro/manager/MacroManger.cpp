// The manager's life, its notifications and its delay and repeat options.
#include "macro/manager/MacroManger.h"

#include <algorithm>
#include <string>

#include "core/shell/ControlLookup.h"
#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/list/MacroControls.h"
#include "macro/menu/CMenuWndEx.h"

MacroManger* CurrentMacroManager = nullptr;

namespace {

constexpr int kMaxFixedDelay = DeviceMacroFormat_832::kMaxDelayMs;

struct OptionMode {
    const wchar_t* name;
    int mode;
};
constexpr OptionMode kDelayOptions[] = {{L"delay_record", 0}, {L"delay_setting", 1}, {L"delay_no", 2}};
constexpr OptionMode kRepeatOptions[] = {{L"circle_setting", 0}, {L"circle_stop", 1}, {L"circle_continue", 2}};

}  // namespace

MacroManger* MacroManger::Show(CWindowWnd& owner) {
    if (MacroManger* open = CurrentMacroManager) {
        if (IsIconic(open->Handle())) ShowWindow(open->Handle(), SW_RESTORE);
        open->ShowOrHide(true, true);
        SetForegroundWindow(open->Handle());
        return open;
    }
    auto* manager = new MacroManger(owner);
    if (manager->Handle()) return manager;
    delete manager;
    return nullptr;
}

MacroManger::MacroManger(CWindowWnd& owner) : owner(owner) {
    CurrentMacroManager = this;
    if (!CreateNativeWindow(owner.Handle(), L"MacroManagerPage", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0)) return;
    ShowOrHide(true, true);
}

MacroManger::~MacroManger() {
    // A recording that is still running when the window goes is dropped; its hooks go with it.
    RemoveHooks();
    if (CurrentMacroManager == this) CurrentMacroManager = nullptr;
}

void MacroManger::AfterFinalMessage(HWND window) {
    WindowImplBase::AfterFinalMessage(window);
    delete this;
}

CControlUI* MacroManger::MakeCustomControl(const wchar_t* tag) { return MakeMacroControl(tag); }

CControlUI* MacroManger::Find(const wchar_t* name) { return Manager().LookupControlByName(name); }

void MacroManger::Enable(const wchar_t* name, bool enabled) {
    if (CControlUI* control = Find(name)) control->PutEnabled(enabled);
}

void MacroManger::OnLayoutReady() {
    const SIZE size = Manager().InitialSize();
    RECT area{};
    if (owner.Handle() && GetWindowRect(owner.Handle(), &area)) {
        MoveWindow(Handle(), area.left + ((area.right - area.left) - size.cx) / 2,
                   area.top + ((area.bottom - area.top) - size.cy) / 2, size.cx, size.cy, FALSE);
    } else {
        CenterOnOwner();
    }
    macroList_ = LookupAs<CListUI>(Manager(), L"listex", L"ListUI");
    stepList_ = LookupAs<MacroListUI>(Manager(), L"listex1", L"ListUI");
    countEdit_ = Find(L"circle_edit");
    ShowRepeatMode();
    ChooseDelayMode(delayMode);
    ShowRecordButton();
    FillMacroList();
}

void MacroManger::ReceiveNotification(UiNotification& n) {
    const UiString name = n.sender ? n.sender->FetchName() : UiString();
    UiTrace(name + L"-" + n.type + L";");
    const UiString& type = n.type;
    // The commands of the two lists' menus; none of them runs while a recording does.
    static constexpr struct {
        const wchar_t* type;
        void (MacroManger::*run)();
    } kMenuCommands[] = {{L"menu_Name_New", &MacroManger::NewMacro},         {L"menu_Name_ChangeName", &MacroManger::RenameMacro},
                         {L"menu_Name_Delete", &MacroManger::DeleteMacro},   {L"menu_Name_Export", &MacroManger::ExportMacros},
                         {L"menu_Name_Import", &MacroManger::ImportMacros},  {L"menu_Content_Edit", &MacroManger::EditPickedStep},
                         {L"menu_Content_Delete", &MacroManger::DeleteStep}, {L"inset_content_data", &MacroManger::InsertMacroContent}};
    for (const auto& command : kMenuCommands) {
        if (!UiEqualsNoCase(type, command.type)) continue;
        if (recording == 0) (this->*command.run)();
        return;
    }
    if (UiEqualsNoCase(type, L"click")) {
        OnClick(name);
    } else if (UiEqualsNoCase(type, L"menu")) {
        if (recording == 0) OpenMenu(n);
    } else if (UiEqualsNoCase(type, L"itemselect") && UiEqualsNoCase(name, L"listex")) {
        if (const MacroEntryPtr entry = PickedEntry()) DecodeKeyboardMacro(*entry);
    } else if (UiEqualsNoCase(type, L"itemselect") && UiEqualsNoCase(name, L"macro_insert_combo")) {
        // Inserted after the combo has finished its own selection handling.
        Manager().RaiseNotify(n.sender, L"inset_content_data", 0, 0, true);
    } else if ((UiEqualsNoCase(type, L"mouseenter") || UiEqualsNoCase(type, L"mouseleave")) &&
               UiEqualsNoCase(name, L"recordButton")) {
        pointerOnRecordButton = UiEqualsNoCase(type, L"mouseenter");
    } else if (UiEqualsNoCase(type, L"textchanged") && UiEqualsNoCase(name, L"delay_edit")) {
        KeepFixedDelay();
    } else if (UiEqualsNoCase(type, L"textchanged") && UiEqualsNoCase(name, L"circle_edit")) {
        KeepRepeatCount();
    }
}

bool MacroManger::OnClick(const UiString& name) {
    if (UiEqualsNoCase(name, L"okbtn") || UiEqualsNoCase(name, L"cancelbtn") || UiEqualsNoCase(name, L"closebtn")) {
        CloseWithCode(1);  // every change is saved already
    } else if (UiEqualsNoCase(name, L"recordButton")) {
        if (recording != 0) StopRecording();
        else StartRecording();
    } else if (UiEqualsNoCase(name, L"AddMacroButton")) {
        NewMacro();
    } else if (UiEqualsNoCase(name, L"DeleteMacroButton")) {
        DeleteMacro();
    } else {
        for (const OptionMode& option : kDelayOptions)
            if (UiEqualsNoCase(name, option.name)) return ChooseDelayMode(option.mode), true;
        for (const OptionMode& option : kRepeatOptions)
            if (UiEqualsNoCase(name, option.name)) return ChooseRepeatMode(option.mode), true;
        return false;
    }
    return true;
}

void MacroManger::OpenMenu(const UiNotification& notification) {
    // The cursor point is in this window's client area.
    POINT at = notification.ptMouse;
    ClientToScreen(Handle(), &at);
    (new CMenuWndEx())->Popup(notification.sender, at.x, at.y);
}

// ---- Options ----

void MacroManger::ChooseDelayMode(int mode) {
    delayMode = mode;
    Enable(L"delay_edit", delayMode == 1);
}

void MacroManger::ChooseRepeatMode(int mode) {
    const bool changed = repeatMode != mode;
    repeatMode = mode;
    Enable(L"circle_edit", repeatMode == 0);
    // The picked macro plays the way the options now say, also when the window is closed next.
    if (changed) CommitSteps();
}

void MacroManger::ShowRepeatMode() {
    for (const OptionMode& option : kRepeatOptions)
        if (auto* box = LookupAs<COptionUI>(Manager(), option.name, L"OptionUI"))
            box->PutSelected(option.mode == repeatMode, false);
    Enable(L"circle_edit", repeatMode == 0);
}

void MacroManger::KeepFixedDelay() {
    CControlUI* edit = Find(L"delay_edit");
    if (!edit) return;
    // Pasted or typed, the fixed delay stays within the delay field: 0 to 65535 ms.
    if (const auto kept = BoundedEntryText(edit->FetchText(), 0, kMaxFixedDelay)) edit->PutText(*kept);
}

void MacroManger::KeepRepeatCount() {
    CControlUI* edit = Find(L"circle_edit");
    if (!edit) return;
    const int count = LeadingNumber(edit->FetchText());
    const int kept = std::clamp(count, 1, 254);
    if (kept != count) edit->PutText(std::to_wstring(kept));
    if (repeatMode == 0) CommitSteps();
}
