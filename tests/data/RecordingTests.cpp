#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/keys/KeyCodes.h"
#include "macro/RecordingCounters.h"

namespace {

struct Step { std::int32_t type, value; };

// Builds the step list of a recording and counts its steps the way a recorder does.
bool IsButtonCode(std::int32_t type) {
    const int code = type & 0x7F;
    return code == 0x21 || code == 0x22 || code == 0x24 || code == 0x28 || code == 0x30;
}

std::unique_ptr<MacroStepNode> Record(const std::vector<Step>& steps) {
    ClearRecordingCounters();
    auto root = std::make_unique<MacroStepNode>();
    for (const auto& s : steps) {
        auto& node = root->AddChild(L"step");
        node.eventType = s.type;
        node.value = s.value;
        if (KeyStepIdOf(s.type, s.value)) CountKeyStep(s.type, s.value);
        if (IsButtonCode(s.type)) CountButtonStep(static_cast<std::uint8_t>(s.type));
    }
    return root;
}

std::vector<std::int32_t> Types(const MacroStepNode& root) {
    std::vector<std::int32_t> types;
    for (const auto& child : root.children) types.push_back(child->eventType);
    return types;
}

TEST(Recording, DropsOnlyTheUnreleasedPresses) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool balanced;
        std::vector<std::int32_t> kept;
    };
    const Case cases[] = {
        {"balanced recording removes nothing", {{0x82, 4}, {0xFE, 50}, {0x02, 4}, {0xA1, 0xA1}, {0x21, 0x21}},
         true, {0x82, 0xFE, 0x02, 0xA1, 0x21}},
        {"left pressed twice, released once", {{0xA1, 0xA1}, {0x21, 0x21}, {0xFE, 40}, {0xA1, 0xA1}},
         false, {0xA1, 0x21, 0xFE}},
        // Alt (modifier bit 4) and key A (code 4) are different keys: the held Alt goes, A stays.
        {"held Alt beside key A", {{0x81, 4}, {0x82, 4}, {0x02, 4}}, false, {0x82, 0x02}},
        {"key pressed three times, released once", {{0x82, 7}, {0x82, 7}, {0x02, 7}, {0x82, 7}, {0x82, 9}, {0x02, 9}},
         false, {0x82, 0x02, 0x82, 0x02}},
        // Released more often than pressed (held when the recording began): unbalanced, nothing removed.
        {"more releases than presses", {{0x82, 5}, {0x02, 5}, {0x02, 5}}, false, {0x82, 0x02, 0x02}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = Record(c.steps);
        EXPECT_EQ(DropUnreleasedPresses(*root), c.balanced);
        EXPECT_EQ(Types(*root), c.kept);
        // Removed nodes stay alive until the tree goes, as rows may still point at them.
        EXPECT_EQ(root->detached.size(), c.steps.size() - c.kept.size());
    }
}

TEST(Recording, KeyRemovalTakesTheLastMatchesAndIgnoresCountsBelowOne) {
    auto root = Record({{0x82, 4}, {0x81, 4}, {0x82, 4}, {0x82, 4}});
    DropKeyPressSteps({KeyStepFamily::Key, 4}, 0, *root);
    DropKeyPressSteps({KeyStepFamily::Key, 4}, -3, *root);
    EXPECT_EQ(root->children.size(), 4u);
    DropKeyPressSteps({KeyStepFamily::Key, 4}, 2, *root);
    EXPECT_EQ(Types(*root), (std::vector<std::int32_t>{0x82, 0x81}));
    DropKeyPressSteps({KeyStepFamily::Key, 4}, 5, *root);  // more than there are: all of them, no more
    EXPECT_EQ(Types(*root), (std::vector<std::int32_t>{0x81}));
}

TEST(Recording, AnEmptyButtonTextDropsNothing) {
    // Key and delay steps have no mouse-event text; an empty text must not match them.
    auto root = Record({{0x82, 4}, {0xFE, 50}, {0x02, 4}, {0xA1, 0xA1}});
    DropButtonSteps(L"", 4, *root);
    EXPECT_EQ(Types(*root), (std::vector<std::int32_t>{0x82, 0xFE, 0x02, 0xA1}));
}

TEST(Recording, CountersKeepFamiliesApartAndClear) {
    Record({{0x81, 4}, {0x82, 4}, {0x02, 4}, {0xA2, 0xA2}});
    EXPECT_EQ((RecordKeyDownCounts[{KeyStepFamily::Modifier, 4}]), 1);
    EXPECT_EQ((RecordKeyDownCounts[{KeyStepFamily::Key, 4}]), 1);
    EXPECT_EQ((RecordKeyUpCounts[{KeyStepFamily::Key, 4}]), 1);
    EXPECT_EQ(RecordButtonDownCounts[MouseEventText(0xA2)], 1);
    ClearRecordingCounters();
    EXPECT_TRUE(RecordKeyDownCounts.empty() && RecordKeyUpCounts.empty() && RecordButtonDownCounts.empty() &&
                RecordButtonUpCounts.empty());
}

TEST(MacroStepNodeTree, ChildrenKnowTheirParentLevelAndLastDescendant) {
    MacroStepNode root;
    auto& first = root.AddChild(L"a");
    auto& inner = first.AddChild(L"b");
    EXPECT_EQ(first.parent, &root);
    EXPECT_EQ(first.level, 0);
    EXPECT_TRUE(first.expanded);
    EXPECT_EQ(inner.level, 1);
    EXPECT_FALSE(inner.expanded);
    EXPECT_EQ(root.LastDescendant(), &inner);
    EXPECT_FALSE(root.RemoveChild(&inner));  // not a direct child
    EXPECT_TRUE(first.DetachChild(&inner));
    EXPECT_EQ(root.detached.size(), 1u);  // parked at the root
    EXPECT_TRUE(root.RemoveChild(&first));
    EXPECT_TRUE(root.children.empty());
}

}  // namespace
