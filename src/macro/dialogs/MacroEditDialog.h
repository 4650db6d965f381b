#pragma once
// The modal step and name dialog of the macro pages and the keyboard macro manager, written once
// and told apart by its MacroEditChip. One dialog answers one question (its mode): a name, a
// confirmation, a key, a delay, a mouse move or a mouse button.
//
//   UiString name;
//   if (MacroEdit_4217(mainFrame, MacroEditMode::NewName).EditText(name)) ... the caller checks it ...
//
//   UiString first, second;
//   int value = 0;
//   if (MacroEdit_58K(mainFrame, MacroEditMode::Key).EditStep(first, value, second)) ...
//
// The entry operation runs the dialog modally over the owner's window and writes its outputs only
// when the user confirmed with OK; it returns whether they did. A dialog object asks once: a second
// entry operation returns false at once. The key capture (mode 3) listens to the raw keyboard input
// of the owner's top-level owner (the main window) through its RawInputDispatcher while the dialog
// runs; it replaces no window procedure.
#include "core/input/RawInputDispatcher.h"
#include "core/shell/ControlLookup.h"
#include "macro/dialogs/MacroEditChip.h"
#include "macro/dialogs/MacroEditMode.h"
#include "toolkit/UiToolkit.h"

class MacroEditDialog : public WindowImplBase, private RawInputReceiver {
public:
    ~MacroEditDialog() override;

    // Modes 0 and 1: the name as typed (not checked for emptiness or duplicates); mode 2: a text
    // that means nothing, only the answer counts.
    bool EditText(UiString& text);
    // Modes 3, 5, 6, 7, 8: the texts of the two entries and a value by mode: 3 the captured key
    // (a modifier bit when the second text is "Special", else a device key code), 5 and 7 the X
    // move, 8 the Y move; in mode 6 the value stays as the caller set it (the keyboard's dialog
    // gives the delay) and the first text holds the delay, within the dialog's bounds.
    bool EditStep(UiString& firstText, int& value, UiString& secondText);

    // The key taken last in mode 3 (0 before any), as EditStep gives it.
    int CapturedKey() const { return capturedKey_; }

protected:
    MacroEditDialog(CWindowWnd& owner, MacroEditMode mode, const MacroEditChip& chip);

    // Mode 9: the picked index of the button list, -1 when none is picked. Chip dialogs only.
    bool EditMouseButton(int& index);

    const wchar_t* ClassNameToRegister() const override { return chip_.className; }
    UiString LayoutFileName() override { return chip_.layout; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& notification) override;

private:
    UiString Name(const wchar_t* stem) const { return UiString(stem) + chip_.suffix; }
    // The control named stem + suffix, as the class it must be.
    template <class T = CControlUI>
    T* Find(const wchar_t* stem, const wchar_t* kind = L"ControlUI") {
        return LookupAs<T>(Manager(), Name(stem).c_str(), kind);
    }
    CEditUI* Entry(const wchar_t* stem) { return Find<CEditUI>(stem, L"EditUI"); }
    UiString EntryText(const wchar_t* stem);

    bool Ask();
    void CentreOverOwner();
    void ShowControlsOfMode();
    void BoundEntry(const wchar_t* stem, int low, int high);
    void OnTextChanged();

    void OnRawInput(const RAWINPUT& input) override;

    CWindowWnd& owner_;
    const MacroEditChip& chip_;
    const MacroEditMode mode_;
    bool asked_ = false;
    int capturedKey_ = 0;
    RawKeyboardListening capture_{*this};
};
