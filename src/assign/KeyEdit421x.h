#pragma once
// The modal button editor of the 421x mice, written once and told apart by its KeyEditChip421x:
// tabs of functions (a captured key with modifiers, a library or store macro, multimedia, mouse,
// special, web and PC keys, fire macros, on the 4217 the LED switch), a key capture through the main
// window's raw-input dispatcher while the key tab is active, and apply.
//
//   KeyEdit_4217 editor(mainFrame, entry, {page's macro, fire-macro and keep-left settings});
//   if (editor.RunModal()) { show ButtonCodeText_4217 of the table's entry; raise the write; }
//
// The editor edits a copy of the button entry and stores it back into its table on OK and Reset,
// only while the table still holds a button of that index (a re-plug reloads the tables).
#include "assign/ButtonApply421x.h"
#include "core/input/RawInputDispatcher.h"
#include "toolkit/UiToolkit.h"

class KeyEdit421x : public WindowImplBase, private RawInputReceiver {
public:
    ~KeyEdit421x() override;

    // Creates the pop-up over the owner and runs it; OK and Reset apply the chosen tab. True when
    // the edited code was stored back into its table (also when the left-click rule refused it).
    bool RunModal();

    const ButtonEntry421x& EditedEntry() const { return entry_; }
    int EditedTableIndex() const { return table_; }
    int CapturedKeyCode() const { return capturedKey_; }

protected:
    // `current`: the chip's CurrentKeyEditWindow, set to this editor and cleared when it goes.
    KeyEdit421x(CWindowWnd& owner, const KeyEditChip421x& chip, const ButtonEntry421x& entry,
                const KeyEditSettings421x& settings, KeyEdit421x*& current);

    const wchar_t* ClassNameToRegister() const override { return chip_.className; }
    UiString LayoutFileName() override { return chip_.layout; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& notification) override;

private:
    UiString Name(const wchar_t* stem) const { return UiString(stem) + chip_.suffix; }
    CControlUI* Control(const wchar_t* stem) { return Manager().LookupControlByName(Name(stem)); }
    template <class T>
    T* Control(const wchar_t* stem, const wchar_t* kind) {
        CControlUI* control = Control(stem);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    bool Ticked(const wchar_t* stem);

    void CentreOnOwner(SIZE size);
    void ShowCurrentValue();
    void FillMacroLists();
    void ShowPanelsOf(int tab);
    bool OnTabClicked(const UiString& sender);
    void OnModifierClicked(const UiString& name, bool wasTicked);

    void InstallCapture();
    void RemoveCapture();
    void OnRawInput(const RAWINPUT& input) override;
    void OnRawKey(const RAWKEYBOARD& key);

    ButtonChoice421x ReadChoice();
    MacroEntryPtr PickedMacro();
    void Apply();
    bool StoreEditedEntry() const;

    CWindowWnd& owner_;
    const KeyEditChip421x& chip_;
    const KeyEditSettings421x settings_;
    KeyEdit421x*& current_;
    ButtonEntry421x entry_;
    const int table_;
    int capturedKey_ = 0;
    DWORD itemTextColour_ = 0, selectedItemTextColour_ = 0, hotItemTextColour_ = 0;
    RawKeyboardListening capture_{*this};
};
