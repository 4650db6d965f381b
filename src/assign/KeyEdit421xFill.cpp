// Placing the editor over its owner and filling it from the records when its layout is ready.
#include "assign/KeyEdit421x.h"

namespace {

constexpr int kWideScreenWidth = 2560;
constexpr int kWideScreenPercent = 150;

UiString WithoutHex(UiString name) {
    for (std::size_t at = name.find(L".hex"); at != UiString::npos; at = name.find(L".hex")) name.erase(at, 4);
    return name;
}

}  // namespace

void KeyEdit421x::OnLayoutReady() {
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
        RECT client{};
        GetClientRect(Handle(), &client);
        CentreOnOwner({client.right - client.left, client.bottom - client.top});
    }
}

void KeyEdit421x::CentreOnOwner(SIZE size) {
    RECT owner{};
    if (!GetWindowRect(owner_.Handle(), &owner)) return;
    const int left = owner.left + (owner.right - owner.left - size.cx) / 2;
    const int top = owner.top + (owner.bottom - owner.top - size.cy) / 2;
    MoveWindow(Handle(), left, top, size.cx, size.cy, FALSE);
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

void KeyEdit421x::FillMacroLists() {
    ChipMacroStore& store = MacroStoreOf(chip_.macroChip);
    auto* tree = Control<CTreeViewUI>(L"result_macro_folder_value_", L"TreeViewUI");
    if (settings_.usesMacroFolders != 0 && tree) {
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
        for (const auto& [key, macros] : store.folders) {
            CTreeNodeUI* folder = makeNode(folderStyle, WithoutHex(key));
            folder->PutUserData(key);  // the folder's own key: its shown name may lose more than ".hex"
            tree->AppendNode(folder);
            for (const MacroEntryPtr& macro : macros)
                folder->AttachChildNode(makeNode(macroStyle, macro ? macro->name : UiString()));
        }
        tree->PutNodeExpanded(false, nullptr);
        return;
    }
    if (auto* list = Control<CListUI>(L"result_macro_file_value_", L"ListUI")) {
        for (const MacroEntryPtr& macro : store.library) {
            auto* row = new CListLabelElementUI();
            row->PutText(macro ? macro->name : UiString());
            list->AppendItem(row);
        }
    }
}
