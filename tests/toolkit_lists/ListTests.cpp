// The list: rows and their numbers, picking by mouse and keys, "menu", the wheel through the owner,
// scrolling, hidden rows and row markup.
#include <gtest/gtest.h>

#include "ListsWindow.h"

namespace {

// A list that records the wheel events its ProcessEvent receives.
class ProbeList : public CListUI {
public:
    // The event is passed on after it is noted, so the list still scrolls as usual. The low word
    // holds the scroll command: 1 for a notch down, 0 for a notch up.
    void ProcessEvent(UiEvent& event) override {
        if (event.type == UiEventScrollWheel) wheel.push_back(LOWORD(event.wParam));
        CListUI::ProcessEvent(event);
    }
    std::vector<int> wheel;
};

// Row names count from zero, so the name "row3" and the index 3 mean the same row until rows are
// inserted or deleted.
std::string Rows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += "<ListLabelElement name=\"row" + std::to_string(i) + "\" text=\"Row " + std::to_string(i) + "\"/>";
    }
    return rows;
}

// Eight rows are more than a height of 100 can show, which the scrolling and paging tests need.
// The two rows of "marked" cover both spellings of a tag, braces and angle brackets. "literal"
// holds the same kind of tag without itemshowhtml.
const std::string kListLayout = R"(
<VerticalLayout bkcolor="#FFF0F0F0" inset="10,10,10,10" childpadding="8">
  <ProbeList name="list" height="100" bkcolor="#FFFFFFFF" itemselectedbkcolor="#FF3070C0"
             itemhotbkcolor="#FFD8E8FF">)" + Rows(8) + R"(</ProbeList>
  <List name="marked" height="46" itemshowhtml="true" bkcolor="#FFFFFFFF">
    <ListLabelElement text="{x 30}{i strip.png 4 1}"/>
    <ListLabelElement text="&lt;i strip.png 4 3&gt;&lt;x 20&gt;{i strip.png 4 2}"/>
  </List>
  <List name="literal" height="24" bkcolor="#FFFFFFFF">
    <ListLabelElement text="{i strip.png 4 2}"/>
  </List>
</VerticalLayout>)";

using Notices = std::vector<std::string>;

class ListTest : public LayoutTest {
protected:
    void SetUp() override {
        // Set before the layout is opened, because the ProbeList tag is turned into a control
        // while the layout is read. A null result means the tag is not one of the test's own.
        window.makeCustom = [](const wchar_t* tag) -> CControlUI* {
            return UiEqualsNoCase(tag, L"ProbeList") ? new ProbeList : nullptr;
        };
        ASSERT_TRUE(OpenLayout(kListLayout));
        list = window.Get<ProbeList>(L"list");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->ItemCount(), 8);
    }
    CControlUI* Row(int i) { return list->ItemAt(i); }
    // Every row's ItemIndex() equals its position.
    void ExpectNumbered() {
        for (int i = 0; i < list->ItemCount(); ++i) {
            // The cast has to name the same interface as the string, because AsInterface() hands
            // back an untyped pointer.
            EXPECT_EQ(static_cast<IListItemUI*>(Row(i)->AsInterface(L"IListItem"))->ItemIndex(), i);
        }
    }

    ProbeList* list = nullptr;
};

TEST(ListKinds, OnlyTheTextRowIsAListLabelElement) {
    CListLabelElementUI label;
    EXPECT_STREQ(label.KindName(), L"ListLabelElementUI");
    EXPECT_EQ(label.AsInterface(L"ListLabelElementUI"), &label);
    CListElementUI element;
    CListContainerElementUI container;
    CTreeNodeUI node;
    CListUI list;
    CComboUI combo;
    CEditUI edit;
    // None of the other kinds may answer to this name, since callers use it to tell whether a
    // control is a text row.
    CControlUI* const others[] = {&element, &container, &node, &list, &combo, &edit};
    for (CControlUI* other : others) {
        SCOPED_TRACE(Narrow(other->KindName()));
        EXPECT_EQ(other->AsInterface(L"ListLabelElementUI"), nullptr);
    }
    // Compared with the address of the interface part, which can differ from the address of the
    // object when a class has several bases.
    EXPECT_EQ(list.AsInterface(L"IListOwner"), static_cast<IListOwnerUI*>(&list));
    EXPECT_EQ(node.AsInterface(L"IListItem"), static_cast<IListItemUI*>(&node));
}

TEST_F(ListTest, InsertAndDeleteRenumberAndKeepThePickedRow) {
    ASSERT_TRUE(list->PickItemSilently(2));
    CControlUI* picked = Row(2);
    // A row inserted above the pick moves it from 2 to 3; the index changes so that the same row
    // stays picked.
    ASSERT_TRUE(list->InsertItemAt(new CListLabelElementUI, 0));
    EXPECT_EQ(list->PickedIndex(), 3);
    EXPECT_EQ(Row(3), picked);
    ExpectNumbered();

    auto* stray = new CListLabelElementUI;
    // Valid positions run from 0 to ItemCount(), where the last one appends. A refused row still
    // belongs to the caller and is deleted below.
    EXPECT_FALSE(list->InsertItemAt(stray, -1));
    EXPECT_FALSE(list->InsertItemAt(stray, list->ItemCount() + 1));
    delete stray;
    auto* label = new CLabelUI;
    EXPECT_FALSE(list->AppendItem(label)) << "only rows";
    delete label;
    EXPECT_EQ(list->PickedIndex(), 3);

    // Appending leaves the pick alone, while deleting row 0 moves it back from 3 to 2.
    ASSERT_TRUE(list->AppendItem(new CListLabelElementUI));
    ASSERT_TRUE(list->DeleteItemAt(0));
    EXPECT_EQ(list->PickedIndex(), 2);
    ExpectNumbered();
    // Deleting the picked row clears the pick and does not pass it to a neighbour.
    ASSERT_TRUE(list->DeleteItem(picked));
    EXPECT_EQ(list->PickedIndex(), -1);
    ExpectNumbered();

    ASSERT_TRUE(list->PickItem(4));
    // The notice of the pick is dropped first, so the empty list at the end shows that clearing a
    // picked list is silent.
    window.TakeNotices();
    list->DeleteAllItems();
    EXPECT_EQ(list->PickedIndex(), -1);
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_TRUE(window.TakeNotices().empty());
}

TEST_F(ListTest, PressRaisesItemClickThenItemSelectOnChange) {
    ASSERT_TRUE(UiTest::Click(Row(1)));
    // The click comes from the row and the selection from the list, in that order. The second
    // press on the same row gives the click alone.
    EXPECT_EQ(window.TakeNotices(), (Notices{"itemclick row1 0 0", "itemselect list 1 -1"}));
    EXPECT_TRUE(list->HasFocus());
    ASSERT_TRUE(UiTest::Click(Row(1)));
    EXPECT_EQ(window.TakeNotices(), Notices{"itemclick row1 0 0"});
    EXPECT_TRUE(list->PickItem(1));
    EXPECT_TRUE(window.TakeNotices().empty());
}

TEST_F(ListTest, RightClickPicksAndRaisesMenuFromTheList) {
    const POINT centre = UiTest::ClientCenter(Row(3));
    POINT screen = centre;
    ClientToScreen(window.Handle(), &screen);
    // The real cursor is moved to the spot of the simulated press, so the two agree on the mouse
    // position that "menu" reports.
    SetCursorPos(screen.x, screen.y);
    ASSERT_TRUE(UiTest::Click(Row(3), true));
    // A right press picks the row before the menu is raised, so a handler of "menu" finds the new
    // pick. No "itemclick" is raised for it.
    EXPECT_EQ(window.TakeNotices(), (Notices{"itemselect list 3 -1", "menu list 0 0"}));
    EXPECT_EQ(window.lastMenu.sender, list);
    // The menu position is in client coordinates, hence the comparison with centre and not with
    // screen.
    EXPECT_EQ(window.lastMenu.ptMouse.x, centre.x);
    EXPECT_EQ(window.lastMenu.ptMouse.y, centre.y);
}

TEST_F(ListTest, WheelOverARowReachesTheListThroughItsOwner) {
    UiTest::Wheel(Row(1), -1);
    UiTest::Wheel(Row(1), +1);
    EXPECT_EQ(list->wheel, (std::vector<int>{1, 0}));
    UiTest::Wheel(Row(0), -1);
    EXPECT_GT(list->FetchScrollPos().cy, 0) << "the list scrolls on the wheel";
}

TEST_F(ListTest, PutScrollPosMovesTheViewWithinItsRangeSilently) {
    const LONG range = list->FetchScrollRange().cy;
    // With no range to scroll, each case would end at 0 and the first would fail for the wrong
    // reason.
    ASSERT_GT(range, 0);
    struct Case {
        LONG asked, expected;
    };
    // A value within the range is kept, 100000 is cut to the range and -5 is raised to 0.
    const Case kCases[] = {{30, 30}, {100000, range}, {-5, 0}};
    for (const Case& c : kCases) {
        list->PutScrollPos({0, c.asked}, false);
        EXPECT_EQ(list->FetchScrollPos().cy, c.expected);
    }
    EXPECT_TRUE(window.TakeNotices().empty());

    // The last case left the list at the top, where row 7 is out of view, so this call has to
    // scroll. Both edges are checked because the row must be shown whole.
    list->EnsureVisible(7);
    const RECT view = list->FetchPos();
    EXPECT_LE(Row(7)->FetchPos().bottom, view.bottom);
    EXPECT_GE(Row(7)->FetchPos().top, view.top);
    list->EnsureVisible(0);
    EXPECT_EQ(list->FetchScrollPos().cy, 0);
}

TEST_F(ListTest, AnInternallyHiddenRowTakesNoSpace) {
    Row(1)->PutInternalVisible(false);
    EXPECT_FALSE(Row(1)->FetchVisible());
    // Row 2 moves up to touch row 0, so the hidden row leaves no gap behind.
    EXPECT_EQ(Row(2)->FetchPos().top, Row(0)->FetchPos().bottom);
    Row(1)->PutInternalVisible(true);
    EXPECT_EQ(Row(2)->FetchPos().top, Row(1)->FetchPos().bottom);
}

TEST_F(ListTest, KeysMoveThePickOverShownRows) {
    Row(1)->PutInternalVisible(false);
    ASSERT_TRUE(list->TakeFocus());
    struct Step {
        WPARAM key;
        int picked;
    };
    // Down from 0 skips the hidden row 1 and lands on 2. Page Up from 6 goes back four shown rows
    // to 2, and Page Down goes the same four forward to 6.
    const Step kSteps[] = {{VK_HOME, 0}, {VK_DOWN, 2}, {VK_END, 7}, {VK_UP, 6}, {VK_PRIOR, 2}, {VK_NEXT, 6}};
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.key);
        SendMessageW(window.Handle(), WM_KEYDOWN, s.key, 0);
        EXPECT_EQ(list->PickedIndex(), s.picked);
    }
    EXPECT_LE(Row(6)->FetchPos().bottom, list->FetchPos().bottom) << "the picked row is scrolled into view";
}

TEST_F(ListTest, ItemMarkupDrawsGapsAndImageCellsOnlyWithItemShowHtml) {
    auto* marked = window.Get<CListUI>(L"marked");
    auto* literal = window.Get<CListUI>(L"literal");
    ASSERT_TRUE(marked && literal);
    const RECT first = marked->ItemAt(0)->FetchPos();
    const RECT second = marked->ItemAt(1)->FetchPos();
    const int textLeft = 4;   // the rows' default text padding
    // Samples a pixel halfway down the row, x pixels from where its text starts.
    auto at = [&](const RECT& row, int x) { return window.PixelAt({row.left + textLeft + x, (row.top + row.bottom) / 2}); };
    // "{x 30}{i strip.png 4 1}": a 30 px gap, then cell 1 of the four.
    EXPECT_EQ(at(first, 3), 0xFFFFFFu);
    // The cell covers 30 to 35 after the gap, so 33 is well inside it and away from blended edges.
    EXPECT_EQ(at(first, 33), ListsSkin::kStripColours[1]);
    // "<i strip.png 4 3><x 20>{i strip.png 4 2}": cell 3, a 20 px gap, cell 2.
    EXPECT_EQ(at(second, 3), ListsSkin::kStripColours[3]);
    // Cell 3 covers 0 to 5, the gap 6 to 25 and cell 2 covers 26 to 31, so 12 must show the white
    // background and 29 the third colour.
    EXPECT_EQ(at(second, 12), 0xFFFFFFu);
    EXPECT_EQ(at(second, 29), ListsSkin::kStripColours[2]);
    // Without itemshowhtml the tag is text: no cell of the strip anywhere along the row.
    const RECT plain = literal->ItemAt(0)->FetchPos();
    for (int x = 0; x < 60; ++x) EXPECT_NE(at(plain, x), ListsSkin::kStripColours[2]) << x;
    EXPECT_EQ(UiTest::DisplayedText(literal->ItemAt(0)), L"{i strip.png 4 2}");
}

}  // namespace
