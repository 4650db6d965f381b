// The step menu's edits and deletes and the insert combo of the macro pages.
#include "core/shell/ControlLookup.h"
#include "core/shell/MainFrame.h"
#include "macro/dialogs/MacroEditRules.h"
#include "macro/format/MouseMacroFormat.h"
#include "macro/insert/InsertedSteps.h"
#include "macro/pages/MacroPageCore.h"

namespace {


bool IsButtonEditCode(std::int32_t type) {
    using namespace MacroEventType;
    switch (type) {
        case LeftButtonDown: case LeftButtonUp: case RightButtonDown: case RightButtonUp:
        case MiddleButtonDown: case MiddleButtonUp: return true;
        default: return false;
    }
}

// A captured key is a modifier when the dialog's second text names it so (it shows "Special").
bool CapturedModifier(const UiString& secondText) { return !secondText.empty(); }

}  // namespace

void MacroPageCore::EditPickedStep() {
    if (!contentList || !ShownMacro()) return;
    MacroStepNode* node = StepNodeOf(contentList->ItemAt(contentList->PickedIndex()));
    if (!node) return;
    using namespace MacroEventType;
    const std::int32_t type = node->eventType;
    bool changed = false;
    if (type == Delay) changed = EditDelayStep(*node);
    else if (type == KeyDown || type == KeyUp) changed = EditKeyStep(*node);
    else if (IsButtonEditCode(type)) changed = EditButtonStep(*node);
    else if (type == MoveXY || type == MoveX || type == MoveY) changed = EditMoveStep(*node);
    // Modifier steps and the fourth and fifth buttons have no edit: their values are no key codes.
    if (!changed) return;
    EnableControl(L"macro_edit_container_", false);
    CommitSteps();
    EnableControl(L"macro_edit_container_", true);
}

bool MacroPageCore::EditDelayStep(MacroStepNode& node) {
    UiString first, second;
    int value = 0;
    if (!Dialog(MacroEditMode::Delay)->EditStep(first, value, second)) return false;
    const MacroStep step = chip_.format.DelayStep(std::int64_t{LeadingNumber(first)} * chip_.dialogDelayUnitMs);
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditKeyStep(MacroStepNode& node) {
    UiString first, second;
    int code = 0;
    if (!Dialog(MacroEditMode::Key)->EditStep(first, code, second)) return false;
    const bool press = node.eventType == MacroEventType::KeyDown;
    const auto byte = static_cast<std::uint8_t>(code);
    // A captured modifier makes the step a modifier step, as an insert would.
    const MacroStep step = CapturedModifier(second) ? ModifierStep(press, byte) : chip_.format.KeyStep(press, byte);
    node.eventType = step.eventType;
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditButtonStep(MacroStepNode& node) {
    int index = -1;
    if (!chip_.askMouseButton(ownerWindow, index)) return false;
    // No button picked: the step keeps its button, the macro is still written.
    if (index < 0 || index > 2) return true;
    const bool press = (node.eventType & 0x80) != 0;
    const MacroStep step = chip_.format.ButtonStep(press, static_cast<MacroMouseButton>(index));
    node.eventType = step.eventType;
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

bool MacroPageCore::EditMoveStep(MacroStepNode& node) {
    using namespace MacroEventType;
    const MacroEditMode mode = node.eventType == MoveXY ? MacroEditMode::MoveXY
                               : node.eventType == MoveX ? MacroEditMode::MoveX
                                                         : MacroEditMode::MoveY;
    UiString first, second;
    int value = 0;
    if (!Dialog(mode)->EditStep(first, value, second)) return false;
    const std::vector<MacroStep> steps = chip_.format.MoveSteps(LeadingNumber(first), LeadingNumber(second));
    if (steps.empty()) return false;
    // One MoveXY step (421x), or the MoveX and MoveY steps of the 58K family.
    const MacroStep& step = node.eventType == MoveY && steps.size() > 1 ? steps[1] : steps[0];
    UpdateStepRow(&node, step.caption, step.value);
    return true;
}

void MacroPageCore::DeletePickedStep() {
    if (!contentList || !ShownMacro()) return;
    const int picked = contentList->PickedIndex();
    if (picked < 0) return;
    UiString text;
    if (!Dialog(MacroEditMode::Confirm)->EditText(text)) return;
    EnableControl(L"macro_edit_container_", false);
    if (contentList->RemoveStepRowAt(picked)) CommitSteps();
    EnableControl(L"macro_edit_container_", true);
}

void MacroPageCore::InsertMacroContent() {
    auto* combo = LookupAs<CComboUI>(*FetchManager(), Name(L"macro_insert_combo_").c_str(), L"ComboUI");
    if (!combo || !contentList || !ShownMacro()) return;
    const StepInserter inserter{chip_.format, [this](MacroEditMode mode) { return Dialog(mode); },
                                chip_.dialogDelayUnitMs, true};
    std::vector<MacroStep> steps;
    CControlUI* container = Find(L"macro_edit_container_");
    if (container) container->PutVisible(false);
    const bool answered = AskInsertedSteps(inserter, combo->PickedIndex(), steps);
    if (container) container->PutVisible(true);
    ResetInsertCombo(*combo);
    if (!answered || steps.empty()) return;
    // The real encoded size of what is added, so that the macro never outgrows its data field.
    if (!chip_.format.Fits(*contentList->root, Settings(), steps)) {
        UiTrace(L"macro page " + UiString(chip_.suffix) + L": the steps do not fit the macro");
        return;
    }
    PlaceSteps(*contentList, steps);
    CommitSteps();
}
