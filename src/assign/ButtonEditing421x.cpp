#include "assign/ButtonEditing421x.h"

#include "assign/KeyEdit_4217.h"
#include "assign/KeyEdit_4219.h"
#include "assign/KeyEdit_4230.h"

namespace {

template <class Editor>
std::optional<EditedButton421x> OpenButtonEditor(const KeyEditChip421x& chip, CWindowWnd& owner, int position,
                                         const KeyEditSettings421x& settings) {
    auto* table = ElementAt(chip.record.buttonTables, EditedTable(chip.record));
    const ButtonEntry421x* entry = table ? ElementAt(*table, position) : nullptr;
    if (!entry) return std::nullopt;
    Editor editor(owner, *entry, settings);
    if (!editor.RunModal()) return std::nullopt;
    const ButtonCode421x& code = editor.EditedEntry().code;
    return EditedButton421x{chip.codeText(code[0], code[1], code[2], code[3]), editor.EditedTableIndex()};
}

}  // namespace

std::optional<EditedButton421x> OpenButtonEditor_4217(CWindowWnd& owner, int position, const KeyEditSettings421x& settings) {
    return OpenButtonEditor<KeyEdit_4217>(kKeyEdit4217, owner, position, settings);
}
std::optional<EditedButton421x> OpenButtonEditor_4219(CWindowWnd& owner, int position, const KeyEditSettings421x& settings) {
    return OpenButtonEditor<KeyEdit_4219>(kKeyEdit4219, owner, position, settings);
}
std::optional<EditedButton421x> OpenButtonEditor_4230(CWindowWnd& owner, int position, const KeyEditSettings421x& settings) {
    return OpenButtonEditor<KeyEdit_4230>(kKeyEdit4230, owner, position, settings);
}
