// Placing the editor over its owner, filling its macro lists when its layout is ready, and reading
// the tab, row and macro chosen.
#include "assign/KeyEditWindow.h"

#include "core/data/DeviceRecordTypes.h"
#include "core/data/FolderNames.h"

namespace {

// The tab options in the order apply tests them, with the list each one reads.
constexpr struct {
    KeyEditTab tab;
    // The option and list names are stems that Control completes with the chip's suffix, so
    // L"web_setting_" is looked up as web_setting_4217 when the suffix is 4217.
    const wchar_t* option;
    // Null for a tab that has no list; ReadSelectedTab then leaves the picked item at its default.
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

// Index, user data and text are read together from one row. A missing list, a negative index or a
// missing row gives a default PickedItem, so callers need no null checks of their own.
PickedItem PickedItemOf(CListUI* list) {
    PickedItem item;
    if (!list) return item;
    const int index = list->PickedIndex();
    CControlUI* row = index >= 0 ? list->ItemAt(index) : nullptr;
    if (!row) return item;
    return {index, row->FetchUserData(), row->FetchText()};
}

// The comparison with this width is strict: a screen area exactly 2560 wide keeps the normal
// scale.
constexpr int kWideScreenWidth = 2560;
constexpr int kWideScreenPercent = 150;

}  // namespace

// The order matters: the text colours must be read from the sample node before FillMacroLists,
// because each tree node it builds is given them. Without the sample node the colours stay 0.
void KeyEditWindow::OnLayoutReady() {
    CentreOnOwner(Manager().InitialSize());
    if (auto* sample = Control<CTreeNodeUI>(L"result_macro_value_sample_", L"TreeNodeUI")) {
        itemTextColour_ = sample->FetchItemTextColor();
        selectedItemTextColour_ = sample->FetchSelectedItemTextColor();
        hotItemTextColour_ = sample->FetchItemHotTextColor();
    }
    ShowCurrentValue();
    FillMacroLists();
    if (GetSystemMetrics(SM_CXFULLSCREEN) > kWideScreenWidth) {
        CPaintManagerUI::PutDpiForAll(kWideScreenPercent);
        // The first centring used the layout's initial size, so after the scale change the window
        // is measured again and centred with the size it has now.
        RECT client{};
        GetClientRect(Handle(), &client);
        CentreOnOwner({client.right - client.left, client.bottom - client.top});
    }
}

// Half of the spare width and height goes before the editor: an owner spanning 100 to 1100 and a
// width of 600 give left = 100 + (1000 - 600) / 2 = 300. An editor larger than its owner gets a
// negative offset and sticks out evenly on both sides.
void KeyEditWindow::CentreOnOwner(SIZE size) {
    RECT owner{};
    if (!GetWindowRect(owner_.Handle(), &owner)) return;
    const int left = owner.left + (owner.right - owner.left - size.cx) / 2;
    const int top = owner.top + (owner.bottom - owner.top - size.cy) / 2;
    MoveWindow(Handle(), left, top, size.cx, size.cy, FALSE);
}

// Fills the folder tree when folders are in use and the layout has a tree, otherwise the flat
// list. PickedMacro turns row positions back into store positions, so the rows must keep the order
// of the store.
void KeyEditWindow::FillMacroLists() {
    ChipMacroStore& store = MacroStoreOf(names_.macroChip);
    auto* tree = Control<CTreeViewUI>(L"result_macro_folder_value_", L"TreeViewUI");
    if (usesMacroFolders_ != 0 && tree) {
        tree->DeleteAllItems();
        const UiString folderStyle = Manager().DefaultAttributesFor(L"filename_folder_style");
        const UiString macroStyle = Manager().DefaultAttributesFor(L"macroname_folder_style");
        const auto makeNode = [this](const UiString& style, const UiString& text) {
            auto* node = new CTreeNodeUI();
            node->PutAttribute(L"folderattr", style);
            node->PutItemTextColor(itemTextColour_);
            node->PutSelectedItemTextColor(selectedItemTextColour_);
            node->PutItemHotTextColor(hotItemTextColour_);
            node->PutItemText(text);
            return node;
        };
        // A null macro still gets a node, with empty text. Skipping it would shift the later rows
        // against the folder's vector and make PickedMacro return the wrong macro.
        for (const auto& [key, macros] : store.folders) {
            CTreeNodeUI* folder = makeNode(folderStyle, ShownFolderName(key));
            folder->PutUserData(key);  // the folder's own key: its shown name may lose more than ".hex"
            tree->AppendNode(folder);
            for (const MacroEntryPtr& macro : macros)
                folder->AttachChildNode(makeNode(macroStyle, macro ? macro->name : UiString()));
        }
        tree->PutNodeExpanded(false, nullptr);
        return;
    }
    if (auto* list = Control<CListUI>(L"result_macro_file_value_", L"ListUI")) {
        // Null entries get an empty row here too, which keeps the row index equal to the library
        // index.
        for (const MacroEntryPtr& macro : store.library) {
            auto* row = new CListLabelElementUI();
            row->PutText(macro ? macro->name : UiString());
            list->AppendItem(row);
        }
    }
}

MacroEntryPtr KeyEditWindow::PickedMacro() {
    ChipMacroStore& store = MacroStoreOf(names_.macroChip);
    if (usesMacroFolders_ == 0) {
        auto* list = Control<CListUI>(L"result_macro_file_value_", L"ListUI");
        // The list index is used directly as the library index; a null from ElementAt ends as no
        // macro.
        const MacroEntryPtr* macro = list ? ElementAt(store.library, list->PickedIndex()) : nullptr;
        return macro ? *macro : nullptr;
    }
    auto* tree = Control<CTreeViewUI>(L"result_macro_folder_value_", L"TreeViewUI");
    CControlUI* row = tree && tree->PickedIndex() >= 0 ? tree->ItemAt(tree->PickedIndex()) : nullptr;
    auto* node = row ? static_cast<CTreeNodeUI*>(row->AsInterface(L"TreeNodeUI")) : nullptr;
    // Macro nodes sit at level 1 below their folder, so a picked folder yields no parent here and
    // the result is no macro.
    CTreeNodeUI* folder = node && node->TreeLevel() == 1 ? node->FetchParentNode() : nullptr;
    if (!folder) return nullptr;
    const auto found = store.folders.find(folder->FetchUserData());
    if (found == store.folders.end()) return nullptr;
    // The distance from the folder's row, less one, is the position in its vector: a folder at row
    // 5 and a macro at row 8 give 8 - 5 - 1 = 2, the third macro.
    const MacroEntryPtr* macro = ElementAt(found->second, node->IndexInTree() - folder->IndexInTree() - 1LL);
    return macro ? *macro : nullptr;
}

// The first selected option in kTabs order wins, and options missing from the layout are passed
// over. With none selected the result is a default SelectedTab.
SelectedTab KeyEditWindow::ReadSelectedTab() {
    for (const auto& tab : kTabs) {
        auto* option = Control<COptionUI>(tab.option, L"OptionUI");
        if (!option || !option->FetchSelected()) continue;
        SelectedTab selected{tab.tab, {}, option->FetchUserData()};
        if (tab.list) selected.item = PickedItemOf(Control<CListUI>(tab.list, L"ListUI"));
        return selected;
    }
    return {};
}
