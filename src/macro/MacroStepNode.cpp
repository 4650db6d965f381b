#include "macro/MacroStepNode.h"

#include <algorithm>
#include <utility>

namespace {

MacroStepNode& RootOf(MacroStepNode& node) {
    MacroStepNode* root = &node;
    while (root->parent) root = root->parent;
    return *root;
}

}  // namespace

MacroStepNode* MacroStepNode::LastDescendant() {
    MacroStepNode* node = this;
    while (!node->children.empty()) node = node->children.back().get();
    return node;
}

std::unique_ptr<MacroStepNode> MacroStepNode::MakeChildOf(const MacroStepNode& parent, UiString caption) {
    auto node = std::make_unique<MacroStepNode>();
    node->level = parent.level + 1;
    node->expanded = node->level == 0;
    node->text = std::move(caption);
    return node;
}

MacroStepNode& MacroStepNode::Adopt(std::unique_ptr<MacroStepNode> child, std::size_t at) {
    child->parent = this;
    const auto position = children.begin() + static_cast<std::ptrdiff_t>(std::min(at, children.size()));
    return **children.insert(position, std::move(child));
}

MacroStepNode& MacroStepNode::AddChild(UiString caption) {
    return Adopt(MakeChildOf(*this, std::move(caption)), children.size());
}

bool MacroStepNode::RemoveChild(const MacroStepNode* child) {
    const auto found = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == child; });
    if (found == children.end()) return false;
    children.erase(found);
    return true;
}

bool MacroStepNode::DetachChild(const MacroStepNode* child) {
    const auto found = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == child; });
    if (found == children.end()) return false;
    auto node = std::move(*found);
    children.erase(found);
    RootOf(*this).detached.push_back(std::move(node));
    return true;
}
