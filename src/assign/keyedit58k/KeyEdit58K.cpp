#include "assign/keyedit58k/KeyEdit58K.h"

#include "core/shell/WarrningMessage.h"

KeyEdit58K::KeyEdit58K(CWindowWnd& owner, const KeyEditChip58K& chip, int buttonIndex, KeyEditWindow*& current)
    : KeyEditWindow(owner, chip.names, chip.usesMacroFolders, current), chip_(chip), buttonIndex_(buttonIndex) {}

bool KeyEdit58K::RunModal() {
    if (!RunPopup()) return false;
    Apply();
    return true;
}

ButtonEntry58K* KeyEdit58K::EditedEntry() const {
    std::vector<ButtonEntry58K>& table = chip_.record.buttonTables[chip_.record.keyMode == 0 ? 0 : 1];
    for (ButtonEntry58K& entry : table)
        if (entry.index == buttonIndex_) return &entry;
    return nullptr;
}

void KeyEdit58K::ShowCurrentValue() {
    const ButtonEntry58K* entry = EditedEntry();
    if (CControlUI* label = Control(L"current_value_"); label && entry)
        label->PutText(chip_.codeText(entry->code[0], entry->code[1], entry->code[2]));
    if (CControlUI* root = Manager().RootControl()) root->RequestLayout();
}

void KeyEdit58K::Apply() {
    ButtonEntry58K* entry = EditedEntry();
    if (!entry) return;
    ButtonChoice58K choice{ReadSelectedTab(), TickedModifiers(), CapturedKeyCode(), nullptr};
    if (choice.selected.tab == KeyEditTab::BaseMacro) choice.macro = PickedMacro();
    const wchar_t* message = nullptr;
    switch (ApplyButtonChoice58K(chip_, choice, *entry)) {
    case ApplyOutcome58K::LeftClickRefused: message = L"*183"; break;
    case ApplyOutcome58K::MacroDidNotFit: message = L"*080"; break;
    default: break;
    }
    if (message) (new WarrningMessage(&owner_, UiResourceStore::LanguageTextById(message)))->ShowMessageBox();
}
