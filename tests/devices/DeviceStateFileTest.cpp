// The state file: survives a restart, is replaced atomically, and a bad one gives factory state.
#include <gtest/gtest.h>

#include "SimLibrary.h"
#include "devices/core/FactoryImage.h"

namespace {

std::string Factory(vq::Chip chip) {
    const std::vector<uint8_t> image = vq::MakeFactoryImage(chip, 1);
    return std::string(image.begin(), image.end());
}

TEST_F(Sim4219, StateSurvivesARestart) {
    ASSERT_EQ(lib_.Call("Device_Set_CPI_Value_4219", 2, 3200), 0);
    ASSERT_EQ(lib_.Call("Devcie_Set_Macro_Key_4219", 1, 5, 4, 3, 2, 1), 0);
    // A second copy of the library is a fresh device process-wise: it starts from the file.
    TestSupport::ScratchDir other;
    const std::wstring copy = other.Path() + L"Restarted_4219.dll";
    ASSERT_TRUE(CopyFileW(DistLibrary(L"4219").c_str(), copy.c_str(), FALSE));
    SimLibrary restarted(copy);
    ASSERT_NE(restarted.Module(), nullptr);
    ASSERT_NE(restarted.Module(), lib_.Module());
    int value = 0;
    EXPECT_EQ(restarted.Call("Device_Get_CPI_Value_4219", 2, &value), 0);
    EXPECT_EQ(value, 3200);
    BYTE type = 0, b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(restarted.Call("Devcie_Get_Macro_Key_4219", 1, 5, &type, &b1, &b2, &b3), 0);
    EXPECT_EQ((std::vector<int>{type, b1, b2, b3}), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(restarted.WaitIdle(1000), 0);
}

TEST_F(Sim4217, EveryChangeReplacesTheFileWhole) {
    ASSERT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 0, 1234), 0);
    std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ(TestSupport::ReadFileBytes(StatePath()), std::string(image.begin(), image.end()));
    EXPECT_FALSE(TestSupport::FileExists(StatePath() + L".tmp"));

    // An unchanged image is not rewritten.
    ASSERT_TRUE(DeleteFileW(StatePath().c_str()));
    ASSERT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 0, 1234), 0);
    EXPECT_FALSE(TestSupport::FileExists(StatePath()));
    ASSERT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 0, 1235), 0);
    image = lib_.Image();
    EXPECT_EQ(TestSupport::ReadFileBytes(StatePath()), std::string(image.begin(), image.end()));

    // When the new file cannot be written (a folder is in the way), the old one stays whole and
    // the device keeps the change.
    const std::string before = TestSupport::ReadFileBytes(StatePath());
    const std::wstring tmp = StatePath() + L".tmp";
    ASSERT_TRUE(CreateDirectoryW(tmp.c_str(), nullptr));
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 0, 999), 0);
    EXPECT_EQ(TestSupport::ReadFileBytes(StatePath()), before);
    int value = 0;
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Value_4217", 0, &value), 0);
    EXPECT_EQ(value, 999);
    ASSERT_TRUE(RemoveDirectoryW(tmp.c_str()));
    ASSERT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 1, 5), 0);
    image = lib_.Image();
    EXPECT_EQ(TestSupport::ReadFileBytes(StatePath()), std::string(image.begin(), image.end()));
}

TEST_F(Sim4230, BadStateFilesGiveFactoryState) {
    const struct {
        const char* what;
        std::string bytes;
    } kFiles[] = {
        {"empty", ""},
        {"truncated", std::string(100, '\x5A')},
        {"one byte short", Factory(vq::Chip::Mouse4230).substr(1)},
        {"oversized", Factory(vq::Chip::Mouse4230) + "x"},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.what);
        ASSERT_TRUE(TestSupport::WriteFileBytes(StatePath(), file.bytes));
        ASSERT_EQ(lib_.SetStateDir(scratch_.Path().c_str()), 0);
        const std::vector<BYTE> image = lib_.Image();
        EXPECT_EQ(std::string(image.begin(), image.end()), Factory(vq::Chip::Mouse4230));
        EXPECT_EQ(TestSupport::ReadFileBytes(StatePath()), Factory(vq::Chip::Mouse4230)) << "the file is rewritten";
        EXPECT_EQ(lib_.Call("ReadDeviceData_4230"), 0);
    }
}

TEST_F(Sim4230, GarbageOfTheRightSizeIsABlankDeviceUntilAnImageIsWritten) {
    ASSERT_TRUE(TestSupport::WriteFileBytes(StatePath(), std::string(2048, '\x7F')));
    ASSERT_EQ(lib_.SetStateDir(scratch_.Path().c_str()), 0);
    EXPECT_EQ(lib_.Call("ReadDeviceData_4230"), kVqBlankDevice);
    int count = 0;
    EXPECT_EQ(lib_.Call("Device_Get_Number_CPI_4230", &count), 0) << "other exports work on the bytes as they are";
    EXPECT_EQ(count, 0x7F);
    ASSERT_EQ(lib_.SetReenumeration(0, 0), 0);
    const std::string factory = Factory(vq::Chip::Mouse4230);
    EXPECT_EQ(lib_.Call("EEPROM_Write_Configuration_4230", reinterpret_cast<const BYTE*>(factory.data()), 1), 0);
    EXPECT_EQ(lib_.Call("ReadDeviceData_4230"), 0);
}

TEST_F(Sim58k, BlankImageIsReportedByTheLoadRead) {
    const std::vector<BYTE> blank(2048, 0);
    ASSERT_EQ(lib_.SetImage(blank.data(), 2048), 0);
    EXPECT_EQ(lib_.Call("ReadMCUDevice_58K"), kVqBlankDevice);
    EXPECT_EQ(lib_.SetImage(blank.data(), 2047), -1);
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), 0);
}

}  // namespace
