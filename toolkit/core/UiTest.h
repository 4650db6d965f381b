#pragma once
// Hooks for tests: find controls, drive them with real mouse messages, pump, read what is drawn,
// save screenshots.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "toolkit/core/CControlUI.h"
#include "toolkit/resources/UiString.h"

class CSliderUI;
class CEditUI;
class CComboUI;

namespace UiTest {

CControlUI* Find(HWND window, const UiString& name);
// The control of that name as the interface `kind` ("ButtonUI", ...); null when there is none.
template <class T>
T* FindAs(HWND window, const UiString& name, const wchar_t* kind) {
    CControlUI* control = Find(window, name);
    return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
}
RECT ScreenRect(CControlUI* control);
// Centre of the visible part (clipped by the ancestors), client coordinates.
POINT ClientCenter(CControlUI* control);
// Move, press, release at ClientCenter, sent (posted with async); false when not shown or not effectively
// enabled.
bool Click(CControlUI* control, bool right = false, bool async = false);
void SendMouse(HWND window, UINT message, POINT client, WPARAM keys = 0, bool async = false);
bool DragSlider(CSliderUI* slider, int value);
void Wheel(CControlUI* control, int notches);   // positive: up
bool TypeText(CEditUI* edit, const UiString& text);
bool ClickComboItem(CComboUI* combo, int index);
// Polls every 10 ms on the UI thread for a visible top-level window of the class in this process and runs
// `action` once; traces on time-out.
void OnWindowShown(const wchar_t* className, std::function<void(HWND)> action, DWORD timeoutMs = 5000);
void PumpPending(DWORD forMs = 0);
UiString DisplayedText(CControlUI* control);
bool SaveScreenshot(HWND window, const std::wstring& pngPath);
// The window's tree rendered into a zeroed client-sized DIB (BGRA, rows top-down), drawn into directly as
// the window's paint buffer is or, with `direct` false, through GDI alone; empty without a manager.
std::vector<uint32_t> RenderedPixels(HWND window, bool direct);
// Controls removed during the message being handled that wait to be destroyed when it is done.
int PendingDeleteCount();

}  // namespace UiTest
