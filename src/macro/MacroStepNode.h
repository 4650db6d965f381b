#pragma once
// One step of a macro in the step list's node tree; the root is an invisible node without a row.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/resources/UiString.h"

class CListLabelElementUI;

struct MacroStepNode {
    MacroStepNode() = default;
    // Children point at their parent, so a node never moves.
    MacroStepNode(const MacroStepNode&) = delete;
    MacroStepNode& operator=(const MacroStepNode&) = delete;

    std::vector<std::unique_ptr<MacroStepNode>> children;  // in the order of their rows
    MacroStepNode* parent = nullptr;
    std::int32_t level = -1;
    bool expanded = true;
    std::int32_t eventType = 0;  // the macro event code of the device format
    std::int32_t value = 0;      // modifier bit, device key code, delay or move
    UiString text;               // caption without the indentation
    CListLabelElementUI* row = nullptr;

    // Nodes taken out of the children while their rows may still point at them; they live
    // until the tree is destroyed, when the list has rebuilt its rows.
    std::vector<std::unique_ptr<MacroStepNode>> detached;

    MacroStepNode* LastDescendant();
    // A new node one level below `parent`, not yet among its children (the caller adopts it).
    static std::unique_ptr<MacroStepNode> MakeChildOf(const MacroStepNode& parent, UiString caption);
    // Makes the node a child before position `at` (clamped to the end); returns it.
    MacroStepNode& Adopt(std::unique_ptr<MacroStepNode> child, std::size_t at);
    // Appends a new child one level below; the caller sets its row, event type and value.
    MacroStepNode& AddChild(UiString caption);
    // Erases and destroys the child (its first occurrence); false when it is not a child.
    bool RemoveChild(const MacroStepNode* child);
    // Takes the child out of the children without destroying it (kept in the root's detached list).
    bool DetachChild(const MacroStepNode* child);
};
