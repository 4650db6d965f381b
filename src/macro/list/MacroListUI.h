#pragma once
// The step list of the macro pages: a toolkit list whose rows show a tree of MacroStepNode, indented by
// depth, with a smooth, decelerating wheel scroll.
#include <cstdint>
#include <memory>

#include "macro/MacroStepNode.h"
#include "toolkit/lists/CListUI.h"

class MacroListUI : public CListUI {
public:
    MacroListUI();
    ~MacroListUI() override;

    // The invisible root (level -1, no row); its children are the steps in list order.
    std::unique_ptr<MacroStepNode> root;

    // A row after the last row of the parent's subtree (the root when none); the node becomes the parent's
    // last child. None when the list refused the row. The caller sets the node's eventType and value.
    MacroStepNode* AddStepRow(const UiString& text, MacroStepNode* parent = nullptr);
    // A row at list position `index` and its node at the same position among the parent's children; none
    // (nothing changed) for an index outside 0..row count.
    MacroStepNode* InsertStepRow(const UiString& text, int index, MacroStepNode* parent = nullptr);
    // Removes the row at that position with its node and subtree; a row without a node goes alone.
    bool RemoveStepRowAt(int index);
    // Removes the node, its subtree and their rows; false for none or the root.
    bool RemoveNode(MacroStepNode* node);
    // Every row and node; an empty root is left.
    void DeleteAllItems() override;

    // Only text rows ("ListLabelElementUI") are taken.
    bool AppendItem(CControlUI* control) override;
    bool InsertItemAt(CControlUI* control, int index) override;

    void ProcessEvent(UiEvent& event) override;
    // A wheel scroll still running.
    bool SmoothScrolling() const { return scrollTicksLeft > 0; }

    // The toolkit timer id of the scroll tick and its period.
    static constexpr unsigned kScrollTimerId = 10;
    static constexpr unsigned kScrollTickMs = 50;

private:
    // Makes the row and node of a new step and inserts the row at `index`; none when refused.
    MacroStepNode* PlaceStepRow(const UiString& text, int index, MacroStepNode& parent, std::size_t childIndex);
    void ScrollTick();
    void WheelNotch(WORD direction);
    void StopScroll();
    // The step the running scroll would make now: speed x (ticks left / ticks total)^2, toward zero.
    int CurrentStep() const;
    // Row tags point at nodes: cleared before any node they point at goes.
    void ClearRowTags();

    std::int32_t scrollSpeed = 0;   // pixels per tick, -100..100; positive moves the view toward the top
    std::uint32_t scrollTicksTotal = 0;
    std::uint32_t scrollTicksLeft = 0;
};

// The node a step row shows (the row's tag); none for a row without a node or any other control.
MacroStepNode* StepNodeOf(CControlUI* row);
// Replaces the node's caption and value and redraws its row; the event type stays.
void UpdateStepRow(MacroStepNode* node, UiString text, std::int32_t value);
// The text a step's row shows: "<x 6>", "<x 24>" per level, then the caption.
UiString StepRowText(const MacroStepNode& node);
