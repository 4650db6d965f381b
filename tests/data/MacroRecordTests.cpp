#include <gtest/gtest.h>

#include <vector>

#include "core/data/MacroChips.h"
#include "core/data/MacroRecordFormat.h"

namespace {

using ByteList = std::vector<std::uint8_t>;

ByteList Record(const MacroRecordLayout& layout, ByteList name, ByteList data) {
    name.resize(layout.nameSize, 0);
    data.resize(layout.dataSize, 0);
    name.insert(name.end(), data.begin(), data.end());
    return name;
}

TEST(MacroRecord, EncodesNameBigEndianAndZeroPadsBothFields) {
    const MacroRecordLayout layout = FilesOf(MacroChip::Mouse4217).layout;
    struct Case { const char* what; MacroEntry entry; ByteList bytes; };
    const Case cases[] = {
        {"short name", {L"Ab", {0xFD, 0x00, 0x00}, -1}, Record(layout, {0x00, 'A', 0x00, 'b'}, {0xFD, 0x00, 0x00})},
        // Eight characters fill the 16-byte field with no terminating unit.
        {"name fills the field", {L"ABCDEFGH", {0x00}, -1},
         Record(layout, {0, 'A', 0, 'B', 0, 'C', 0, 'D', 0, 'E', 0, 'F', 0, 'G', 0, 'H'}, {0x00})},
        {"longer name is cut", {L"ABCDEFGHIJ", {}, -1},
         Record(layout, {0, 'A', 0, 'B', 0, 'C', 0, 'D', 0, 'E', 0, 'F', 0, 'G', 0, 'H'}, {})},
        {"non-latin unit", {L"\x00E9\x4E2D", {0x01}, -1}, Record(layout, {0x00, 0xE9, 0x4E, 0x2D}, {0x01})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EncodeMacroRecord(c.entry, layout), c.bytes);
        const auto decoded = DecodeMacroRecords(c.bytes, layout, MacroTrim::None);
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0]->name, c.entry.name.substr(0, 8));
        EXPECT_EQ(decoded[0]->deviceIndex, -1);
    }
}

TEST(MacroRecord, DataLongerThanItsFieldIsCut) {
    const MacroRecordLayout layout{2, 3};
    EXPECT_EQ(EncodeMacroRecord({L"x", {1, 2, 3, 4, 5}, -1}, layout), (ByteList{0x00, 'x', 1, 2, 3}));
}

TEST(MacroRecord, DecodingCountsWholeRecordsSkipsEmptyNamesAndTrimsByChip) {
    const auto& files58K = FilesOf(MacroChip::Mouse58K);
    const ByteList macro58K = {0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7};
    ByteList file = Record(files58K.layout, {0x00, 'M'}, macro58K);
    const ByteList unnamed = Record(files58K.layout, {}, {0x01});
    file.insert(file.end(), unnamed.begin(), unnamed.end());

    // 511 bytes: one whole record and a partial one; 255 bytes: none.
    ByteList partial(file.begin(), file.begin() + 511);
    auto list = DecodeMacroRecords(partial, files58K.layout, files58K.trim);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->bytes, macro58K);
    EXPECT_TRUE(DecodeMacroRecords(ByteList(file.begin(), file.begin() + 255), files58K.layout, files58K.trim).empty());
    EXPECT_EQ(DecodeMacroRecords(file, files58K.layout, files58K.trim).size(), 1u);  // unnamed record skipped

    const auto& driver = FilesOf(MacroChip::Mouse58KDriver);
    const auto driverList = DecodeMacroRecords(Record(driver.layout, {0, 'D'}, {0x01, 0x00, 0x04}), driver.layout, driver.trim);
    ASSERT_EQ(driverList.size(), 1u);
    EXPECT_EQ(driverList[0]->bytes.size(), 2016u);  // no trim: zeros included

    const auto& chip4230 = FilesOf(MacroChip::Mouse4230);
    const auto list4230 = DecodeMacroRecords(Record(chip4230.layout, {0, 'T'}, {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}),
                                             chip4230.layout, chip4230.trim);
    ASSERT_EQ(list4230.size(), 1u);
    EXPECT_EQ(list4230[0]->bytes, (ByteList{0x82, 0x04, 0x02, 0x04, 0xFC, 0x00}));
}

TEST(MacroRecord, FirstRecordOfASingleFileNamesAnEmptyNameBlank) {
    const MacroRecordLayout layout = FilesOf(MacroChip::Mouse4219).layout;
    const auto entry = DecodeFirstMacroRecord(Record(layout, {}, {0xFC, 0x00}), layout, MacroTrim::Trim421x);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, L" ");
    EXPECT_EQ(entry->bytes, (ByteList{0xFC, 0x00}));
    EXPECT_FALSE(DecodeFirstMacroRecord(ByteList(layout.RecordSize() - 1, 0x41), layout, MacroTrim::None));
    EXPECT_EQ(TrimForKind(0), MacroTrim::Trim58K);
    EXPECT_EQ(TrimForKind(3), MacroTrim::Trim421x);
    EXPECT_EQ(TrimForKind(5), MacroTrim::None);
}

TEST(MacroRecord, ListRoundTripsInOrder) {
    const MacroRecordLayout layout = FilesOf(MacroChip::Mouse58K).layout;
    MacroList list = {std::make_shared<MacroEntry>(MacroEntry{L"First macro", {0x01, 0x02, 0xFC, 0x00}, 7}),
                      std::make_shared<MacroEntry>(MacroEntry{L"Second", {0x00, 0x01, 0xFC}, -1})};
    const auto bytes = EncodeMacroRecords(list, layout);
    ASSERT_EQ(bytes.size(), 2 * layout.RecordSize());
    const auto back = DecodeMacroRecords(bytes, layout, MacroTrim::Trim58K);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->name, L"First macro");
    EXPECT_EQ(back[0]->bytes, list[0]->bytes);
    EXPECT_EQ(back[0]->deviceIndex, -1);  // the file keeps no device slot
    EXPECT_EQ(back[1]->bytes, list[1]->bytes);
}

}  // namespace
