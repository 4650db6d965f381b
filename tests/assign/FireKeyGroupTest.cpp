// The fire-key group's edit limits and the fire-key write with its re-coding of the bound buttons,
// against the simulated 4217.
#include "AssignFixture.h"

#include "assign/FireKeyGroup421x.h"
#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"

namespace {

TEST(FireKeyGroup, EditLimits) {
    struct Case {
        const wchar_t* text;
        std::optional<UiString> count, time, onLeave;
    };
    const Case cases[] = {
        {L"20", L"15", std::nullopt, std::nullopt},
        {L"15", std::nullopt, std::nullopt, std::nullopt},
        {L"-3", L"15", L"4096", L"2"},
        {L"5000", L"15", L"4096", std::nullopt},
        {L"1", std::nullopt, std::nullopt, L"2"},
        {L"0", std::nullopt, std::nullopt, L"2"},
        {L"", std::nullopt, std::nullopt, L"2"},
        {L"7x", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text of " << std::wstring(c.text).size() << " units, first " << static_cast<int>(c.text[0]));
        EXPECT_EQ(c.count, LimitFireCountText(c.text));
        EXPECT_EQ(c.time, LimitFireTimeText(c.text));
        EXPECT_EQ(c.onLeave, CorrectFireCountOnLeave(c.text));
    }
    const FireKeyValues values = FireKeyValuesFrom(L"6", L"200", true);
    EXPECT_EQ(5, values.count);
    EXPECT_EQ(200, values.time);
    EXPECT_TRUE(values.continueFlag);
}

class FireKeyWriteTest : public Device4217Test {};

TEST_F(FireKeyWriteTest, RecodesTheButtonsThatCarryThePreviousCount) {
    DeviceSettings_4217.fireKeys[1] = {3, 100, 0};
    auto& tables = DeviceSettings_4217.buttonTables;
    tables[0][2].code = {6, 0x13, 0x00, 0x64};
    tables[1][2].code = {6, 0x13, 0x00, 0x64};
    tables[2][3].code = {6, 0x13, 0x00, 0x00};  // time 0: not a fire key of this group
    tables[2][4].code = {6, 0x14, 0x00, 0x64};  // another count
    for (int t = 0; t < 3; ++t)
        for (int i : {2, 3, 4}) ASSERT_TRUE(DeviceAccess_4217.WriteButton(t, i));

    ASSERT_TRUE(WriteFireKey421x(DeviceAccess_4217, 1, FireKeyValuesFrom(L"6", L"200", true)));
    Restart();
    EXPECT_EQ((ButtonCode421x{6, 0x95, 0x00, 0xC8}), DeviceButton(0, 2));
    EXPECT_EQ((ButtonCode421x{6, 0x95, 0x00, 0xC8}), DeviceButton(1, 2));
    EXPECT_EQ((ButtonCode421x{6, 0x13, 0x00, 0x00}), DeviceButton(2, 3));
    EXPECT_EQ((ButtonCode421x{6, 0x14, 0x00, 0x64}), DeviceButton(2, 4));
    int count = 0, time = 0;
    ASSERT_EQ(0, DLLFunctionManager::GetInstance()->Chip4217().Device_Get_Fire_Key_Data(1, &count, &time));
    EXPECT_EQ(5, count);
    EXPECT_EQ(200, time);
}

}  // namespace
