// The keyboard macro file "MacroKeyBoardData_58k.hex": 176-byte records, bounded fields, written
// beside the old file and then put in its place.
#include <windows.h>

#include "../data/DataDirFixture.h"
#include "core/data/MacroDataStore.h"
#include "core/data/MacroFiles.h"

namespace {

using ByteList = std::vector<std::uint8_t>;

// Both arguments are taken by value and moved into the entry, so tests can pass literals.
MacroEntryPtr Macro(UiString name, ByteList bytes) { return std::make_shared<MacroEntry>(MacroEntry{std::move(name), std::move(bytes), -1}); }

class KeyboardMacroFileTest : public DataDirFixture {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
    // directory.
    void SetUp() override {
        DataDirFixture::SetUp();
        ASSERT_TRUE(EnsureMacroDataDirectory());
    }
    std::wstring FilePath() const { return DataDir() + L"\\MacroKeyBoardData_58k.hex"; }
    // The store outlives a single test, so each test assigns KeyboardMacroList before it saves.
    MacroDataStore& store = MacroDataStore::GetInstance();
};

}  // namespace

// A record is 32 bytes of name, 16 units with the high byte first, and 144 bytes of macro. Record
// i starts at 176 * i, so the second macro's bytes begin at 208.
TEST_F(KeyboardMacroFileTest, RecordsHoldBigEndianNamesAndZeroPaddedMacros) {
    KeyboardMacroList = {Macro(L"Abc", {0x05, 0x04, 0x81, 0x04, 0x06}), Macro(L"\u00e9t\u00e9", {0x07, 0x05, 0xFF, 0x06})};
    ASSERT_TRUE(store.SaveKeyboardMacros(L"MacroKeyBoardData_58k.hex", true));
    const std::string file = TestSupport::ReadFileBytes(FilePath());
    ASSERT_EQ(file.size(), 352u);
    std::string first(176, '\0');
    // The length 6 is given because the literal starts with a zero byte, and a string built
    // without it would be empty.
    first.replace(0, 6, std::string("\0A\0b\0c", 6));
    first.replace(32, 5, "\x05\x04\x81\x04\x06");
    EXPECT_EQ(file.substr(0, 176), first);
    std::string second(176, '\0');
    second.replace(0, 6, std::string("\0\xe9\0t\0\xe9", 6));
    second.replace(32, 4, "\x07\x05\xFF\x06");
    EXPECT_EQ(file.substr(176), second);
}

TEST_F(KeyboardMacroFileTest, LongNamesAndMacrosAreCutToTheirFields) {
    ByteList longMacro(200, 0x81);
    // Marks the last byte that fits, index 143, so a cut one byte early or late shows.
    longMacro[143] = 0x77;
    KeyboardMacroList = {Macro(L"ABCDEFGHIJKLMNOPQRST", longMacro), Macro(L"Next", {0x06})};
    ASSERT_TRUE(store.SaveKeyboardMacros(L"MacroKeyBoardData_58k.hex", true));
    const std::string file = TestSupport::ReadFileBytes(FilePath());
    ASSERT_EQ(file.size(), 352u);
    EXPECT_EQ(file.substr(30, 2), std::string("\0P", 2));          // the 16th unit, the last one written
    EXPECT_EQ(file.substr(32, 144), std::string(143, '\x81') + "\x77");  // data field ends at its 144th byte
    EXPECT_EQ(file.substr(176, 8), std::string("\0N\0e\0x\0t", 8));  // the next record in its place

    // Emptied so that the entries checked below come from the file, not from the list just saved.
    KeyboardMacroList.clear();
    ASSERT_TRUE(store.LoadKeyboardMacros(FilePath(), true));
    ASSERT_EQ(KeyboardMacroList.size(), 2u);
    // A name of 16 units fills its field and leaves no zero behind it, so reading must stop at the
    // field's end and not run into the macro.
    EXPECT_EQ(KeyboardMacroList[0]->name, L"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(KeyboardMacroList[1]->name, L"Next");
}

// The nameless macro still takes up a record in the file, with 32 zero bytes as its name; loading
// passes over it and goes on to the next record. With `false` the path is used as given, and
// nothing appears in the data directory.
TEST_F(KeyboardMacroFileTest, EmptyNamesAreNotReadBackAndExportsGoToTheirPath) {
    KeyboardMacroList = {Macro(L"", {0x06}), Macro(L"Kept", {0x81, 0x04, 0x06})};
    const std::wstring exported = Scratch() + L"export.hex";
    ASSERT_TRUE(store.SaveKeyboardMacros(exported, false));
    EXPECT_EQ(TestSupport::ReadFileBytes(exported).substr(0, 32), std::string(32, '\0'));
    EXPECT_FALSE(TestSupport::FileExists(FilePath()));
    KeyboardMacroList.clear();
    ASSERT_TRUE(store.LoadKeyboardMacros(exported, true));
    ASSERT_EQ(KeyboardMacroList.size(), 1u);
    EXPECT_EQ(KeyboardMacroList[0]->name, L"Kept");
    // Into the data directory only plain file names go.
    EXPECT_FALSE(store.SaveKeyboardMacros(L"..\\outside.hex", true));
}

TEST_F(KeyboardMacroFileTest, AFailedWriteKeepsTheOldFile) {
    KeyboardMacroList = {Macro(L"Old", {0x06})};
    ASSERT_TRUE(store.SaveKeyboardMacros(L"MacroKeyBoardData_58k.hex", true));
    const std::string old = TestSupport::ReadFileBytes(FilePath());
    KeyboardMacroList = {Macro(L"New", {0x81, 0x04, 0x06}), Macro(L"Newer", {0x06})};
    {
        // A reader holds the file without sharing deletion: the replace fails after the new file was written.
        HANDLE holder = CreateFileW(FilePath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        // Without this handle the save would succeed and the test would show nothing about
        // failure.
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(store.SaveKeyboardMacros(L"MacroKeyBoardData_58k.hex", true));
        // Released before the retry below, which needs to replace the file.
        CloseHandle(holder);
    }
    EXPECT_EQ(TestSupport::ReadFileBytes(FilePath()), old);
    // The failed save must also remove the new file it had written beside the old one.
    EXPECT_FALSE(TestSupport::FileExists(FilePath() + L".new~"));
    // The list survives the failure, so the same two macros can be saved again: 2 * 176 = 352
    // bytes.
    ASSERT_TRUE(store.SaveKeyboardMacros(L"MacroKeyBoardData_58k.hex", true));
    EXPECT_EQ(TestSupport::ReadFileBytes(FilePath()).size(), 352u);
}
