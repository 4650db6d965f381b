#pragma once
// Runs the step and name dialogs over a plain owner window and answers them with real clicks and
// typing.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../assign/EditorHarness.h"
#include "macro/dialogs/MacroEdit.h"
#include "macro/dialogs/MacroEdit_4217.h"
#include "macro/dialogs/MacroEdit_4219.h"
#include "macro/dialogs/MacroEdit_4230.h"
#include "macro/dialogs/MacroEdit_58K.h"
#include "macro/dialogs/MacroEdit_58K_Driver.h"

// One of the six dialog classes, made by name so that tables can name it.
struct DialogClass {
    const char* label;
    const wchar_t* className;  // also the window class the test waits for
    const wchar_t* suffix;     // of every control name
    std::unique_ptr<MacroEditDialog> (*make)(CWindowWnd& owner, MacroEditMode mode);
};
extern const DialogClass kKeyboardDialog, k58KDialog, k58KDriverDialog, k4217Dialog, k4219Dialog, k4230Dialog;

// Runs `script` on the dialog window once it is shown, while `ask` runs the entry operation.
bool Answer(const DialogClass& dialog, const std::function<void(HWND)>& script, const std::function<bool()>& ask);

CControlUI* Named(HWND window, const DialogClass& dialog, const std::wstring& stem);
CEditUI* EntryOf(HWND window, const DialogClass& dialog, const std::wstring& stem);
// Types into the entry (focusing it by a click), one WM_CHAR per character.
bool TypeInto(HWND window, const DialogClass& dialog, const std::wstring& stem, const std::wstring& text);
bool ClickButton(HWND window, const DialogClass& dialog, const std::wstring& stem);

// Loads the program's English texts once, so that screenshots show what a user reads.
void UseEnglishTexts();

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { UseEnglishTexts(); }
    OwnerWindow owner;
};
