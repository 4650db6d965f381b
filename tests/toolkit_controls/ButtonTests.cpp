// Buttons: the look by state, what makes a click, and the keyboard.
#include <gtest/gtest.h>

#include "ControlsWindow.h"

namespace {

const char* const kButtonsLayout = R"(
<VerticalLayout bkcolor="#FF202328">
  <HorizontalLayout height="60" childpadding="10">
    <Button name="look" width="80" normalimage="normal.png" hotimage="hot.png" pushedimage="pushed.png"
            disabledimage="disabled.png"/>
    <Button name="plain" width="80" text="Plain" textcolor="#FFFFFFFF"/>
    <Option name="tab" width="80" normalimage="normal.png" hotimage="hot.png" selectedimage="selected.png"/>
  </HorizontalLayout>
  <HorizontalLayout name="box" height="60">
    <Button name="inner" width="80" normalimage="normal.png"/>
  </HorizontalLayout>
  <Control name="empty"/>
</VerticalLayout>)";

class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        skin.WriteLayout(L"buttons.xml", kButtonsLayout);
        ASSERT_TRUE(window.Open());
        look = window.Get<CButtonUI>(L"look");
        ASSERT_TRUE(look);
        away = window.Centre(window.Find(L"empty"));
        UiTest::SendMouse(window, WM_MOUSEMOVE, away);
        window.TakeNotices();
    }
    DWORD ColourOf(CControlUI* control) { return window.PixelAt(window.Centre(control)); }

    TestSkin skin;
    ControlsWindow window{skin, L"buttons.xml"};
    CButtonUI* look = nullptr;
    POINT away{};
};

TEST_F(ButtonTest, LookFollowsHoverPressAndEnabledState) {
    const POINT over = window.Centre(look);
    EXPECT_EQ(ColourOf(look), TestSkin::kNormal);
    UiTest::SendMouse(window, WM_MOUSEMOVE, over);
    EXPECT_EQ(ColourOf(look), TestSkin::kHot);
    UiTest::SendMouse(window, WM_LBUTTONDOWN, over, MK_LBUTTON);
    EXPECT_EQ(ColourOf(look), TestSkin::kPushed);
    UiTest::SendMouse(window, WM_MOUSEMOVE, away, MK_LBUTTON);
    EXPECT_NE(ColourOf(look), TestSkin::kPushed) << "pressed but the pointer left";
    UiTest::SendMouse(window, WM_MOUSEMOVE, over, MK_LBUTTON);
    EXPECT_EQ(ColourOf(look), TestSkin::kPushed);
    UiTest::SendMouse(window, WM_LBUTTONUP, over);
    EXPECT_EQ(ColourOf(look), TestSkin::kHot);
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"click look"});

    look->PutEnabled(false);
    EXPECT_EQ(ColourOf(look), TestSkin::kDisabled);
    window.Get<CControlUI>(L"look")->PutEnabled(true);
    window.Get<CContainerUI>(L"box")->PutEnabled(false);
    EXPECT_EQ(ColourOf(window.Find(L"inner")), TestSkin::kNormal) << "no disabled image: the normal one";

    auto* tab = window.Get<COptionUI>(L"tab");
    tab->PutSelected(true, false);
    EXPECT_EQ(ColourOf(tab), TestSkin::kSelected);
    UiTest::SendMouse(window, WM_MOUSEMOVE, window.Centre(tab));
    EXPECT_EQ(ColourOf(tab), TestSkin::kSelected) << "selected look stays while hot";
    tab->PutSelected(false, false);
    EXPECT_EQ(ColourOf(tab), TestSkin::kHot);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheEnabledButton) {
    const POINT over = window.Centre(look);
    UiTest::SendMouse(window, WM_LBUTTONDOWN, over, MK_LBUTTON);
    UiTest::SendMouse(window, WM_MOUSEMOVE, away, MK_LBUTTON);
    UiTest::SendMouse(window, WM_LBUTTONUP, away);
    EXPECT_TRUE(window.TakeNotices().empty()) << "released elsewhere";

    UiTest::SendMouse(window, WM_LBUTTONDOWN, away, MK_LBUTTON);
    UiTest::SendMouse(window, WM_MOUSEMOVE, over, MK_LBUTTON);
    UiTest::SendMouse(window, WM_LBUTTONUP, over);
    EXPECT_TRUE(window.TakeNotices().empty()) << "pressed elsewhere";

    UiTest::SendMouse(window, WM_RBUTTONDOWN, over, MK_RBUTTON);
    UiTest::SendMouse(window, WM_RBUTTONUP, over);
    EXPECT_TRUE(window.TakeNotices().empty()) << "right button";

    EXPECT_TRUE(UiTest::Click(look));
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"click look"});

    look->PutEnabled(false);
    EXPECT_FALSE(UiTest::Click(look));
    UiTest::SendMouse(window, WM_LBUTTONDOWN, over, MK_LBUTTON);
    UiTest::SendMouse(window, WM_LBUTTONUP, over);
    EXPECT_FALSE(look->Activate());
    EXPECT_TRUE(window.TakeNotices().empty()) << "disabled";
}

TEST_F(ButtonTest, EnterAndSpaceClickTheFocusedButton) {
    auto* plain = window.Get<CButtonUI>(L"plain");
    EXPECT_TRUE(plain->TakeFocus());
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"click plain"}) << "Enter on press, Space waits";
    SendMessageW(window, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"click plain"});

    auto* tab = window.Get<COptionUI>(L"tab");
    EXPECT_TRUE(tab->TakeFocus());
    SendMessageW(window, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(window.TakeNotices(), (std::vector<std::string>{"click tab 0", "selectchanged tab 1"}));
}

}  // namespace
