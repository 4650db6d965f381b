#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataDirFixture.h"
#include "core/data/FileNames.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroFiles.h"
#include "toolkit/core/CPaintManagerUI.h"

namespace {

TEST(AppPaths, MacroDataDirectoryLandsBesideTheTemporaryFolder) {
    struct Case { const wchar_t* temp; const wchar_t* expected; };
    const Case cases[] = {
        {L"C:\\users\\ann\\Temp\\", L"C:\\users\\ann\\Vasqorn_MacroBin"},
        {L"C:\\users\\ann\\TEMP\\", L"C:\\users\\ann\\Vasqorn_MacroBin"},
        {L"D:\\scratch\\tmp\\", L"D:\\scratch\\Vasqorn_MacroBin"},
        {L"D:\\scratch\\tmp", L"D:\\scratch\\Vasqorn_MacroBin"},
        {L"D:\\Attempt\\", L"D:\\Vasqorn_MacroBin"},
        {L"C:\\MyTemp\\", L"C:\\Vasqorn_MacroBin"},   // "Temp" only as a whole folder name
        {L"C:\\a\\MyTEMP\\", L"C:\\a\\Vasqorn_MacroBin"},
        {L"C:\\", L"C:\\Vasqorn_MacroBin"},
        {L"\\\\server\\share\\Temp\\", L"\\\\server\\share\\Vasqorn_MacroBin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.temp)));
        EXPECT_EQ(MacroDataDirectoryFor(c.temp), c.expected);
    }
    // Never relative: a path without a folder falls back to the program folder.
    for (const wchar_t* relative : {L"", L"Tmp", L"Temp\\"}) EXPECT_EQ(MacroDataDirectoryFor(relative), CPaintManagerUI::InstancePath() + L"Vasqorn_MacroBin");
}

TEST(AppPaths, InstancePathIsTheProgramFolder) {
    const auto path = CPaintManagerUI::InstancePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), L'\\');
    EXPECT_TRUE(UiEqualsNoCase(path, TestSupport::DistDir()));
}

TEST(FileNames, RefusesNamesThatAreNotOnePlainEntry) {
    struct Case { const wchar_t* name; bool accepted; };
    const Case cases[] = {
        {L"Work", true}, {L"Work.hex", true}, {L"my macros 2", true}, {L"\x00E9t\x00E9", true},
        {L"", false}, {L".", false}, {L"..", false}, {L"..\\x", false}, {L"a\\b", false}, {L"a/b", false},
        {L"x:", false}, {L"C:file", false}, {L"a*", false}, {L"a?", false}, {L"\"q\"", false}, {L"<a>", false},
        {L"a|b", false}, {L"tab\tname", false}, {L" lead", false}, {L"trail ", false}, {L"dot.", false},
        {L"CON", false}, {L"con", false}, {L"NUL.hex", false}, {L"COM1", false}, {L"lpt9.txt", false}, {L"AUX ", false},
        {L"COM0", true}, {L"CONSOLE", true}, {L"COM10", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(IsPlainFileName(c.name), c.accepted);
    }
}

class FileUtilTest : public DataDirFixture {};

TEST_F(FileUtilTest, ReadWholeFileIsBoundedAndZeroFilled) {
    const std::wstring path = Scratch() + L"f.bin";
    ASSERT_TRUE(TestSupport::WriteFileBytes(path, Bytes({1, 2, 3, 4, 5, 6})));
    std::vector<std::uint8_t> small(4, 0xEE), large(10, 0xEE);
    std::size_t size = 99;
    ASSERT_TRUE(ReadWholeFile(path, small, size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(small, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    ASSERT_TRUE(ReadWholeFile(path, large, size));
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(large, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0}));
    std::fill(large.begin(), large.end(), 0xEE);
    EXPECT_FALSE(ReadWholeFile(Scratch() + L"none.bin", large, size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(std::all_of(large.begin(), large.end(), [](auto b) { return b == 0; }));
}

TEST_F(FileUtilTest, ReadFileUpToTakesTheFileCutAtItsBound) {
    const std::wstring path = Scratch() + L"f.bin";
    ASSERT_TRUE(TestSupport::WriteFileBytes(path, Bytes({1, 2, 3, 4, 5, 6})));
    std::vector<std::uint8_t> bytes(3, 0xEE);
    ASSERT_TRUE(ReadFileUpTo(path, 4, bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    ASSERT_TRUE(ReadFileUpTo(path, 100, bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(TestSupport::WriteFileBytes(path, Bytes({})));
    ASSERT_TRUE(ReadFileUpTo(path, 100, bytes));
    EXPECT_TRUE(bytes.empty());
    bytes.assign(2, 0xEE);
    EXPECT_FALSE(ReadFileUpTo(Scratch() + L"none.bin", 100, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileUtilTest, AFailedReplaceKeepsTheOldFile) {
    const std::wstring path = Scratch() + L"store.hex";
    const std::vector<std::uint8_t> first = {1, 2, 3}, second = {9, 9, 9, 9};
    ASSERT_TRUE(WriteBufferToFile(path, first));
    {
        // Another process holds the file open for writing by others but not for deleting: a
        // truncate-and-write would go through; the new file is written beside it and the
        // replace fails, so the old file stays whole.
        HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(WriteBufferToFile(path, second));
        CloseHandle(holder);
    }
    EXPECT_EQ(TestSupport::ReadFileBytes(path), Bytes({1, 2, 3}));
    EXPECT_FALSE(TestSupport::FileExists(path + L".new~"));  // no leftover beside it

    // A write that died between write and replace leaves the old file and a complete new one
    // beside it: readers still get the old content, and the next write goes through.
    ASSERT_TRUE(TestSupport::WriteFileBytes(path + L".new~", "junk"));
    std::vector<std::uint8_t> read(8);
    std::size_t size = 0;
    ASSERT_TRUE(ReadWholeFile(path, read, size));
    EXPECT_EQ(size, 3u);
    ASSERT_TRUE(WriteBufferToFile(path, second));
    EXPECT_EQ(TestSupport::ReadFileBytes(path), Bytes({9, 9, 9, 9}));
    EXPECT_FALSE(WriteBufferToFile(Scratch() + L"no\\such\\folder.hex", second));
}

TEST_F(FileUtilTest, DirectoriesAndListing) {
    const std::wstring deep = Scratch() + L"a\\b\\c";
    EXPECT_FALSE(CreateDirectoryTree(L"nofolder"));
    EXPECT_TRUE(EnsureDirectory(deep));
    EXPECT_TRUE(EnsureDirectory(deep));
    EXPECT_TRUE(FileExists(deep));
    for (const wchar_t* name : {L"one.hex", L"two.HEX", L"skip.txt"}) ASSERT_TRUE(TestSupport::WriteFileBytes(deep + L"\\" + name, "x"));
    std::vector<std::wstring> names = {L"kept"};
    ListHexFiles(deep, names);
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept", L"one.hex", L"two.HEX"}));
    ListHexFiles(L"", names);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(FindLastChar(L"a\\b\\c", L'\\'), 3u);
    EXPECT_FALSE(FindLastChar(L"abc", L'\\'));
}

}  // namespace
