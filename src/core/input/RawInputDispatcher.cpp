#include "core/input/RawInputDispatcher.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <commctrl.h>

#include "toolkit/resources/UiTrace.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x52494E50;  // "RINP"

std::map<HWND, std::unique_ptr<RawInputDispatcher>>& Dispatchers() {
    static std::map<HWND, std::unique_ptr<RawInputDispatcher>> dispatchers;
    return dispatchers;
}

}  // namespace

RawInputDispatcher& RawInputDispatcher::Of(HWND window) {
    auto& dispatchers = Dispatchers();
    auto found = dispatchers.find(window);
    if (found != dispatchers.end()) return *found->second;
    auto* dispatcher = new RawInputDispatcher(window);
    dispatchers.emplace(window, std::unique_ptr<RawInputDispatcher>(dispatcher));
    if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(dispatcher)))
        UiTrace(L"RawInputDispatcher: SetWindowSubclass failed");
    return *dispatcher;
}

bool RawInputDispatcher::IsAttached(HWND window) { return Dispatchers().count(window) != 0; }

bool RawInputDispatcher::RegisterRawKeyboard(HWND window) { return RegisterInputSink(window, 6); }

bool RawInputDispatcher::RegisterRawMouse(HWND window) { return RegisterInputSink(window, 2); }

bool RawInputDispatcher::RegisterInputSink(HWND window, USHORT usage) {
    // Generic desktop controls (usage page 1): 2 is the mouse, 6 the keyboard.
    RAWINPUTDEVICE device{};
    device.usUsagePage = 1;
    device.usUsage = usage;
    device.dwFlags = RIDEV_INPUTSINK;
    device.hwndTarget = window;
    const bool ok = RegisterRawInputDevices(&device, 1, sizeof(device)) != FALSE;
    if (!ok) UiTrace(L"RawInputDispatcher: RegisterRawInputDevices failed for usage " + std::to_wstring(usage));
    return ok;
}

void RawInputDispatcher::AddReceiver(RawInputReceiver* receiver) {
    if (receiver && !HasReceiver(receiver)) receivers_.push_back(receiver);
}

void RawInputDispatcher::RemoveReceiver(RawInputReceiver* receiver) { std::erase(receivers_, receiver); }

bool RawInputDispatcher::HasReceiver(const RawInputReceiver* receiver) const {
    return std::find(receivers_.begin(), receivers_.end(), receiver) != receivers_.end();
}

void RawInputDispatcher::Dispatch(LPARAM rawInput) {
    if (receivers_.empty()) return;
    const auto handle = reinterpret_cast<HRAWINPUT>(rawInput);
    UINT size = 0;
    if (GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size < sizeof(RAWINPUTHEADER))
        return;
    std::vector<BYTE> buffer(size);
    if (GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER)) != size) return;
    const auto& input = *reinterpret_cast<const RAWINPUT*>(buffer.data());
    // A receiver may remove itself or another one while it handles the record.
    const std::vector<RawInputReceiver*> receivers = receivers_;
    for (RawInputReceiver* receiver : receivers)
        if (HasReceiver(receiver)) receiver->OnRawInput(input);
}

LRESULT CALLBACK RawInputDispatcher::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                  DWORD_PTR self) {
    auto* dispatcher = reinterpret_cast<RawInputDispatcher*>(self);
    if (message == WM_INPUT) dispatcher->Dispatch(lParam);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, SubclassProc, kSubclassId);
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        Dispatchers().erase(window);
        return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void RawKeyboardListening::Start(HWND window) {
    Stop();
    if (!window) return;
    window_ = window;
    RawInputDispatcher::Of(window).AddReceiver(&receiver_);
    RawInputDispatcher::RegisterRawKeyboard(window);
}

void RawKeyboardListening::Stop() {
    if (window_ && RawInputDispatcher::IsAttached(window_)) RawInputDispatcher::Of(window_).RemoveReceiver(&receiver_);
    window_ = nullptr;
}
