#include "assign/ButtonApply421x.h"

#include "assign/MacroPlacement421x.h"
#include "toolkit/resources/UiResourceStore.h"

namespace {

UiString Text(const wchar_t* id) { return UiResourceStore::LanguageTextById(id); }

bool LeftClickKept(const KeyEditChip421x& chip, const ButtonChoice421x& choice, int table, const ButtonEntry421x& entry) {
    const DeviceSettings421x& record = chip.record;
    const std::uint32_t special = chip.leftClickValue(record);
    const bool profileTwo = record.keyMode == 1;
    if (choice.tab == KeyEditTab::StandardMouse && choice.item.index == 0) return true;
    if (profileTwo && choice.tab == KeyEditTab::Special && choice.item.index >= 0 &&
        ItemValue(choice.item.userData) == special)
        return true;
    const auto* buttons = ElementAt(record.buttonTables, table);
    return buttons && OtherButtonClicksLeft(*buttons, entry.index, profileTwo, special);
}

// Fire key 1 or 2 when the item's text is theirs, else fire key 3.
ButtonCode421x FireKeyChoice(const DeviceSettings421x& record, const UiString& itemText) {
    const UiString text = Text(itemText.c_str());
    const std::size_t key = UiEqualsNoCase(text, Text(L"*122")) ? 0 : UiEqualsNoCase(text, Text(L"*123")) ? 1 : 2;
    return FireKeyCode(record.fireKeys[key], record.fireKeys[key].continueFlag != 0);
}

// The code of every tab but the base macro; none when the tab has nothing picked.
std::optional<ButtonCode421x> TabCode(const KeyEditChip421x& chip, const KeyEditSettings421x& settings,
                                      const ButtonChoice421x& choice) {
    const PickedItem& item = choice.item;
    switch (choice.tab) {
    case KeyEditTab::StandardMouse:
        if (item.index < 0) return std::nullopt;
        return MouseFunctionCode(ItemValue(item.userData));
    case KeyEditTab::Special:
        if (item.index < 0) return std::nullopt;
        if (UiEqualsNoCase(item.userData, L"FireKey")) return FireKeyChoice(chip.record, item.text);
        return CodeFromItemValue(ItemValue(item.userData));
    case KeyEditTab::Multimedia:
    case KeyEditTab::Web:
    case KeyEditTab::Pc:
        if (item.index < 0) return std::nullopt;
        return CodeFromItemValue(ItemValue(item.userData));
    case KeyEditTab::UserDefined: return KeyboardKeyCode(choice.modifiers, choice.capturedKey);
    case KeyEditTab::FireMacro:
        return FireMacroCode(item.index, settings.keepLeft != 0, chip.fireMacroParameter,
                             chip.fireMacroPresets(chip.record), settings.fireMacroSevenVariant != 0);
    case KeyEditTab::LedSwitch:
        if (!chip.sendLedModes) return std::nullopt;
        return CodeFromItemValue(ItemValue(choice.ledSwitchData));
    case KeyEditTab::None:
    case KeyEditTab::BaseMacro: break;
    }
    return std::nullopt;
}

// The LED-strip variant takes the eight switch modes with the code.
void SendLedSwitchModes(const KeyEditChip421x& chip, const ButtonChoice421x& choice) {
    if (chip.record.uartLedVariant == 0) return;
    for (std::size_t k = 0; k < choice.ledPicks.size(); ++k)
        chip.record.ledModes[k] = choice.ledPicks[k] < 0 ? 0xFF : static_cast<std::uint8_t>(choice.ledPicks[k]);
    chip.sendLedModes(chip.record.ledModes);
}

}  // namespace

ApplyOutcome ApplyButtonChoice(const KeyEditChip421x& chip, const KeyEditSettings421x& settings,
                               const ButtonChoice421x& choice, int table, ButtonEntry421x& entry) {
    if (!LeftClickKept(chip, choice, table, entry)) return ApplyOutcome::LeftClickRefused;
    const bool macroTab = choice.tab == KeyEditTab::BaseMacro;
    const std::optional<ButtonCode421x> tabCode = macroTab ? std::nullopt : TabCode(chip, settings, choice);
    if (macroTab ? !choice.macro : !tabCode) return ApplyOutcome::Unchanged;

    const MacroPlacement421x placement(chip, table, entry.index);
    const bool released = placement.ReleaseOldMacro(entry.code);
    if (!macroTab) {
        entry.code = *tabCode;
        if (choice.tab == KeyEditTab::LedSwitch) SendLedSwitchModes(chip, choice);
        return ApplyOutcome::Applied;
    }
    if (const auto placed = placement.PlaceMacro(choice.macro))
        entry.code = *placed;
    else if (released)
        entry.code = UnboundMacroCode(table);  // the old slot may now hold another macro
    return ApplyOutcome::Applied;
}
