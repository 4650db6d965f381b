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

TEST(FireKeyGroup, CountsStayInsideWhatTheEditsShowAndTheButtonsCarry) {
    // Written (device) count for the edit's text: shown 2 to 15 is the device's 1 to 14.
    const struct { const wchar_t* text; int device; } written[] = {
        {L"1", 1}, {L"0", 1}, {L"", 1}, {L"2", 1}, {L"15", 14}, {L"40", 14}, {L"-3", 1}};
    for (const auto& c : written) {
        SCOPED_TRACE(testing::Message() << "text of " << std::wstring(c.text).size() << " units");
        EXPECT_EQ(c.device, FireKeyValuesFrom(c.text, L"10", true).count);
    }
    EXPECT_EQ(4096, FireKeyValuesFrom(L"5", L"70000", false).time);
    // Shown count for a device count, whatever the device holds.
    const std::pair<int, int> shown[] = {{0, 2}, {-1, 2}, {1, 2}, {4, 5}, {14, 15}, {15, 15}, {300, 15}};
    for (const auto& [device, text] : shown) EXPECT_EQ(text, ShownFireCount(device)) << device;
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

TEST_F(FireKeyWriteTest, ADeviceCountBeyondTheFieldNeverSpillsIntoTheFlags) {
    // Fire key 1 on the device: count 0x80 (the continue bit of a button code), time 100.
    int count = 0, time = 0;
    auto& chip = DLLFunctionManager::GetInstance()->Chip4217();
    ASSERT_EQ(0, chip.Device_Set_Fire_Key_Data(0, 0x80, 100));
    ASSERT_TRUE(DeviceAccess_4217.ReadFireKeys());
    EXPECT_EQ(15, DeviceSettings_4217.fireKeys[0].fireCount) << "the button's count field has four bits";
    auto& tables = DeviceSettings_4217.buttonTables;
    tables[0][1].code = {6, 0x1F, 0x00, 0x64};  // a fire-key button of key 1 without continue
    ASSERT_TRUE(DeviceAccess_4217.WriteButton(0, 1));

    ASSERT_TRUE(WriteFireKey421x(DeviceAccess_4217, 0, FireKeyValuesFrom(L"3", L"100", false)));
    Restart();
    EXPECT_EQ((ButtonCode421x{6, 0x12, 0x00, 0x64}), DeviceButton(0, 1));
    ASSERT_EQ(0, chip.Device_Get_Fire_Key_Data(0, &count, &time));
    EXPECT_EQ(2, count);
}

}  // namespace
