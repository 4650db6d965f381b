#pragma once
// The modal button editor of the 58K mice, written once for the 58K and its driver mode and told
// apart by its KeyEditChip58K: the shared editor window with the 58K current-value text and apply.
//
//   KeyEdit_58K editor(mainFrame, buttonIndex);
//   if (editor.RunModal()) { show ButtonCodeText_58K of the entry; write both button tables; }
//
// The editor changes the entry of the current profile's table in place, found again by its button
// index when the window ends (a re-plug may have reloaded the tables meanwhile).
#include "assign/keyedit58k/ButtonApply58K.h"

class KeyEdit58K : public KeyEditWindow {
public:
    // Creates the pop-up over the owner and runs it; OK and Reset apply the chosen tab. True when it
    // ended with one of them.
    bool RunModal();

protected:
    KeyEdit58K(CWindowWnd& owner, const KeyEditChip58K& chip, int buttonIndex, KeyEditWindow*& current);

    void ShowCurrentValue() override;

private:
    ButtonEntry58K* EditedEntry() const;
    void Apply();

    const KeyEditChip58K& chip_;
    const int buttonIndex_;
};

class KeyEdit_58K final : public KeyEdit58K {
public:
    KeyEdit_58K(CWindowWnd& owner, int buttonIndex) : KeyEdit58K(owner, kKeyEdit58K, buttonIndex, CurrentKeyEditWindow) {}
    // The editor constructed last, none once it is gone; the key capture reports to it.
    static inline KeyEditWindow* CurrentKeyEditWindow = nullptr;
};

class KeyEdit_58K_Driver final : public KeyEdit58K {
public:
    KeyEdit_58K_Driver(CWindowWnd& owner, int buttonIndex)
        : KeyEdit58K(owner, kKeyEdit58KDriver, buttonIndex, CurrentKeyEditWindow) {}
    static inline KeyEditWindow* CurrentKeyEditWindow = nullptr;
};
