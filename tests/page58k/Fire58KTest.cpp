// The 58K rapid-fire panel on the page over the simulated device: every field shows the block and
// round-trips through the device, the limits, the stop flag, and a reload between two saves.
#include "Page58KFixture.h"

#include "support/TestSupport.h"

namespace Page58K {
namespace {

// Block 0 of preset 0: stop flag, pad, count 4 (shows 5), Y move 10, delay 5 (40 ms), press.
const std::vector<BYTE> kBlock0 = {0, 0, 0xFD, 4, 0, 0, 0xFA, 10, 0xFE, 5, 0xA1, 0x21};

std::vector<std::pair<int, BYTE>> BlockPatch(int block, const std::vector<BYTE>& buffer, int y = 0) {
    std::vector<std::pair<int, BYTE>> patch;
    for (int i = 0; i < 24; ++i)
        patch.push_back({FireBlock(block) + i, i < static_cast<int>(buffer.size()) ? buffer[i] : BYTE(0)});
    patch.push_back({FireBlock(block) + 27, static_cast<BYTE>(y)});
    return patch;
}

class Fire : public PageTest {
protected:
    void ShowFire() {
        ASSERT_TRUE(Click(L"fire_macro_Settings_@"));
        UiTest::PumpPending(100);
    }
    CEditUI* Edit(const wchar_t* pattern, int group = 1) const { return As<CEditUI>(L"EditUI", pattern, group); }
    BYTE At(int block, int i) const { return Image()[static_cast<std::size_t>(FireBlock(block) + i)]; }
};

TEST_F(Fire, EveryFieldShowsTheBlockAndRoundTrips) {
    StartMode(kMode58K, BlockPatch(0, kBlock0, 20));
    ShowFire();
    EXPECT_EQ(L"5", Edit(L"result_fire_count#_@")->FetchText());
    EXPECT_EQ(L"10", Edit(L"result_fire_Y-Axis#_@")->FetchText());
    EXPECT_EQ(L"20", Edit(L"result_fire_Y-Axis_offset#_@")->FetchText());
    EXPECT_EQ(L"40", Edit(L"result_fire_delay_times#_@")->FetchText());
    EXPECT_FALSE(Find(L"result_fire_count#_@", 2)->FetchVisible()) << "preset 0 has one block";
    Screenshot(L"page_58k_fire");

    // Ticking the stop box alone writes nothing; the next accepted change writes it with the count.
    ASSERT_TRUE(Click(L"fire_stop_check_#_@", 1));
    UiTest::PumpPending(100);
    EXPECT_EQ(0, At(0, 0));
    ASSERT_TRUE(Retype(Edit(L"result_fire_count#_@"), L"20"));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) {
        return image[FireBlock(0) + 3] == 19 && image[FireBlock(0)] == 1;
    }));
    ASSERT_TRUE(Retype(Edit(L"result_fire_delay_times#_@"), L"2041"));
    EXPECT_EQ(L"2040", Edit(L"result_fire_delay_times#_@")->FetchText());
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[FireBlock(0) + 9] == 255; }));
    // Y 100 with offset 20 stays; offset 60 then becomes 27.
    ASSERT_TRUE(Retype(Edit(L"result_fire_Y-Axis#_@"), L"100"));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[FireBlock(0) + 7] == 100; }));
    ASSERT_TRUE(Retype(Edit(L"result_fire_Y-Axis_offset#_@"), L"60"));
    EXPECT_EQ(L"27", Edit(L"result_fire_Y-Axis_offset#_@")->FetchText());
    // Counts stay at least one: none would read as continuous fire.
    ASSERT_TRUE(Retype(Edit(L"result_fire_count#_@"), L"0"));
    EXPECT_EQ(L"1", Edit(L"result_fire_count#_@")->FetchText());
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[FireBlock(0) + 3] == 0; }));

    Restart();
    ShowFire();
    EXPECT_EQ(L"1", Edit(L"result_fire_count#_@")->FetchText());
    EXPECT_EQ(L"100", Edit(L"result_fire_Y-Axis#_@")->FetchText());
    EXPECT_EQ(L"2040", Edit(L"result_fire_delay_times#_@")->FetchText());
    EXPECT_TRUE(Checked(L"fire_stop_check_#_@", 1));
}

TEST_F(Fire, PresetSixShowsBlocksSevenToNine) {
    auto patch = BlockPatch(9, {0, 0, 0xFD, 9}, 0);
    const auto colour = std::vector<std::pair<int, BYTE>>{{FireBlock(9) + 24, 0x12}, {FireBlock(9) + 25, 0x34},
                                                          {FireBlock(9) + 26, 0x56}};
    patch.insert(patch.end(), colour.begin(), colour.end());
    StartMode(kMode58K, patch);
    ShowFire();
    ASSERT_TRUE(Click(L"gun_762mm_Fire_@"));
    EXPECT_TRUE(Find(L"result_fire_count#_@", 3)->FetchVisible());
    EXPECT_EQ(L"10", Edit(L"result_fire_count#_@", 3)->FetchText());
    EXPECT_EQ(0xFF123456u, Find(L"result_fire_color#_@", 3)->FetchBkColor());
}

TEST_F(Fire, AReloadBetweenTwoSavesWritesWhereTheNewBufferHoldsTheValues) {
    StartMode(kMode58K, BlockPatch(0, kBlock0));
    ShowFire();
    ASSERT_TRUE(Retype(Edit(L"result_fire_count#_@"), L"6"));
    ASSERT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[FireBlock(0) + 3] == 5; }));
    // The device's block now has its events elsewhere; the page reloads it, the panel keeps preset 0.
    const std::vector<BYTE> moved = {0, 0, 0x21, 0xA1, 0xFE, 3, 0xFD, 2, 0, 0, 0xFA, 7};
    Patch(BlockPatch(0, moved));
    Replug();
    ShowFire();
    ASSERT_TRUE(Retype(Edit(L"result_fire_count#_@"), L"9"));
    EXPECT_TRUE(WaitDevice([](const std::vector<BYTE>& image) { return image[FireBlock(0) + 7] == 8; }));
    const std::vector<BYTE> image = Image();
    EXPECT_EQ(0xFE, image[FireBlock(0) + 4]) << "the old count position keeps the moved delay event";
    EXPECT_EQ(0xFA, image[FireBlock(0) + 10]);
}

}  // namespace
}  // namespace Page58K
