#include "macro/list/ShowMacroSteps.h"

namespace {

void AddSubtree(MacroListUI& list, const MacroStepNode& from, MacroStepNode* parent) {
    for (const auto& step : from.children) {
        MacroStepNode* node = list.AddStepRow(step->text, parent);
        if (!node) continue;
        node->eventType = step->eventType;
        node->value = step->value;
        AddSubtree(list, *step, node);
    }
}

}  // namespace

void ShowMacroSteps(MacroListUI& list, const MacroStepNode& decoded) {
    list.DeleteAllItems();
    AddSubtree(list, decoded, nullptr);
}
