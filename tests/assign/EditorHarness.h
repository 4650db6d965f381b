#pragma once
// Runs a button editor over a plain owner window and drives it with real clicks.
#include <functional>
#include <string>

#include "toolkit/UiToolkit.h"
#include "../shell/ShellHarness.h"

// A bare top-level window standing in for the main window.
class OwnerWindow final : public CWindowWnd {
public:
    OwnerWindow();
    ~OwnerWindow() override;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"KeyEditTestOwner"; }
};

// Runs `script` on the editor window (class `className`) once it is shown, then `RunModal`.
template <class Editor>
bool RunEditor(Editor& editor, const wchar_t* className, std::function<void(HWND)> script) {
    UiTest::OnWindowShown(className, std::move(script), 8000);
    return editor.RunModal();
}

// Clicks the control of that name; false when it is missing or cannot be clicked.
bool ClickNamed(HWND window, const std::wstring& name);
// Scrolls row `index` of the named list into view and clicks it.
bool PickRow(HWND window, const std::wstring& list, int index);
// Saves a screenshot as build/screens/<name>.png.
void SaveScreen(HWND window, const std::wstring& name);
using ShellHarness::PumpUntil;

// One key event through SendInput, so through the raw-input path a user's key takes.
void SendKey(WORD vk, WORD scan, bool extended, bool up);
// A raw keyboard record as a capture sees it.
RAWKEYBOARD RawKey(USHORT vk, UINT message, USHORT scan = 0, USHORT flags = 0);
