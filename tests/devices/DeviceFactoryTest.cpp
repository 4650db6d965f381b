// Factory state: the shipped default images, the state a fresh device starts in, and the
// factory values as the exports report them.
#include <gtest/gtest.h>

#include "SimLibrary.h"
#include "devices/core/FactoryImage.h"

namespace {

struct Shipped {
    vq::Chip chip;
    const wchar_t* library;
    const wchar_t* file;   // image 1
    int keyModeOf3;        // key mode of image 3
};
const Shipped kShipped[] = {
    {vq::Chip::Keyboard832, L"832", L"DefaultData_1.bin", 1},
    {vq::Chip::Mouse58k, L"58k", L"KLTM58kData_Cfg1.bin", 1},
    {vq::Chip::Mouse58kDriver, L"58k_Driver", L"Driver_KLTM58kData_Cfg1.bin", 1},
    {vq::Chip::Mouse4217, L"4217", L"KLTM4217BData_Cfg1.bin", 2},
    {vq::Chip::Mouse4219, L"4219", L"KLTM4219BData_Cfg1.bin", 2},
    {vq::Chip::Mouse4230, L"4230", L"KLTM421x005AData_Cfg1.bin", 1},
};

std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST(DeviceFactory, ShippedImagesAreTheGeneratorsAndFreshDevicesStartFromImageOne) {
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(std::string(s.library, s.library + wcslen(s.library)));
        const std::string file = TestSupport::ReadFileBytes(TestSupport::DistDir() + s.file);
        EXPECT_EQ(file, Bytes(vq::MakeFactoryImage(s.chip, 1)));
        EXPECT_EQ(file.size(), s.chip == vq::Chip::Mouse58kDriver ? 40960u : 2048u);
        if (s.chip != vq::Chip::Keyboard832) {
            const std::string third = TestSupport::ReadFileBytes(TestSupport::DistDir() + vq::DefaultImageFileName(s.chip, 3));
            ASSERT_EQ(third.size(), file.size());
            EXPECT_EQ(third[16], s.keyModeOf3);
            EXPECT_EQ(third.substr(17), file.substr(17));
        }
        TestSupport::ScratchDir dir;
        SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", dir.Path().c_str());
        SimLibrary lib(DistLibrary(s.library));
        ASSERT_EQ(lib.SetStateDir(dir.Path().c_str()), 0);
        const std::vector<BYTE> image = lib.Image();
        EXPECT_EQ(std::string(image.begin(), image.end()), file);
        EXPECT_EQ(TestSupport::ReadFileBytes(dir.Path() + L"Vasqornix_" + s.library + L".img"), file);
    }
    EXPECT_TRUE(vq::MakeFactoryImage(vq::Chip::Mouse4217, 0).empty());
    EXPECT_TRUE(vq::MakeFactoryImage(vq::Chip::Mouse4217, 4).empty());
}

TEST_F(Sim58k, FactoryValuesReadBackInDeviceOrder) {
    int step = 0, stage = 0, r = 0, g = 0, b = 0, value = -1, mode = -1;
    EXPECT_EQ(lib_.Call("ReadMCUDevice_58K"), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 0);
    EXPECT_EQ(step, 5);
    EXPECT_EQ(lib_.Call("Device_Get_Current_CPI_58K", &stage), 0);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Value_58K", &value, 6), 0);
    EXPECT_EQ(value, 6);
    // Level 3 is blue, red first: a swapped triple shows here.
    EXPECT_EQ(lib_.Call("Device_Get_CPI_RGB_58K", &r, &g, &b, 3), 0);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(lib_.Call("Device_Get_Fire_RGB_58K", &r, &g, &b, 9), 0);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(lib_.Call("Device_Get_MCULED_Current_Mode_58K", &mode), 0);
    EXPECT_EQ(mode, 1);
    BYTE type = 0, b1 = 0, b2 = 9;
    EXPECT_EQ(lib_.Call("Device_Get_Pro_File_Data_58K", 1, 4, &type, &b1, &b2), 0);
    EXPECT_EQ((std::vector<int>{type, b1, b2}), (std::vector<int>{1, 16, 0}));
}

TEST_F(Sim4230, FactoryValuesReadBackInDeviceOrder) {
    int count = 0, level = 0, rate = -1, fireCount = 0, fireTime = 0;
    EXPECT_EQ(lib_.Call("ReadDeviceData_4230"), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Number_CPI_4230", &count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(lib_.Call("Device_Get_Current_CPI_Gear_4230", &level), 0);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(lib_.Call("Devcie_Get_Report_Rate_4230", &rate), 0);
    EXPECT_EQ(rate, 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Key_Data_4230", 2, &fireCount, &fireTime), 0);
    EXPECT_EQ((std::vector<int>{fireCount, fireTime}), (std::vector<int>{2, 100}));
    BYTE r = 0, g = 0, b = 0;
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Color_4230", 1, &r, &g, &b), 0);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 255, 0}));
    BYTE type = 0, b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(lib_.Call("Devcie_Get_Macro_Key_4230", 2, 3, &type, &b1, &b2, &b3), 0);
    EXPECT_EQ((std::vector<int>{type, b1, b2, b3}), (std::vector<int>{1, 4, 0, 0}));
    BYTE data[24] = {};
    int b0 = 9, bb1 = 9, c = 0, d = 0, e = 0;
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Macro_Data_4230", 6, data, &b0, &bb1, &c, &d, &e), 0);
    EXPECT_EQ((std::vector<int>{data[0], data[8], b0, bb1, c, d, e}),
              (std::vector<int>{0xFD, 0xFC, 0, 0, 255, 0, 0}));
}

}  // namespace
