// The library page's own controls on the real pages: the folder toggle that rebuilds the tree from
// inside its own handling, step inserts and edits that rewrite the macro's folder file, and the
// 4230's random delay against the simulated device.
#include "LibraryPageFixture.h"

#include "../assign/EditorHarness.h"
#include "../pages421x/ChipPageFixture.h"
#include "support/TestSupport.h"

namespace LibraryPages {
namespace {

using MacroPages::Record;

// Listens after the page: sees each "Update_Macro_Name" once the page has acted on it.
class ToggleWatch : public INotifyUI {
public:
    void ReceiveNotification(UiNotification& notification) override {
        if (!UiEqualsNoCase(notification.type, L"Update_Macro_Name")) return;
        ++seen;
        pendingAtMost = std::max(pendingAtMost, UiTest::PendingDeleteCount());
    }
    int seen = 0;
    int pendingAtMost = 0;
};

class LibraryControls : public LibraryPageTest {};

TEST_F(LibraryControls, AToggleRebuildingTheTreeInItsOwnHandlingLeavesTheOldRowsUntilItReturns) {
    OpenLibrary(MacroPages::k4217);
    CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(Window());
    ASSERT_TRUE(manager);
    ToggleWatch watch;
    manager->AddNotificationListener(&watch);
    const auto rows = TreeRows();
    CTreeNodeUI* clicked = NodeAt(0);
    ASSERT_TRUE(ToggleFolder(0));
    manager->RemoveNotificationListener(&watch);

    EXPECT_GE(watch.seen, 1);
    // While the toggle was being handled the rebuilt tree's old rows, the clicked folder button among
    // them, were still waiting to be destroyed; once it returned none was left.
    EXPECT_GT(watch.pendingAtMost, 0);
    EXPECT_EQ(UiTest::PendingDeleteCount(), 0);
    EXPECT_EQ(Tree()->ItemIndexOf(clicked), -1);
    std::vector<TreeRow> opened = rows;
    for (std::size_t i = 1; i < opened.size() && opened[i].level == 1; ++i) opened[i].shown = true;
    EXPECT_EQ(TreeRows(), opened);
    ASSERT_TRUE(ToggleFolder(0));
    EXPECT_EQ(TreeRows(), rows);
}

TEST_F(LibraryControls, InsertedAndEditedStepsRewriteTheMacrosFolderFile) {
    OpenLibrary(MacroPages::k4230);
    const std::string office = FolderFile(L"Office.hex");
    ASSERT_TRUE(Pick(RowOf(L"Office")));
    Named(L"Steps", [&] { Click(L"AddMacroButton_@"); });
    ASSERT_TRUE(Pick(RowOf(L"Steps")));

    // The repeat byte of the option the page shows, by the 4230's table.
    int repeat = -1;
    if (Selected(L"circle_setting_@")) repeat = std::stoi(Find(L"circle_edit_@")->FetchText()) & 0xFF;
    if (Selected(L"circle_stop_any_key_@")) repeat = 0x7F;
    if (Selected(L"circle_stop_@")) repeat = 0x80;
    if (Selected(L"circle_continue_@")) repeat = 0x00;
    ASSERT_NE(repeat, -1) << "no repeat option shown";
    const auto r = static_cast<std::uint8_t>(repeat);

    // A left click: press, 50 ms, release, after the repeat pair.
    auto* combo = As<CComboUI>(L"ComboUI", L"macro_insert_combo_@");
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 3));
    ASSERT_TRUE(WaitPage([&] { return StepRows().size() == 3; }));
    EXPECT_TRUE(MacroPages::SameBytes(
        FolderFile(L"Office.hex"), office + Record(L"Steps", {0xFD, r, 0xA1, 0xFE, 0x00, 0x32, 0x21, 0xFC, 0x00}, page_),
        page_));

    ASSERT_TRUE(WithDialog([&](HWND dialog) { TypeAndConfirm(dialog, L"100"); },
                           [&] { EXPECT_TRUE(MenuCommand(L"menu_Content_Edit", L"Macro_Content_list_@", 1)); }));
    EXPECT_TRUE(MacroPages::SameBytes(
        FolderFile(L"Office.hex"), office + Record(L"Steps", {0xFD, r, 0xA1, 0xFE, 0x00, 0x64, 0x21, 0xFC, 0x00}, page_),
        page_));
    EXPECT_EQ(DirectoryTree(LibraryFolder()).count(L"Steps.hex"), 0u);
}

TEST_F(LibraryControls, APickWhileRecordingLeavesTheRecordingShown) {
    OpenLibrary(MacroPages::k4217);
    ASSERT_TRUE(ToggleFolder(0));
    ASSERT_TRUE(Pick(1));
    ASSERT_FALSE(StepRows().empty());
    ASSERT_TRUE(Click(L"recordButton_@"));
    ASSERT_TRUE(WaitPage([&] { return StepRows().empty(); })) << "a recording starts with no steps";
    ASSERT_TRUE(Pick(2));
    EXPECT_TRUE(StepRows().empty()) << "the other macro's steps replaced the recording";
    ASSERT_TRUE(Click(L"recordButton_@"));
}

class LibraryControls58K : public LibraryPageTest, public ::testing::WithParamInterface<PageCase> {};

// The 58K family's bytes by its format: stop flag, length, repeat pair, events, end, checksum (the
// 8-bit sum of the length and everything after it up to the end byte, XOR 0x5A).
Bytes Macro58K(bool driver, bool stopFlag, std::uint8_t repeat, const Bytes& events) {
    Bytes body{0xFD, repeat};
    body.insert(body.end(), events.begin(), events.end());
    body.push_back(0xFC);
    const std::size_t length = body.size() + 1;
    Bytes out{static_cast<std::uint8_t>(stopFlag ? 1 : 0)};
    if (driver) out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.insert(out.end(), body.begin(), body.end());
    unsigned sum = 0;
    for (std::size_t i = 1; i < out.size(); ++i) sum += out[i];
    out.push_back(static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A));
    return out;
}

TEST_P(LibraryControls58K, AnInsertedDelayRewritesTheMacrosFolderFile) {
    OpenLibrary(GetParam());
    const bool driver = std::wstring(page_.chip.suffix) == L"58K_Driver";
    const std::wstring folder = RowsOfFiles(LibraryFolder())[0].text;
    const std::string before = FolderFile(folder + L".hex");
    ASSERT_TRUE(Pick(RowOf(folder)));
    Named(L"Wait", [&] { Click(L"AddMacroButton_@"); });
    ASSERT_TRUE(Pick(RowOf(L"Wait")));
    const bool stopFlag = Selected(L"circle_stop_@");
    ASSERT_TRUE(stopFlag || Selected(L"circle_continue_@"));
    ASSERT_TRUE(Selected(L"circle_setting_@") || Selected(L"circle_all_@"));
    const auto repeat = static_cast<std::uint8_t>(
        Selected(L"circle_all_@") ? 0xFF : std::stoi(Find(L"circle_edit_@")->FetchText()) - 1);

    // A delay typed in the dialog counts 8 ms units on these chips.
    auto* combo = As<CComboUI>(L"ComboUI", L"macro_insert_combo_@");
    ASSERT_TRUE(WithDialog([&](HWND dialog) { TypeAndConfirm(dialog, L"10"); },
                           [&] { ASSERT_TRUE(UiTest::ClickComboItem(combo, 2)); }));
    ASSERT_TRUE(WaitPage([&] { return StepRows().size() == 1; }));
    EXPECT_TRUE(MacroPages::SameBytes(FolderFile(folder + L".hex"),
                                      before + Record(L"Wait", Macro58K(driver, stopFlag, repeat, {0xFE, 0x0A}), page_),
                                      page_));
}

// One case per format family: keys sent with SendInput while recording become the new macro's steps,
// stored in its folder's file by the family's table.
class LibraryRecording : public LibraryPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    static void Type(WORD vk, WORD scan) {
        SendKey(vk, scan, false, false);
        SendKey(vk, scan, false, true);
        UiTest::PumpPending(60);
    }
};

TEST_P(LibraryRecording, RecordedKeysGoToTheMacrosFolderFile) {
    OpenLibrary(GetParam());
    const bool family58K = std::wstring(page_.chip.suffix).starts_with(L"58K");
    const std::wstring folder = RowsOfFiles(LibraryFolder())[0].text;
    const std::string before = FolderFile(folder + L".hex");
    ASSERT_TRUE(Pick(RowOf(folder)));
    Named(L"Rec", [&] { Click(L"AddMacroButton_@"); });
    ASSERT_TRUE(Pick(RowOf(L"Rec")));
    ASSERT_TRUE(Click(L"delay_no_@"));
    // The repeat pair of the options the page shows, by the family's table.
    const int count = std::stoi(Find(L"circle_edit_@")->FetchText());
    const bool endless = Selected(L"circle_all_@");
    ASSERT_TRUE(endless || Selected(L"circle_setting_@"));

    ASSERT_TRUE(Click(L"recordButton_@"));
    ASSERT_EQ(Find(L"recordButton_@")->FetchText(), L"Stop");
    Type('B', 0x30);
    ASSERT_TRUE(WaitPage([&] { return StepRows().size() == 2; }));
    ASSERT_TRUE(Click(L"recordButton_@"));

    const Bytes keys{0x82, 0x05, 0x02, 0x05};
    Bytes expected;
    if (family58K) {
        expected = Macro58K(std::wstring(page_.chip.suffix) == L"58K_Driver", Selected(L"circle_stop_@"),
                            static_cast<std::uint8_t>(endless ? 0xFF : count - 1), keys);
    } else {
        expected = TestSupport::JoinBytes({{0xFD, static_cast<std::uint8_t>(endless ? 0x00 : count)}, keys, {0xFC, 0x00}});
    }
    EXPECT_TRUE(MacroPages::SameBytes(FolderFile(folder + L".hex"), before + Record(L"Rec", expected, page_), page_));
}

INSTANTIATE_TEST_SUITE_P(Chips, LibraryRecording, ::testing::Values(MacroPages::k4217, k58K),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

INSTANTIATE_TEST_SUITE_P(Chips, LibraryControls58K, ::testing::Values(k58K, k58KDriver),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

TEST_F(LibraryControls, TheRandomDelayTypedQuicklyEndsOnTheDeviceWithTheFinalValue) {
    OpenLibrary(MacroPages::k4230);
    const auto deviceTime = [this](int value) {
        return WaitDevice([value](const std::vector<BYTE>& image) { return image[Pages421x::kRandomTime] == value; });
    };
    auto* box = As<CCheckBoxUI>(L"CheckBoxUI", L"random_time_check_@");
    auto* edit = As<CEditUI>(L"EditUI", L"random_time_edit_@");
    ASSERT_TRUE(box && edit);
    ASSERT_TRUE(UiTest::Click(box));
    EXPECT_TRUE(deviceTime(10));
    EXPECT_EQ(edit->FetchText(), L"10");

    // Every device call is slow now: the "5" comes while the "2" is still being written.
    ShellHarness::SimSetLatency(300);
    ASSERT_TRUE(UiTest::TypeText(edit, L"25"));
    ASSERT_TRUE(Click(L"delay_no_@"));  // the edit loses the focus
    EXPECT_TRUE(deviceTime(25));
    ShellHarness::SimSetLatency(0);
    ASSERT_TRUE(WaitPage([this] { return !FindWindowW(L"ReadProgress", nullptr) && IsWindowEnabled(Window()); }));

    // Out of range: nothing is sent, and leaving the edit shows the value the device has.
    ASSERT_TRUE(UiTest::TypeText(edit, L"300"));
    ASSERT_TRUE(Click(L"delay_no_@"));
    UiTest::PumpPending(300);
    EXPECT_TRUE(deviceTime(30)) << "the 3 and the 30 were sent, the 300 was not";
    EXPECT_EQ(edit->FetchText(), L"30");

    ASSERT_TRUE(UiTest::Click(box));
    EXPECT_TRUE(deviceTime(0));
    EXPECT_FALSE(edit->FetchEnabled());
}

}  // namespace
}  // namespace LibraryPages
