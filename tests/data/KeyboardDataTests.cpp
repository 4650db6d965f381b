#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DataDirFixture.h"
#include "core/data/DriverTempData.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/KeyboardMacroSlots.h"
#include "core/data/MacroDataStore.h"
#include "core/keys/KeyCodes.h"

namespace {

KeyboardImage PatternImage() {
    KeyboardImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return image;
}

TEST(KeyboardDefaults, KeyTablesTakeTheirProfileBytesInKeyOrder) {
    const auto image = PatternImage();
    KeyTable map1, map2;
    BuildKeyTable(image, kProfile0KeyOffset, 104, map1);
    BuildKeyTable(image, kProfile1KeyOffset, 104, map2);
    ASSERT_EQ(map1.size(), 104u);
    ASSERT_EQ(map2.size(), 104u);
    EXPECT_EQ(map1.begin()->first, L"KB_00");
    EXPECT_EQ(map1.rbegin()->first, L"KB_67");
    for (std::size_t i = 0; i < 104; ++i) {
        const auto& record = map1.at(KeyTableName(i));
        EXPECT_EQ(record.defaultCode, image[80 + i]);
        EXPECT_EQ(record.currentValue, image[80 + i]);
        EXPECT_EQ(record.kind, KeyKind::SingleKey);
        EXPECT_FALSE(record.macro);
        EXPECT_EQ(record.defaultName, DeviceKeyName(image[80 + i]));
        EXPECT_EQ(map2.at(KeyTableName(i)).defaultCode, image[304 + i]);
    }
}

TEST(KeyboardDefaults, KeyCountIsClampedToTheProfileBlock) {
    const auto image = PatternImage();
    struct Case { int count; std::size_t entries; const wchar_t* last; };
    for (const auto& c : {Case{500, 152, L"KB_97"}, Case{152, 152, L"KB_97"}, Case{1, 1, L"KB_00"}, Case{-4, 0, nullptr}}) {
        SCOPED_TRACE(c.count);
        KeyTable table;
        BuildKeyTable(image, kProfile1KeyOffset, c.count, table);
        ASSERT_EQ(table.size(), c.entries);
        if (c.last) {
            EXPECT_EQ(table.rbegin()->first, c.last);
        }
    }
}

TEST(KeyboardDefaults, FnTablesAreUnsignedAndReplaceOldRecords) {
    KeyboardImage image{};
    image[kProfile0FnOffset + 2] = 0xA5;
    image[kProfile1FnOffset + 11] = 0xFF;
    KeyTable fn1, fn2;
    fn1[L"FN_3"].currentValue = 9;
    fn1[L"FN_3"].kind = KeyKind::Macro;
    BuildFnKeyTables(image, fn1, fn2);
    ASSERT_EQ(fn1.size(), 12u);
    EXPECT_EQ(fn1.at(L"FN_3").defaultCode, 165u);
    EXPECT_EQ(fn1.at(L"FN_3").currentValue, 165u);
    EXPECT_EQ(fn1.at(L"FN_3").kind, KeyKind::SingleKey);
    EXPECT_EQ(fn2.at(L"FN_12").defaultCode, 255u);
}

// The decoder, encoder and key buttons reach records by block position; a name lookup must find
// the same record, in the table itself and after it was copied, moved or emptied.
TEST(KeyTable, PositionsReachTheRecordOfTheirName) {
    KeyTable table;
    struct Named { const wchar_t* name; std::size_t position; bool fnKey; };
    const Named kNamed[] = {{L"KB_00", 0, false}, {L"KB_67", 0x67, false}, {L"KB_FF", 255, false},
                            {L"FN_1", 0, true},    {L"FN_10", 9, true},     {L"FN_12", 11, true}};
    // Names a map keeps as well, but no block position belongs to.
    const wchar_t* const kUnplaced[] = {L"KB_5", L"KB_0a", L"kb_05", L"KB_100", L"FN_0", L"FN_01", L"FN_13", L"FN_"};
    std::uint32_t value = 1;
    for (const auto& n : kNamed) table[n.name].currentValue = value++;
    for (const wchar_t* name : kUnplaced) table[name].currentValue = 99;
    auto at = [](KeyTable& t, const Named& n) { return n.fnKey ? t.FnKeyAt(n.position) : t.KeyAt(n.position); };

    KeyTable copy = table;
    table.at(L"KB_67").currentValue = 50;
    KeyTable moved = std::move(table);
    table[L"KB_67"].currentValue = 60;  // a record of its own in the emptied table
    for (const auto& n : kNamed) {
        SCOPED_TRACE(testing::Message() << std::wstring(n.name).c_str());
        EXPECT_EQ(at(copy, n), &copy.at(n.name));
        EXPECT_EQ(at(moved, n), &moved.at(n.name));
    }
    EXPECT_EQ(2u, copy.KeyAt(0x67)->currentValue);
    EXPECT_EQ(50u, moved.KeyAt(0x67)->currentValue);
    EXPECT_EQ(60u, table.KeyAt(0x67)->currentValue);
    EXPECT_EQ(nullptr, table.KeyAt(0));
    for (std::size_t k = 0; k < KeyTable::kKeyPositions; ++k) {
        if (k != 0 && k != 0x67 && k != 255) {
            EXPECT_EQ(nullptr, moved.KeyAt(k)) << k;
        }
    }
    EXPECT_EQ(nullptr, moved.FnKeyAt(12));
    EXPECT_EQ(std::size(kNamed) + std::size(kUnplaced), moved.size());

    moved.clear();
    EXPECT_EQ(nullptr, moved.KeyAt(0));
    EXPECT_EQ(nullptr, moved.FnKeyAt(0));
}

// A keyboard whose slots hold names in the program's UTF-16 order, as its library returns them.
struct FakeSlots {
    std::map<int, UiString> names;
    int reads = 0;
    KeyboardMacroSlotReader Reader() {
        return [this](int slot, std::span<std::uint8_t, 32> name, std::span<std::uint8_t, 144> data) {
            ++reads;
            const auto found = names.find(slot);
            if (found == names.end()) return false;
            for (std::size_t i = 0; i < found->second.size() && i < 16; ++i) {
                name[2 * i] = static_cast<std::uint8_t>(found->second[i] & 0xFF);
                name[2 * i + 1] = static_cast<std::uint8_t>(found->second[i] >> 8);
            }
            data[0] = static_cast<std::uint8_t>(slot + 1);
            return true;
        };
    }
};

class KeyboardMacroSlotsTest : public DataDirFixture {};

TEST_F(KeyboardMacroSlotsTest, SlotNamesBindKeysToSharedEntries) {
    FakeSlots keyboard{{{0, L"Combo"}, {3, L"Combo"}, {5, L"Spin"}}};
    KeyRecord a, b, c, outside;
    EXPECT_EQ(KeyboardMacroNameForCode(0xC6, outside, keyboard.Reader()), L"");
    EXPECT_EQ(KeyboardMacroNameForCode(0xBF, outside, keyboard.Reader()), L"");
    EXPECT_EQ(keyboard.reads, 0);
    EXPECT_FALSE(outside.macro);

    EXPECT_EQ(KeyboardMacroNameForCode(0xC0, a, keyboard.Reader()), L"Combo");
    EXPECT_EQ(KeyboardMacroNameForCode(0xC3, b, keyboard.Reader()), L"Combo");
    EXPECT_EQ(KeyboardMacroNameForCode(0xC5, c, keyboard.Reader()), L"Spin");
    ASSERT_EQ(DeviceMacroList_832.size(), 2u);
    EXPECT_EQ(a.macro, b.macro);
    EXPECT_EQ(a.macro, DeviceMacroList_832[0]);
    EXPECT_EQ(a.macro->bytes.size(), 144u);
    EXPECT_EQ(a.macro->deviceIndex, -1);
    EXPECT_EQ(c.macro->name, L"Spin");

    KeyRecord unreadable;
    EXPECT_EQ(KeyboardMacroNameForCode(0xC1, unreadable, keyboard.Reader()), L"");
}

TEST_F(KeyboardMacroSlotsTest, ListStaysWithinSixSlots) {
    for (int i = 0; i < 6; ++i) DeviceMacroList_832.push_back(std::make_shared<MacroEntry>(MacroEntry{L"m" + std::to_wstring(i), {}, -1}));
    FakeSlots keyboard{{{2, L"New"}, {4, L"m3"}}};
    KeyRecord fresh, known;
    EXPECT_EQ(KeyboardMacroNameForCode(0xC2, fresh, keyboard.Reader()), L"New");
    EXPECT_FALSE(fresh.macro);
    EXPECT_EQ(DeviceMacroList_832.size(), 6u);
    EXPECT_EQ(KeyboardMacroNameForCode(0xC4, known, keyboard.Reader()), L"m3");
    EXPECT_EQ(known.macro, DeviceMacroList_832[3]);
}

TEST_F(KeyboardMacroSlotsTest, RenumberingPutsSlotsInFirstUseOrder) {
    auto x = std::make_shared<MacroEntry>(MacroEntry{L"X", {}, -1});
    auto y = std::make_shared<MacroEntry>(MacroEntry{L"Y", {}, -1});
    auto unused = std::make_shared<MacroEntry>(MacroEntry{L"U", {}, -1});
    DeviceMacroList_832 = {unused, x, y};
    auto bind = [](KeyRecord& r, const MacroEntryPtr& m, std::uint32_t value) {
        r.kind = KeyKind::Macro;
        r.macro = m;
        r.currentValue = value;
    };
    bind(KeyMap1[L"KB_00"], y, 0xC2);
    bind(KeyMap1[L"KB_05"], x, 0xC1);
    bind(KeyMap2[L"KB_01"], y, 0xC2);
    KeyMap2[L"KB_02"].currentValue = 0x04;
    RenumberKeyboardMacroSlots();
    EXPECT_EQ(DeviceMacroList_832, (MacroList{y, x, unused}));
    EXPECT_EQ(KeyMap1[L"KB_00"].currentValue, 0xC0u);
    EXPECT_EQ(KeyMap1[L"KB_05"].currentValue, 0xC1u);
    EXPECT_EQ(KeyMap2[L"KB_01"].currentValue, 0xC0u);
    EXPECT_EQ(KeyMap2[L"KB_02"].currentValue, 0x04u);
}

class DriverTempTest : public DataDirFixture {};

TEST_F(DriverTempTest, ShortOrMissingFilesGiveTheDefaultsAndSavesReadBack) {
    struct Case { const char* what; std::string bytes; DriverModeBytes expected; };
    const Case cases[] = {
        {"exact", Bytes({3, 9, 0x10, 0x20}), {3, 9, 0x10, 0x20}},
        {"longer file: first four", Bytes({5, 6, 7, 8, 9, 10}), {5, 6, 7, 8}},
        {"three bytes", Bytes({5, 6, 7}), kDefaultDriverTempData},
        {"empty", "", kDefaultDriverTempData},
    };
    const std::wstring path = Scratch() + L"mode.bin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestSupport::WriteFileBytes(path, c.bytes));
        EXPECT_EQ(ReadDriverTempFile(path), c.expected);
    }
    EXPECT_EQ(ReadDriverTempFile(Scratch() + L"missing.bin"), kDefaultDriverTempData);

    auto& store = MacroDataStore::GetInstance();
    ASSERT_TRUE(EnsureMacroDataDirectory());
    DriverTempData = {0x03, 0x01, 0x80, 0x02};
    ASSERT_TRUE(store.SaveDriverTempData(kDriverTempFile));
    EXPECT_EQ(TestSupport::ReadFileBytes(DataDir() + L"\\" + kDriverTempFile), Bytes({3, 1, 0x80, 2}));
    DriverTempData = {};
    store.LoadDriverTempData(kDriverTempFile);
    EXPECT_EQ(DriverTempData, (DriverModeBytes{0x03, 0x01, 0x80, 0x02}));
    EXPECT_FALSE(store.SaveDriverTempData(L"..\\escape.bin"));
}

}  // namespace
