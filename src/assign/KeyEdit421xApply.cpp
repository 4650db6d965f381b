// Reading the editor's controls into a choice when it ends with OK or Reset, and storing the result.
#include "assign/KeyEdit421x.h"

#include "core/keys/KeyCodes.h"
#include "core/shell/WarrningMessage.h"

ButtonChoice421x KeyEdit421x::ReadChoice() {
    ButtonChoice421x choice;
    const SelectedTab selected = ReadSelectedTab();
    choice.tab = selected.tab;
    choice.item = selected.item;
    if (choice.tab == KeyEditTab::LedSwitch) choice.ledSwitchData = selected.optionData;
    choice.capturedKey = CapturedKeyCode();
    choice.modifiers = TickedModifiers();
    if (choice.tab == KeyEditTab::BaseMacro) choice.macro = PickedMacro();
    for (std::size_t k = 0; k < choice.ledPicks.size(); ++k) {
        const UiString stem = L"result_led_switch_" + UiString(chip_.suffix) + L"_" + std::to_wstring(k + 1);
        CControlUI* control = Manager().LookupControlByName(stem);
        auto* list = control ? static_cast<CListUI*>(control->AsInterface(L"ListUI")) : nullptr;
        choice.ledPicks[k] = list ? list->PickedIndex() : -1;
    }
    return choice;
}

void KeyEdit421x::Apply() {
    const ButtonChoice421x choice = ReadChoice();
    if (ApplyButtonChoice(chip_, settings_, choice, table_, entry_) == ApplyOutcome::LeftClickRefused)
        (new WarrningMessage(&owner_, UiResourceStore::LanguageTextById(L"*183")))->ShowMessageBox();
}

bool KeyEdit421x::StoreEditedEntry() const {
    auto* table = ElementAt(chip_.record.buttonTables, table_);
    if (!table) return false;
    for (ButtonEntry421x& entry : *table) {
        if (entry.index != entry_.index) continue;
        entry.code = entry_.code;
        return true;
    }
    return false;
}
