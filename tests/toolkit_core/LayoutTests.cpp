// The builder and the layouts: geometry, Default and Font elements, custom tags, resource paths, bad files.
#include <gtest/gtest.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::Log;
using CoreTest::TestWindow;

namespace {

const char kGeometryLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200">
  <Font id="0" name="Tahoma" size="12"/>
  <Font id="3" name="Tahoma" size="20" bold="true"/>
  <Font id="3" name="Courier New" size="14" default="true"/>
  <Default name="Control" value="bkcolor=&quot;#FF112233&quot; height=&quot;7&quot;"/>
  <Default name="folderattr" value="width=&quot;16&quot;"/>
  <VerticalLayout name="root" inset="10,10,10,10" childpadding="5">
    <Control name="fixed" height="30"/>
    <HorizontalLayout name="row" height="50" childpadding="4">
      <Container name="w40" width="40" padding="2,3,0,0"/>
      <Container name="flexA"/>
      <Container name="flexB"/>
      <Container name="floater" float="true" pos="5,6,25,16"/>
    </HorizontalLayout>
    <Control name="rest" bkcolor="#80FFFFFF" height="0"/>
    <Control name="defaulted" font="3"/>
    <Control name="badvalues" bkcolor="#GG0000" width="12x" pos="1,2,3" nosuch="1" font="3"/>
    <Container name="Dup" userdata="first" float="true" pos="0,0,1,1"/>
    <Container name="dup" userdata="second" float="true" pos="0,0,1,1"/>
  </VerticalLayout>
</Window>)";

class Layout : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Open()); }
    void TearDown() override {
        if (window.Handle()) DestroyWindow(window.Handle());
    }
    CControlUI* Named(const wchar_t* name) { return window.Manager().LookupControlByName(name); }

    LayoutFile layout{kGeometryLayout};
    TestWindow window{layout.Path()};
};

std::wstring FaceOf(HFONT font) {
    LOGFONTW lf{};
    GetObjectW(font, sizeof(lf), &lf);
    return lf.lfFaceName;
}

}  // namespace

TEST_F(Layout, StacksFixedAndSharedSizesWithInsetPaddingAndFloat) {
    struct Case {
        const wchar_t* name;
        RECT pos;
    };
    // Client 300x200, inset 10: inner 10..290 x 10..190; heights 30, 50, 7, 7 (Default) and gaps of 5; the
    // rest shares what remains.
    const Case cases[] = {
        {L"fixed", {10, 10, 290, 40}},
        {L"row", {10, 45, 290, 95}},
        {L"w40", {12, 48, 52, 95}},
        {L"flexA", {56, 45, 171, 95}},
        {L"flexB", {175, 45, 290, 95}},
        {L"floater", {15, 51, 35, 61}},   // relative to the row's top-left
        {L"rest", {10, 100, 290, 166}},   // the Default height is replaced by its own 0: shares what remains
        {L"defaulted", {10, 171, 290, 178}},
        {L"badvalues", {10, 183, 290, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
        CControlUI* control = Named(c.name);
        ASSERT_NE(control, nullptr);
        const RECT pos = control->FetchPos();
        EXPECT_EQ(pos.left, c.pos.left);
        EXPECT_EQ(pos.top, c.pos.top);
        EXPECT_EQ(pos.right, c.pos.right);
        EXPECT_EQ(pos.bottom, c.pos.bottom);
    }
}

TEST_F(Layout, DefaultElementsApplyToTheirTagBeforeOwnAttributes) {
    EXPECT_EQ(Named(L"fixed")->FetchBkColor(), 0xFF112233u);
    EXPECT_EQ(Named(L"rest")->FetchBkColor(), 0x80FFFFFFu);
    EXPECT_EQ(Named(L"fixed")->FetchFixedHeight(), 30);
    EXPECT_EQ(Named(L"row")->FetchBkColor(), 0u);   // another tag
    EXPECT_EQ(window.Manager().DefaultAttributesFor(L"FOLDERATTR"), L"width=\"16\"");
    EXPECT_EQ(window.Manager().DefaultAttributesFor(L"itemattr"), L"");
}

TEST_F(Layout, DuplicateNamesFindTheFirstInitialisedAndUnattachedTreesAreNotFound) {
    EXPECT_EQ(Named(L"DUP")->FetchUserData(), L"first");
    LayoutFile sub(R"(<Control name="loose"/>)", L"loose.xml");
    UiLayoutBuilder builder;
    CControlUI* loose = builder.Build(sub.Path(), nullptr, nullptr, &window.Manager());
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(Named(L"loose"), nullptr);
    ASSERT_TRUE(static_cast<CContainerUI*>(Named(L"root"))->AppendItem(loose));
    EXPECT_EQ(Named(L"loose"), loose);
}

TEST_F(Layout, BadValuesAreIgnoredAndUnknownAttributesSkipped) {
    CControlUI* bad = Named(L"badvalues");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->FetchBkColor(), 0xFF112233u);   // from Default, the bad colour left it
    EXPECT_EQ(bad->FetchFixedWidth(), 0);
    EXPECT_EQ(bad->FetchFixedHeight(), 7);
    EXPECT_EQ(bad->FetchFont(), 3);
}

TEST_F(Layout, FontElementsFillTheTableAndReCreatedFontsReachControls) {
    CPaintManagerUI& m = window.Manager();
    EXPECT_EQ(m.CustomFontCount(), 4);
    EXPECT_EQ(m.FontById(3).face, L"Courier New");   // the later Font of an id replaces the earlier
    EXPECT_EQ(m.FontById(3).size, 14);
    EXPECT_FALSE(m.FontById(3).bold);
    EXPECT_EQ(m.DefaultFont().face, L"Courier New");
    EXPECT_EQ(m.FontById(1).face, m.DefaultFont().face);   // an index without entry
    EXPECT_EQ(m.FontById(-1).face, m.DefaultFont().face);

    CControlUI* label = Named(L"defaulted");
    ASSERT_TRUE(m.AddFontEntry(3, L"Tahoma", 16, true, false, false));
    label->FetchParent()->RequestLayout();
    EXPECT_EQ(FaceOf(label->FontHandle()), L"Tahoma");
    EXPECT_EQ(m.FontById(3).size, 16);
    EXPECT_TRUE(m.FontById(3).bold);
}

TEST_F(Layout, SubLayoutBuiltIntoAnAttachedContainerIsInitialisedInsideBuild) {
    LayoutFile sub(R"(<ProbePage name="sub"><Probe name="subprobe"/></ProbePage>)", L"sub.xml");
    Log().clear();
    UiLayoutBuilder builder;
    CControlUI* built = builder.Build(sub.Path(), nullptr, &window, &window.Manager(), Named(L"root"));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->FetchParent(), Named(L"root"));
    EXPECT_EQ(Log(), (std::vector<std::wstring>{L"make:ProbePage", L"make:Probe", L"hook:sub", L"hook:subprobe"}));
    EXPECT_EQ(Named(L"SUBPROBE")->FetchParent(), built);
    // Window attributes of a later layout leave a manager with a root alone.
    LayoutFile sized(R"(<Window size="50,50"><Control name="late"/></Window>)", L"sized.xml");
    delete builder.Build(sized.Path(), nullptr, nullptr, &window.Manager());
    EXPECT_EQ(window.Manager().InitialSize().cx, 300);
}

TEST(LayoutFiles, BadFilesGiveNoneOrSkipWhatIsBadWithoutCrashing) {
    CoreTest::StartToolkit();
    struct Case {
        const char* what;
        std::string xml;
        bool built;
    };
    const Case cases[] = {
        {"truncated", R"(<Window size="10,10"><VerticalLayout name="x"><Control)", false},
        {"not xml", "\x01\x02garbage", false},
        {"empty", "", false},
        {"window without a control", R"(<Window size="10,10"><Font id="1" name="Tahoma"/></Window>)", false},
        {"unknown root tag", R"(<Nonsense><Control/></Nonsense>)", false},
        {"unknown child tag", R"(<VerticalLayout><Nonsense/><Control name="ok"/></VerticalLayout>)", true},
        {"children under a plain control", R"(<Control><Control/></Control>)", true},
        {"bad Font and Default",
         R"(<Window><Font id="x" size="q"/><Font name="Tahoma"/><Default value="a"/><Control/></Window>)", true},
        {"bad window values", R"(<Window size="a,b" caption="1" roundcorner=""><Control/></Window>)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutFile file(c.xml);
        CPaintManagerUI manager;
        UiLayoutBuilder builder;
        CControlUI* root = builder.Build(file.Path(), nullptr, nullptr, &manager);
        EXPECT_EQ(root != nullptr, c.built);
        if (root) {
            EXPECT_TRUE(manager.AttachRoot(root));
        }
    }
    UiLayoutBuilder builder;
    EXPECT_EQ(builder.Build(L"Z:\\no\\such\\folder\\layout.xml", nullptr, nullptr, nullptr), nullptr);
}

TEST(LayoutFiles, RelativeLayoutsResolveAgainstTheResourcePath) {
    CoreTest::StartToolkit();
    const UiString instance = CPaintManagerUI::InstancePath();
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    EXPECT_EQ(instance, UiString(module).substr(0, instance.size()));
    EXPECT_EQ(instance.back(), L'\\');

    TestSupport::ScratchDir skin(L"skin");
    CreateDirectoryW((skin.Path() + L"res").c_str(), nullptr);
    CreateDirectoryW((skin.Path() + L"res\\Skin").c_str(), nullptr);
    CreateDirectoryW((skin.Path() + L"res\\Skin\\XML").c_str(), nullptr);
    TestSupport::WriteFileBytes(skin.Path() + L"res\\Skin\\XML\\main_frame.xml", R"(<Control name="found"/>)");
    const UiString before = CPaintManagerUI::FetchResourcePath();
    CPaintManagerUI::PutResourcePath(skin.Path() + L"res\\Skin");
    EXPECT_EQ(CPaintManagerUI::FetchResourcePath(), skin.Path() + L"res\\Skin\\");
    UiLayoutBuilder builder;
    CControlUI* root = builder.Build(L"XML\\main_frame.xml", nullptr, nullptr, nullptr);
    CPaintManagerUI::PutResourcePath(before);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FetchName(), L"found");
    delete root;
}

TEST(ControlKinds, KindNamesAndInterfacesOfTheCoreClasses) {
    struct Case {
        CControlUI* control;
        const wchar_t* kind;
        bool container;
    };
    const Case cases[] = {
        {UiCreateToolkitControl(L"control"), L"ControlUI", false},
        {UiCreateToolkitControl(L"Container"), L"ContainerUI", true},
        {UiCreateToolkitControl(L"VERTICALLAYOUT"), L"VerticalLayoutUI", true},
        {UiCreateToolkitControl(L"HorizontalLayout"), L"HorizontalLayoutUI", true},
        {UiCreateToolkitControl(L"TabLayout"), L"TabLayoutUI", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.kind, c.kind + wcslen(c.kind)));
        ASSERT_NE(c.control, nullptr);
        EXPECT_STREQ(c.control->KindName(), c.kind);
        EXPECT_EQ(c.control->AsInterface(c.kind), static_cast<void*>(c.control));
        EXPECT_EQ(c.control->AsInterface(L"ControlUI"), static_cast<void*>(c.control));
        EXPECT_EQ(c.control->AsInterface(L"IContainer") != nullptr, c.container);
        EXPECT_EQ(c.control->AsInterface(L"ListLabelElementUI"), nullptr);
        delete c.control;
    }
    EXPECT_EQ(UiCreateToolkitControl(L"MousePage4217"), nullptr);
}

TEST(ControlKinds, ContainersRefuseBadIndexesAndAdoptedControls) {
    CVerticalLayoutUI box;
    auto* a = new CControlUI();
    auto* b = new CControlUI();
    EXPECT_FALSE(box.InsertItemAt(a, 1));
    EXPECT_TRUE(box.InsertItemAt(a, 0));
    EXPECT_FALSE(box.AppendItem(a));   // already has a parent
    EXPECT_FALSE(box.AppendItem(nullptr));
    EXPECT_TRUE(box.InsertItemAt(b, 0));
    EXPECT_EQ(box.ItemAt(0), b);
    EXPECT_EQ(box.ItemAt(2), nullptr);
    EXPECT_EQ(box.ItemAt(-1), nullptr);
    EXPECT_EQ(box.ItemIndexOf(a), 1);
    EXPECT_FALSE(box.DeleteItemAt(2));
    delete b;   // a directly deleted child leaves its parent
    EXPECT_EQ(box.ItemCount(), 1);
    EXPECT_TRUE(box.DeleteItem(a));
    EXPECT_EQ(box.ItemCount(), 0);
}
