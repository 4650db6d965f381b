// The 421x editor's life and its current-value display.
#include "assign/KeyEdit421x.h"

KeyEdit421x::KeyEdit421x(CWindowWnd& owner, const KeyEditChip421x& chip, const ButtonEntry421x& entry,
                         const KeyEditSettings421x& settings, KeyEditWindow*& current)
    : KeyEditWindow(owner, {chip.suffix, chip.className, chip.layout, chip.macroChip, chip.traceNotifications},
                    settings.usesMacroFolders, current),
      chip_(chip),
      settings_(settings),
      entry_(entry),
      table_(EditedTable(chip.record)) {}

bool KeyEdit421x::RunModal() {
    if (!RunPopup()) return false;
    if (settings_.recordInUse && settings_.recordInUse()) return false;
    Apply();
    return StoreEditedEntry();
}

void KeyEdit421x::ShowCurrentValue() {
    const ButtonCode421x& code = entry_.code;
    if (CControlUI* label = Manager().LookupControlByName(L"current_value"))
        label->PutText(chip_.codeText(code[0], code[1], code[2], code[3]));
    const int keyMode = chip_.record.keyMode;
    CControlUI* office = Manager().LookupControlByName(L"key_office_mode_element");
    CControlUI* game = Manager().LookupControlByName(L"key_game_mode_element");
    if (keyMode == 0 || keyMode == 1) {
        if (office) office->PutVisible(keyMode == 1);
        if (game) game->PutVisible(keyMode == 0);
    }
    if (CControlUI* fireTab = Control(L"fire_macro_setting_")) {
        if (keyMode != 1)
            fireTab->PutVisible(false);
        else if (chip_.fireTabNeedsSection)
            fireTab->PutVisible(chip_.record.fireMacroEnabled != 0);
    }
    if (CControlUI* root = Manager().RootControl()) root->RequestLayout();
}
