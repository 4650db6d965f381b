// Display texts of button codes, one row per kind of assignment. No language file is loaded, so
// a text id shows as itself.
#include "AccessFixture.h"
#include "core/access/ButtonCodeText.h"
#include "core/access/DeviceAccess58K.h"
#include "core/data/DeviceSettings.h"

namespace {

struct Row421x {
    int type, b1, b2, b3;
    const wchar_t* t4217;
    const wchar_t* t4219;
    const wchar_t* t4230;
};

// Same text on the three chips unless a column says otherwise.
const Row421x k421xRows[] = {
    {0, 0, 0, 0, L"*095", L"*095", L"*095"},
    {1, 1, 0, 0, L"*054", L"*054", L"*054"},
    {1, 8, 0, 0, L"*079", L"*079", L"*079"},
    {1, 16, 0, 0, L"*078", L"*078", L"*078"},
    {1, 3, 0, 0, L"", L"", L""},
    {2, 8, 7, 0, L"*099", L"*099", L"*099"},
    {2, 0x01, 0, 0x04, L"Ctrl+A", L"Ctrl+A", L"Ctrl+A"},
    {2, 0, 0, 0x04, L"A", L"A", L"A"},
    {2, 0, 0x04, 0x05, L"A+B", L"A+B", L"A+B"},
    {2, 0x0F, 0, 0, L"Ctrl+Shift+Alt+Win", L"Ctrl+Shift+Alt+Win", L"Ctrl+Shift+Alt+Win"},
    {2, 0x06, 0x04, 0, L"Shift+Alt+A", L"Shift+Alt+A", L"Shift+Alt+A"},
    {2, 0, 0, 0, L"", L"", L""},
    {3, 0, 205, 0, L"*022", L"*022", L"*022"},
    {3, 2, 42, 0, L"*036", L"*036", L"*036"},
    {3, 1, 148, 0, L"*029", L"*029", L"*029"},
    {3, 1, 42, 0, L"", L"", L""},
    {3, 3, 181, 0, L"", L"", L""},
    {4, 3, 0, 0, L"*121", L"*121", L"*121"},
    {4, 0, 0, 0, L"", L"", L""},
    {5, 9, 9, 9, L"*093", L"*093", L"*093"},
    {7, 0x81 | 0x78, 0, 0, L"*116", L"*116", L"*116"},
    {7, 0x83, 0, 0, L"", L"", L""},
    {8, 1, 0, 0, L"*129", L"*129", L"*129"},
    {9, 2, 0, 0, L"*091", L"*091", L"*091"},
    {10, 0, 0, 0, L"*125", L"*125", L"*125"},
    {11, 0, 0, 0, L"*100", L"*100", L"*100"},
    {11, 21, 1, 7, L"*105", L"*105", L"*105"},
    {11, 6, 0, 0, L"*106", L"", L"*106"},
    {11, 23, 0, 0, L"*106", L"*106", L""},
    {11, 143, 0, 0, L"", L"", L"*131"},
    {11, 8, 0, 0, L"", L"", L""},
    {12, 0, 0, 0, L"*128", L"*128", L"*128"},
    {13, 0, 0, 0, L"", L"", L""},
    {14, 0, 0, 0, L"*094", L"*094", L"*094"},
    {15, 0, 0, 0, L"", L"", L""},
    {16, 0x07, 0x10, 0xFF, L"*130", L"Slot710", L"Slot710"},
    {16, 0x01, 0x22, 0, L"*130", L"", L""},
    {16, 0x06, 0xA0, 0, L"", L"*130", L""},
    {16, 0x01, 0x30, 0, L"", L"", L"*130"},
    {16, 0x00, 0x02, 0, L"Second", L"Second", L"Second"},
    {16, 0x00, 0x09, 0, L"", L"", L""},
    {17, 0, 0, 0, L"", L"", L""},
    {255, 0, 0, 0, L"", L"", L""},
};

void PutMacros(MacroList& list) {
    list.clear();
    for (const auto& [slot, name] : {std::pair{1, L"First"}, {2, L"Second"}, {2, L"Later"}, {0x0710, L"Slot710"}}) {
        auto entry = std::make_shared<MacroEntry>();
        entry->deviceIndex = slot;
        entry->name = name;
        list.push_back(entry);
    }
}

}  // namespace

TEST(ButtonCodeText421x, EveryKindOfAssignment) {
    for (MacroList* list : {&DeviceMacroList_4217, &DeviceMacroList_4219, &DeviceMacroList_4230}) PutMacros(*list);
    for (const Row421x& row : k421xRows) {
        SCOPED_TRACE(testing::Message() << row.type << ' ' << row.b1 << ' ' << row.b2 << ' ' << row.b3);
        EXPECT_EQ(row.t4217, ButtonCodeText_4217(row.type, row.b1, row.b2, row.b3));
        EXPECT_EQ(row.t4219, ButtonCodeText_4219(row.type, row.b1, row.b2, row.b3));
        EXPECT_EQ(row.t4230, ButtonCodeText_4230(row.type, row.b1, row.b2, row.b3));
    }
}

TEST(ButtonCodeText421x, ShowingFireCodesUpdatesTheirRecords) {
    FireKeys_4217 = {FireKeySetting{3, 0x0100, 0}, FireKeySetting{3, 0x0200, 0}, FireKeySetting{5, 0x0200, 0}};
    // Count 3, time 0x0200, continue flag set (high nibble not 1): the second key matches.
    EXPECT_EQ(L"*123", ButtonCodeText_4217(6, 0x23, 0x02, 0x00));
    EXPECT_EQ(1, FireKeys_4217[1].continueFlag);
    EXPECT_EQ(0, FireKeys_4217[0].continueFlag);
    EXPECT_EQ(L"*124", ButtonCodeText_4217(6, 0x15, 0x02, 0x00));
    EXPECT_EQ(0, FireKeys_4217[2].continueFlag);
    // Count of the first key, time of none: nothing shown, nothing changed.
    const auto before = FireKeys_4217;
    EXPECT_EQ(L"", ButtonCodeText_4217(6, 0x03, 0x03, 0x00));
    EXPECT_EQ(before[0].continueFlag, FireKeys_4217[0].continueFlag);

    FireMacroParameter_4217 = 0;
    ButtonCodeText_4217(11, 21, 1, 7);
    EXPECT_EQ(7, FireMacroParameter_4217);
    ButtonCodeText_4230(11, 99, 0, 12);  // no text, the parameter still taken
    EXPECT_EQ(12, FireMacroParameter_4230);
}

using ButtonCodeText58KFamily = AccessTest;

TEST_F(ButtonCodeText58KFamily, EveryKindOfAssignment) {
    const struct {
        int type, b1, b2;
        const wchar_t* text;
    } kRows[] = {
        {0, 0, 0, L"*095"},   {1, 8, 0, L"*079"},    {1, 16, 0, L"*078"},  {1, 5, 0, L""},
        {2, 8, 7, L"*099"},   {2, 0x01, 0x04, L"Ctrl+A"},                  {2, 0x0F, 0, L"Ctrl+Shift+Alt+Win"},
        {2, 0, 0, L""},       {3, 0, 233, L"*024"},  {3, 2, 33, L"*030"},  {3, 1, 138, L"*027"},
        {3, 4, 138, L""},     {4, 0, 0, L""},        {5, 0, 0, L"*089"},   {6, 0, 240, L"*097"},
        {14, 0, 240, L"*097"}, {7, 0, 0, L"*090"},   {10, 0, 0, L"*093"},  {11, 0, 0, L""},
        {12, 1, 0, L"*100"},  {12, 5, 0, L"*104"},   {12, 7, 0, L"*105"},  {12, 10, 0, L"*106"},
        {12, 11, 0, L""},     {13, 0, 0, L"*098"},   {15, 0, 0, L"*096"},  {16, 0, 0, L"*094"},
        {17, 0, 0, L""},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.type << ' ' << row.b1 << ' ' << row.b2);
        EXPECT_EQ(row.text, ButtonCodeText_58K(row.type, row.b1, row.b2));
        EXPECT_EQ(row.text, ButtonCodeText_58K_Driver(row.type, row.b1, row.b2));
    }
    // None of those rows asked the device.
    EXPECT_EQ(0, Calls(k58K, nullptr));
    EXPECT_EQ(0, Calls(k58KDriver, nullptr));
}

TEST_F(ButtonCodeText58KFamily, MacroCodesShowTheDeviceMacrosName) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = L"Burst";
    entry->bytes = {0x00, 0x02, 0xFE, 0x05};
    DeviceMacroMap_58K[0x0121] = entry;
    DeviceAccess_58K.SendMacroSlot(0x0121);
    DeviceMacroMap_58K.clear();

    EXPECT_EQ(L"Burst", ButtonCodeText_58K(6, 0x01, 0x21));  // read from the device into the map
    EXPECT_EQ(1, Calls(k58K, "Device_Get_Macro_Buffer_58K"));
    EXPECT_EQ(L"Burst", ButtonCodeText_58K(14, 0x01, 0x21));  // now from the map
    EXPECT_EQ(1, Calls(k58K, "Device_Get_Macro_Buffer_58K"));
    EXPECT_EQ(L"", ButtonCodeText_58K(6, 0x30, 0x00));  // outside the area: the read fails
    EXPECT_EQ(1u, DeviceMacroMap_58K.size());
}
