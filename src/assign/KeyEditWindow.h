#pragma once
// What the mouse button editors of every chip share: the pop-up over the main window, the tabs
// with the panels each shows, the captured key with its modifier boxes (through the main window's
// raw-input dispatcher while the key tab is active), the macro library tree and store list, and
// the OK, Cancel, close and Reset buttons. A chip's editor adds its current-value text and apply.
#include "assign/KeyEditChoice.h"
#include "core/data/MacroChips.h"
#include "core/input/RawInputDispatcher.h"
#include "toolkit/UiToolkit.h"

struct KeyEditNames {
    const wchar_t* suffix;     // "4217": every control name ends in "_" + suffix
    const wchar_t* className;  // "KeyEdit_4217", also the window's name
    const wchar_t* layout;     // "XML\\KeyEdit_4217.xml"
    MacroChip macroChip;       // the store list and library folders offered
    bool traceNotifications;
};

class KeyEditWindow : public WindowImplBase, private RawInputReceiver {
public:
    ~KeyEditWindow() override;

    int CapturedKeyCode() const { return capturedKey_; }

protected:
    // `current`: the chip's CurrentKeyEditWindow, set to this editor and cleared when it goes.
    KeyEditWindow(CWindowWnd& owner, const KeyEditNames& names, int usesMacroFolders, KeyEditWindow*& current);

    // Creates the pop-up over the owner and runs it; true when it ended with OK or Reset.
    bool RunPopup();

    const wchar_t* ClassNameToRegister() const override { return names_.className; }
    UiString LayoutFileName() override { return names_.layout; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& notification) override;
    // The chip's current-value text and whatever else the chip shows before the lists fill.
    virtual void ShowCurrentValue() = 0;

    UiString Name(const wchar_t* stem) const { return UiString(stem) + names_.suffix; }
    CControlUI* Control(const wchar_t* stem) { return Manager().LookupControlByName(Name(stem)); }
    template <class T>
    T* Control(const wchar_t* stem, const wchar_t* kind) {
        CControlUI* control = Control(stem);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    bool Ticked(const wchar_t* stem);
    // The ticked modifier boxes as kModifier* bits.
    std::uint8_t TickedModifiers();
    // The selected tab with the row picked in its list.
    SelectedTab ReadSelectedTab();
    // The macro picked in the library tree or store list the page offers; none when nothing or a
    // folder is picked.
    MacroEntryPtr PickedMacro();

    CWindowWnd& owner_;
    const int usesMacroFolders_;

private:
    void CentreOnOwner(SIZE size);
    void FillMacroLists();
    void ShowPanelsOf(int tab);
    bool OnTabClicked(const UiString& sender);
    void OnModifierClicked(const UiString& name, bool wasTicked);

    void OnRawInput(const RAWINPUT& input) override;
    void OnRawKey(const RAWKEYBOARD& key);

    const KeyEditNames names_;
    KeyEditWindow*& current_;
    int capturedKey_ = 0;
    DWORD itemTextColour_ = 0, selectedItemTextColour_ = 0, hotItemTextColour_ = 0;
    RawKeyboardListening capture_{*this};
};
