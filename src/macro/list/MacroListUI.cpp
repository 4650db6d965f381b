#include "macro/list/MacroListUI.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>

namespace {

constexpr const wchar_t* kTextRowKind = L"ListLabelElementUI";

bool IsTextRow(const CControlUI* control) {
    return control && std::wcscmp(control->KindName(), kTextRowKind) == 0;
}

// The node and every node below it, those taken out of the children (their rows stay) included.
void VisitNodes(MacroStepNode& node, const std::function<void(MacroStepNode&)>& visit) {
    visit(node);
    for (auto& child : node.children) VisitNodes(*child, visit);
    for (auto& child : node.detached) VisitNodes(*child, visit);
}

}  // namespace

MacroStepNode* StepNodeOf(CControlUI* row) {
    auto* label = row ? static_cast<CControlUI*>(row->AsInterface(kTextRowKind)) : nullptr;
    return label ? reinterpret_cast<MacroStepNode*>(label->FetchTag()) : nullptr;
}

UiString StepRowText(const MacroStepNode& node) {
    UiString text = L"<x 6>";
    for (int level = 0; level < node.level; ++level) text += L"<x 24>";
    return text + node.text;
}

void UpdateStepRow(MacroStepNode* node, UiString text, std::int32_t value) {
    if (!node) return;
    node->text = std::move(text);
    node->value = value;
    if (!node->row) return;
    node->row->PutText(StepRowText(*node));
    node->row->RedrawInList();
}

MacroListUI::MacroListUI() : root(std::make_unique<MacroStepNode>()) { PutItemShowHtml(true); }

// The nodes go with the root member, before the list base destroys the rows.
MacroListUI::~MacroListUI() { ClearRowTags(); }

void MacroListUI::ClearRowTags() {
    VisitNodes(*root, [](MacroStepNode& node) {
        if (node.row) node.row->PutTag(0);
    });
}

MacroStepNode* MacroListUI::PlaceStepRow(const UiString& text, int index, MacroStepNode& parent,
                                         std::size_t childIndex) {
    std::unique_ptr<MacroStepNode> node = MacroStepNode::MakeChildOf(parent, text);
    auto* row = new CListLabelElementUI();
    node->row = row;
    if (&parent != root.get() && (!parent.expanded || !parent.row || !parent.row->FetchVisible()))
        row->PutInternalVisible(false);
    row->PutEnabled(true);
    row->PutText(StepRowText(*node));
    row->PutTag(reinterpret_cast<UINT_PTR>(node.get()));
    if (!CListUI::InsertItemAt(row, index)) {
        delete row;
        return nullptr;
    }
    return &parent.Adopt(std::move(node), childIndex);
}

MacroStepNode* MacroListUI::AddStepRow(const UiString& text, MacroStepNode* parent) {
    MacroStepNode& owner = parent ? *parent : *root;
    int index = 0;
    if (!owner.children.empty()) {
        const MacroStepNode* last = owner.LastDescendant();
        index = last->row ? last->row->ItemIndex() + 1 : ItemCount();
    } else if (&owner != root.get()) {
        index = owner.row ? owner.row->ItemIndex() + 1 : ItemCount();
    }
    return PlaceStepRow(text, index, owner, owner.children.size());
}

MacroStepNode* MacroListUI::InsertStepRow(const UiString& text, int index, MacroStepNode* parent) {
    if (index < 0) return nullptr;
    return PlaceStepRow(text, index, parent ? *parent : *root, static_cast<std::size_t>(index));
}

bool MacroListUI::RemoveStepRowAt(int index) {
    CControlUI* item = ItemAt(index);
    if (!IsTextRow(item)) return false;
    MacroStepNode* node = StepNodeOf(item);
    return node ? RemoveNode(node) : CListUI::DeleteItemAt(index);
}

bool MacroListUI::RemoveNode(MacroStepNode* node) {
    if (!node || node == root.get() || !node->parent) return false;
    while (!node->children.empty()) RemoveNode(node->children.back().get());
    if (node->row) {
        node->row->PutTag(0);
        CListUI::DeleteItem(node->row);
        node->row = nullptr;
    }
    // A node taken out of the children already (a recording's dropped press) lives on until the tree goes.
    node->parent->RemoveChild(node);
    return true;
}

void MacroListUI::DeleteAllItems() {
    ClearRowTags();
    CListUI::DeleteAllItems();
    root = std::make_unique<MacroStepNode>();
}

bool MacroListUI::AppendItem(CControlUI* control) { return IsTextRow(control) && CListUI::AppendItem(control); }

bool MacroListUI::InsertItemAt(CControlUI* control, int index) {
    return IsTextRow(control) && CListUI::InsertItemAt(control, index);
}

void MacroListUI::ProcessEvent(UiEvent& event) {
    const bool mouseEvent = event.type >= UiEventMouseMove && event.type <= UiEventScrollWheel;
    if (mouseEvent && !FetchMouseEnabled()) {
        if (CControlUI* parent = FetchParent()) {
            parent->ProcessEvent(event);
        } else {
            CVerticalLayoutUI::ProcessEvent(event);
        }
        return;
    }
    if (event.type == UiEventTimer && event.wParam == kScrollTimerId) {
        ScrollTick();
        return;
    }
    if (event.type == UiEventScrollWheel) {
        WheelNotch(LOWORD(event.wParam));
        return;
    }
    CListUI::ProcessEvent(event);
}

int MacroListUI::CurrentStep() const {
    if (scrollTicksTotal == 0) return 0;
    const double share = static_cast<double>(scrollTicksLeft) / scrollTicksTotal;
    return static_cast<int>(scrollSpeed * share * share);
}

void MacroListUI::ScrollTick() {
    if (scrollTicksLeft == 0) {
        StopScroll();
        return;
    }
    --scrollTicksLeft;
    SIZE pos = FetchScrollPos();
    const int step = CurrentStep();
    if ((step > 0 && pos.cy != 0) || (step < 0 && pos.cy != FetchScrollRange().cy)) {
        pos.cy -= step;
        PutScrollPos(pos, false);
    } else {
        StopScroll();
    }
}

void MacroListUI::WheelNotch(WORD direction) {
    const int current = CurrentStep();
    if (direction == 0) {
        scrollSpeed = current + (scrollSpeed >= 0 ? 8 : 12);
    } else if (direction == 1) {
        scrollSpeed = current - (scrollSpeed > 0 ? 12 : 8);
    }
    scrollSpeed = std::clamp(scrollSpeed, -100, 100);
    const auto ticks = static_cast<std::uint32_t>(5 * static_cast<int>(std::sqrt(std::abs(scrollSpeed))));
    scrollTicksTotal = scrollTicksLeft = ticks;
    if (FetchManager()) FetchManager()->StartTimer(this, kScrollTimerId, kScrollTickMs);
}

void MacroListUI::StopScroll() {
    scrollSpeed = 0;
    scrollTicksTotal = scrollTicksLeft = 0;
    if (FetchManager()) FetchManager()->StopTimer(this, kScrollTimerId);
}
