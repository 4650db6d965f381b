// A screenshot of every list-family control as a user sees it, for a person to look at.
#include <gtest/gtest.h>

#include "ListsWindow.h"

namespace {

// The row texts escape the angle brackets, so the list sees "<x 6>", a gap of 6 pixels, and "{i
// strip.png 4 0}", cell 0 of a strip of four. The folder image takes source 12 to 18, which is
// cell 2 as cells are 6 pixels wide, and draws it unscaled at 6 by 6. The heights fit the window:
// 26 + 92 + 110, two gaps of 10 and insets of 24 make 272 of 300.
const char* const kGalleryLayout = R"(
<VerticalLayout bkcolor="#FFF4F4F4" inset="12,12,12,12" childpadding="10">
  <HorizontalLayout height="26" childpadding="10">
    <Edit name="edit" width="140" text="Macro 1" bkcolor="#FFFFFFFF" bordercolor="#FF8C8C8C" bordersize="1"
          textpadding="5,0,5,0"/>
    <Combo name="combo" width="150" bkcolor="#FFFFFFFF" bordercolor="#FF8C8C8C" bordersize="1" textpadding="6,0,4,0"
           itemhotbkcolor="#FFD8E8FF" itemselectedbkcolor="#FF3070C0" itemselectedtextcolor="#FFFFFFFF">
      <ListLabelElement text="Left button"/>
      <ListLabelElement text="Right button"/>
      <ListLabelElement text="Middle button"/>
    </Combo>
  </HorizontalLayout>
  <List name="list" height="92" bkcolor="#FFFFFFFF" bordercolor="#FF8C8C8C" bordersize="1" itemshowhtml="true"
        itemselectedbkcolor="#FF3070C0" itemselectedtextcolor="#FFFFFFFF" itemhotbkcolor="#FFD8E8FF">
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 0}&lt;x 6&gt;Key A down"/>
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 3}&lt;x 6&gt;Delay 20 ms"/>
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 1}&lt;x 6&gt;Key A up"/>
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 2}&lt;x 6&gt;Left button down"/>
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 2}&lt;x 6&gt;Left button up"/>
    <ListLabelElement text="&lt;x 6&gt;{i strip.png 4 3}&lt;x 6&gt;Delay 50 ms"/>
  </List>
  <TreeView name="tree" height="110" bkcolor="#FFFFFFFF" bordercolor="#FF8C8C8C" bordersize="1"
            itemselectedbkcolor="#FF3070C0" itemhotbkcolor="#FFD8E8FF">
    <TreeNode text="Shooter macros" itemtextcolor="#FF202020" selitemtextcolor="#FFFFFFFF"
              folderattr="bkimage=&quot;file='strip.png' source='12,0,18,6' dest='5,7,11,13'&quot;" itemattr="textpadding=&quot;4,0,0,0&quot;">
      <TreeNode text="Burst fire" itemtextcolor="#FF404040" selitemtextcolor="#FFFFFFFF" itemattr="textpadding=&quot;4,0,0,0&quot;"/>
      <TreeNode text="Reload" itemtextcolor="#FF404040" selitemtextcolor="#FFFFFFFF" itemattr="textpadding=&quot;4,0,0,0&quot;"/>
    </TreeNode>
    <TreeNode text="Office" itemtextcolor="#FF202020"
              folderattr="bkimage=&quot;file='strip.png' source='12,0,18,6' dest='5,7,11,13'&quot;" itemattr="textpadding=&quot;4,0,0,0&quot;">
      <TreeNode text="Copy and paste" itemtextcolor="#FF404040" itemattr="textpadding=&quot;4,0,0,0&quot;"/>
    </TreeNode>
  </TreeView>
</VerticalLayout>)";

TEST(Gallery, ListControlsLookLikeAnApplication) {
    ListsSkin skin;
    // The layout file has to exist before Open() reads it.
    skin.WriteLayout(L"gallery.xml", kGalleryLayout, 340, 300);
    ListsWindow window(skin, L"gallery.xml");
    ASSERT_TRUE(window.Open());
    auto* combo = window.Get<CComboUI>(L"combo");
    auto* list = window.Get<CListUI>(L"list");
    auto* tree = window.Get<CTreeViewUI>(L"tree");
    // All three pointers are used below, so a missing control stops the test here.
    ASSERT_TRUE(combo && list && tree);
    // The silent calls set up the picture without raising selection notices.
    combo->PickItemSilently(1);
    list->PickItemSilently(1);
    // Rows are numbered in tree order with children included: "Shooter macros" 0, its two children
    // 1 and 2, "Office" 3. So this collapses "Office" while the first folder stays open.
    tree->PutNodeExpanded(false, static_cast<CTreeNodeUI*>(tree->ItemAt(3)));
    // Row 1 is "Burst fire", which lies in the open folder and is therefore visible as picked.
    tree->PickItemSilently(1);
    // Pending messages are handled first, so the screenshot shows the new state.
    UiTest::PumpPending(50);
    EXPECT_TRUE(UiTest::SaveScreenshot(window.Handle(), TestSupport::ScreensDir() + L"toolkit_lists.png"));
}

}  // namespace
