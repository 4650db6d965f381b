// Step commands of the keyboard macro manager: inserts of every combo item (at the end, below the
// picked row, refused past the macro's 144 bytes), edits and deletes of every step kind, and the
// repeat and delay options, each checked against the bytes the keyboard macro file holds.
#include "ManagerFixture.h"

namespace KbManager {
namespace {

enum Item { kKeyPress, kKeyRelease, kDelay, kLeftClick, kRightClick, kMiddleClick, kMove };

class StepsTest : public ManagerTest {
protected:
    CComboUI* Combo() { return static_cast<CComboUI*>(InManager(L"macro_insert_combo")->AsInterface(L"ComboUI")); }
    // Chooses the combo item; the insert runs once the combo is done with its selection.
    void Choose(int item) {
        ASSERT_TRUE(UiTest::ClickComboItem(Combo(), item));
        UiTest::PumpPending(60);
    }
    void ChooseAnswering(int item, const std::function<void(HWND)>& script) {
        InDialog(script, [&] { Choose(item); });
    }
    static void Ok(HWND dialog) { ASSERT_TRUE(ClickNamed(dialog, L"btn_ok")); }
    static void Cancel(HWND dialog) { ASSERT_TRUE(ClickNamed(dialog, L"btn_cancel")); }
    static std::function<void(HWND)> Typing(std::wstring first, std::wstring second = L"") {
        return [first, second](HWND dialog) {
            auto* value = static_cast<CEditUI*>(UiTest::Find(dialog, L"result_value")->AsInterface(L"EditUI"));
            ASSERT_TRUE(UiTest::TypeText(value, first));
            if (!second.empty()) {
                auto* value2 = static_cast<CEditUI*>(UiTest::Find(dialog, L"result_value2")->AsInterface(L"EditUI"));
                ASSERT_TRUE(UiTest::TypeText(value2, second));
            }
            Ok(dialog);
        };
    }
    static std::function<void(HWND)> Capturing(WORD vk, WORD scan) {
        return [vk, scan](HWND dialog) {
            CControlUI* shown = UiTest::Find(dialog, L"result_value");
            Stroke(vk, scan);
            ASSERT_TRUE(PumpUntil([&] { return !shown->FetchText().empty(); }, 5000));
            Ok(dialog);
        };
    }
};

const Bytes kMixed = Macro({0x81, kKeyA, 0x04, 0x00, 0x32, 0x01, kKeyA, 0x82, 0x02, 0x02, 0x02, 0x03, 0xFF, 0x05});

TEST_F(StepsTest, EveryItemInsertsItsStepsAtTheEndOrBelowThePickedRow) {
    Open(Concat({Record(L"Empty", {}), Record(L"Other", kMixed)}));
    ASSERT_TRUE(PickMacro(0));
    ASSERT_TRUE(Rows(L"listex1").empty());
    ChooseAnswering(kKeyPress, Capturing('B', 0x30));
    ChooseAnswering(kDelay, Typing(L"300"));
    Choose(kLeftClick);
    ChooseAnswering(kMove, Typing(L"-1", L"5"));
    ChooseAnswering(kKeyRelease, Capturing('B', 0x30));
    EXPECT_EQ(Macro({0x81, kKeyB, 0x04, 0x01, 0x2C, 0x82, 0x01, 0x04, 0x00, 0x32, 0x02, 0x01, 0x03, 0xFF, 0x05, 0x01, kKeyB}),
              StoredMacro(File(), 0));
    // The rows show what the keyboard will play.
    const std::vector<std::wstring> rows = Rows(L"listex1");
    ASSERT_EQ(8u, rows.size());
    EXPECT_NE(std::wstring::npos, rows[1].find(L"300 ms"));
    EXPECT_NE(std::wstring::npos, rows[5].find(L"X -1"));
    EXPECT_NE(std::wstring::npos, rows[6].find(L"Y 5"));

    // Below the picked row: a right click after the key press.
    ASSERT_TRUE(PickStep(0));
    Choose(kRightClick);
    EXPECT_EQ(Macro({0x81, kKeyB, 0x82, 0x02, 0x04, 0x00, 0x32, 0x02, 0x02, 0x04, 0x01, 0x2C, 0x82, 0x01, 0x04, 0x00,
                     0x32, 0x02, 0x01, 0x03, 0xFF, 0x05, 0x01, kKeyB}),
              StoredMacro(File(), 0));
    // A cancelled dialog and the same item twice: the first adds nothing, the second inserts again.
    const Bytes before = File();
    ChooseAnswering(kDelay, Cancel);
    EXPECT_EQ(before, File());
    Choose(kMiddleClick);
    Choose(kMiddleClick);
    EXPECT_EQ(before.size(), File().size());
    EXPECT_EQ(StoredMacro(before, 0).size() + 14, StoredMacro(File(), 0).size());  // 82 04, 04 00 32, 02 04 twice
    EXPECT_EQ(kMixed, StoredMacro(File(), 1));
}

TEST_F(StepsTest, InsertsStopAtTheMacrosRealSize) {
    // Header, 46 delays and the end byte: 141 of the record's 144 bytes.
    Bytes delays;
    for (int i = 0; i < 46; ++i) delays.insert(delays.end(), {0x04, 0x00, 0x0A});
    Open(Concat({Record(L"Nearly full", Macro(delays))}));
    ASSERT_TRUE(PickMacro(0));
    Choose(kLeftClick);  // 5 bytes: refused
    EXPECT_EQ(Macro(delays), StoredMacro(File(), 0));
    EXPECT_EQ(46u, Rows(L"listex1").size());
    ChooseAnswering(kDelay, Typing(L"7"));  // 3 bytes: exactly full
    Bytes full = delays;
    full.insert(full.end(), {0x04, 0x00, 0x07});
    EXPECT_EQ(Macro(full), StoredMacro(File(), 0));
    ChooseAnswering(kDelay, Typing(L"8"));  // refused
    EXPECT_EQ(Macro(full), StoredMacro(File(), 0));
    EXPECT_EQ(47u, Rows(L"listex1").size());
}

TEST_F(StepsTest, EditsChangeEachStepKindInPlace) {
    Open(Concat({Record(L"Mixed", kMixed)}));
    ASSERT_TRUE(PickMacro(0));
    ASSERT_EQ(7u, Rows(L"listex1").size());
    InDialog(Typing(L"40"), [&] { StepMenu(1, L"menu_Content_Edit"); });             // delay
    InDialog(Capturing('C', 0x2E), [&] { StepMenu(2, L"menu_Content_Edit"); });      // key release
    InDialog(Typing(L"3", L"-2"), [&] { StepMenu(6, L"menu_Content_Edit"); });       // the Y row of the move
    EXPECT_EQ(Macro({0x81, kKeyA, 0x04, 0x00, 0x28, 0x01, kKeyC, 0x82, 0x02, 0x02, 0x02, 0x03, 0x03, 0xFE}),
              StoredMacro(File(), 0));
    EXPECT_NE(std::wstring::npos, Rows(L"listex1")[1].find(L"40 ms"));
    // A mouse button row: the keyboard's dialog asks no button, nothing changes.
    const Bytes before = File();
    StepMenu(3, L"menu_Content_Edit");
    UiTest::PumpPending(100);
    EXPECT_EQ(nullptr, FindWindowW(L"MacroEdit", nullptr));
    EXPECT_EQ(before, File());
    // A cancelled edit changes nothing.
    InDialog(Cancel, [&] { StepMenu(1, L"menu_Content_Edit"); });
    EXPECT_EQ(before, File());
}

TEST_F(StepsTest, DeletesTakeEachStepKindAndAMoveWhole) {
    Open(Concat({Record(L"Mixed", kMixed)}));
    ASSERT_TRUE(PickMacro(0));
    const struct {
        int row;
        Bytes left;
    } deletes[] = {
        {5, Macro({0x81, kKeyA, 0x04, 0x00, 0x32, 0x01, kKeyA, 0x82, 0x02, 0x02, 0x02})},  // the move's X and Y rows
        {1, Macro({0x81, kKeyA, 0x01, kKeyA, 0x82, 0x02, 0x02, 0x02})},                    // delay
        {3, Macro({0x81, kKeyA, 0x01, kKeyA, 0x82, 0x02})},                                // button release
        {0, Macro({0x01, kKeyA, 0x82, 0x02})},                                             // key press
    };
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.row);
        InDialog(Ok, [&] { StepMenu(d.row, L"menu_Content_Delete"); });
        EXPECT_EQ(d.left, StoredMacro(File(), 0));
    }
    EXPECT_EQ(2u, Rows(L"listex1").size());
    InDialog(Cancel, [&] { StepMenu(0, L"menu_Content_Delete"); });
    EXPECT_EQ(Macro({0x01, kKeyA, 0x82, 0x02}), StoredMacro(File(), 0));
}

TEST_F(StepsTest, RepeatOptionsReachTheBytesAndEditsKeepTheirBounds) {
    const Bytes events{0x81, kKeyA, 0x01, kKeyA};
    Bytes thrice{0x05, 0x02};
    thrice.insert(thrice.end(), events.begin(), events.end());
    thrice.push_back(0x06);
    Bytes untilPressed{0x07, 0x05, 0xFF};
    untilPressed.insert(untilPressed.end(), events.begin(), events.end());
    untilPressed.push_back(0x06);
    Open(Concat({Record(L"Thrice", thrice), Record(L"Toggle", untilPressed)}));
    auto selected = [&](const wchar_t* option) {
        return static_cast<COptionUI*>(InManager(option)->AsInterface(L"OptionUI"))->FetchSelected();
    };
    // A macro's header sets the options it is shown with.
    ASSERT_TRUE(PickMacro(1));
    EXPECT_TRUE(selected(L"circle_stop"));
    EXPECT_FALSE(InManager(L"circle_edit")->FetchEnabled());
    ASSERT_TRUE(PickMacro(0));
    EXPECT_TRUE(selected(L"circle_setting"));
    EXPECT_EQ(L"3", InManager(L"circle_edit")->FetchText());

    const struct {
        const wchar_t* option;
        Bytes header;
    } modes[] = {{L"circle_continue", {0x08, 0x05, 0xFF}}, {L"circle_stop", {0x07, 0x05, 0xFF}}, {L"circle_setting", {0x05, 0x02}}};
    for (const auto& m : modes) {
        ASSERT_TRUE(Click(m.option));
        Bytes expected = m.header;
        expected.insert(expected.end(), events.begin(), events.end());
        expected.push_back(0x06);
        EXPECT_EQ(expected, StoredMacro(File(), 0)) << std::wstring(m.option).size();
    }
    const struct {
        const wchar_t* edit;
        const wchar_t* typed;
        const wchar_t* kept;
    } bounds[] = {{L"circle_edit", L"300", L"254"}, {L"circle_edit", L"0", L"1"}, {L"delay_edit", L"70000", L"65535"},
                  {L"delay_edit", L"-5", L"0"}};
    ASSERT_TRUE(Click(L"delay_setting"));
    for (const auto& b : bounds) {
        ASSERT_TRUE(Type(b.edit, b.typed));
        EXPECT_EQ(b.kept, InManager(b.edit)->FetchText()) << std::wstring(b.typed).size();
    }
    // The count the edit kept is the count stored: 1 as n - 1.
    EXPECT_EQ(Bytes({0x05, 0x00, 0x81, kKeyA, 0x01, kKeyA, 0x06}), StoredMacro(File(), 0));
    EXPECT_EQ(untilPressed, StoredMacro(File(), 1));
}

}  // namespace
}  // namespace KbManager
