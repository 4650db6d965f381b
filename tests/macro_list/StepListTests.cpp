// The step list on a real window over the program skin: rows, indentation, icons and captions, the
// node model behind the rows, real clicks and the smooth wheel scroll.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MacroListHost.h"
#include "macro/RecordingCounters.h"
#include "macro/list/ShowMacroSteps.h"
#include "support/TestSupport.h"

namespace MacroListTest {
namespace {

// The colours the skin's drawing script gives the four step icons (skin/tools/make_macro_images.py).
struct IconColour { int icon; DWORD rgb; };
constexpr IconColour kIconColours[] = {{0, 0xFBBF24}, {1, 0x34D399}, {2, 0x22D3EE}, {3, 0xA78BFA}};

// Row layout of the skin at 100 %: the list's text padding (4), the row's "<x 6>", the caption's "{x 4}".
constexpr int kIconOffset = 4 + 6 + 4;
constexpr int kIconSize = 16;
constexpr int kIndent = 24;

bool Near(DWORD a, DWORD b) {
    auto channel = [](DWORD c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    return std::abs(channel(a, 16) - channel(b, 16)) + std::abs(channel(a, 8) - channel(b, 8)) +
               std::abs(channel(a, 0) - channel(b, 0)) < 40;
}

// Pixels of each icon colour inside the 16 x 16 cell that starts `x` pixels into the row.
int PixelsOf(const Picture& picture, const RECT& row, int x, DWORD rgb) {
    const int top = (row.top + row.bottom - kIconSize) / 2;
    int count = 0;
    for (int y = top; y < top + kIconSize; ++y)
        for (int i = 0; i < kIconSize; ++i) count += Near(picture.At({row.left + x + i, y}), rgb) ? 1 : 0;
    return count;
}

// Light text pixels in a band of the row.
int TextPixels(const Picture& picture, const RECT& row, int from, int to) {
    int count = 0;
    for (int y = row.top; y < row.bottom; ++y)
        for (int x = row.left + from; x < row.left + to; ++x) count += (picture.At({x, y}) & 0xFF) > 0xB0 ? 1 : 0;
    return count;
}

MacroStepNode* NodeOf(CControlUI* row) { return row ? reinterpret_cast<MacroStepNode*>(row->FetchTag()) : nullptr; }

class StepListTest : public testing::Test {
protected:
    MacroListUI& List() { return *host.List(); }
    // `count` key steps "Step <n>".
    void AddSteps(int count) {
        for (int i = 0; i < count; ++i) ASSERT_NE(List().AddStepRow(Caption(2, L"Step " + std::to_wstring(i))), nullptr);
        host.Manager().LayoutNow();
    }
    int Range() { return List().FetchScrollRange().cy; }
    int Pos() { return List().FetchScrollPos().cy; }
    bool ScrollEnded() { return PumpUntil([&] { return !List().SmoothScrolling(); }, 8000); }

    MacroListHost host;
};

TEST_F(StepListTest, RowsShowIndentedCaptionsWithTheirIcons) {
    ASSERT_NE(host.List(), nullptr) << "the MacroList tag made no step list";
    // One macro of each kind, captions as the decoders make them: 421x moves show X and Y, 58K moves one of them.
    // The keyboard's captions name the strip in the skin folder itself.
    struct Step { int icon; const wchar_t* text; std::int32_t type, value; bool keyboard = false; };
    const Step steps[] = {
        {2, L"Shift", 0x81, 0x02},        {2, L"A", 0x82, 0x04},         {0, L"20 ms", 0xFE, 20},
        {1, L"A", 0x02, 0x04},            {1, L"Shift", 0x01, 0x02},     {2, L"Left button", 0xA1, 0xA1},
        {1, L"Left button", 0x21, 0x21},  {3, L"X: -5  Y: -1", 0x04, 0xFBFF}, {3, L"X: -3", 0xFB, -3},
        {3, L"Y: 4", 0xFA, 4},            {3, L"X 5", 0x03, 5, true},     {0, L"300 ms", 0x04, 300, true},
    };
    auto caption = [](const Step& step) {
        return step.keyboard ? L"{x 4}{i macroicons.png 18 " + std::to_wstring(step.icon) + L"}{x 4}" + step.text
                             : Caption(step.icon, step.text);
    };
    for (const Step& step : steps) {
        MacroStepNode* node = List().AddStepRow(caption(step));
        ASSERT_NE(node, nullptr);
        node->eventType = step.type;
        node->value = step.value;
    }
    // A step one level down, under the first: indented by 24 px more.
    MacroStepNode* nested = List().AddStepRow(Caption(0, L"8 ms"), List().root->children[0].get());
    ASSERT_NE(nested, nullptr);

    const int count = static_cast<int>(std::size(steps));
    ASSERT_EQ(List().ItemCount(), count + 1);
    EXPECT_EQ(nested->row->ItemIndex(), 1) << "a child's row follows its parent's";
    EXPECT_EQ(nested->row->FetchText(), L"<x 6><x 24>{x 4}{i Image\\macroicons.png 18 0}{x 4}8 ms");
    EXPECT_EQ(nested->level, 1);
    EXPECT_FALSE(nested->expanded);

    const Picture picture = host.Render();
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const MacroStepNode& node = *List().root->children[i];
        EXPECT_EQ(node.row->FetchText(), L"<x 6>" + caption(steps[i]));
        EXPECT_EQ(NodeOf(node.row), &node);
        EXPECT_EQ(node.level, 0);
        const RECT row = node.row->FetchPos();
        for (const IconColour& colour : kIconColours) {
            const int found = PixelsOf(picture, row, kIconOffset, colour.rgb);
            if (colour.icon == steps[i].icon) EXPECT_GE(found, 6) << "icon " << colour.icon << " not drawn";
            else EXPECT_LE(found, 1) << "icon " << colour.icon << " drawn where " << steps[i].icon << " belongs";
        }
        EXPECT_GT(TextPixels(picture, row, kIconOffset + kIconSize + 4, kIconOffset + kIconSize + 60), 10)
            << "caption not drawn";
    }
    const RECT nestedRow = nested->row->FetchPos();
    EXPECT_GE(PixelsOf(picture, nestedRow, kIconOffset + kIndent, 0xFBBF24), 6) << "nested icon not indented";
    EXPECT_LE(PixelsOf(picture, nestedRow, kIconOffset, 0xFBBF24), 1);
}

TEST_F(StepListTest, NodeModelFollowsEveryRowChange) {
    MacroListUI& list = List();
    auto texts = [&] {
        std::vector<UiString> rows;
        for (int i = 0; i < list.ItemCount(); ++i) rows.push_back(list.ItemAt(i)->FetchText());
        return rows;
    };
    MacroStepNode* first = list.AddStepRow(L"a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->row->ItemIndex(), 0);
    EXPECT_EQ(first->row->FetchText(), L"<x 6>a");
    list.AddStepRow(L"b");
    list.PickItem(0);
    list.AddStepRow(L"c");
    EXPECT_EQ(texts(), (std::vector<UiString>{L"<x 6>a", L"<x 6>b", L"<x 6>c"})) << "added at the end, whatever is picked";

    MacroStepNode* head = list.InsertStepRow(L"z", 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(list.root->children.front().get(), head) << "the encoders see the inserted step first";
    EXPECT_EQ(list.PickedIndex(), 1) << "the same row stays picked";
    EXPECT_EQ(list.InsertStepRow(L"out", 5), nullptr);
    EXPECT_EQ(list.InsertStepRow(L"out", -1), nullptr);
    EXPECT_EQ(list.root->children.size(), 4u);

    // A row put in directly has no node: it goes alone. Other kinds of rows are refused.
    auto* bare = new CListLabelElementUI();
    ASSERT_TRUE(list.AppendItem(bare));
    auto* element = new CListElementUI();
    EXPECT_FALSE(list.AppendItem(element));
    delete element;
    EXPECT_FALSE(list.InsertItemAt(nullptr, 0));
    EXPECT_TRUE(list.RemoveStepRowAt(4));
    EXPECT_FALSE(list.RemoveStepRowAt(4)) << "past the last row";
    EXPECT_EQ(list.root->children.size(), 4u);

    UpdateStepRow(list.root->children[1].get(), L"A2", 77);
    EXPECT_EQ(list.ItemAt(1)->FetchText(), L"<x 6>A2");
    EXPECT_EQ(list.root->children[1]->value, 77);

    // A subtree: a collapsed node's children get hidden rows; removing the node removes all of them.
    MacroStepNode* parent = list.root->children[2].get();
    MacroStepNode* child = list.AddStepRow(L"child", parent);
    MacroStepNode* grandchild = list.AddStepRow(L"grandchild", child);
    ASSERT_NE(grandchild, nullptr);
    EXPECT_TRUE(child->row->FetchVisible());
    EXPECT_FALSE(grandchild->row->FetchVisible()) << "below a node that is not expanded";
    EXPECT_EQ(grandchild->row->FetchText(), L"<x 6><x 24><x 24>grandchild");
    EXPECT_EQ(list.ItemCount(), 6);
    EXPECT_TRUE(list.RemoveStepRowAt(2));
    EXPECT_EQ(texts(), (std::vector<UiString>{L"<x 6>z", L"<x 6>A2", L"<x 6>c"}));
    EXPECT_FALSE(list.RemoveNode(list.root.get()));
    EXPECT_FALSE(list.RemoveNode(nullptr));

    list.DeleteAllItems();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_TRUE(list.root->children.empty());
    EXPECT_EQ(list.root->level, -1);
    ASSERT_NE(list.AddStepRow(L"again"), nullptr);
    EXPECT_EQ(list.root->children.front()->row->ItemIndex(), 0);
}

TEST_F(StepListTest, ShowMacroStepsReplacesTheRowsWithTheDecodedSteps) {
    List().AddStepRow(L"old");
    MacroStepNode decoded;
    struct Step { const wchar_t* text; std::int32_t type, value; };
    const Step steps[] = {{L"Ctrl", 0x81, 0x01}, {L"C", 0x82, 0x06}, {L"80 ms", 0xFE, 80}, {L"C", 0x02, 0x06}};
    for (const Step& step : steps) {
        MacroStepNode& node = decoded.AddChild(Caption(2, step.text));
        node.eventType = step.type;
        node.value = step.value;
    }
    ShowMacroSteps(List(), decoded);
    ASSERT_EQ(List().ItemCount(), 4);
    ASSERT_EQ(List().root->children.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const MacroStepNode& node = *List().root->children[i];
        EXPECT_EQ(node.text, Caption(2, steps[i].text));
        EXPECT_EQ(node.eventType, steps[i].type);
        EXPECT_EQ(node.value, steps[i].value);
        EXPECT_EQ(NodeOf(List().ItemAt(i)), &node);
    }
}

TEST_F(StepListTest, RealClicksPickRowsAndRowsLoseTheirNodesBeforeTheNodesGo) {
    AddSteps(40);
    CControlUI* row = List().ItemAt(3);
    ASSERT_TRUE(host.Click(row));
    EXPECT_EQ(List().PickedIndex(), 3);
    const auto picks = host.NoticesOf(L"itemselect");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].wParam, 3u);
    EXPECT_EQ(NodeOf(List().ItemAt(List().PickedIndex())), List().root->children[3].get());

    // Scrolled to the end, a click on the last row picks the last step.
    List().PutScrollPos({0, Range()}, false);
    host.Manager().LayoutNow();
    ASSERT_TRUE(host.Click(List().ItemAt(39)));
    EXPECT_EQ(List().PickedIndex(), 39);

    // A handler that empties the list still holds the clicked row until its message is done: the row no
    // longer points at a node by then.
    UINT_PTR tagAfterEmptying = 1;
    host.onNotify = [&](UiNotification& n) {
        if (n.type != L"itemclick" || !n.sender) return;
        List().DeleteAllItems();
        tagAfterEmptying = n.sender->FetchTag();
    };
    ASSERT_TRUE(host.Click(List().ItemAt(38)));
    EXPECT_EQ(tagAfterEmptying, 0u);
    host.onNotify = nullptr;

    // The same for the nodes a recording drops: their rows stay until the list is emptied.
    AddSteps(3);
    ++RecordKeyDownCounts[{KeyStepFamily::Key, 9}];
    MacroStepNode* press = List().AddStepRow(Caption(2, L"F"));
    press->eventType = 0x82;
    press->value = 9;
    CControlUI* pressRow = press->row;
    EXPECT_FALSE(DropUnreleasedPresses(*List().root));
    ClearRecordingCounters();
    EXPECT_EQ(NodeOf(pressRow), press);
    host.onNotify = [&](UiNotification& n) {
        if (n.type != L"itemclick") return;
        List().DeleteAllItems();
        tagAfterEmptying = pressRow->FetchTag();
    };
    tagAfterEmptying = 1;
    ASSERT_TRUE(host.Click(pressRow));
    EXPECT_EQ(tagAfterEmptying, 0u);
    host.onNotify = nullptr;
}

TEST_F(StepListTest, OneWheelNotchScrollsNineteenPixelsAndComesBack) {
    AddSteps(40);
    ASSERT_GT(Range(), 100);
    // At the top, a notch up starts the scroll and its first tick ends it where it is.
    UiTest::Wheel(&List(), 1);
    EXPECT_TRUE(List().SmoothScrolling());
    ASSERT_TRUE(ScrollEnded());
    EXPECT_EQ(Pos(), 0);
    // Speed 8 over 10 ticks: steps of 6, 5, 3, 2, 2 and 1 pixels, then the step rounds to 0.
    UiTest::Wheel(&List(), -1);
    ASSERT_TRUE(ScrollEnded());
    EXPECT_EQ(Pos(), 19);
    UiTest::Wheel(&List(), 1);
    ASSERT_TRUE(ScrollEnded());
    EXPECT_EQ(Pos(), 0);
    EXPECT_TRUE(host.NoticesOf(L"scroll").empty()) << "the smooth scroll moves the view silently";
}

TEST_F(StepListTest, WheelScrollingReachesTheEndAndStops) {
    AddSteps(70);
    // 70 rows of 26 px in the list's inner height: what is left to scroll.
    const RECT pos = List().FetchPos();
    const int expectedRange = 70 * 26 - (pos.bottom - pos.top - 2);
    ASSERT_EQ(Range(), expectedRange);
    for (int notch = 0; notch < 12; ++notch) UiTest::Wheel(&List(), -1);
    ASSERT_TRUE(PumpUntil([&] { return Pos() == expectedRange; }, 8000)) << "stopped at " << Pos();
    ASSERT_TRUE(ScrollEnded()) << "the scroll runs on at the end of the range";
    // At the end, a further notch down stops on its first tick without moving.
    RECT last = List().ItemAt(69)->FetchPos();
    UiTest::Wheel(&List(), -1);
    ASSERT_TRUE(ScrollEnded());
    EXPECT_EQ(Pos(), expectedRange);
    EXPECT_EQ(List().ItemAt(69)->FetchPos().bottom, last.bottom);
    // Saturated notches up bring it all the way back.
    for (int notch = 0; notch < 12; ++notch) UiTest::Wheel(&List(), 1);
    ASSERT_TRUE(PumpUntil([&] { return Pos() == 0; }, 8000)) << "stopped at " << Pos();
    ASSERT_TRUE(ScrollEnded());
}

TEST_F(StepListTest, ImageMarkupComesOnlyFromInsideTheSkinFolder) {
    // A bright magenta picture outside the skin, named by an absolute path and by a path climbing out of it.
    TestSupport::ScratchDir outside(L"outside");
    std::vector<uint32_t> magenta(16 * 16, 0xFFFF00FFu);
    ASSERT_TRUE(UiWritePng(outside.Path() + L"spot.png", magenta.data(), 16, 16));
    const std::wstring besideSkin = TestSupport::DistDir() + L"res\\macro_list_spot.png";
    ASSERT_TRUE(UiWritePng(besideSkin, magenta.data(), 16, 16));
    const UiString captions[] = {
        L"{x 4}{i " + outside.Path() + L"spot.png 1 0}{x 4}absolute",
        L"{x 4}{i ..\\macro_list_spot.png 1 0}{x 4}climbing",
    };
    for (const UiString& caption : captions) ASSERT_NE(List().AddStepRow(caption), nullptr);
    List().AddStepRow(Caption(0, L"inside"));
    const Picture picture = host.Render();
    DeleteFileW(besideSkin.c_str());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "caption " << i);
        EXPECT_EQ(PixelsOf(picture, List().ItemAt(i)->FetchPos(), kIconOffset, 0xFF00FF), 0);
    }
    EXPECT_GE(PixelsOf(picture, List().ItemAt(2)->FetchPos(), kIconOffset, 0xFBBF24), 6) << "skin images still drawn";
}

}  // namespace
}  // namespace MacroListTest
