// Labels and texts: one line against word wrap, and the colour of a disabled text.
#include <gtest/gtest.h>

#include "ControlsWindow.h"

namespace {

const char* const kTextLayout = R"(
<VerticalLayout bkcolor="#FF808080">
  <Label name="line" height="90" valign="top" textcolor="#FFFFFFFF" disabledtextcolor="#FF000000"
         text="many words that cannot fit on one single line of this narrow label at all"/>
  <Text name="wrap" height="90" textcolor="#FFFFFFFF" disabledtextcolor="#FF000000"
        text="many words that cannot fit on one single line of this narrow label at all"/>
  <Control/>
</VerticalLayout>)";

class TextTest : public testing::Test {
protected:
    void SetUp() override {
        skin.WriteLayout(L"text.xml", kTextLayout, 160, 240);
        ASSERT_TRUE(window.Open());
    }
    // Rows of the control's band [from, to) (fractions of its height) holding a pixel lighter or darker
    // than the grey background.
    int InkRows(CControlUI* control, double from, double to, bool lighter) {
        const RECT pos = control->FetchPos();
        const Picture picture = window.Render();
        const int h = pos.bottom - pos.top;
        int rows = 0;
        for (int y = pos.top + static_cast<int>(h * from); y < pos.top + static_cast<int>(h * to); ++y) {
            for (int x = pos.left; x < pos.right; ++x) {
                const int g = picture.At({x, y}) & 0xFF;
                if (lighter ? g > 0xB0 : g < 0x50) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }

    TestSkin skin;
    ControlsWindow window{skin, L"text.xml"};
};

TEST_F(TextTest, LabelKeepsOneLineWhileTextWraps) {
    CControlUI* line = window.Find(L"line");
    CControlUI* wrap = window.Find(L"wrap");
    EXPECT_GT(InkRows(line, 0.0, 0.3, true), 0);
    EXPECT_EQ(InkRows(line, 0.35, 1.0, true), 0);
    EXPECT_GT(InkRows(wrap, 0.0, 0.3, true), 0);
    EXPECT_GT(InkRows(wrap, 0.35, 1.0, true), 0);
}

TEST_F(TextTest, DisabledTextUsesTheDisabledColour) {
    CControlUI* line = window.Find(L"line");
    EXPECT_EQ(InkRows(line, 0.0, 0.3, false), 0);
    window.Find(L"wrap")->FetchParent()->PutEnabled(false);   // disabled through its container
    EXPECT_EQ(InkRows(line, 0.0, 0.3, true), 0);
    EXPECT_GT(InkRows(line, 0.0, 0.3, false), 0);
}

}  // namespace
