// The library's folder and macro commands, checked against the files on disk: what each leaves in
// the library folder byte for byte, and that a refused name touches nothing anywhere.
#include <windows.h>

#include <map>
#include <string>

#include "../data/DataDirFixture.h"
#include "DirectoryTree.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroDataStore.h"
#include "core/data/FolderNames.h"
#include "library/model/MacroLibrary.h"
#include "library/model/RandomTime.h"

namespace {

// One record of a 421x folder file as the format defines it: 16-byte big-endian UTF-16 name, zero
// padded, then the 224-byte data field, zero padded.
std::string Record4217(const std::wstring& name, std::initializer_list<int> data) {
    // The 240 bytes start as zeros, so short names and short data need no padding step, and an
    // empty data list gives a record whose data field is all zero.
    std::string out(16 + 224, '\0');
    // The bound stops after eight UTF-16 units: i = 7 fills bytes 14 and 15, while i = 8 would
    // reach byte 17, inside the data field. A longer name is cut, and an eight-unit name has no
    // terminating zero.
    for (std::size_t i = 0; i < name.size() && 2 * i + 1 < 16; ++i) {
        out[2 * i] = static_cast<char>(name[i] >> 8);
        out[2 * i + 1] = static_cast<char>(name[i] & 0xFF);
    }
    std::size_t at = 16;
    // The data must fit in 224 bytes, because the string is not grown here.
    for (int byte : data) out[at++] = static_cast<char>(byte);
    return out;
}

// The data passed for a new macro. Both bytes are zero and vanish in the record's padding, which
// is why the expected record of such a macro is written as Record4217(name, {}).
constexpr std::uint8_t kEmpty[] = {0x00, 0x00};

class LibraryModelTest : public DataDirFixture {
protected:
    void SetUp() override {
        DataDirFixture::SetUp();
        // The folder has to exist before a test calls Put, which runs ahead of Load in most tests
        // so that the load finds the files.
        ASSERT_TRUE(CreateDirectoryTree(DataDir() + L"\\MacroMouse4217Data"));
    }
    std::wstring Folder() const { return DataDir() + L"\\MacroMouse4217Data\\"; }
    void Put(const std::wstring& file, const std::string& bytes) const {
        // A failed ASSERT returns from this helper only; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(TestSupport::WriteFileBytes(Folder() + file, bytes));
    }
    std::string FileOf(const std::wstring& key) const { return TestSupport::ReadFileBytes(Folder() + key); }
    bool Exists(const std::wstring& key) const { return TestSupport::FileExists(Folder() + key); }
    // Loads the library folder as a start of the program does.
    void Load() const { MacroDataStore::GetInstance().LoadMacroFolder_4217(L"MacroMouse4217Data"); }
    std::map<std::wstring, std::string> Tree() const {
        // Maps each path to its bytes, so comparing two snapshots shows added, removed and changed
        // files alike. It starts at the scratch folder, not the library folder, to catch writes
        // that land outside the library.
        return LibraryTests::DirectoryTree(Scratch());
    }

    // Built before SetUp and Load run, yet the tests see through it what Load put into the store
    // singleton. The library must therefore follow the store's present content and not a copy
    // taken at construction.
    MacroLibrary library{MacroChip::Mouse4217};
};

TEST(FolderNames, KeysShownNamesAndImportedFileNames) {
    struct Case { const wchar_t* key; const wchar_t* name; const wchar_t* shown; };
    // The name drops one final ".hex" in either case, while the shown text drops every lower-case
    // ".hex". So "a.hexb.hex" has the name "a.hexb" but shows as "ab", and "Up.HEX" has the name
    // "Up" but shows unchanged.
    for (const auto& c : {Case{L"Work.hex", L"Work", L"Work"}, Case{L"a.hexb.hex", L"a.hexb", L"ab"},
                          Case{L"My.hex.old.hex", L"My.hex.old", L"My.old"}, Case{L"Up.HEX", L"Up", L"Up.HEX"},
                          Case{L"plain", L"plain", L"plain"}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.key)));
        EXPECT_EQ(FolderNameOfKey(c.key), c.name);
        EXPECT_EQ(ShownFolderName(c.key), c.shown);
    }
    struct Import { const wchar_t* file; const wchar_t* key; };
    // A file already ending in ".hex", in either case, keeps its name as key; others get ".hex"
    // added after their own extension. An empty key means refusal: ".hex" leaves no name, "x..hex"
    // leaves one ending in a dot, and CON and nul are reserved by Windows even with an extension.
    for (const auto& c : {Import{L"Work.hex", L"Work.hex"}, Import{L"Work.txt", L"Work.txt.hex"},
                          Import{L"Work", L"Work.hex"}, Import{L"Loud.HEX", L"Loud.HEX"}, Import{L"CON.hex", L""},
                          Import{L"nul.txt", L""}, Import{L".hex", L""}, Import{L"x..hex", L""}, Import{L"", L""}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        EXPECT_EQ(ImportedFolderKey(c.file), c.key);
    }
}

TEST(RandomTime, TypedTextsSendOneToTwoHundredFiftyFiveOrNothing) {
    struct Case { const wchar_t* text; std::optional<int> sent; };
    // Zero is raised to 1, and leading zeros or a leading space are accepted. Values above 255
    // give nothing instead of being clamped, and the eleven-digit text, too large for a 32-bit
    // int, must not wrap into the range.
    for (const auto& c : {Case{L"25", 25}, Case{L"255", 255}, Case{L"1", 1}, Case{L"0", 1}, Case{L"007", 7},
                          Case{L" 9", 9}, Case{L"256", std::nullopt}, Case{L"300", std::nullopt},
                          Case{L"99999999999", std::nullopt}, Case{L"-5", std::nullopt}, Case{L"", std::nullopt},
                          Case{L"x", std::nullopt}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(RandomTimeOfText(c.text), c.sent);
    }
}

TEST_F(LibraryModelTest, HostileFolderNamesAreRefusedAndTouchNothing) {
    // Gives the renames below an existing source, so a refusal comes from the new name and not
    // from a missing folder.
    Put(L"Keep.hex", Record4217(L"Kept", {0x82, 0x04, 0x00}));
    Load();
    // Files beside and above the library folder that a name leaving it could reach.
    ASSERT_TRUE(TestSupport::WriteFileBytes(DataDir() + L"\\x.hex", "outside"));
    ASSERT_TRUE(TestSupport::WriteFileBytes(Scratch() + L"x.hex", "further out"));
    // Taken after the outside files are written so they are covered too. The name "..\x" with
    // ".hex" added would land on x.hex in the data directory, and the comparison would show it.
    const auto before = Tree();
    // Longer than the 255 characters Windows file systems allow for one path component. It is
    // passed as c_str() below so that every element of the braced list has the same type.
    const std::wstring longName(300, L'n');
    for (const std::wstring name : {L"", L"..", L".", L"..\\x", L"a\\b", L"a/b", L"C:x", L"CON", L"nul.txt",
                                    L"com1", L"x.", L" x", L"x ", L"a\tb", L"a?b", L"a|b", longName.c_str()}) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(library.NewFolder(name));
        EXPECT_FALSE(library.RenameFolder(L"Keep.hex", name));
        // A picked folder node whose key was forged from the name finds nothing to act on.
        EXPECT_FALSE(library.DeleteFolder(FolderKeyOf(name)));
        EXPECT_FALSE(library.SaveFolder(FolderKeyOf(name)));
    }
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(library.Folders().size(), 1u);
    ASSERT_NE(library.Folder(L"Keep.hex"), nullptr);

    // Duplicates compare without regard to case.
    EXPECT_FALSE(library.NewFolder(L"keep"));
    EXPECT_FALSE(library.NewFolder(L"KEEP"));
    ASSERT_TRUE(library.NewFolder(L"A"));
    EXPECT_FALSE(library.NewFolder(L"a"));
    EXPECT_FALSE(library.RenameFolder(L"Keep.hex", L"a"));
    EXPECT_EQ(FileOf(L"A.hex"), "");
    EXPECT_TRUE(Exists(L"Keep.hex"));
}

TEST_F(LibraryModelTest, KeysHoldingHexTwiceShowSaveRenameAndDelete) {
    // This key shows as "ab", so a key rebuilt from the shown text would be "ab.hex", which names
    // no file. The commands must use the key itself.
    Put(L"a.hexb.hex", Record4217(L"Ab", {0x82, 0x04, 0x00}));
    Put(L"My.hex.old.hex", Record4217(L"Old", {0xFE, 0x00, 0x10, 0x00}));
    Load();
    ASSERT_NE(library.Folder(L"a.hexb.hex"), nullptr);
    ASSERT_NE(library.Folder(L"My.hex.old.hex"), nullptr);
    EXPECT_EQ(library.Folder(L"ab.hex"), nullptr);  // the old rebuilt key finds nothing ...
    EXPECT_EQ(library.Folders().count(L"ab.hex"), 0u);  // ... and inserts nothing
    EXPECT_FALSE(library.SaveFolder(L"ab.hex"));
    EXPECT_FALSE(Exists(L"ab.hex"));

    ASSERT_TRUE(library.NewMacro(L"a.hexb.hex", L"New", kEmpty));
    // The new record goes after the existing one, whose bytes stay as they were.
    EXPECT_EQ(FileOf(L"a.hexb.hex"), Record4217(L"Ab", {0x82, 0x04, 0x00}) + Record4217(L"New", {}));
    // Only the 16-byte name field changes; the data field is written back as it was loaded.
    ASSERT_TRUE(library.RenameMacro(L"My.hex.old.hex", 0, L"Older"));
    EXPECT_EQ(FileOf(L"My.hex.old.hex"), Record4217(L"Older", {0xFE, 0x00, 0x10, 0x00}));

    const auto renamed = library.RenameFolder(L"My.hex.old.hex", L"Fresh");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(*renamed, L"Fresh.hex");
    EXPECT_FALSE(Exists(L"My.hex.old.hex"));
    EXPECT_EQ(FileOf(L"Fresh.hex"), Record4217(L"Older", {0xFE, 0x00, 0x10, 0x00}));

    const auto removed = library.DeleteFolder(L"a.hexb.hex");
    ASSERT_TRUE(removed);
    // The deleted folder's macros are handed back: Ab from the file and New added above.
    EXPECT_EQ(removed->size(), 2u);
    EXPECT_FALSE(Exists(L"a.hexb.hex"));
    Load();  // a restart sees what the commands left
    EXPECT_EQ(library.Folders().size(), 1u);
    EXPECT_EQ(library.Folders().begin()->first, L"Fresh.hex");
}

TEST_F(LibraryModelTest, AFailedFileRenameLeavesTheLibraryAsItWas) {
    Put(L"Work.hex", Record4217(L"W", {0x82, 0x04, 0x00}));
    Load();
    // A file the library does not list holds the new name: the rename of the file fails.
    Put(L"Taken.hex", "not ours");
    EXPECT_FALSE(library.RenameFolder(L"Work.hex", L"Taken"));
    // The old key must still be listed and the new one absent, so the list and the disk agree
    // after the failure.
    ASSERT_NE(library.Folder(L"Work.hex"), nullptr);
    EXPECT_EQ(library.Folder(L"Taken.hex"), nullptr);
    EXPECT_EQ(FileOf(L"Work.hex"), Record4217(L"W", {0x82, 0x04, 0x00}));
    EXPECT_EQ(FileOf(L"Taken.hex"), "not ours");
    // A folder name equal to a macro name is refused as the rename of a macro would be.
    EXPECT_FALSE(library.RenameFolder(L"Work.hex", L"W"));
    EXPECT_FALSE(library.RenameFolder(L"Gone.hex", L"Other"));
}

TEST_F(LibraryModelTest, MacroNamesAreNotEmptyAndUniqueAcrossFolders) {
    Put(L"One.hex", Record4217(L"Jump", {0x82, 0x04, 0x00}));
    // A file of zero bytes loads as a folder without macros, which can then take new ones.
    Put(L"Two.hex", "");
    Load();
    EXPECT_FALSE(library.NewMacro(L"Two.hex", L"", kEmpty));
    EXPECT_FALSE(library.NewMacro(L"Two.hex", L"Jump", kEmpty));
    // An unknown folder key is refused; adding a macro does not create the folder.
    EXPECT_FALSE(library.NewMacro(L"Three.hex", L"Fresh", kEmpty));
    EXPECT_FALSE(library.RenameMacro(L"One.hex", 0, L""));
    // The folder holds one macro, so index 1 is just past the end.
    EXPECT_FALSE(library.RenameMacro(L"One.hex", 1, L"Fresh"));
    EXPECT_EQ(FileOf(L"Two.hex"), "");
    ASSERT_TRUE(library.NewMacro(L"Two.hex", L"jump", kEmpty));  // names compare exactly
    EXPECT_EQ(FileOf(L"Two.hex"), Record4217(L"jump", {}));
    EXPECT_EQ(library.MacroAt(L"Two.hex", 0)->deviceIndex, -1);

    // The removed entry is returned and stays readable after it has left the folder.
    const MacroEntryPtr gone = library.DeleteMacro(L"One.hex", 0);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->name, L"Jump");
    // Removing the last macro empties the file but keeps the folder, so the next delete fails on
    // the index and not on the key.
    EXPECT_EQ(FileOf(L"One.hex"), "");
    EXPECT_FALSE(library.DeleteMacro(L"One.hex", 0));
}

TEST_F(LibraryModelTest, ImportsTakeWholeRecordsIntoAFolderFile) {
    Put(L"Work.hex", Record4217(L"W", {0x82, 0x04, 0x00}));
    Load();
    const std::string records = Record4217(L"P", {0x82, 0x05, 0x00}) + Record4217(L"Q", {0x02, 0x05, 0x00});
    const std::wstring in = Scratch();
    ASSERT_TRUE(TestSupport::WriteFileBytes(in + L"work.HEX", records));
    ASSERT_TRUE(TestSupport::WriteFileBytes(in + L"Notes.txt", records));
    ASSERT_TRUE(TestSupport::WriteFileBytes(in + L"Bare", records));
    // Two and a half records: the half goes.
    ASSERT_TRUE(TestSupport::WriteFileBytes(in + L"Cut.hex", records + Record4217(L"R", {0x82}).substr(0, 100)));
    // Exactly three records long, so the refusal below has to come from the content and not from
    // an incomplete record.
    std::string garbage(3 * 240, '\x01');
    ASSERT_TRUE(TestSupport::WriteFileBytes(in + L"Noise.hex", garbage));

    // An existing folder of the file's name in another case takes the macros.
    EXPECT_EQ(library.ImportFolder(in + L"work.HEX"), UiString(L"Work.hex"));
    EXPECT_EQ(FileOf(L"Work.hex"), Record4217(L"W", {0x82, 0x04, 0x00}) + records);
    EXPECT_EQ(library.ImportFolder(in + L"Notes.txt"), UiString(L"Notes.txt.hex"));
    EXPECT_EQ(FileOf(L"Notes.txt.hex"), records);
    EXPECT_EQ(library.ImportFolder(in + L"Bare"), UiString(L"Bare.hex"));
    EXPECT_EQ(library.ImportFolder(in + L"Cut.hex"), UiString(L"Cut.hex"));
    // The file had 580 bytes: two records of 240 and 100 left over, which are not stored.
    EXPECT_EQ(FileOf(L"Cut.hex"), records);
    EXPECT_FALSE(library.ImportFolder(in + L"Noise.hex"));
    EXPECT_FALSE(Exists(L"Noise.hex"));
    EXPECT_FALSE(library.ImportFolder(in + L"Missing.hex"));
    // Into a picked folder, whatever the file is called.
    EXPECT_EQ(library.ImportFolder(in + L"Bare", L"Cut.hex"), UiString(L"Cut.hex"));
    // Two records from the first import and two from this one make 960 bytes; the repeated names P
    // and Q are kept.
    EXPECT_EQ(FileOf(L"Cut.hex"), records + records);
    EXPECT_FALSE(library.ImportFolder(in + L"Bare", L"Absent.hex"));

    Load();  // every imported folder is listed again at the next start
    for (const auto key : {L"Work.hex", L"Notes.txt.hex", L"Bare.hex", L"Cut.hex"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(key)));
        EXPECT_NE(library.Folder(key), nullptr);
    }
}

TEST_F(LibraryModelTest, SingleMacroExportAndImportAndFolderExport) {
    Put(L"Work.hex", Record4217(L"W", {0x82, 0x04, 0x00}) + Record4217(L"V", {0x02, 0x04, 0x00}));
    Load();
    const std::wstring single = Scratch() + L"one.hex", whole = Scratch() + L"all.hex";
    ASSERT_TRUE(library.ExportMacro(L"Work.hex", 1, single));
    EXPECT_EQ(TestSupport::ReadFileBytes(single), Record4217(L"V", {0x02, 0x04, 0x00}));
    // Indexes count from zero, so with two macros 2 is past the end, and no target file may be
    // created.
    EXPECT_FALSE(library.ExportMacro(L"Work.hex", 2, Scratch() + L"none.hex"));
    EXPECT_FALSE(TestSupport::FileExists(Scratch() + L"none.hex"));
    ASSERT_TRUE(library.ExportFolder(L"Work.hex", whole));
    EXPECT_EQ(TestSupport::ReadFileBytes(whole), FileOf(L"Work.hex"));

    ASSERT_TRUE(library.ImportMacro(single, L"Work.hex"));  // no duplicate check on import
    EXPECT_EQ(FileOf(L"Work.hex"), Record4217(L"W", {0x82, 0x04, 0x00}) + Record4217(L"V", {0x02, 0x04, 0x00}) +
                                       Record4217(L"V", {0x02, 0x04, 0x00}));
    // One byte short of a 240-byte record.
    ASSERT_TRUE(TestSupport::WriteFileBytes(Scratch() + L"short.hex", std::string(239, '\0')));
    EXPECT_FALSE(library.ImportMacro(Scratch() + L"short.hex", L"Work.hex"));
    EXPECT_FALSE(library.ImportMacro(single, L"Absent.hex"));
    // The original two and the one good import; the two refused imports added nothing.
    EXPECT_EQ(library.Folder(L"Work.hex")->size(), 3u);
}

}  // namespace
