#pragma once
// The modal key editor of the 832 keyboard: a key gets a single key, a two-key chord or a modifier
// combination captured from the keyboard, a macro of the keyboard's macro file, a multimedia key, or
// its default. Keys are captured through the main window's raw-input dispatcher while the key tab is
// active (they still reach every other program). The editor changes only the key tables and the
// shared combination and macro-slot lists; the keyboard page's write-all sends them.
//
//   KeyEdit editor(mainFrame, &record);
//   if (editor.RunModal()) { show the record; }          // or RunModalForFnKey() on an FN record
#include "assign/keyboard/KeyCapture832.h"
#include "core/data/MacroEntry.h"
#include "core/input/RawInputDispatcher.h"
#include "toolkit/UiToolkit.h"

class KeyEdit final : public WindowImplBase, private RawInputReceiver {
public:
    KeyEdit(CWindowWnd& owner, KeyRecord* record);
    ~KeyEdit() override;

    // Run the editor; OK and Reset apply. True when it ended with 1.
    bool RunModal();
    // The FN form: "FN_key_setting" chooses among FN_1 .. FN_12 of the current profile.
    bool RunModalForFnKey();

    KeyRecord* Record() const { return record_; }
    const KeyCapture& Capture() const { return capture_; }

    // The editor the key capture reports to: the one constructed last, while it lives.
    static KeyEdit* CurrentKeyEditWindow;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"KeyEdit"; }
    UiString LayoutFileName() override { return L"XML\\KeyEdit.xml"; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& notification) override;

private:
    bool Run(bool fnForm);
    template <class T>
    T* Control(const wchar_t* name, const wchar_t* kind) {
        CControlUI* control = Manager().LookupControlByName(name);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    ModifierBoxes Boxes();
    void ShowPanels(bool key, bool macro, bool multimedia);
    void ShowCurrentValue();
    void FillMacroList();
    void ChooseFnRecord(int index);
    void OnModifierClicked(const UiString& name, bool wasChecked);

    void InstallCapture();
    void RemoveCapture();
    void OnRawInput(const RAWINPUT& input) override;
    void OnKeyDown(const RAWKEYBOARD& key);

    void Apply();
    // The combination it assigned, if any.
    std::optional<KeyChoice> ApplyCapture();
    void ApplyMacro();
    void ApplyMultimedia();

    CWindowWnd& owner_;
    KeyRecord* record_;
    KeyEditMode state_ = KeyEditMode::None;
    KeyCapture capture_;
    // Message and key of the previous raw key event, to pass over auto-repeat.
    UINT lastMessage_ = 0;
    unsigned lastVirtualKey_ = 0;
    RawKeyboardListening keyboard_{*this};
};
