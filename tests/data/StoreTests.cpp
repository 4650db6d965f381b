#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataDirFixture.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroBytes.h"
#include "core/data/MacroDataStore.h"
#include "core/data/MacroFiles.h"
#include "toolkit/core/CPaintManagerUI.h"

namespace {

constexpr MacroChip kAllChips[] = {MacroChip::Mouse58K, MacroChip::Mouse58KDriver, MacroChip::Mouse4217,
                                   MacroChip::Mouse4219, MacroChip::Mouse4230};

MacroEntryPtr Macro(const wchar_t* name, std::vector<std::uint8_t> bytes) {
    return std::make_shared<MacroEntry>(MacroEntry{name, std::move(bytes), -1});
}

std::vector<UiString> Names(const MacroList& list) {
    std::vector<UiString> names;
    for (const auto& e : list) names.push_back(e->name);
    return names;
}

class StoreTest : public DataDirFixture {
protected:
    MacroDataStore& store = MacroDataStore::GetInstance();
};

// The folders shipped in the program folder hold valid macros of their chip's format.
TEST_F(StoreTest, ShippedSeedFilesDecodeToValidMacros) {
    for (const auto chip : kAllChips) {
        const auto& files = FilesOf(chip);
        SCOPED_TRACE(testing::PrintToString(std::wstring(files.libraryFolder)));
        const std::vector<UiString> seedPaths = {CPaintManagerUI::InstancePath() + files.storeFile,
                                                 CPaintManagerUI::InstancePath() + files.libraryFolder + L"\\Office.hex",
                                                 CPaintManagerUI::InstancePath() + files.libraryFolder + L"\\Games.hex"};
        for (const auto& path : seedPaths) {
            MacroList list;
            ASSERT_TRUE(ReadMacroRecordFile(path, files.layout, files.trim, list)) << testing::PrintToString(path);
            ASSERT_FALSE(list.empty());
            for (const auto& macro : list) {
                EXPECT_LE(macro->name.size(), files.layout.nameSize == 16 ? 7u : 15u);
                if (files.trim == MacroTrim::Trim421x) {
                    ASSERT_GE(macro->bytes.size(), 2u);  // survived the trim: ends in FC 00
                    EXPECT_EQ(macro->bytes[macro->bytes.size() - 2], 0xFC);
                    EXPECT_EQ(macro->bytes.back(), 0x00);
                } else {
                    // 58K family: 16-bit length on the driver-mode chip, checksum over bytes 1..L.
                    const bool wide = chip == MacroChip::Mouse58KDriver;
                    const std::size_t length = wide ? (macro->bytes[1] << 8 | macro->bytes[2]) : macro->bytes[1];
                    const std::size_t end = length + (wide ? 2 : 1);
                    ASSERT_LT(end, macro->bytes.size());
                    EXPECT_EQ(macro->bytes[end - 1], 0xFC);
                    EXPECT_EQ(macro->bytes[end], MacroChecksum(std::span(macro->bytes).first(end)));
                }
            }
        }
    }
}

TEST_F(StoreTest, FirstRunSeedsTheLibraryAndLaterRunsReadTheUsersFolder) {
    for (const auto chip : kAllChips) {
        const auto& files = FilesOf(chip);
        SCOPED_TRACE(testing::PrintToString(std::wstring(files.libraryFolder)));
        const std::wstring library = DataDir() + L"\\" + files.libraryFolder;
        store.LoadMacroFolder(chip, files.libraryFolder);
        auto& folders = MacroStoreOf(chip).folders;
        ASSERT_EQ(folders.size(), 2u);
        EXPECT_EQ(Names(folders.at(L"Office.hex")), (std::vector<UiString>{L"Copy", L"Paste", L"Enter"}));
        EXPECT_TRUE(TestSupport::FileExists(library + L"\\Office.hex"));
        EXPECT_TRUE(TestSupport::FileExists(library + L"\\Games.hex"));

        // From now on the user's folder is the library, even when it has been emptied.
        ASSERT_TRUE(DeleteMacroFile(L"Games.hex", LibrarySubfolder(chip)));
        store.LoadMacroFolder(chip, files.libraryFolder);
        EXPECT_EQ(folders.size(), 1u);
        ASSERT_TRUE(DeleteMacroFile(L"Office.hex", LibrarySubfolder(chip)));
        store.LoadMacroFolder(chip, files.libraryFolder);
        EXPECT_TRUE(folders.empty());
    }
    // No seed folder: an empty library folder is made.
    store.LoadMacroFolder(MacroChip::Mouse4217, L"NoSuchSeed");
    EXPECT_TRUE(MacroFolderMap_4217.empty());
    EXPECT_TRUE(TestSupport::FileExists(DataDir() + L"\\NoSuchSeed"));
}

// A seed folder of the test's own in the program folder, removed again at the end.
class OwnSeedFolder {
public:
    OwnSeedFolder() : name_(L"SeedTest" + std::to_wstring(GetCurrentProcessId())), path_(CPaintManagerUI::InstancePath() + name_) {
        CreateDirectoryW(path_.c_str(), nullptr);
        const std::wstring office = CPaintManagerUI::InstancePath() + FilesOf(MacroChip::Mouse4217).libraryFolder + L"\\Office.hex";
        for (const wchar_t* file : {L"a.hex", L"b.hex", L"c.hex"}) CopyFileW(office.c_str(), (path_ + L"\\" + file).c_str(), FALSE);
    }
    ~OwnSeedFolder() {
        for (const wchar_t* file : {L"a.hex", L"b.hex", L"c.hex"}) DeleteFileW((path_ + L"\\" + file).c_str());
        RemoveDirectoryW(path_.c_str());
    }
    const std::wstring& Name() const { return name_; }
    std::wstring File(const wchar_t* file) const { return path_ + L"\\" + file; }

private:
    std::wstring name_, path_;
};

TEST_F(StoreTest, ASeedingCutShortLeavesNoLibraryAndTheNextRunSeedsEveryFile) {
    OwnSeedFolder seed;
    const std::wstring library = DataDir() + L"\\" + seed.Name();
    {
        // b.hex cannot be read while this handle is open: the first run's copy stops there.
        HANDLE locked = CreateFileW(seed.File(L"b.hex").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(locked, INVALID_HANDLE_VALUE);
        store.LoadMacroFolder(MacroChip::Mouse4217, seed.Name());
        CloseHandle(locked);
    }
    EXPECT_FALSE(TestSupport::FileExists(library)) << "no library that lacks seed files";

    store.LoadMacroFolder(MacroChip::Mouse4217, seed.Name());
    for (const wchar_t* file : {L"a.hex", L"b.hex", L"c.hex"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(file)));
        const std::string copied = TestSupport::ReadFileBytes(library + L"\\" + file);
        EXPECT_TRUE(!copied.empty() && copied == TestSupport::ReadFileBytes(seed.File(file))) << "not the seed's bytes";
    }
    EXPECT_EQ(Names(MacroFolderMap_4217.at(L"b.hex")), (std::vector<UiString>{L"Copy", L"Paste", L"Enter"}));
    EXPECT_FALSE(TestSupport::FileExists(library + L".new~")) << "nothing left beside the library";
}

TEST_F(StoreTest, StoreFileWriteSurvivesARestart) {
    const auto& files = FilesOf(MacroChip::Mouse4217);
    // Before any change the shipped default in the program folder is used.
    ASSERT_TRUE(store.LoadMacroFile_4217(files.storeFile, false));
    EXPECT_EQ(Names(MacroFileLibrary_4217), (std::vector<UiString>{L"Copy", L"Jump"}));

    MacroFileLibrary_4217.push_back(Macro(L"ABCDEFGH", {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00, 0x77}));
    ASSERT_TRUE(EnsureMacroDataDirectory());
    ASSERT_TRUE(WriteMacroStoreFile(MacroFileLibrary_4217, files.storeFile, true, L"\\", files.layout.dataSize,
                                    files.layout.nameSize));
    EXPECT_EQ(TestSupport::ReadFileBytes(DataDir() + L"\\" + files.storeFile).size(), 3 * files.layout.RecordSize());

    MacroFileLibrary_4217.clear();
    ASSERT_TRUE(store.LoadMacroFile_4217(files.storeFile, false));
    ASSERT_EQ(Names(MacroFileLibrary_4217), (std::vector<UiString>{L"Copy", L"Jump", L"ABCDEFGH"}));
    EXPECT_EQ(MacroFileLibrary_4217[2]->bytes, (std::vector<std::uint8_t>{0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}));

    // A failed import read leaves the list as it was.
    EXPECT_FALSE(store.LoadMacroFile_4217(Scratch() + L"missing.hex", true));
    EXPECT_EQ(MacroFileLibrary_4217.size(), 3u);
    // A file too short for one record still replaces the list (the read worked).
    ASSERT_TRUE(TestSupport::WriteFileBytes(Scratch() + L"short.hex", std::string(239, 'x')));
    EXPECT_TRUE(store.LoadMacroFile_4217(Scratch() + L"short.hex", true));
    EXPECT_TRUE(MacroFileLibrary_4217.empty());
}

TEST_F(StoreTest, RecordsPastTheReadCapacityAreIgnored) {
    const auto& files = FilesOf(MacroChip::Mouse4217);
    const MacroList one = {Macro(L"R", {0xFC, 0x00})};
    const auto record = EncodeMacroRecords(one, files.layout);
    std::string file;
    for (int i = 0; i < 860; ++i) file.append(record.begin(), record.end());  // 206400 bytes
    ASSERT_TRUE(TestSupport::WriteFileBytes(Scratch() + L"big.hex", file));
    ASSERT_TRUE(store.LoadMacroFile_4217(Scratch() + L"big.hex", true));
    EXPECT_EQ(MacroFileLibrary_4217.size(), kMacroFileCapacity / files.layout.RecordSize());  // 853
}

TEST_F(StoreTest, KeyboardMacrosAreReadBackFromTheDataDirectory) {
    ASSERT_TRUE(EnsureMacroDataDirectory());
    KeyboardMacroList = {Macro(L"Keyboard macro", {0x82, 0x04, 0x02, 0x04})};
    ASSERT_TRUE(WriteMacroStoreFile(KeyboardMacroList, kKeyboardMacroFile, true, L"\\", kKeyboardMacroLayout.dataSize,
                                    kKeyboardMacroLayout.nameSize));
    KeyboardMacroList.clear();
    ASSERT_TRUE(store.LoadKeyboardMacros(kKeyboardMacroFile, false));
    ASSERT_EQ(KeyboardMacroList.size(), 1u);
    EXPECT_EQ(KeyboardMacroList[0]->name, L"Keyboard macro");
    EXPECT_EQ(KeyboardMacroList[0]->bytes.size(), 144u);
}

TEST_F(StoreTest, FolderFilesRenameDeleteAndDuplicates) {
    ASSERT_TRUE(EnsureDirectory(DataDir() + L"\\MacroMouse4230Data"));
    const UiString sub = LibrarySubfolder(MacroChip::Mouse4230);
    MacroList folder = {Macro(L"One", {0xFC, 0x00})};
    ASSERT_TRUE(WriteMacroStoreFile(folder, L"work.hex", true, sub, 488, 16));
    ASSERT_TRUE(store.LoadMacroFolderFile_4230(DataDir() + sub + L"work.hex", L"work.hex"));
    ASSERT_TRUE(store.LoadMacroFolderFile_4230(DataDir() + sub + L"work.hex", L"work.hex"));
    EXPECT_EQ(MacroFolderMap_4230.at(L"work.hex").size(), 2u);  // loaded twice: doubled
    EXPECT_FALSE(store.LoadMacroFolderFile_4230(DataDir() + sub + L"gone.hex", L"gone.hex"));
    EXPECT_TRUE(MacroFolderMap_4230.at(L"gone.hex").empty());

    EXPECT_TRUE(MacroFolderNameExists(L"work", MacroFolderMap_4230));
    EXPECT_TRUE(MacroFolderNameExists(L"Work", MacroFolderMap_4230));  // would share one file on Windows
    EXPECT_FALSE(MacroFolderNameExists(L"wor", MacroFolderMap_4230));
    struct NewName { const wchar_t* name; bool accepted; };
    for (const auto& c : {NewName{L"Work", false}, NewName{L"WORK", false}, NewName{L"work2", true},
                          NewName{L"..\\x", false}, NewName{L"a\\b", false}, NewName{L"CON", false},
                          NewName{L"x:", false}, NewName{L"", false}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(IsNewFolderName(c.name, MacroFolderMap_4230), c.accepted);
    }
    EXPECT_TRUE(MacroNameInFolders(L"One", MacroFolderMap_4230));
    EXPECT_FALSE(MacroNameInFolders(L"one", MacroFolderMap_4230));

    for (const auto bad : {L"..\\x.hex", L"a\\b.hex", L"CON.hex", L"x:.hex", L"", L"dot.", L" pad.hex"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(bad)));
        EXPECT_FALSE(RenameMacroFile(L"work.hex", bad, sub));
        EXPECT_FALSE(WriteMacroStoreFile(folder, bad, true, sub, 488, 16));
        EXPECT_FALSE(DeleteMacroFile(bad, sub));
    }
    EXPECT_FALSE(TestSupport::FileExists(DataDir() + L"\\x.hex"));
    EXPECT_TRUE(TestSupport::FileExists(DataDir() + sub + L"work.hex"));

    ASSERT_TRUE(RenameMacroFile(L"work.hex", L"Games.hex", sub));
    EXPECT_FALSE(TestSupport::FileExists(DataDir() + sub + L"work.hex"));
    MacroList back;
    ASSERT_TRUE(ReadMacroRecordFile(DataDir() + sub + L"Games.hex", {16, 488}, MacroTrim::Trim421x, back));
    EXPECT_EQ(Names(back), (std::vector<UiString>{L"One"}));
    EXPECT_FALSE(RenameMacroFile(L"work.hex", L"Other.hex", sub));  // nothing left to rename
    ASSERT_TRUE(DeleteMacroFile(L"Games.hex", sub));
    EXPECT_FALSE(TestSupport::FileExists(DataDir() + sub + L"Games.hex"));
}

TEST_F(StoreTest, SingleMacroExportAndImport) {
    const std::wstring path = Scratch() + L"single.hex";
    const MacroEntry entry{L"", {0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7, 0x31}, 3};
    EXPECT_FALSE(WriteMacroFile(nullptr, 224, 32, path));
    ASSERT_TRUE(WriteMacroFile(&entry, 224, 32, path));
    MacroList list = {Macro(L"existing", {})};
    ASSERT_TRUE(ReadMacroFile(path, list, 224, 32, 0));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->name, L" ");
    EXPECT_EQ(list[1]->bytes, (std::vector<std::uint8_t>{0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7}));
    EXPECT_EQ(list[1]->deviceIndex, -1);
    ASSERT_TRUE(ReadMacroFile(path, list, 224, 32, 5));  // the driver-mode kind keeps every byte
    EXPECT_EQ(list[2]->bytes.size(), 224u);
    EXPECT_FALSE(ReadMacroFile(path, list, 2016, 32, 5));  // shorter than one record
    EXPECT_EQ(list.size(), 3u);
}

TEST(DeviceSettings, DeviceIndexesAreRangeChecked) {
    DeviceSettings421x record(2, 24);
    record.dpiLevels.resize(4);
    struct Case { int keyMode, current, count; bool table, level; std::size_t inUse; };
    const Case cases[] = {
        {0, 1, 4, true, true, 4}, {1, 4, 7, true, true, 4}, {2, 5, 8, false, false, 0},
        {-1, 0, 0, false, false, 0}, {1, -3, 3, true, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyMode);
        record.keyMode = c.keyMode;
        record.currentDpiLevel = c.current;
        record.dpiLevelCount = c.count;
        EXPECT_EQ(record.CurrentButtonTable() != nullptr, c.table);
        EXPECT_EQ(record.CurrentDpiLevel() != nullptr, c.level);
        EXPECT_EQ(record.DpiLevelsInUse(), c.inUse);
    }
    EXPECT_EQ(&ButtonTables_4217, &DeviceSettings_4217.buttonTables);
    EXPECT_EQ(DeviceSettings_4230.buttonTableCount, 2);
    EXPECT_EQ(DeviceSettings_4219.fireBlockDataSize, 32u);
    KeyMode_58K = 5;
    EXPECT_EQ(DeviceSettings_58K.CurrentButtonTable(), nullptr);
    KeyMode_58K = 0;
}

}  // namespace
