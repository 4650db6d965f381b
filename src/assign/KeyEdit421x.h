#pragma once
// The modal button editor of the 421x mice, written once and told apart by its KeyEditChip421x:
// the shared editor window (tabs, key capture, macro lists) with the 421x current-value display,
// the 4217's LED switch tab, and apply.
//
//   KeyEdit_4217 editor(mainFrame, entry, {page's macro, fire-macro and keep-left settings});
//   if (editor.RunModal()) { show ButtonCodeText_4217 of the table's entry; raise the write; }
//
// The editor edits a copy of the button entry and stores it back into its table on OK and Reset,
// only while the table still holds a button of that index (a re-plug reloads the tables).
#include "assign/ButtonApply421x.h"
#include "assign/KeyEditWindow.h"

class KeyEdit421x : public KeyEditWindow {
public:
    // Creates the pop-up over the owner and runs it; OK and Reset apply the chosen tab. True when
    // the edited code was stored back into its table (also when the left-click rule refused it).
    bool RunModal();

    const ButtonEntry421x& EditedEntry() const { return entry_; }
    int EditedTableIndex() const { return table_; }

protected:
    KeyEdit421x(CWindowWnd& owner, const KeyEditChip421x& chip, const ButtonEntry421x& entry,
                const KeyEditSettings421x& settings, KeyEditWindow*& current);

    void ShowCurrentValue() override;

private:
    ButtonChoice421x ReadChoice();
    void Apply();
    bool StoreEditedEntry() const;

    const KeyEditChip421x& chip_;
    const KeyEditSettings421x settings_;
    ButtonEntry421x entry_;
    const int table_;
};
