// Options and check boxes: what a click and the setters raise, and how groups behave.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "ControlsWindow.h"

namespace {

const char* const kOptionsLayout = R"(
<VerticalLayout bkcolor="#FF202328">
  <HorizontalLayout name="row" height="40">
    <Option name="optA" group="g" text="A" width="60" selected="true"/>
    <Option name="optB" group="g" text="B" width="60"/>
    <Option name="optC" group="g" text="C" width="60"/>
    <Option name="solo" text="Solo" width="60"/>
    <CheckBox name="check" text="Check" width="60"/>
  </HorizontalLayout>
  <HorizontalLayout name="page" height="40"/>
</VerticalLayout>)";

const char* const kPageLayout = R"(<HorizontalLayout>
  <Option name="pageOpt" group="g" text="P" width="60"/>
</HorizontalLayout>)";

class OptionTest : public testing::Test {
public:
    void SetUp() override {
        skin.WriteLayout(L"options.xml", kOptionsLayout);
        ASSERT_TRUE(skin.WriteFile(L"page.xml", kPageLayout));
        ASSERT_TRUE(window.Open());
        window.TakeNotices();
    }
    COptionUI* Option(const char* name) { return window.Get<COptionUI>(UiString(name, name + strlen(name))); }
    // Selected flags of optA, optB, optC, solo, check.
    std::string States() {
        std::string s;
        for (const char* name : {"optA", "optB", "optC", "solo", "check"}) s += Option(name)->FetchSelected() ? '1' : '0';
        return s;
    }

    TestSkin skin;
    ControlsWindow window{skin, L"options.xml"};
};

struct OptionStep {
    const char* what;
    std::function<void(OptionTest&)> act;
    std::vector<std::string> notices;
    const char* statesAfter;   // optA optB optC solo check
};

TEST_F(OptionTest, ClicksAndSettersRaiseWhatTheStateChangeCalls) {
    auto click = [](const char* name) {
        return [name](OptionTest& t) { EXPECT_TRUE(UiTest::Click(t.Option(name))); };
    };
    auto put = [](const char* name, bool selected, bool notify) {
        return [=](OptionTest& t) { t.Option(name)->PutSelected(selected, notify); };
    };
    const OptionStep steps[] = {
        {"click on an unselected grouped option: click sees the old state", click("optB"),
         {"click optB 0", "selectchanged optB 1"}, "01000"},
        {"click on the selected option of a group", click("optB"), {"click optB 1"}, "01000"},
        {"ungrouped option toggles on", click("solo"), {"click solo 0", "selectchanged solo 1"}, "01010"},
        {"and off again", click("solo"), {"click solo 1", "selectchanged solo 0"}, "01000"},
        {"check box toggles on", click("check"), {"click check 0", "selectchanged check 1"}, "01001"},
        {"and off again", click("check"), {"click check 1", "selectchanged check 0"}, "01000"},
        {"PutSelected with notify on a change", put("optC", true, true), {"selectchanged optC 1"}, "00100"},
        {"PutSelected with notify without a change", put("optC", true, true), {}, "00100"},
        {"PutSelected without notify", put("optA", true, false), {}, "10000"},
        {"PutChecked without notify", [](OptionTest& t) { t.window.Get<CCheckBoxUI>(L"check")->PutChecked(true, false); },
         {}, "10001"},
        {"PutChecked off with notify", [](OptionTest& t) { t.window.Get<CCheckBoxUI>(L"check")->PutChecked(false); },
         {"selectchanged check 0"}, "10000"},
        {"unselecting a grouped option by code", put("optA", false, true), {"selectchanged optA 0"}, "00000"},
    };
    for (const OptionStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(window.TakeNotices(), step.notices);
        EXPECT_EQ(States(), step.statesAfter);
    }
    EXPECT_TRUE(window.Get<CCheckBoxUI>(L"check")->AsInterface(L"OptionUI"));
    EXPECT_EQ(window.Get<CCheckBoxUI>(L"check")->FetchChecked(), Option("check")->FetchSelected());
}

TEST_F(OptionTest, GroupSpansThePagesOfOneManagerOnly) {
    ControlsWindow other{skin, L"options.xml"};
    ASSERT_TRUE(other.Open());
    auto* page = window.Get<CContainerUI>(L"page");
    ASSERT_TRUE(UiLayoutBuilder().Build(skin.Path() + L"page.xml", nullptr, nullptr, &window.Manager(), page));
    COptionUI* pageOpt = Option("pageOpt");
    ASSERT_TRUE(pageOpt);

    EXPECT_TRUE(UiTest::Click(pageOpt));
    EXPECT_EQ(window.TakeNotices(), (std::vector<std::string>{"click pageOpt 0", "selectchanged pageOpt 1"}));
    EXPECT_EQ(States(), "00000");
    EXPECT_TRUE(other.Get<COptionUI>(L"optA")->FetchSelected());

    EXPECT_TRUE(UiTest::Click(Option("optC")));
    EXPECT_FALSE(pageOpt->FetchSelected());
    EXPECT_EQ(window.TakeNotices(), (std::vector<std::string>{"click optC 0", "selectchanged optC 1"}));
}

TEST_F(OptionTest, ChangingTheGroupMovesTheOptionToTheNewSet) {
    Option("solo")->PutGroup(L"g");
    Option("solo")->PutSelected(true, false);
    EXPECT_EQ(States(), "00010");
    Option("optB")->PutGroup(L"other");
    Option("optB")->PutSelected(true, false);
    EXPECT_EQ(States(), "01010");
    EXPECT_TRUE(UiTest::Click(Option("optA")));
    EXPECT_EQ(States(), "11000");
}

TEST_F(OptionTest, AClickHandlerMayRemoveTheOption) {
    COptionUI* solo = Option("solo");
    auto* row = window.Get<CContainerUI>(L"row");
    solo->AddNotifyDelegate([row, solo](UiNotification& n) {
        if (n.type == L"click") row->DeleteItem(solo);
    });
    EXPECT_TRUE(UiTest::Click(solo));
    EXPECT_EQ(window.TakeNotices(), (std::vector<std::string>{"click solo 0"}));
    EXPECT_EQ(window.Find(L"solo"), nullptr);
    EXPECT_TRUE(UiTest::Click(Option("check")));
}

}  // namespace
