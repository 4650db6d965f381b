// Device faults seen through the manager: a device unplugged between calls, failures injected
// into single exports, and a damaged state file.
#include <string>

#include "ManagerFixture.h"

using DllManagerFaults = ManagerTest;

TEST_F(DllManagerFaults, UnplugBetweenCallsFailsTheOpenUntilPluggedAgain) {
    for (LibraryIndex library : {k832, k58K, k58KDriver, k4217, k4219, k4230}) {
        SCOPED_TRACE(testing::Message() << "library " << library);
        EXPECT_EQ(0, OpenDevice(dll, library));
        ASSERT_EQ(0, Sim(library).SetPresent(0));
        EXPECT_EQ(-1, OpenDevice(dll, library));
        ASSERT_EQ(0, Sim(library).SetPresent(1));
        EXPECT_EQ(0, OpenDevice(dll, library));
    }
    // A read while unplugged leaves its output alone.
    ASSERT_EQ(0, Sim(k4230).SetPresent(0));
    int count = 42;
    EXPECT_EQ(-1, dll.Chip4230().Device_Get_Number_CPI(&count));
    EXPECT_EQ(42, count);
    ASSERT_EQ(0, Sim(k4230).SetPresent(1));
    EXPECT_EQ(0, dll.Chip4230().Device_Get_Number_CPI(&count));
    EXPECT_EQ(4, count);
}

TEST_F(DllManagerFaults, InjectedFailureComesBackAsTheResultWithOutputsUntouched) {
    const Exports4217& chip = dll.Chip4217();
    int value = 1234;
    ASSERT_EQ(0, Sim(k4217).FailExport("Device_Get_CPI_Value_4217", 7, 1));
    EXPECT_EQ(7, chip.Device_Get_CPI_Value(1, &value));
    EXPECT_EQ(1234, value);
    EXPECT_EQ(0, chip.Device_Get_CPI_Value(1, &value));
    EXPECT_EQ(1, value);   // factory DPI value = the level index

    // The blank-device code from a load read, and a failure of the very next call of any export.
    ASSERT_EQ(0, Sim(k58K).FailExport("ReadMCUDevice_58K", kVqBlankDevice, 1));
    EXPECT_EQ(kVqBlankDevice, dll.Chip58K().ReadMCUDevice());
    ASSERT_EQ(0, Sim(k832).FailNext(-1));
    EXPECT_EQ(-1, dll.Keyboard832().Device_ReloadDevice());
    EXPECT_EQ(0, dll.Keyboard832().Device_ReloadDevice());
}

TEST_F(DllManagerFaults, DamagedStateFileBringsTheDeviceUpInFactoryState) {
    const struct {
        const char* what;
        std::string bytes;
    } kFiles[] = {
        {"truncated", std::string(100, '\x5A')},
        {"oversized", std::string(4096, '\x01')},
        {"garbage of the right size", std::string(2048, '\xC3')},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.what);
        TestSupport::ScratchDir folder(L"damaged");
        ASSERT_TRUE(TestSupport::WriteFileBytes(folder.Path() + L"Vasqornix_4219.img", file.bytes));
        ASSERT_EQ(0, Sim(k4219).SetStateDir(folder.Path().c_str()));
        int count = 0, level = 0;
        const int load = dll.Chip4219().ReadDeviceData();
        EXPECT_EQ(0, dll.Chip4219().Device_Get_Number_CPI(&count));
        EXPECT_EQ(0, dll.Chip4219().Device_Get_Current_CPI_Gear(&level));
        if (file.bytes.size() == 2048) {
            // A file of the right size is the device's memory as it is: a blank device.
            EXPECT_EQ(kVqBlankDevice, load);
        } else {
            EXPECT_EQ(0, load);
            EXPECT_EQ(4, count);
            EXPECT_EQ(2, level);
        }
        ASSERT_EQ(0, Sim(k4219).SetStateDir(stateDir.Path().c_str()));
    }
}
