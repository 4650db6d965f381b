// The drop-down list: picking with and without notification, its text, the pop-up and the arrow keys.
#include <gtest/gtest.h>

#include "ListsWindow.h"

namespace {

// Three shown items and a hidden fourth give indexes 0 to 3, which the tests use as plain numbers,
// so adding or moving an item changes their expected values. The "other" button is there to take a
// press, and with it the focus, away from the combo.
const char* const kComboLayout = R"(
<VerticalLayout bkcolor="#FFF0F0F0" inset="10,10,10,10" childpadding="8">
  <Combo name="combo" height="26" width="160" bkcolor="#FFFFFFFF" bordercolor="#FF808080" bordersize="1"
         textpadding="6,0,4,0" itemhotbkcolor="#FFD8E8FF" itemselectedbkcolor="#FF3070C0"
         itemselectedtextcolor="#FFFFFFFF">
    <ListLabelElement name="left" text="Left button"/>
    <ListLabelElement name="right" text="Right button"/>
    <ListLabelElement name="middle" text="Middle button"/>
    <ListLabelElement name="hidden" text="Hidden" visible="false"/>
  </Combo>
  <Button name="other" height="26" text="other"/>
</VerticalLayout>)";

using Notices = std::vector<std::string>;

class ComboTest : public LayoutTest {
protected:
    // A fatal ASSERT here makes gtest skip the test body, so the bodies use combo without checking
    // it. ItemCount() is 4 because hidden items count too.
    void SetUp() override {
        ASSERT_TRUE(OpenLayout(kComboLayout));
        combo = window.Get<CComboUI>(L"combo");
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->ItemCount(), 4);
    }

    CComboUI* combo = nullptr;
};

// In the recorded "itemselect combo 1 -1" the first number is the new index and the second the one
// before it, with -1 for nothing picked.
TEST_F(ComboTest, ItemSelectOnlyWhenThePickChanges) {
    EXPECT_EQ(combo->PickedIndex(), -1);
    EXPECT_TRUE(combo->PickItem(1));
    EXPECT_EQ(window.TakeNotices(), Notices{"itemselect combo 1 -1"});
    // Picking the current item again succeeds, so the return value tells a valid index and not a
    // change.
    EXPECT_TRUE(combo->PickItem(1));
    EXPECT_TRUE(window.TakeNotices().empty());
    EXPECT_TRUE(combo->PickItemSilently(2));
    EXPECT_EQ(combo->PickedIndex(), 2);
    // -1 is a valid argument that clears the pick.
    EXPECT_TRUE(combo->PickItemSilently(-1));
    EXPECT_EQ(combo->PickedIndex(), -1);
    EXPECT_TRUE(window.TakeNotices().empty());
    EXPECT_TRUE(combo->PickItem(2));   // the same item again after clearing
    EXPECT_EQ(window.TakeNotices(), Notices{"itemselect combo 2 -1"});
    // The valid range is -1 to 3 here: 4 is one past the last item and -2 is below "nothing". A
    // refused index leaves the pick at 2.
    EXPECT_FALSE(combo->PickItem(4));
    EXPECT_FALSE(combo->PickItemSilently(-2));
    EXPECT_EQ(combo->PickedIndex(), 2);
}

// A picked item's text hides the combo's own text, which shows only while the pick is -1.
TEST_F(ComboTest, TextIsThePickedItemsElseItsOwn) {
    combo->PutText(L"own");
    EXPECT_EQ(combo->FetchText(), L"own");
    ASSERT_TRUE(combo->PickItemSilently(0));
    EXPECT_EQ(combo->FetchText(), L"Left button");
    EXPECT_EQ(UiTest::DisplayedText(combo), L"Left button");

    // Keep showing the chosen text with nothing picked, so that choosing it again notifies.
    const UiString shown = combo->FetchText();
    // The pick is cleared before the text is put, and the shown text was copied before that,
    // because clearing changes what FetchText() returns.
    combo->PickItemSilently(-1);
    combo->PutText(shown);
    EXPECT_EQ(combo->FetchText(), L"Left button");
    combo->PutText(L"Custom");
    EXPECT_EQ(combo->FetchText(), L"Custom");
    EXPECT_EQ(UiTest::DisplayedText(combo), L"Custom");
    window.TakeNotices();
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 0));
    const Notices notices = window.TakeNotices();
    // The list is searched and not compared whole, since only this notice matters here. Its last
    // number is -1 because the pick was cleared above, so choosing item 0 counts as a change.
    EXPECT_NE(std::find(notices.begin(), notices.end(), "itemselect combo 0 -1"), notices.end());
    EXPECT_EQ(combo->FetchText(), L"Left button");
}

TEST_F(ComboTest, ClickOpensADropOfTheVisibleItemsAndAChoiceClosesIt) {
    ASSERT_TRUE(UiTest::Click(combo));
    // The handle is kept so that the window itself can be checked after the combo has let go of
    // it.
    HWND drop = combo->DropWindow();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(IsWindowVisible(drop));
    RECT client{};
    GetClientRect(drop, &client);
    // A client rectangle starts at 0,0, so bottom is the height: three rows of 22 and 2 for the
    // frame make 68. The hidden fourth item adds nothing.
    EXPECT_EQ(client.bottom, 3 * 22 + 2) << "three visible rows and the frame";
    EXPECT_EQ(client.right, combo->FetchPos().right - combo->FetchPos().left);
    RECT dropOnScreen{}, comboOnScreen = UiTest::ScreenRect(combo);
    GetWindowRect(drop, &dropOnScreen);
    // Both rectangles are in screen coordinates, so the drop begins exactly where the combo ends.
    EXPECT_EQ(dropOnScreen.top, comboOnScreen.bottom);
    EXPECT_TRUE(UiTest::SaveScreenshot(drop, TestSupport::ScreensDir() + L"toolkit_combo_drop.png"));

    POINT unused{};
    EXPECT_FALSE(combo->DropPointOfItem(3, unused)) << "a hidden item has no row";
    window.TakeNotices();
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 1));
    EXPECT_EQ(window.TakeNotices(), Notices{"itemselect combo 1 -1"});
    EXPECT_EQ(combo->DropWindow(), nullptr);
    // DropWindow() being null shows only that the combo forgot the drop; this shows that the
    // window is destroyed.
    EXPECT_FALSE(IsWindow(drop));

    // A press elsewhere takes the focus away and closes it too.
    ASSERT_TRUE(UiTest::Click(combo));
    ASSERT_NE(combo->DropWindow(), nullptr);
    ASSERT_TRUE(UiTest::Click(window.Get<CControlUI>(L"other")));
    EXPECT_EQ(combo->DropWindow(), nullptr);
    // Closing without a choice keeps the earlier pick.
    EXPECT_EQ(combo->PickedIndex(), 1);
}

TEST_F(ComboTest, ATallListScrollsInsideTheDropBoxSize) {
    combo->PutAttribute(L"dropboxsize", L"0,50");
    // With the fourth item shown the rows need 4 * 22 + 2 = 90 pixels, well over the 50 allowed,
    // so item 3 starts out below the visible part and must be scrolled to before it can be
    // clicked.
    combo->ItemAt(3)->PutVisible(true);
    ASSERT_TRUE(UiTest::Click(combo));
    ASSERT_NE(combo->DropWindow(), nullptr);
    RECT client{};
    GetClientRect(combo->DropWindow(), &client);
    EXPECT_EQ(client.bottom, 50);
    window.TakeNotices();
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 3));
    EXPECT_EQ(window.TakeNotices(), Notices{"itemselect combo 3 -1"});
    EXPECT_EQ(combo->FetchText(), L"Hidden");
}

TEST_F(ComboTest, UpAndDownMoveThePickOfTheFocusedClosedCombo) {
    ASSERT_TRUE(combo->TakeFocus());
    struct Step {
        WPARAM key;
        int picked;
    };
    // The hidden last item is skipped.
    const Step kSteps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 2}, {VK_UP, 1}};
    for (const Step& s : kSteps) {
        // SendMessageW returns after the key is handled, so the pick can be read on the next line.
        SendMessageW(window.Handle(), WM_KEYDOWN, s.key, 0);
        EXPECT_EQ(combo->PickedIndex(), s.picked);
    }
    // Five keys give four notices: the fourth key, Down at item 2, finds no later visible item and
    // changes nothing.
    EXPECT_EQ(window.TakeNotices(), (Notices{"itemselect combo 0 -1", "itemselect combo 1 0", "itemselect combo 2 1",
                                             "itemselect combo 1 2"}));
}

// A refused control stays with the caller, which is why row and label are deleted at the end. The
// accepted element now belongs to the combo and must not be deleted here.
TEST(ComboItems, OnlyTextRowsAreItems) {
    CComboUI combo;
    auto* row = new CListElementUI;
    auto* label = new CLabelUI;
    EXPECT_FALSE(combo.AppendItem(row));
    EXPECT_FALSE(combo.AppendItem(label));
    EXPECT_TRUE(combo.AppendItem(new CListLabelElementUI));
    EXPECT_EQ(combo.ItemCount(), 1);
    delete row;
    delete label;
}

}  // namespace
