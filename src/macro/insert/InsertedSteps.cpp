#include "macro/insert/InsertedSteps.h"

#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/MouseMacroFormat.h"

namespace {

constexpr int kClickDelayMs = 50;

}  // namespace

bool AskInsertedSteps(const StepInserter& inserter, int item, std::vector<MacroStep>& steps) {
    const DeviceMacroFormat& format = inserter.format;
    UiString first, second;
    int value = 0;
    switch (item) {
        case kInsertKeyPress:
        case kInsertKeyRelease: {
            if (!inserter.dialog(MacroEditMode::Key)->EditStep(first, value, second)) return false;
            const bool press = item == kInsertKeyPress;
            const auto byte = static_cast<std::uint8_t>(value);
            // A dialog that tells modifiers apart names them in its second text ("Special").
            const bool modifier = inserter.modifierSteps && !second.empty();
            steps.push_back(modifier ? ModifierStep(press, byte) : format.KeyStep(press, byte));
            return true;
        }
        case kInsertDelay:
            if (!inserter.dialog(MacroEditMode::Delay)->EditStep(first, value, second)) return false;
            steps.push_back(format.DelayStep(std::int64_t{LeadingNumber(first)} * inserter.dialogDelayUnitMs));
            return true;
        case kInsertLeftClick:
        case kInsertRightClick:
        case kInsertMiddleClick: {
            const auto button = static_cast<MacroMouseButton>(item - kInsertLeftClick);
            steps = {format.ButtonStep(true, button), format.DelayStep(kClickDelayMs), format.ButtonStep(false, button)};
            return true;
        }
        case kInsertMouseMove:
            if (!inserter.dialog(MacroEditMode::MoveXY)->EditStep(first, value, second)) return false;
            steps = format.MoveSteps(LeadingNumber(first), LeadingNumber(second));
            return true;
        default:
            return false;
    }
}

void PlaceSteps(MacroListUI& list, const std::vector<MacroStep>& steps) {
    int at = list.PickedIndex();
    for (const MacroStep& step : steps) {
        MacroStepNode* node = at < 0 ? list.AddStepRow(step.caption) : list.InsertStepRow(step.caption, ++at);
        if (!node) return;
        node->eventType = step.eventType;
        node->value = step.value;
    }
}

void ResetInsertCombo(CComboUI& combo) {
    const UiString shown = combo.FetchText();
    combo.PickItemSilently(-1);
    combo.PutText(shown);
}
