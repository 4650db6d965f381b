// The tree view: rows in tree order, collapsing and expanding, the folder toggle's "Update_Macro_Name",
// node attributes and removal.
#include <gtest/gtest.h>

#include "ListsWindow.h"

namespace {

// Tree order gives the rows f0, m00, m01, f1 and m10 the indexes 0 to 4, and the tests use these
// numbers directly. The style in the Default tag is looked up by name in the attribute test.
const char* const kTreeLayout = R"(
<Default name="folder_style" value="width=&quot;18&quot; bkcolor=&quot;#FF4080C0&quot;"/>
<VerticalLayout bkcolor="#FFF0F0F0" inset="10,10,10,10">
  <TreeView name="tree" height="200" bkcolor="#FFFFFFFF" itemselectedbkcolor="#FF3070C0">
    <TreeNode name="f0" text="Folder A" folderattr="bkcolor=&quot;#FF4080C0&quot;">
      <TreeNode name="m00" text="Macro A1"/>
      <TreeNode name="m01" text="Macro A2"/>
    </TreeNode>
    <TreeNode name="f1" text="Folder B" folderattr="bkcolor=&quot;#FF4080C0&quot;">
      <TreeNode name="m10" text="Macro B1"/>
    </TreeNode>
  </TreeView>
</VerticalLayout>)";

using Notices = std::vector<std::string>;

class TreeTest : public LayoutTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenLayout(kTreeLayout));
        tree = window.Get<CTreeViewUI>(L"tree");
        ASSERT_NE(tree, nullptr);
        // Children are rows of the tree as well, so two folders and three macros make five.
        ASSERT_EQ(tree->ItemCount(), 5);
    }
    // Looks the node up by name at each call, so after a removal it gives null and not an old
    // pointer.
    CTreeNodeUI* Node(const wchar_t* name) { return window.Get<CTreeNodeUI>(name); }
    // The "Update_Macro_Name" notices since the last call.
    Notices TakeUpdates() {
        Notices out;
        for (const std::string& n : window.TakeNotices()) {
            // rfind with position 0 matches only at the start of the text. The other notices are
            // taken from the window too and are lost to later checks.
            if (n.rfind("Update_Macro_Name", 0) == 0) out.push_back(n);
        }
        return out;
    }

    CTreeViewUI* tree = nullptr;
};

TEST_F(TreeTest, IndexInTreeCountsCollapsedRows) {
    const std::pair<const wchar_t*, int> kRows[] = {{L"f0", 0}, {L"m00", 1}, {L"m01", 2}, {L"f1", 3}, {L"m10", 4}};
    for (const auto& [name, index] : kRows) {
        SCOPED_TRACE(Narrow(name));
        EXPECT_EQ(Node(name)->IndexInTree(), index);
        EXPECT_EQ(tree->ItemAt(index), Node(name));
    }
    EXPECT_EQ(Node(L"m01")->TreeLevel(), 1);
    EXPECT_EQ(Node(L"m01")->FetchParentNode(), Node(L"f0"));

    // Everything is collapsed first, to show that hidden rows keep their place in the numbering.
    tree->PutNodeExpanded(false);
    auto* added = new CTreeNodeUI;
    ASSERT_TRUE(Node(L"f0")->AttachChildNode(added));
    EXPECT_EQ(added->IndexInTree(), 3) << "after the folder's last child, though collapsed";
    EXPECT_FALSE(added->FetchVisible());
    EXPECT_EQ(Node(L"f1")->IndexInTree(), 4);

    auto* nested = new CTreeNodeUI;
    ASSERT_TRUE(Node(L"m00")->AttachChildNode(nested));
    // The new child goes right below m00 at 2, which pushes m01 to 3 and the node added before
    // from 3 to 4.
    EXPECT_EQ(nested->IndexInTree(), 2);
    EXPECT_EQ(nested->TreeLevel(), 2);
    EXPECT_EQ(added->IndexInTree(), 4);
    // Hanging a node below its own descendant would close a loop, so it is refused.
    EXPECT_FALSE(Node(L"m00")->AttachChildNode(Node(L"f0"))) << "an ancestor";
    // A node has at most one parent; attaching it elsewhere does not move it.
    EXPECT_FALSE(Node(L"m10")->AttachChildNode(nested)) << "already attached";
}

TEST_F(TreeTest, CollapsingEveryTopNodeRaisesUpdateForEachChangedFolder) {
    window.TakeNotices();
    tree->PutNodeExpanded(false);
    // The first number is the row index of the folder that changed. It is 3 for f1 even though the
    // rows above it are hidden by then, because collapsing does not renumber.
    EXPECT_EQ(TakeUpdates(), (Notices{"Update_Macro_Name tree 0 0", "Update_Macro_Name tree 3 0"}));
    for (const wchar_t* child : {L"m00", L"m01", L"m10"}) EXPECT_FALSE(Node(child)->FetchVisible());
    // A checked folder button means collapsed, the opposite of FetchVisibleTag().
    EXPECT_TRUE(Node(L"f0")->FolderButton()->FetchChecked());
    EXPECT_FALSE(Node(L"f0")->FetchVisibleTag());
    // With its children hidden, f0 is followed directly by f1.
    EXPECT_EQ(Node(L"f1")->FetchPos().top, Node(L"f0")->FetchPos().bottom);

    tree->PutNodeExpanded(false);
    EXPECT_TRUE(TakeUpdates().empty()) << "already collapsed";

    // Given a node, the call changes that folder alone, so f0 stays collapsed.
    tree->PutNodeExpanded(true, Node(L"f1"));
    EXPECT_EQ(TakeUpdates(), Notices{"Update_Macro_Name tree 3 0"});
    EXPECT_TRUE(Node(L"m10")->FetchVisible());
    EXPECT_FALSE(Node(L"m00")->FetchVisible());
}

TEST_F(TreeTest, ANestedCollapsedNodeKeepsItsChildrenHidden) {
    auto* nested = new CTreeNodeUI;
    ASSERT_TRUE(Node(L"m00")->AttachChildNode(nested));
    // The inner node is collapsed before the outer one. Expanding f0 again shows m00, but m00
    // keeps its own state and so its child stays hidden.
    tree->PutNodeExpanded(false, Node(L"m00"));
    tree->PutNodeExpanded(false, Node(L"f0"));
    tree->PutNodeExpanded(true, Node(L"f0"));
    EXPECT_TRUE(Node(L"m00")->FetchVisible());
    EXPECT_FALSE(nested->FetchVisible());
}

TEST_F(TreeTest, ClickOnTheFolderButtonTogglesAndClickElsewhereOnlyPicks) {
    window.TakeNotices();
    ASSERT_TRUE(UiTest::Click(Node(L"f1")->FolderButton()));
    // The notice reads the same for collapsing and expanding, so the visibility of m10 is what
    // tells the two apart.
    EXPECT_EQ(TakeUpdates(), Notices{"Update_Macro_Name tree 3 0"});
    EXPECT_FALSE(Node(L"m10")->FetchVisible());
    ASSERT_TRUE(UiTest::Click(Node(L"f1")->FolderButton()));
    EXPECT_EQ(TakeUpdates(), Notices{"Update_Macro_Name tree 3 0"});
    EXPECT_TRUE(Node(L"m10")->FetchVisible());

    // The expected "killfocus" has two spaces in a row because the folder button has no name. The
    // row's press selects row 2 and raises no update, so the folder is not toggled.
    ASSERT_TRUE(UiTest::Click(Node(L"m01")));
    // The folder button had the focus; the row's press gives it to the tree.
    EXPECT_EQ(window.TakeNotices(), (Notices{"killfocus  0 0", "itemclick m01 0 0", "itemselect tree 2 -1"}));
    EXPECT_TRUE(tree->HasFocus());
    EXPECT_TRUE(Node(L"m01")->IsPicked());
}

TEST_F(TreeTest, FolderAndItemAttributesReachTheirButtons) {
    CTreeNodeUI* node = Node(L"f0");
    // The button sits two levels below the node, with a container in between.
    EXPECT_EQ(node->FolderButton()->FetchParent()->FetchParent(), node);
    const UiString style = window.Manager().DefaultAttributesFor(L"folder_style");
    // The stored style comes back with its quotes decoded, ready to be handed to an attribute. An
    // unknown name gives an empty text, not an error.
    EXPECT_EQ(style, L"width=\"18\" bkcolor=\"#FF4080C0\"");
    EXPECT_EQ(window.Manager().DefaultAttributesFor(L"no_such_style"), L"");

    node->PutAttribute(L"folderattr", style);
    EXPECT_EQ(node->FolderButton()->FetchFixedWidth(), 18);
    EXPECT_EQ(node->FolderButton()->FetchBkColor(), 0xFF4080C0u);
    // The inner attribute list is accepted with plain quotes and, below, with &quot; in their
    // place.
    node->PutAttribute(L"itemattr", L"align=\"right\"");
    // The mask keeps just the horizontal alignment. DT_LEFT is 0, so left can only be recognised
    // by both other bits being clear.
    EXPECT_EQ(node->ItemButton()->FetchTextAlign() & (DT_CENTER | DT_RIGHT), static_cast<UINT>(DT_RIGHT));
    node->PutAttribute(L"itemattr", L"align=&quot;left&quot;");
    EXPECT_EQ(node->ItemButton()->FetchTextAlign() & (DT_CENTER | DT_RIGHT), static_cast<UINT>(DT_LEFT));

    node->PutAttribute(L"itemtextcolor", L"#FF102030");
    // The colour is set on the node and has to arrive at the item button, which draws the text.
    EXPECT_EQ(node->FetchItemTextColor(), 0xFF102030u);
    EXPECT_EQ(node->ItemButton()->FetchTextColor(), 0xFF102030u);
    EXPECT_EQ(node->FetchItemText(), L"Folder A");
}

TEST_F(TreeTest, RemovingANodeTakesItsDescendantsRows) {
    // Row 4 is m10. Removing f0 takes three rows from above it, so the pick must become 4 - 3 = 1
    // and still mean m10.
    ASSERT_TRUE(tree->PickItemSilently(4));
    ASSERT_TRUE(tree->RemoveNode(Node(L"f0")));
    ASSERT_EQ(tree->ItemCount(), 2);
    EXPECT_EQ(Node(L"m00"), nullptr);
    EXPECT_EQ(Node(L"f1")->IndexInTree(), 0);
    EXPECT_EQ(tree->PickedIndex(), 1);
    CTreeNodeUI* f1 = Node(L"f1");
    // This removes the picked row itself, so the pick is cleared.
    ASSERT_TRUE(f1->DeleteChildNode(Node(L"m10")));
    EXPECT_EQ(f1->ChildNodeCount(), 0);
    EXPECT_EQ(tree->ItemCount(), 1);
    EXPECT_EQ(tree->PickedIndex(), -1);
    EXPECT_FALSE(tree->RemoveNode(nullptr));
    EXPECT_FALSE(tree->AppendItem(new CListLabelElementUI)) << "only nodes";
}

TEST_F(TreeTest, AHandlerMayRebuildTheTreeInsideItsUpdate) {
    window.onNotify = [this](UiNotification& n) {
        if (!UiEqualsNoCase(n.type, L"Update_Macro_Name")) return;
        // Destroys the node whose button is being clicked while that click is still being handled.
        // The tree must not touch the old node after the notification returns.
        tree->DeleteAllItems();
        auto* folder = new CTreeNodeUI;
        folder->PutItemText(L"rebuilt");
        // The child is attached before the folder joins the tree, and AppendNode() then brings
        // both in.
        folder->AttachChildNode(new CTreeNodeUI);
        tree->AppendNode(folder);
    };
    ASSERT_TRUE(UiTest::Click(Node(L"f0")->FolderButton()));
    // Lets work put off during the click finish before the new rows are checked.
    UiTest::PumpPending();
    ASSERT_EQ(tree->ItemCount(), 2);
    EXPECT_EQ(static_cast<CTreeNodeUI*>(tree->ItemAt(0))->FetchItemText(), L"rebuilt");
    EXPECT_EQ(static_cast<CTreeNodeUI*>(tree->ItemAt(1))->IndexInTree(), 1);
}

TEST(TreeNodes, ChildrenWaitForTheirParentToJoinATree) {
    CTreeViewUI tree;
    auto* folder = new CTreeNodeUI;
    auto* child = new CTreeNodeUI;
    auto* grandchild = new CTreeNodeUI;
    // The branch is built from the bottom up without a tree. Levels come from the parents alone,
    // so the grandchild is already at level 2.
    ASSERT_TRUE(child->AttachChildNode(grandchild));
    ASSERT_TRUE(folder->AttachChildNode(child));
    EXPECT_EQ(grandchild->TreeLevel(), 2);
    EXPECT_EQ(tree.ItemCount(), 0);
    // Appending the folder brings in the whole branch in tree order: folder 0, child 1, grandchild
    // 2.
    ASSERT_TRUE(tree.AppendNode(folder));
    ASSERT_EQ(tree.ItemCount(), 3);
    EXPECT_EQ(grandchild->IndexInTree(), 2);
    EXPECT_EQ(grandchild->FetchTreeView(), &tree);
    EXPECT_FALSE(tree.AppendNode(child)) << "already in the tree";

    // A node never appended owns what waits under it.
    auto* lone = new CTreeNodeUI;
    // Deleting the parent releases the child with it, so the child must not be deleted separately.
    lone->AttachChildNode(new CTreeNodeUI);
    delete lone;
}

}  // namespace
