// Step edits, deletes and inserts on the real 58K pages (both modes): delays in 8 ms units, moves as
// an X and a Y step, no edit for modifier and fourth/fifth-button steps, and the stop and repeat
// options reaching the stored bytes (built by the format's layout, apart from the program).
#include "StepPageFixture.h"

namespace MacroPages {
namespace {

constexpr std::uint8_t kContinue = 0x00, kStop = 0x01, kEndless = 0xFF;

// A down, 96 ms, A up, the fourth button down and up.
const Bytes kBaseEvents{0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xA8, 0x28};

class StepCommands58K : public StepPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void OpenBase() { ASSERT_NO_FATAL_FAILURE(OpenWith(GetParam(), Macro58K(GetParam(), kContinue, kEndless, kBaseEvents), 5)); }
    ::testing::AssertionResult Stored(const Bytes& events, std::uint8_t stop = kContinue, std::uint8_t repeat = kEndless) const {
        return StoreIs(Record(L"Base", Macro58K(page_, stop, repeat, events), page_));
    }
};

TEST_P(StepCommands58K, InsertEditAndDeleteEachKind) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Bytes events = kBaseEvents;
    // Appended: a delay entered in 8 ms units, a click (its delay 48 ms, six units).
    Insert(kDelay, [&](HWND d) { TypeAndConfirm(d, L"10"); });
    events.insert(events.end(), {0xFE, 0x0A});
    EXPECT_TRUE(Stored(events));
    Insert(kLeftClick);
    events.insert(events.end(), {0xA1, 0xFE, 0x06, 0x21});
    EXPECT_TRUE(Stored(events));
    EXPECT_TRUE(StepRows()[7].ends_with(L"{x 4}48 ms")) << "the click's delay row shows what the device plays";
    // Below the picked first step: a move as its X and Y steps, a key press, a modifier release.
    ASSERT_TRUE(PickStep(0));
    Insert(kMove, [&](HWND d) { TypeAndConfirm(d, L"5", L"-3"); });
    events.insert(events.begin() + 2, {0xFB, 0x05, 0xFA, 0xFD});
    EXPECT_TRUE(Stored(events));
    Insert(kKeyPress, [&](HWND d) { CaptureKeyAndConfirm(d, 'B', 0x30); });
    events.insert(events.begin() + 2, {0x82, 0x05});
    EXPECT_TRUE(Stored(events));
    Insert(kKeyRelease, [&](HWND d) { CaptureKeyAndConfirm(d, VK_LSHIFT, 0x2A); });
    events.insert(events.begin() + 2, {0x01, 0x02});
    EXPECT_TRUE(Stored(events));
    // Rows: 0 A down, 1 Shift up, 2 B down, 3 X, 4 Y, 5 96 ms, 6 A up, 7 button 4 down, 8 up,
    // 9 80 ms, 10 left down, 11 48 ms, 12 left up.
    ASSERT_EQ(StepList()->ItemCount(), 13);

    EditStep(5, [&](HWND d) { TypeAndConfirm(d, L"20"); });
    events[11] = 0x14;
    EXPECT_TRUE(Stored(events));
    EditStep(4, [&](HWND d) { TypeAndConfirm(d, L"", L"-7"); });
    events[9] = 0xF9;
    EXPECT_TRUE(Stored(events));
    EditStep(3, [&](HWND d) { TypeAndConfirm(d, L"9"); });
    events[7] = 0x09;
    EXPECT_TRUE(Stored(events));
    EditStep(2, [&](HWND d) { CaptureKeyAndConfirm(d, 'C', 0x2E); });
    events[5] = 0x06;
    EXPECT_TRUE(Stored(events));
    EditStep(10, [&](HWND d) { ChooseButton(d, 2); });
    events[18] = 0xA4;  // the left press becomes the middle one
    EXPECT_TRUE(Stored(events));
    if (page_.dataSize > 224) {
        // The 58K_Driver's delay entries stop at one byte of 8 ms units.
        EditStep(9, [&](HWND d) { TypeAndConfirm(d, L"300"); });
        events[17] = 0xFF;
        EXPECT_TRUE(Stored(events));
    }

    // Modifier and fourth/fifth-button steps have no edit here; cancelled dialogs write nothing.
    ExpectNoRewrite([&] {
        EditWithoutDialog(1);
        EditWithoutDialog(7);
        EditStep(5, [&](HWND d) { Cancel(d); });
        EditStep(4, [&](HWND d) { Cancel(d); });
        Insert(kDelay, [&](HWND d) { Cancel(d); });
    });

    // The X step deleted: a cancelled confirmation writes nothing.
    DeleteStep(3);
    events.erase(events.begin() + 6, events.begin() + 8);
    EXPECT_TRUE(Stored(events));
    EXPECT_EQ(StepList()->ItemCount(), 12);
}

TEST_P(StepCommands58K, StopAndRepeatOptionsReachTheStopFlagAndRepeatByte) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    EXPECT_TRUE(Selected(L"circle_continue_@")) << "the stored stop flag 0 is shown as continue";
    EXPECT_TRUE(Selected(L"circle_all_@"));
    ASSERT_TRUE(Click(L"circle_stop_@"));
    EXPECT_TRUE(Stored(kBaseEvents, kStop, kEndless));
    ASSERT_TRUE(Click(L"circle_setting_@"));
    EXPECT_TRUE(Stored(kBaseEvents, kStop, 0x00));
    auto* count = As<CEditUI>(L"EditUI", L"circle_edit_@");
    ASSERT_TRUE(count && count->FetchEnabled());
    count->PutText(L"");
    ASSERT_TRUE(UiTest::TypeText(count, L"300"));
    UiTest::PumpPending(30);
    EXPECT_EQ(count->FetchText(), L"254");
    EXPECT_TRUE(Stored(kBaseEvents, kStop, 0xFD));
    ASSERT_TRUE(Click(L"circle_continue_@"));
    EXPECT_TRUE(Stored(kBaseEvents, kContinue, 0xFD));
    EXPECT_TRUE(count->FetchEnabled()) << "the stop options leave the count as it was";

    // The fixed delay of recordings is kept within 1 and 255 units.
    ASSERT_TRUE(Click(L"delay_setting_@"));
    auto* delay = As<CEditUI>(L"EditUI", L"delay_edit_@");
    ASSERT_TRUE(delay && delay->FetchEnabled());
    for (const auto& [typed, kept] : {std::pair{L"300", L"255"}, std::pair{L"0", L"1"}}) {
        delay->PutText(L"");
        ASSERT_TRUE(UiTest::TypeText(delay, typed));
        UiTest::PumpPending(30);
        EXPECT_EQ(delay->FetchText(), kept);
    }

    RestartPage();
    ASSERT_TRUE(PickName(0));
    EXPECT_TRUE(Selected(L"circle_continue_@"));
    EXPECT_TRUE(Selected(L"circle_setting_@"));
    EXPECT_EQ(Find(L"circle_edit_@")->FetchText(), L"254");
}

INSTANTIATE_TEST_SUITE_P(Chips, StepCommands58K, ::testing::ValuesIn(k58KCases),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

}  // namespace
}  // namespace MacroPages
