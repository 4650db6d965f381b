// The manager's step commands: edit, delete and insert rows of the picked macro. Every change is
// encoded into the macro's bytes and saved at once.
#include "macro/manager/MacroManger.h"

#include <utility>

#include "core/shell/ControlLookup.h"
#include "macro/dialogs/MacroEdit.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/insert/InsertedSteps.h"

namespace {

namespace Event = KeyboardMacroEvent;

// The rows of the move that move row `index` belongs to, paired as the encoder pairs them (X, then the
// Y that follows it); a lone move row is its own pair.
std::pair<int, int> MoveRowsAt(const MacroStepNode& root, int index) {
    const int count = static_cast<int>(root.children.size());
    for (int i = 0; i < count; ++i) {
        if (root.children[static_cast<std::size_t>(i)]->eventType != Event::Move) continue;
        const bool paired = i + 1 < count && root.children[static_cast<std::size_t>(i) + 1]->eventType == Event::Move;
        const int last = paired ? i + 1 : i;
        if (index <= last) return {i, last};
        i = last;
    }
    return {index, index};
}

}  // namespace

int MacroManger::PickedStep() const {
    const int picked = stepList_ ? stepList_->PickedIndex() : -1;
    return picked >= 0 && picked < stepList_->ItemCount() ? picked : -1;
}

void MacroManger::EditPickedStep() {
    const int picked = PickedStep();
    if (!PickedEntry() || picked < 0) return;
    MacroStepNode* node = StepNodeOf(stepList_->ItemAt(picked));
    if (!node) return;
    bool changed = false;
    switch (node->eventType) {
        case Event::Delay: changed = EditDelayStep(*node); break;
        case Event::KeyDown: case Event::KeyUp: changed = EditKeyStep(*node); break;
        case Event::Move: changed = EditMoveStep(picked); break;
        default: break;  // a mouse button row: the keyboard's dialog asks no button
    }
    if (changed) CommitSteps();
}

StepInserter MacroManger::Inserter() {
    // Delays are typed in milliseconds; the keyboard's dialog gives every key its device key code.
    return {MacroFormat_832, [this](MacroEditMode mode) { return Dialog(mode); }, 1, false};
}

bool MacroManger::EditDelayStep(MacroStepNode& node) {
    std::vector<MacroStep> steps;
    if (!AskInsertedSteps(Inserter(), kInsertDelay, steps)) return false;
    UpdateStepRow(&node, steps[0].caption, steps[0].value);
    return true;
}

bool MacroManger::EditKeyStep(MacroStepNode& node) {
    std::vector<MacroStep> steps;
    const bool press = node.eventType == Event::KeyDown;
    if (!AskInsertedSteps(Inserter(), press ? kInsertKeyPress : kInsertKeyRelease, steps)) return false;
    UpdateStepRow(&node, steps[0].caption, steps[0].value);
    return true;
}

bool MacroManger::EditMoveStep(int picked) {
    // A move is one event of the keyboard: its X and Y rows are edited together.
    const auto [xRow, yRow] = MoveRowsAt(*stepList_->root, picked);
    std::vector<MacroStep> steps;
    if (!AskInsertedSteps(Inserter(), kInsertMouseMove, steps) || steps.size() < 2) return false;
    for (int row = xRow; row <= yRow; ++row) {
        const MacroStep& step = steps[static_cast<std::size_t>(row - xRow)];
        UpdateStepRow(StepNodeOf(stepList_->ItemAt(row)), step.caption, step.value);
    }
    return true;
}

void MacroManger::DeleteStep() {
    const int picked = PickedStep();
    if (!PickedEntry() || picked < 0 || !Confirmed()) return;
    const MacroStepNode* node = StepNodeOf(stepList_->ItemAt(picked));
    // Both rows of a move go: the other alone would pair with the next move.
    const auto [first, last] = node && node->eventType == Event::Move ? MoveRowsAt(*stepList_->root, picked)
                                                                       : std::pair{picked, picked};
    for (int row = last; row >= first; --row) stepList_->RemoveStepRowAt(row);
    CommitSteps();
}

void MacroManger::InsertMacroContent() {
    auto* combo = LookupAs<CComboUI>(Manager(), L"macro_insert_combo", L"ComboUI");
    if (!combo || !macroList_ || !stepList_ || !PickedEntry()) return;
    std::vector<MacroStep> steps;
    CControlUI* container = Find(L"macro_edit_container");
    if (container) container->PutVisible(false);
    const bool answered = AskInsertedSteps(Inserter(), combo->PickedIndex(), steps);
    if (container) container->PutVisible(true);
    ResetInsertCombo(*combo);
    if (!answered || steps.empty()) return;
    // Bounded by the real encoded size: the macro never outgrows its 144-byte record.
    if (!KeyboardMacroFits(steps)) {
        UiTrace(L"macro manager: the steps do not fit the macro");
        return;
    }
    PlaceSteps(*stepList_, steps);
    CommitSteps();
}
