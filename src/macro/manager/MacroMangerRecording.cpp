// Recording: keys and mouse buttons from low-level hooks that live only while a recording runs.
#include "macro/manager/MacroManger.h"

#include "core/keys/KeyCodes.h"
#include "core/shell/ControlLookup.h"
#include "core/system/Clock.h"
#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/DeviceMacroFormat_832.h"

HHOOK MacroManagerKeyboardHook = nullptr;
HHOOK MacroManagerMouseHook = nullptr;

namespace {

// The controls a recording locks; the close buttons stay usable (closing drops the recording).
constexpr const wchar_t* kLockedWhileRecording[] = {
    L"listex1",       L"macro_insert_combo", L"listex",          L"delaytimelayout", L"circlelayout",
    L"circle_edit",   L"delay_setting",      L"circle_setting",  L"circle_stop",     L"circle_continue",
    L"delay_edit",    L"delay_record",       L"delay_no",        L"AddMacroButton",  L"DeleteMacroButton"};

bool IsButtonMessage(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_XBUTTONDOWN: case WM_XBUTTONUP: return true;
        default: return false;
    }
}

bool IsPressMessage(WPARAM message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_XBUTTONDOWN;
}

}  // namespace

void MacroManger::ShowRecordButton() {
    auto* button = LookupAs<CButtonUI>(Manager(), L"recordButton", L"ButtonUI");
    if (!button) return;
    const wchar_t* image = recording != 0 ? L"recbtn_dn.png" : L"recbtn_nr.png";
    button->PutNormalImage(image);
    button->PutHotImage(image);
    button->PutPushedImage(image);
    button->PutText(UiResourceStore::LanguageTextById(recording != 0 ? L"*043" : L"*042"));
}

void MacroManger::EnableEditing(bool enabled) {
    for (const wchar_t* name : kLockedWhileRecording) Enable(name, enabled);
    if (!enabled) return;
    // The edits follow their options again.
    Enable(L"delay_edit", delayMode == 1);
    Enable(L"circle_edit", repeatMode == 0);
}

void MacroManger::StartRecording() {
    recordingInto_ = PickedEntry();
    if (!recordingInto_ || !stepList_) return;
    stepList_->DeleteAllItems();
    DisableEditing();
    lastKeyMessage = 0;
    lastKeyCode = 0;
    recording = 1;
    ShowRecordButton();
    InstallMouseHook();
    InstallKeyboardHook();
}

void MacroManger::StopRecording() {
    RemoveHooks();
    recording = 0;
    ShowRecordButton();
    EnableEditing();
    // The recording belongs to the macro picked when it started.
    if (const MacroEntryPtr entry = std::move(recordingInto_)) {
        EncodeKeyboardMacro(*entry);
        SaveKeyboardMacros();
    }
}

void MacroManger::InstallKeyboardHook() {
    if (MacroManagerKeyboardHook) UnhookWindowsHookEx(MacroManagerKeyboardHook);
    MacroManagerKeyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, GetModuleHandleW(nullptr), 0);
    if (!MacroManagerKeyboardHook) UiTrace(L"macro manager: the keyboard hook was refused");
}

void MacroManger::InstallMouseHook() {
    if (MacroManagerMouseHook) UnhookWindowsHookEx(MacroManagerMouseHook);
    MacroManagerMouseHook = SetWindowsHookExW(WH_MOUSE_LL, MouseHookProc, GetModuleHandleW(nullptr), 0);
    if (!MacroManagerMouseHook) UiTrace(L"macro manager: the mouse hook was refused");
}

void MacroManger::RemoveHooks() {
    if (MacroManagerKeyboardHook) UnhookWindowsHookEx(MacroManagerKeyboardHook);
    if (MacroManagerMouseHook) UnhookWindowsHookEx(MacroManagerMouseHook);
    MacroManagerKeyboardHook = nullptr;
    MacroManagerMouseHook = nullptr;
}

LRESULT CALLBACK MacroManger::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    // Recording never swallows input: every event goes on.
    if (code == HC_ACTION && lParam && CurrentMacroManager)
        CurrentMacroManager->OnKeyboardHook(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MacroManger::MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && lParam && CurrentMacroManager)
        CurrentMacroManager->OnMouseHook(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool MacroManger::RecordStep(const MacroStep& step) {
    std::vector<MacroStep> steps;
    const std::int64_t now = NowMilliseconds();
    if (recording == 2 && delayMode != 2) {
        // Every delay row holds milliseconds, recorded or fixed.
        CControlUI* fixed = Find(L"delay_edit");
        const std::int64_t delay = delayMode == 0 ? now - lastEventTime : LeadingNumber(fixed ? fixed->FetchText() : L"");
        steps.push_back(MacroFormat_832.DelayStep(delay));
    }
    steps.push_back(step);
    // A full macro records nothing more; the recording goes on.
    if (!KeyboardMacroFits(steps)) return false;
    lastEventTime = now;
    for (const MacroStep& added : steps) {
        MacroStepNode* node = stepList_->AddStepRow(added.caption);
        if (!node) return false;
        node->eventType = added.eventType;
        node->value = added.value;
    }
    recording = 2;
    return true;
}

void MacroManger::OnKeyboardHook(WPARAM message, const KBDLLHOOKSTRUCT& event) {
    if (recording == 0 || !stepList_) return;
    // A held key repeats its press: only the first is recorded.
    if (message == lastKeyMessage && event.vkCode == lastKeyCode) return;
    const bool release = message == WM_KEYUP || message == WM_SYSKEYUP;
    const DeviceKeyCode key = VirtualKeyToDeviceKey(event.vkCode);
    if (key == 0) return;  // a key the keyboard has no code for
    if (!RecordStep(MacroFormat_832.KeyStep(!release, static_cast<std::uint8_t>(key)))) return;
    lastKeyMessage = message;
    lastKeyCode = event.vkCode;
}

void MacroManger::OnMouseHook(WPARAM message, const MSLLHOOKSTRUCT& event) {
    // Pointer moves and wheel turns are never recorded, nor the clicks that stop the recording.
    if (recording == 0 || !stepList_ || pointerOnRecordButton || !IsButtonMessage(message)) return;
    AddMouseButtonStep(message, event);
}

void MacroManger::AddMouseButtonStep(WPARAM message, const MSLLHOOKSTRUCT& event) {
    const unsigned bit = MouseMessageToButtonBit(static_cast<UINT>(message), &event);
    MacroMouseButton button = MacroMouseButton::Left;
    switch (bit) {
        case 1: button = MacroMouseButton::Left; break;
        case 2: button = MacroMouseButton::Right; break;
        case 4: button = MacroMouseButton::Middle; break;
        case 8: button = MacroMouseButton::Fourth; break;
        case 16: button = MacroMouseButton::Fifth; break;
        default: return;
    }
    RecordStep(MacroFormat_832.ButtonStep(IsPressMessage(message), button));
}
