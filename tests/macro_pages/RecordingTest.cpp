// Recording on the real mouse pages: keys and clicks sent with SendInput become the picked macro's
// steps in the page's delay mode, stored by the format's table; the macro picked at the start keeps
// the recording. Also the screenshots of the 4217 page with a recorded macro, its two menus and the
// insert combo, and of the 58K page with one.
#include "MacroPageFixture.h"

#include "../assign/EditorHarness.h"
#include "../macro_list/MenuScreenshot.h"
#include "support/TestSupport.h"

namespace MacroPages {
namespace {

const Bytes kOther{0xFD, 0x05, 0xA1, 0x21, 0xFC, 0x00};

class RecordingTest : public MacroPageTest {
protected:
    void OpenTwo(const PageCase& page, const Bytes& rec = {0x00, 0x00}, const Bytes& other = kOther) {
        ASSERT_NO_FATAL_FAILURE(Open(page, MacroPages::Record(L"Rec", rec, page) + MacroPages::Record(L"Other", other, page)));
        ASSERT_TRUE(PickName(0));
    }
    // The real pointer over the control, as the raw mouse input and the page both see it.
    void PointAt(CControlUI* control) const {
        const POINT spot = UiTest::ClientCenter(control);
        UiTest::SendMouse(Window(), WM_MOUSEMOVE, spot);
        POINT screen = spot;
        ClientToScreen(Window(), &screen);
        SetCursorPos(screen.x, screen.y);
    }
    void Type(WORD vk, WORD scan) {
        SendKey(vk, scan, false, false);
        SendKey(vk, scan, false, true);
        UiTest::PumpPending(60);
    }
    static void SendClicks(std::initializer_list<DWORD> flags) {
        for (DWORD flag : flags) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flag;
            ASSERT_EQ(1u, SendInput(1, &input, sizeof(input)));
        }
    }
    // The fixed delay mode with `ms` typed into its field.
    void UseFixedDelay(const wchar_t* ms) {
        ASSERT_TRUE(Click(L"delay_setting_@"));
        auto* fixed = As<CEditUI>(L"EditUI", L"delay_edit_@");
        ASSERT_TRUE(fixed && fixed->FetchEnabled());
        fixed->PutText(L"");
        ASSERT_TRUE(UiTest::TypeText(fixed, ms));
    }
    bool IsRecording() const { return Find(L"recordButton_@")->FetchText() == L"Stop"; }
    void RecordKeys(const std::function<void()>& keys) {
        ASSERT_TRUE(Click(L"recordButton_@"));
        ASSERT_TRUE(IsRecording());
        keys();
        const int rows = StepList()->ItemCount();
        ASSERT_TRUE(PumpUntil([&] { UiTest::PumpPending(30); return StepList()->ItemCount() == rows; }));
        ASSERT_TRUE(Click(L"recordButton_@"));
        EXPECT_FALSE(IsRecording());
    }
};

TEST_F(RecordingTest, KeysBecomeStepsInEachDelayModeAndStayWithTheMacroPickedAtTheStart) {
    ASSERT_NO_FATAL_FAILURE(OpenTwo(k4217));
    const std::string other = MacroPages::Record(L"Other", kOther, page_);

    // No delays: B down, B up, Shift down, Shift up.
    ASSERT_TRUE(Click(L"delay_no_@"));
    RecordKeys([&] {
        Type('B', 0x30);
        Type(VK_LSHIFT, 0x2A);
    });
    EXPECT_TRUE(StoreIs(MacroPages::Record(L"Rec", {0xFD, 0x01, 0x82, 0x05, 0x02, 0x05, 0x81, 0x02, 0x01, 0x02, 0xFC, 0x00},
                                           page_) + other));
    EXPECT_EQ(StepList()->ItemCount(), 4);

    // A fixed delay of 20 ms between events; another macro picked during the recording is left alone.
    ASSERT_NO_FATAL_FAILURE(UseFixedDelay(L"20"));
    RecordKeys([&] {
        Type('C', 0x2E);
        ASSERT_TRUE(PickName(1));
        Type('D', 0x20);
    });
    const Bytes recorded{0xFD, 0x01, 0x82, 0x06, 0xFE, 0x00, 0x14, 0x02, 0x06, 0xFE, 0x00, 0x14,
                         0x82, 0x07, 0xFE, 0x00, 0x14, 0x02, 0x07, 0xFC, 0x00};
    EXPECT_TRUE(StoreIs(MacroPages::Record(L"Rec", recorded, page_) + other));
    EXPECT_EQ(StepList()->ItemCount(), 2) << "the picked macro is shown after the stop";

    // Real delays: one delay step between the two events, its value the time that passed.
    ASSERT_TRUE(PickName(0));
    ASSERT_TRUE(Click(L"delay_record_@"));
    RecordKeys([&] { Type('E', 0x12); });
    const std::string store = StoreBytes();
    ASSERT_GE(store.size(), 2 * (page_.nameSize + page_.dataSize));
    const auto* data = reinterpret_cast<const std::uint8_t*>(store.data()) + page_.nameSize;
    EXPECT_EQ((Bytes{data[0], data[1], data[2], data[3], data[4]}), (Bytes{0xFD, 0x01, 0x82, 0x08, 0xFE}));
    EXPECT_EQ((Bytes{data[7], data[8], data[9], data[10]}), (Bytes{0x02, 0x08, 0xFC, 0x00}));
}

TEST_F(RecordingTest, ClicksElsewhereAreRecordedButNotThoseOnTheRecordButton) {
    ASSERT_NO_FATAL_FAILURE(OpenTwo(k4217));
    ASSERT_TRUE(Click(L"delay_no_@"));
    ASSERT_TRUE(Click(L"recordButton_@"));
    // The pointer leaves the button for the empty step list, where a click picks nothing and the menu
    // stays closed while recording; then real left and right clicks.
    PointAt(StepList());
    SendClicks({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
    ASSERT_TRUE(PumpUntil([&] { return StepList()->ItemCount() == 4; }, 3000)) << StepList()->ItemCount() << " rows";
    // The stopping click, a real one on the button, is not recorded.
    PointAt(Find(L"recordButton_@"));
    SendClicks({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    ASSERT_TRUE(PumpUntil([&] { return !IsRecording(); }, 3000)) << "the real click did not stop the recording";
    EXPECT_TRUE(StoreIs(MacroPages::Record(L"Rec", {0xFD, 0x01, 0xA1, 0x21, 0xA2, 0x22, 0xFC, 0x00}, page_) +
                        MacroPages::Record(L"Other", kOther, page_)));
}

TEST_F(RecordingTest, ScreenshotsOfTheMacroPageItsMenusAndInsertCombo) {
    ASSERT_NO_FATAL_FAILURE(OpenTwo(k4217));
    ASSERT_TRUE(Click(L"delay_setting_@"));
    RecordKeys([&] {
        Type(VK_LCONTROL, 0x1D);
        Type('C', 0x2E);
        Type(VK_LSHIFT, 0x2A);
        Type('V', 0x2F);
    });
    ASSERT_EQ(StepList()->ItemCount(), 15);
    ASSERT_TRUE(PickStep(4));
    Screenshot(L"macro_file_4217");

    const std::wstring screens = TestSupport::ScreensDir();
    auto shootMenu = [&](CControlUI* target, const std::wstring& png) {
        // The menu opens at the pointer: the real one, moved where the click goes.
        POINT at = UiTest::ClientCenter(target);
        ClientToScreen(Window(), &at);
        SetCursorPos(at.x, at.y);
        ASSERT_TRUE(UiTest::Click(target, true));
        ASSERT_TRUE(PumpUntil([] { return FindWindowW(L"MenuWnd", nullptr) && FindWindowW(L"UIShadow", nullptr); }));
        UiTest::PumpPending(60);
        EXPECT_TRUE(SaveMenuOverHost(Window(), FindWindowW(L"MenuWnd", nullptr), FindWindowW(L"UIShadow", nullptr),
                                     screens + png));
        PostMessageW(FindWindowW(L"MenuWnd", nullptr), WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_TRUE(PumpUntil([] { return !FindWindowW(L"MenuWnd", nullptr); }));
    };
    shootMenu(StepList()->ItemAt(4), L"macro_file_4217_step_menu.png");
    shootMenu(NameList()->ItemAt(0), L"macro_file_4217_name_menu.png");

    auto* combo = As<CComboUI>(L"ComboUI", L"macro_insert_combo_@");
    ASSERT_TRUE(combo && UiTest::Click(combo));
    ASSERT_TRUE(PumpUntil([&] { return combo->DropWindow() != nullptr; }));
    UiTest::PumpPending(60);
    EXPECT_TRUE(SaveMenuOverHost(Window(), combo->DropWindow(), nullptr, screens + L"macro_file_4217_insert_combo.png"));
    PostMessageW(combo->DropWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return combo->DropWindow() == nullptr; }));
}

class Recording58K : public RecordingTest, public ::testing::WithParamInterface<PageCase> {};

// A fixed delay of 40 ms between events, stored as five 8 ms units; a key and a left click elsewhere.
TEST_P(Recording58K, KeysAndClicksWithAFixedDelayInEightMillisecondUnits) {
    const PageCase& page = GetParam();
    const Bytes other = Macro58K(page, 0x00, 0xFF, {0xA1, 0x21});
    ASSERT_NO_FATAL_FAILURE(OpenTwo(page, Macro58K(page, 0x00, 0xFF, {}), other));
    ASSERT_NO_FATAL_FAILURE(UseFixedDelay(L"40"));
    RecordKeys([&] {
        Type(VK_LSHIFT, 0x2A);
        Type('B', 0x30);
        PointAt(StepList());
        SendClicks({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
        ASSERT_TRUE(PumpUntil([&] { return StepList()->ItemCount() == 11; }, 3000)) << StepList()->ItemCount() << " rows";
    });
    const Bytes recorded{0x81, 0x02, 0xFE, 0x05, 0x01, 0x02, 0xFE, 0x05, 0x82, 0x05, 0xFE, 0x05,
                         0x02, 0x05, 0xFE, 0x05, 0xA1, 0xFE, 0x05, 0x21};
    EXPECT_TRUE(StoreIs(MacroPages::Record(L"Rec", Macro58K(page, 0x00, 0xFF, recorded), page) +
                        MacroPages::Record(L"Other", other, page)));
    if (page.dataSize == 224) {
        ASSERT_TRUE(PickStep(4));
        Screenshot(L"macro_file_58k");
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, Recording58K, ::testing::ValuesIn(k58KCases),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

}  // namespace
}  // namespace MacroPages
