// Reading the editor's controls into a choice when it ends with OK or Reset, and storing the result.
#include "assign/KeyEdit421x.h"

#include "core/keys/KeyCodes.h"
#include "core/shell/WarrningMessage.h"

namespace {

// The tab options in the order apply tests them, with the list each one reads.
constexpr struct {
    KeyEditTab tab;
    const wchar_t* option;
    const wchar_t* list;
} kTabs[] = {
    {KeyEditTab::StandardMouse, L"standard_mouse_keys_setting_", L"result_standard_mouse_keys_value_"},
    {KeyEditTab::Special, L"special_keys_setting_", L"result_special_keys_value_"},
    {KeyEditTab::Multimedia, L"multimedia_setting_", L"result_multimedia_value_"},
    {KeyEditTab::Web, L"web_setting_", L"result_web_value_"},
    {KeyEditTab::Pc, L"pc_setting_", L"result_pc_value_"},
    {KeyEditTab::UserDefined, L"user_defined_setting_", nullptr},
    {KeyEditTab::BaseMacro, L"base_macro_setting_", nullptr},
    {KeyEditTab::FireMacro, L"fire_macro_setting_", L"result_fire_macro_value_"},
    {KeyEditTab::LedSwitch, L"led_switch_setting_", nullptr},
};

PickedItem PickedItemOf(CListUI* list) {
    PickedItem item;
    if (!list) return item;
    const int index = list->PickedIndex();
    CControlUI* row = index >= 0 ? list->ItemAt(index) : nullptr;
    if (!row) return item;
    return {index, row->FetchUserData(), row->FetchText()};
}

}  // namespace

ButtonChoice421x KeyEdit421x::ReadChoice() {
    ButtonChoice421x choice;
    for (const auto& tab : kTabs) {
        auto* option = Control<COptionUI>(tab.option, L"OptionUI");
        if (!option || !option->FetchSelected()) continue;
        choice.tab = tab.tab;
        if (tab.list) choice.item = PickedItemOf(Control<CListUI>(tab.list, L"ListUI"));
        if (tab.tab == KeyEditTab::LedSwitch) choice.ledSwitchData = option->FetchUserData();
        break;
    }
    choice.capturedKey = capturedKey_;
    choice.modifiers = static_cast<std::uint8_t>((Ticked(L"ctrl_check_") ? kModifierCtrl : 0) |
                                                 (Ticked(L"shift_check_") ? kModifierShift : 0) |
                                                 (Ticked(L"alt_check_") ? kModifierAlt : 0) |
                                                 (Ticked(L"win_check_") ? kModifierWin : 0));
    if (choice.tab == KeyEditTab::BaseMacro) choice.macro = PickedMacro();
    for (std::size_t k = 0; k < choice.ledPicks.size(); ++k) {
        const UiString stem = L"result_led_switch_" + UiString(chip_.suffix) + L"_" + std::to_wstring(k + 1);
        CControlUI* control = Manager().LookupControlByName(stem);
        auto* list = control ? static_cast<CListUI*>(control->AsInterface(L"ListUI")) : nullptr;
        choice.ledPicks[k] = list ? list->PickedIndex() : -1;
    }
    return choice;
}

MacroEntryPtr KeyEdit421x::PickedMacro() {
    ChipMacroStore& store = MacroStoreOf(chip_.macroChip);
    if (settings_.usesMacroFolders == 0) {
        auto* list = Control<CListUI>(L"result_macro_file_value_", L"ListUI");
        const MacroEntryPtr* macro = list ? ElementAt(store.library, list->PickedIndex()) : nullptr;
        return macro ? *macro : nullptr;
    }
    auto* tree = Control<CTreeViewUI>(L"result_macro_folder_value_", L"TreeViewUI");
    CControlUI* row = tree && tree->PickedIndex() >= 0 ? tree->ItemAt(tree->PickedIndex()) : nullptr;
    auto* node = row ? static_cast<CTreeNodeUI*>(row->AsInterface(L"TreeNodeUI")) : nullptr;
    CTreeNodeUI* folder = node && node->TreeLevel() == 1 ? node->FetchParentNode() : nullptr;
    if (!folder) return nullptr;
    const auto found = store.folders.find(folder->FetchUserData());
    if (found == store.folders.end()) return nullptr;
    const MacroEntryPtr* macro = ElementAt(found->second, node->IndexInTree() - folder->IndexInTree() - 1LL);
    return macro ? *macro : nullptr;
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
