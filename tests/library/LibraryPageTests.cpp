// The library pages of the mouse chips in the real main window: the seed library as a tree, folders
// opening and closing, every folder and macro command against the folder files' bytes (built record by
// record apart from the program), hostile names against the whole directory tree, and a restart.
#include "LibraryPageFixture.h"

#include "core/data/AppPaths.h"
#include "support/TestSupport.h"

namespace LibraryPages {
namespace {

using MacroPages::Record;

class LibraryPage : public LibraryPageTest, public ::testing::WithParamInterface<PageCase> {};

std::vector<TreeRow> Opened(std::vector<TreeRow> rows, const std::wstring& folder) {
    bool inside = false;
    for (TreeRow& row : rows) {
        if (row.level == 0) inside = row.text == folder;
        else row.shown = inside;
    }
    return rows;
}

TEST_P(LibraryPage, SeedFoldersShowAndOpenAndCloseAndPickedMacrosShowTheirSteps) {
    OpenLibrary(GetParam());
    const std::vector<TreeRow> seed = RowsOfFiles(SeedFolder());
    ASSERT_GE(std::count_if(seed.begin(), seed.end(), [](const TreeRow& r) { return r.level == 0; }), 2)
        << "the program ships at least two folders";
    EXPECT_EQ(TreeRows(), seed);
    EXPECT_EQ(DirectoryTree(LibraryFolder()), DirectoryTree(SeedFolder())) << "the first start copies the seed";

    // The first toggle rebuilds the tree and opens only that folder.
    const int second = [&] { int n = 0; for (std::size_t i = 0; i < seed.size(); ++i) if (seed[i].level == 0 && n++ == 1) return int(i); return -1; }();
    CTreeNodeUI* before = NodeAt(second);
    ASSERT_TRUE(ToggleFolder(second));
    EXPECT_NE(NodeAt(second), before) << "the first toggle rebuilds the tree";
    EXPECT_EQ(TreeRows(), Opened(seed, seed[second].text));

    // A macro shows its steps; a folder leaves them as they are.
    ASSERT_TRUE(Pick(second + 1));
    const auto steps = StepRows();
    EXPECT_FALSE(steps.empty());
    ASSERT_TRUE(Pick(second));
    EXPECT_EQ(StepRows(), steps);
    ASSERT_TRUE(Pick(second + 1));
    Screenshot(L"library_" + std::wstring(page_.chip.suffix));

    // Later toggles only open and close their folder.
    CTreeNodeUI* first = NodeAt(0);
    ASSERT_TRUE(ToggleFolder(0));
    EXPECT_EQ(NodeAt(0), first);
    std::vector<TreeRow> both = Opened(seed, seed[second].text);
    for (std::size_t i = 1; i < both.size() && both[i].level == 1; ++i) both[i].shown = true;
    EXPECT_EQ(TreeRows(), both);
    ASSERT_TRUE(ToggleFolder(0));
    EXPECT_EQ(TreeRows(), Opened(seed, seed[second].text));
    EXPECT_EQ(DirectoryTree(LibraryFolder()), DirectoryTree(SeedFolder())) << "showing writes nothing";
}

TEST_P(LibraryPage, EveryCommandKeepsTheFolderFilesInStepAndARestartShowsTheSameTree) {
    OpenLibrary(GetParam());
    const Bytes kEmptyMacro = EmptyMacro(page_);
    const auto seedFiles = DirectoryTree(LibraryFolder());

    // New folder: an empty file, a row at the end; a duplicate in another case is refused.
    Named(L"Mine", [&] { EXPECT_TRUE(Menu(L"menu_Name_New_File")); });
    ASSERT_TRUE(HasFolderFile(L"Mine.hex"));
    EXPECT_EQ(FolderFile(L"Mine.hex"), "");
    EXPECT_EQ(TreeRows().back(), (TreeRow{L"Mine", 0, true}));
    Named(L"MINE", [&] { EXPECT_TRUE(Menu(L"menu_Name_New_File")); });
    EXPECT_EQ(DirectoryTree(LibraryFolder()).size(), seedFiles.size() + 1);

    // New macro into the picked folder; an empty name and a name used in another folder are refused.
    const int mine = RowOf(L"Mine");
    ASSERT_TRUE(Pick(mine));
    Named(L"One", [&] { Click(L"AddMacroButton_@"); });
    std::string expected = Record(L"One", kEmptyMacro, page_);
    EXPECT_EQ(FolderFile(L"Mine.hex"), expected);
    const std::wstring taken = RowsOfFiles(SeedFolder())[1].text;
    ASSERT_TRUE(Pick(RowOf(L"Mine")));
    Named(L"", [&] { Click(L"AddMacroButton_@"); });
    Named(taken, [&] { Click(L"AddMacroButton_@"); });
    EXPECT_EQ(FolderFile(L"Mine.hex"), expected);

    // Rename the macro, then the folder: the file is renamed, the old one is gone.
    ASSERT_TRUE(Pick(RowOf(L"One")));
    Named(L"Two", [&] { EXPECT_TRUE(Menu(L"menu_Name_ChangeName")); });
    expected = Record(L"Two", kEmptyMacro, page_);
    EXPECT_EQ(FolderFile(L"Mine.hex"), expected);
    ASSERT_TRUE(Pick(RowOf(L"Mine")));
    Named(L"Yours", [&] { EXPECT_TRUE(Menu(L"menu_Name_ChangeName")); });
    EXPECT_FALSE(HasFolderFile(L"Mine.hex"));
    EXPECT_EQ(FolderFile(L"Yours.hex"), expected);
    EXPECT_NE(RowOf(L"Yours"), -1);

    // Exports: the folder in the store-file layout, the macro as one record.
    TestSupport::ScratchDir files(L"lib");
    ASSERT_TRUE(Pick(RowOf(L"Yours")));
    WithFileDialog(files.Path() + L"folder.hex", [&] { EXPECT_TRUE(Menu(L"menu_Name_Export")); });
    EXPECT_EQ(TestSupport::ReadFileBytes(files.Path() + L"folder.hex"), expected);
    WithFileDialog(files.Path() + L"none.hex", [&] { EXPECT_TRUE(Menu(L"menu_Name_Export_Single")); });
    EXPECT_FALSE(TestSupport::FileExists(files.Path() + L"none.hex")) << "a folder node exports no single macro";
    ASSERT_TRUE(Pick(RowOf(L"Two")));
    WithFileDialog(files.Path() + L"single.hex", [&] { EXPECT_TRUE(Menu(L"menu_Name_Export_Single")); });
    EXPECT_EQ(TestSupport::ReadFileBytes(files.Path() + L"single.hex"), expected);

    // Imports: one macro into the picked folder; a folder file named without ".hex" becomes a folder
    // that a restart lists again.
    WithFileDialog(files.Path() + L"single.hex", [&] { EXPECT_TRUE(Menu(L"menu_Name_Import_Single")); });
    expected += Record(L"Two", kEmptyMacro, page_);
    EXPECT_EQ(FolderFile(L"Yours.hex"), expected);
    const std::string extra = Record(L"Ex1", {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}, page_) +
                              Record(L"Ex2", {0xA1, 0x21, 0xFC, 0x00}, page_);
    ASSERT_TRUE(TestSupport::WriteFileBytes(files.Path() + L"Extra.txt", extra));
    ASSERT_TRUE(Pick(RowOf(L"Yours")));
    WithFileDialog(files.Path() + L"Extra.txt", [&] { EXPECT_TRUE(Menu(L"menu_Name_Import")); });
    EXPECT_EQ(FolderFile(L"Extra.txt.hex"), extra);
    EXPECT_NE(RowOf(L"Extra.txt"), -1);

    // Deletes: a macro, then a whole folder.
    ASSERT_TRUE(ToggleFolder(RowOf(L"Yours")));
    ASSERT_TRUE(Pick(RowOf(L"Yours") + 1));
    Confirmed([&] { Click(L"DeleteMacroButton_@"); });
    EXPECT_EQ(FolderFile(L"Yours.hex"), Record(L"Two", kEmptyMacro, page_));
    EXPECT_TRUE(StepRows().empty());
    ASSERT_TRUE(Pick(RowOf(L"Extra.txt")));
    Confirmed([&] { EXPECT_TRUE(Menu(L"menu_Name_Delete")); });
    EXPECT_FALSE(HasFolderFile(L"Extra.txt.hex"));
    EXPECT_EQ(RowOf(L"Extra.txt"), -1);

    const std::vector<TreeRow> onDisk = RowsOfFiles(LibraryFolder());
    RestartPage();
    ASSERT_TRUE(WaitPage([this] { return Tree() && Tree()->FetchShown(); }));
    EXPECT_EQ(TreeRows(), onDisk);
    EXPECT_NE(RowOf(L"Yours"), -1);
}

INSTANTIATE_TEST_SUITE_P(Chips, LibraryPage, ::testing::Values(k58K, k58KDriver, MacroPages::k4217, MacroPages::k4219,
                                                                 MacroPages::k4230),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

class LibraryNames : public LibraryPageTest {};

TEST_F(LibraryNames, HostileFolderNamesAreRefusedAndTouchNothingOutsideTheLibrary) {
    OpenLibrary(MacroPages::k4230);
    // (A tab never reaches the page: the name entry drops it. The model's tests take that case and
    // names longer than the entry allows.) A name that leaves the library folder reaches the macro data directory or the folder above it.
    const std::wstring data = MacroDataDirectory() + L"\\";
    const std::wstring above = data.substr(0, data.rfind(L'\\', data.size() - 2) + 1);
    const auto tree = [&] {
        auto files = DirectoryTree(data);
        for (const auto& [name, bytes] : DirectoryTree(above))
            if (name.find(L'\\') == std::wstring::npos) files[L"..\\" + name] = bytes;
        std::map<std::wstring, std::size_t> digest;
        for (const auto& [name, bytes] : files) digest[name] = std::hash<std::string>{}(bytes);
        return digest;
    };
    const auto before = tree();
    const std::wstring folder = RowsOfFiles(LibraryFolder())[0].text;
    for (const std::wstring name : {L"..", L"..\\x", L"a\\b", L"a/b", L"C:x", L"CON", L"nul.txt", L"x.", L" x", L"x "}) {
        SCOPED_TRACE(Pages421x::Narrow(name));
        Named(name, [&] { EXPECT_TRUE(Menu(L"menu_Name_New_File")); });
        ASSERT_TRUE(Pick(RowOf(folder)));
        Named(name, [&] { EXPECT_TRUE(Menu(L"menu_Name_ChangeName")); });
    }
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(TreeRows(), RowsOfFiles(LibraryFolder()));
}

TEST_F(LibraryNames, KeysHoldingHexTwiceShowSaveRenameAndDelete) {
    page_ = MacroPages::k4217;
    const Bytes kEmptyMacro = EmptyMacro(page_);
    ASSERT_TRUE(CreateDirectoryW(MacroDataDirectory().c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    for (const auto& [name, bytes] : DirectoryTree(LibraryFolder())) DeleteFileW((LibraryFolder() + name).c_str());
    CreateDirectoryW(LibraryFolder().c_str(), nullptr);
    const std::string ab = Record(L"Ab", {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}, page_);
    const std::string old = Record(L"Old", {0xFE, 0x00, 0x10, 0xFC, 0x00}, page_);
    ASSERT_TRUE(TestSupport::WriteFileBytes(LibraryFolder() + L"a.hexb.hex", ab));
    ASSERT_TRUE(TestSupport::WriteFileBytes(LibraryFolder() + L"My.hex.old.hex", old));
    OpenLibrary(MacroPages::k4217, true);
    // Shown with every ".hex" taken out; each node keeps its own file's key.
    EXPECT_EQ(TreeRows(), (std::vector<TreeRow>{{L"My.old", 0, true}, {L"Old", 1, false},
                                                {L"ab", 0, true}, {L"Ab", 1, false}}));

    // Show and save: a new macro lands in the folder's own file, no stray file appears.
    ASSERT_TRUE(ToggleFolder(RowOf(L"ab")));
    ASSERT_TRUE(Pick(RowOf(L"Ab")));
    EXPECT_FALSE(StepRows().empty());
    ASSERT_TRUE(Pick(RowOf(L"ab")));
    Named(L"New", [&] { Click(L"AddMacroButton_@"); });
    EXPECT_EQ(TestSupport::ReadFileBytes(LibraryFolder() + L"a.hexb.hex"), ab + Record(L"New", kEmptyMacro, page_));
    ASSERT_TRUE(Pick(RowOf(L"My.old")));
    Named(L"Fresh", [&] { EXPECT_TRUE(Menu(L"menu_Name_ChangeName")); });
    ASSERT_TRUE(Pick(RowOf(L"ab")));
    Confirmed([&] { EXPECT_TRUE(Menu(L"menu_Name_Delete")); });
    EXPECT_EQ(DirectoryTree(LibraryFolder()), (std::map<std::wstring, std::string>{{L"Fresh.hex", old}}));
}

}  // namespace
}  // namespace LibraryPages
