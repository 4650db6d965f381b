// The name and file commands of the macro file pages on the real mouse pages: every change checked
// against the store file's bytes, built record by record apart from the program.
#include "MacroPageFixture.h"

#include "support/TestSupport.h"

namespace MacroPages {
namespace {

const Bytes kEmptyMacro{0x00, 0x00};

class NameCommands : public MacroPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // The name dialog of the Add button, answered with `name` (confirmed) or cancelled.
    void AddMacro(const std::wstring& name, bool confirm = true) {
        EXPECT_TRUE(WithDialog([&](HWND d) { confirm ? TypeAndConfirm(d, name) : Cancel(d); },
                               [&] { Click(L"AddMacroButton_@"); }));
    }
    void RenamePicked(const std::wstring& name) {
        EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, name); },
                               [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_ChangeName")); }));
    }
    std::size_t RecordSize() const { return page_.nameSize + page_.dataSize; }
    // A 58K macro from the format's byte table; the 58K_Driver's length field has a high byte more.
    Bytes Macro58K(Bytes bytes) const {
        if (page_.dataSize > 224) bytes.insert(bytes.begin() + 1, 0x00);
        return bytes;
    }
    std::string RecordAt(const std::string& file, std::size_t i) const { return file.substr(i * RecordSize(), RecordSize()); }
};

TEST_P(NameCommands, NewRenameDeleteRewriteTheStoreFileAndSurviveARestart) {
    Open(GetParam());
    const std::string seed = SeedBytes();
    ASSERT_GE(seed.size(), 2 * RecordSize()) << "the shipped store holds the seed macros";
    ASSERT_EQ(NameRows(), RecordNames(seed, page_));

    AddMacro(L"Mine");
    std::string expected = seed + Record(L"Mine", kEmptyMacro, page_);
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_EQ(NameRows().back(), L"Mine");
    EXPECT_EQ(NameList()->PickedIndex(), -1) << "a new macro is not picked";

    // Refused: an empty name, a duplicate, a cancelled dialog. Letter case makes another name.
    AddMacro(L"");
    AddMacro(L"Mine");
    AddMacro(L"Other", false);
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_EQ(NameRows(), RecordNames(expected, page_));
    AddMacro(L"mine");
    expected += Record(L"mine", kEmptyMacro, page_);
    EXPECT_TRUE(StoreIs(expected));

    // Rename the last one: to an existing name (refused), to an empty one (refused), to a new one.
    const int last = static_cast<int>(NameRows().size()) - 1;
    ASSERT_TRUE(PickName(last));
    RenamePicked(RecordNames(seed, page_).front());
    RenamePicked(L"");
    EXPECT_TRUE(StoreIs(expected));
    RenamePicked(L"Yours");
    expected.replace(static_cast<std::size_t>(last) * RecordSize(), RecordSize(), Record(L"Yours", kEmptyMacro, page_));
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_EQ(NameRows().back(), L"Yours");

    // Delete the first: cancelled, then confirmed.
    ASSERT_TRUE(PickName(0));
    EXPECT_TRUE(WithDialog([&](HWND d) { Cancel(d); }, [&] { Click(L"DeleteMacroButton_@"); }));
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L""); }, [&] { Click(L"DeleteMacroButton_@"); }));
    expected.erase(0, RecordSize());
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_EQ(StepList()->ItemCount(), 0);

    RestartPage();
    EXPECT_EQ(NameRows(), RecordNames(expected, page_));
    EXPECT_TRUE(StoreIs(expected));
}

TEST_P(NameCommands, ExportAndImportAllOrOneInTheStoreLayout) {
    Open(GetParam());
    TestSupport::ScratchDir scratch;
    const std::string seed = SeedBytes();
    const std::wstring all = scratch.Path() + L"all.hex", one = scratch.Path() + L"one.hex";

    WithFileDialog(all, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Export")); });
    EXPECT_TRUE(SameBytes(TestSupport::ReadFileBytes(all), seed, page_));
    // Export one with no macro picked writes nothing; with the second picked, its record.
    WithFileDialog(one, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Export_Single")); });
    EXPECT_FALSE(TestSupport::FileExists(one));
    ASSERT_TRUE(PickName(1));
    WithFileDialog(one, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Export_Single")); });
    EXPECT_TRUE(SameBytes(TestSupport::ReadFileBytes(one), RecordAt(seed, 1), page_));

    // Import one appends the file's macro, even under a name that exists.
    WithFileDialog(one, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Import_Single")); });
    std::string expected = seed + RecordAt(seed, 1);
    EXPECT_TRUE(StoreIs(expected));
    EXPECT_EQ(NameRows(), RecordNames(expected, page_));

    // Files that are no store of the chip import nothing: cut short, or one byte too long.
    const std::string other = Is58K(page_) ? Record(L"Aa", Macro58K({0x01, 0x04, 0xFD, 0xFF, 0xFC, 0xA6}), page_) +
                                                 Record(L"Bb", Macro58K({0x01, 0x0A, 0xFD, 0x02, 0x82, 0x04, 0xFE, 0x0C,
                                                                         0x02, 0x04, 0xFC, 0xC1}), page_)
                                           : Record(L"Aa", {0xFD, 0x02, 0xA1, 0x21, 0xFC, 0x00}, page_) +
                                                 Record(L"Bb", {0xFD, 0x00, 0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}, page_);
    const std::wstring cut = scratch.Path() + L"cut.hex", longer = scratch.Path() + L"long.hex";
    ASSERT_TRUE(TestSupport::WriteFileBytes(cut, other.substr(0, RecordSize() - 1)));
    ASSERT_TRUE(TestSupport::WriteFileBytes(longer, other + '\x01'));
    for (const std::wstring& wrong : {cut, longer}) {
        WithFileDialog(wrong, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Import")); });
        WithFileDialog(cut, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Import_Single")); });
    }
    WithFileDialog(L"", [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Import")); });
    EXPECT_TRUE(StoreIs(expected));

    // Import all replaces the list by the file's macros.
    ASSERT_TRUE(TestSupport::WriteFileBytes(all, other));
    WithFileDialog(all, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_Import")); });
    EXPECT_TRUE(StoreIs(other));
    EXPECT_EQ(NameRows(), (std::vector<std::wstring>{L"Aa", L"Bb"}));
    RestartPage();
    EXPECT_EQ(NameRows(), (std::vector<std::wstring>{L"Aa", L"Bb"}));
}

// While a worker holds the device (the progress box is open) the page's commands do nothing.
TEST_F(MacroPageTest, CommandsAreRefusedWhileTheProgressBoxIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Open(k4217));
    const std::string seed = SeedBytes();
    ShellHarness::SimSetLatency(400);
    Find(L"macro_manager_@")->FetchManager()->RaiseNotify(nullptr, L"WRITE_4217DATA", 0, 2);
    ASSERT_TRUE(FindWindowW(L"ReadProgress", nullptr)) << "the write worker shows its progress box";
    bool asked = false;
    // Should a dialog open after all, it is cancelled so that the test goes on to fail; the guard
    // has timed out before the box closes (the worker's calls take 400 ms each).
    UiTest::OnWindowShown(L"MacroEdit_4217", [&](HWND d) {
        asked = true;
        Cancel(d);
    }, 300);
    EXPECT_TRUE(Click(L"AddMacroButton_@"));
    EXPECT_TRUE(MenuCommand(L"menu_Name_New"));
    UiTest::PumpPending(100);
    EXPECT_TRUE(FindWindowW(L"ReadProgress", nullptr)) << "the worker ended too soon for the test";
    EXPECT_FALSE(asked) << "a command ran while the box was open";
    ShellHarness::SimSetLatency(0);
    ASSERT_TRUE(WaitPage([] { return !FindWindowW(L"ReadProgress", nullptr); }, 15000));
    EXPECT_FALSE(TestSupport::FileExists(StorePath()));

    // The box gone, the same command runs.
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L"Later"); }, [&] { Click(L"AddMacroButton_@"); }));
    EXPECT_TRUE(StoreIs(seed + Record(L"Later", kEmptyMacro, page_)));
}

INSTANTIATE_TEST_SUITE_P(Chips, NameCommands, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

}  // namespace
}  // namespace MacroPages
