#include "assign/keyedit58k/ButtonApply58K.h"

#include <optional>

#include "assign/keyedit58k/ButtonCodes58K.h"

namespace {

constexpr int kFirstMouseFunction = 0;

bool LeftClickKept(const KeyEditChip58K& chip, const ButtonChoice58K& choice, const ButtonEntry58K& entry) {
    if (choice.selected.tab == KeyEditTab::StandardMouse && choice.selected.item.index == kFirstMouseFunction)
        return true;
    const auto& tables = chip.record.buttonTables;
    return OtherButtonClicksLeft58K(tables[chip.record.keyMode == 0 ? 0 : 1], entry.index);
}

// The code of every tab but the macro tab; none when the tab gives none.
std::optional<ButtonCode58K> ListedCode(const ButtonChoice58K& choice) {
    const SelectedTab& selected = choice.selected;
    const bool picked = selected.item.index >= 0;
    const std::uint32_t value = ItemValue(selected.item.userData);
    switch (selected.tab) {
    case KeyEditTab::StandardMouse: return picked ? std::optional(MouseFunctionCode58K(value)) : std::nullopt;
    case KeyEditTab::Special:
    case KeyEditTab::Pc:
    case KeyEditTab::FireMacro: return picked ? std::optional(ItemCode58K(value)) : std::nullopt;
    case KeyEditTab::Multimedia:
    case KeyEditTab::Web: return picked ? std::optional(ConsumerCode58K(value)) : std::nullopt;
    case KeyEditTab::UserDefined: return KeyboardKeyCode58K(choice.modifiers, choice.capturedKey);
    default: return std::nullopt;
    }
}

// Removes the button's macro from the device when no other button uses it; true when it did.
bool ReleaseOldMacro(const KeyEditChip58K& chip, const ButtonEntry58K& entry) {
    if (!IsMacroCode58K(entry.code)) return false;
    const int address = MacroAddressOf58K(entry.code);
    auto& map = chip.record.deviceMacroMap;
    const auto found = map.find(address);
    if (found == map.end()) return false;
    if (CountMacroButtons58K(chip.record.buttonTables, address) != 1) return false;
    map.erase(found);
    chip.releaseMacro(address);
    return true;
}

}  // namespace

ApplyOutcome58K ApplyButtonChoice58K(const KeyEditChip58K& chip, const ButtonChoice58K& choice, ButtonEntry58K& entry) {
    if (!LeftClickKept(chip, choice, entry)) return ApplyOutcome58K::LeftClickRefused;
    if (choice.selected.tab != KeyEditTab::BaseMacro) {
        const std::optional<ButtonCode58K> code = ListedCode(choice);
        if (!code) return ApplyOutcome58K::Unchanged;
        ReleaseOldMacro(chip, entry);
        entry.code = *code;
        return ApplyOutcome58K::Applied;
    }
    if (!choice.macro) return ApplyOutcome58K::Unchanged;
    const bool released = ReleaseOldMacro(chip, entry);
    int address = 0;
    if (!chip.placeMacro(choice.macro, address)) {
        if (released) entry.code = {0, 0, 0};
        return ApplyOutcome58K::MacroDidNotFit;
    }
    entry.code = MacroCode58K(address, choice.macro->bytes);
    chip.access.SendMacroSlot(address);
    return ApplyOutcome58K::Applied;
}
