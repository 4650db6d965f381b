// Editing, deleting and inserting steps on the real 421x pages through the step menu, the insert
// combo and the step dialogs: the stored bytes checked against the 421x format's table (repeat pair
// FD nn, events, FC 00), cancelled dialogs writing nothing.
#include "StepPageFixture.h"

namespace MacroPages {
namespace {

// A press of A, 100 ms, its release, played endlessly (FD 00; the 4230's "while held").
const Bytes kBase{0xFD, 0x00, 0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xFC, 0x00};

Bytes With(const Bytes& events) { return TestSupport::JoinBytes({{0xFD, 0x00}, events, {0xFC, 0x00}}); }

class StepCommands : public StepPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void OpenBase() { ASSERT_NO_FATAL_FAILURE(OpenWith(GetParam(), kBase, 3)); }
    ::testing::AssertionResult Stored(const Bytes& bytes) const { return StoreIs(Record(L"Base", bytes, page_)); }
};

TEST_P(StepCommands, InsertEveryKindBelowThePickedStepOrAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Insert(kDelay, [&](HWND d) { TypeAndConfirm(d, L"1500"); });
    EXPECT_TRUE(Stored(With({0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xFE, 0x05, 0xDC})));
    Insert(kLeftClick);
    const Bytes click{0xA1, 0xFE, 0x00, 0x32, 0x21};
    Bytes events{0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xFE, 0x05, 0xDC};
    events.insert(events.end(), click.begin(), click.end());
    EXPECT_TRUE(Stored(With(events)));
    // Choosing the same item again inserts again; the picked step decides the place.
    ASSERT_TRUE(PickStep(0));
    Insert(kRightClick);
    events.insert(events.begin() + 2, {0xA2, 0xFE, 0x00, 0x32, 0x22});
    EXPECT_TRUE(Stored(With(events)));
    Insert(kMiddleClick);
    events.insert(events.begin() + 2, {0xA4, 0xFE, 0x00, 0x32, 0x24});
    EXPECT_TRUE(Stored(With(events)));
    Insert(kMove, [&](HWND d) { TypeAndConfirm(d, L"-1", L"5"); });
    events.insert(events.begin() + 2, {0x04, 0xFF, 0x05});
    EXPECT_TRUE(Stored(With(events)));
    Insert(kKeyPress, [&](HWND d) { CaptureKeyAndConfirm(d, 'B', 0x30); });
    events.insert(events.begin() + 2, {0x82, 0x05});
    EXPECT_TRUE(Stored(With(events)));
    Insert(kKeyRelease, [&](HWND d) { CaptureKeyAndConfirm(d, VK_LSHIFT, 0x2A); });
    events.insert(events.begin() + 2, {0x01, 0x02});
    EXPECT_TRUE(Stored(With(events)));
    EXPECT_EQ(InsertCombo()->PickedIndex(), -1) << "the combo is reset for the next choice";
    EXPECT_EQ(StepList()->ItemCount(), 16);

    // Cancelled dialogs insert nothing and write nothing.
    ExpectNoRewrite([&] {
        Insert(kDelay, [&](HWND d) { Cancel(d); });
        Insert(kKeyPress, [&](HWND d) { Cancel(d); });
        Insert(kMove, [&](HWND d) { Cancel(d); });
    });
    EXPECT_EQ(StepList()->ItemCount(), 16);
}

TEST_P(StepCommands, EditAndDeleteEachKindThroughTheStepMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Insert(kRightClick);
    Insert(kMove, [&](HWND d) { TypeAndConfirm(d, L"3", L"-2"); });
    Insert(kKeyPress, [&](HWND d) { CaptureKeyAndConfirm(d, VK_LCONTROL, 0x1D); });
    Bytes events{0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xA2, 0xFE, 0x00, 0x32, 0x22, 0x04, 0x03, 0xFE, 0x81, 0x01};
    ASSERT_TRUE(Stored(With(events)));
    // Rows: 0 A down, 1 100 ms, 2 A up, 3 right down, 4 50 ms, 5 right up, 6 move, 7 Ctrl down.

    EditStep(1, [&](HWND d) { TypeAndConfirm(d, L"1500"); });
    events[3] = 0x05, events[4] = 0xDC;
    EXPECT_TRUE(Stored(With(events)));
    EditStep(2, [&](HWND d) { CaptureKeyAndConfirm(d, 'C', 0x2E); });
    events[6] = 0x06;
    EXPECT_TRUE(Stored(With(events)));
    // A key step that captures a modifier becomes a modifier step, as an insert makes it.
    EditStep(0, [&](HWND d) { CaptureKeyAndConfirm(d, VK_LSHIFT, 0x2A); });
    events[0] = 0x81, events[1] = 0x02;
    EXPECT_TRUE(Stored(With(events)));
    EditStep(5, [&](HWND d) { ChooseButton(d, 2); });
    events[11] = 0x24;  // the right release becomes the middle one
    EXPECT_TRUE(Stored(With(events)));
    EditStep(6, [&](HWND d) { TypeAndConfirm(d, L"-1", L"5"); });
    events[13] = 0xFF, events[14] = 0x05;
    EXPECT_TRUE(Stored(With(events)));

    // Cancelled edits and an edit of a modifier step (it has none) change and write nothing.
    ExpectNoRewrite([&] {
        EditStep(1, [&](HWND d) { Cancel(d); });
        EditStep(6, [&](HWND d) { Cancel(d); });
        EditWithoutDialog(7);
    });

    // Delete the move: a cancelled confirmation writes nothing.
    DeleteStep(6);
    events.erase(events.begin() + 12, events.begin() + 15);
    EXPECT_TRUE(Stored(With(events)));
    EXPECT_EQ(StepList()->ItemCount(), 7);
}

TEST_P(StepCommands, AnInsertThatWouldOutgrowTheDataFieldIsRefused) {
    // Delays of 1 ms up to one byte below the data field: FD 00, n x (FE 00 01), FC 00.
    Bytes events;
    while (events.size() + 3 + 4 <= GetParam().dataSize - 1) events.insert(events.end(), {0xFE, 0x00, 0x01});
    ASSERT_NO_FATAL_FAILURE(Open(GetParam(), Record(L"Full", With(events), GetParam())));
    ASSERT_TRUE(PickName(0));
    const std::string before = StoreBytes();
    // A left click adds five bytes, a key press two: neither fits.
    Insert(kLeftClick);
    Insert(kKeyPress, [&](HWND d) { CaptureKeyAndConfirm(d, 'B', 0x30); });
    EXPECT_TRUE(StoreIs(before));
    EXPECT_EQ(StepList()->ItemCount(), static_cast<int>(events.size() / 3));
}

TEST_P(StepCommands, RepeatOptionsAndCountRewriteTheRepeatPairWithinTheirLimits) {
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    const Bytes events{0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04};
    auto withPair = [&](std::uint8_t repeat) { return TestSupport::JoinBytes({{0xFD, repeat}, events, {0xFC, 0x00}}); };
    auto type = [&](const wchar_t* field, const std::wstring& text) {
        auto* edit = As<CEditUI>(L"EditUI", field);
        ASSERT_TRUE(edit && edit->FetchEnabled());
        edit->PutText(L"");
        ASSERT_TRUE(UiTest::TypeText(edit, text));
        UiTest::PumpPending(30);
    };
    const bool is4230 = page_.dataSize == 488;
    ASSERT_TRUE(Click(L"circle_setting_@"));
    EXPECT_TRUE(Stored(withPair(0x01)));
    type(L"circle_edit_@", L"7");
    EXPECT_TRUE(Stored(withPair(0x07)));
    // Counts are kept within 1 and the chip's largest count.
    type(L"circle_edit_@", L"300");
    EXPECT_EQ(Find(L"circle_edit_@")->FetchText(), is4230 ? L"126" : L"254");
    EXPECT_TRUE(Stored(withPair(is4230 ? 0x7E : 0xFE)));
    type(L"circle_edit_@", L"0");
    EXPECT_EQ(Find(L"circle_edit_@")->FetchText(), L"1");
    if (is4230) {
        ASSERT_TRUE(Click(L"circle_stop_any_key_@"));
        EXPECT_TRUE(Stored(withPair(0x7F)));
        ASSERT_TRUE(Click(L"circle_stop_@"));
        EXPECT_TRUE(Stored(withPair(0x80)));
        ASSERT_TRUE(Click(L"circle_continue_@"));
    } else {
        ASSERT_TRUE(Click(L"circle_all_@"));
    }
    EXPECT_TRUE(Stored(withPair(0x00)));
    EXPECT_FALSE(Find(L"circle_edit_@")->FetchEnabled());

    // The fixed delay of recordings: 0 to 65534 ms, a negative one becomes 0.
    ASSERT_TRUE(Click(L"delay_setting_@"));
    type(L"delay_edit_@", L"-5");
    EXPECT_EQ(Find(L"delay_edit_@")->FetchText(), L"0");
    type(L"delay_edit_@", L"70000");
    EXPECT_EQ(Find(L"delay_edit_@")->FetchText(), L"65534");
    ASSERT_TRUE(Click(L"delay_no_@"));
    EXPECT_FALSE(Find(L"delay_edit_@")->FetchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Chips, StepCommands, ::testing::ValuesIn(k421xCases),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

}  // namespace
}  // namespace MacroPages
