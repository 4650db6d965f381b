// Out-of-range arguments, injected faults, the call log and counters, latency and overlap.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "SimLibrary.h"

namespace {

struct BadCall {
    const char* what;
    std::function<int(const SimLibrary&)> call;
};

// Every call must return -1 and change neither the image nor its outputs (sentinel 0x5C).
void ExpectRefused(const SimLibrary& lib, const std::vector<BadCall>& calls) {
    for (const BadCall& c : calls) {
        SCOPED_TRACE(c.what);
        const std::vector<BYTE> before = lib.Image();
        EXPECT_EQ(c.call(lib), -1);
        EXPECT_EQ(lib.Image(), before);
    }
}

constexpr int kSentinel = 0x5C;

TEST_F(Sim58k, OutOfRangeArgumentsAreRefused) {
    const BYTE buffer[24] = {1, 2, 3};
    auto untouched = [](int result, int out) { return out == kSentinel ? result : -100; };
    ExpectRefused(lib_, {
        {"CPI step 0", [](auto& l) { return l.Call("Device_Set_CPI_Step_58K", 0); }},
        {"CPI step 8", [](auto& l) { return l.Call("Device_Set_CPI_Step_58K", 8); }},
        {"stage 7", [](auto& l) { return l.Call("Device_Set_Current_CPI_58K", 7); }},
        {"DPI level 7", [](auto& l) { return l.Call("Device_Set_CPI_Value_58K", 800, 7); }},
        {"colour level 0", [](auto& l) { return l.Call("Device_Set_CPI_RGB_58K", 1, 2, 3, 0); }},
        {"colour read level 8", [&](auto& l) { int r = kSentinel, g = kSentinel, b = kSentinel;
             return untouched(l.Call("Device_Get_CPI_RGB_58K", &r, &g, &b, 8), r); }},
        {"profile 2", [](auto& l) { return l.Call("Device_Set_Pro_File_Data_58K", 2, 0, 1, 1, 0); }},
        {"button 12", [](auto& l) { return l.Call("Device_Set_Pro_File_Data_58K", 0, 12, 1, 1, 0); }},
        {"key mode 2", [](auto& l) { return l.Call("Device_Set_Key_Mode_58K", 2); }},
        {"fire block 10", [](auto& l) { return l.Call("Device_Set_Fire_RGB_58K", 1, 2, 3, 10); }},
        {"fire buffer length 23", [&](auto& l) { return l.Call("Device_Set_Fire_Buffer_58K", 0, buffer, 23); }},
        {"raw write past the end", [&](auto& l) { return l.Call("Device_Write_Value_58K", 2047, 2, buffer); }},
        {"raw write negative", [&](auto& l) { return l.Call("Device_Write_Value_58K", -1, 2, buffer); }},
        {"null output", [](auto& l) { return l.Call("Device_Get_CPI_Step_58K", static_cast<int*>(nullptr)); }},
        {"null buffer", [](auto& l) { return l.Call("Device_Set_Fire_Buffer_58K", 0, static_cast<const BYTE*>(nullptr), 24); }},
        {"image length", [](auto& l) { std::vector<BYTE> i(2048); return l.Call("Device_Get_Device_Data_58K", i.data(), 2047); }},
        {"image mode", [](auto& l) { std::vector<BYTE> i(2048); return l.Call("Device_Set_Device_Data_58K", static_cast<const BYTE*>(i.data()), 2048, 2); }},
        {"write-all length", [](auto& l) { return l.Call("WriteMCUDevice_58K", 2047); }},
    });
}

TEST_F(Sim4217, OutOfRangeArgumentsAreRefused) {
    auto untouched = [](int result, int out) { return out == kSentinel ? result : -100; };
    ExpectRefused(lib_, {
        {"level 0", [](auto& l) { return l.Call("Device_Set_Current_CPI_Gear_4217", 0); }},
        {"level 8", [](auto& l) { return l.Call("Device_Set_Current_CPI_Gear_4217", 8); }},
        {"count 0", [](auto& l) { return l.Call("Device_Set_Number_CPI_4217", 0); }},
        {"DPI level 7", [](auto& l) { return l.Call("Device_Set_CPI_Value_4217", 7, 100); }},
        {"DPI read level -1", [&](auto& l) { int v = kSentinel; return untouched(l.Call("Device_Get_CPI_Value_4217", -1, &v), v); }},
        {"profile 0", [](auto& l) { return l.Call("Devcie_Set_Macro_Key_4217", 0, 1, 1, 1, 0, 0); }},
        {"profile 4", [](auto& l) { return l.Call("Devcie_Set_Macro_Key_4217", 4, 1, 1, 1, 0, 0); }},
        {"button 0", [](auto& l) { return l.Call("Devcie_Set_Macro_Key_4217", 1, 0, 1, 1, 0, 0); }},
        {"button 17", [](auto& l) { return l.Call("Devcie_Set_Macro_Key_4217", 1, 17, 1, 1, 0, 0); }},
        {"key mode 3", [](auto& l) { return l.Call("Devcie_Set_Key_Mode_4217", 3); }},
        {"report rate 4", [](auto& l) { return l.Call("Devcie_Set_Report_Rate_4217", 4); }},
        {"report rate -1", [](auto& l) { return l.Call("Devcie_Set_Report_Rate_4217", -1); }},
        {"fire key 3", [](auto& l) { return l.Call("Device_Set_Fire_Key_Data_4217", 3, 1, 1); }},
        {"fire block 10", [](auto& l) { BYTE d[24] = {}; return l.Call("Device_Set_Fire_Macro_Data_4217", 10, static_cast<const BYTE*>(d), 0, 0, 0, 0, 0); }},
        {"LED record 32", [](auto& l) { return l.Call("Devcie_Set_Uart_Led_Data_4217", 32, 1, 2, 3); }},
        {"macro form", [](auto& l) { BYTE n[16] = {}; return l.Call("Device_Set_Macro_Data_4217", 0, static_cast<const BYTE*>(n), static_cast<const BYTE*>(n), 4); }},
        {"image mode", [](auto& l) { std::vector<BYTE> i(2048); return l.Call("EEPROM_Write_Configuration_4217", static_cast<const BYTE*>(i.data()), 3); }},
        {"null variant", [](auto& l) { int v = 0; return l.Call("ReadDeviceData_4217", &v, static_cast<int*>(nullptr)); }},
    });
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), 0) << "no refused call re-enumerated";
}

TEST_F(Sim832, OutOfRangeArgumentsAreRefused) {
    BYTE block[216] = {};
    ExpectRefused(lib_, {
        {"profile 2", [&](auto& l) { return l.Call("Device_WriteProFileData", 2, static_cast<const BYTE*>(block)); }},
        {"profile -1", [&](auto& l) { return l.Call("Device_GetProFileData", -1, block); }},
        {"LED profile 2", [](auto& l) { return l.Call("Device_WriteLedData", 2, 0, 0, 0, 0); }},
        {"index 2", [](auto& l) { return l.Call("Device_WriteProFileIndex", 2); }},
        {"slot 6", [&](auto& l) { return l.Call("Device_WriteMacroData", 6, static_cast<const BYTE*>(block), static_cast<const BYTE*>(block)); }},
        {"null image", [](auto& l) { return l.Call("Device_WriteEEpromData", static_cast<const BYTE*>(nullptr)); }},
    });
}

TEST_F(Sim58k, ValuesAreKeptToTheirFieldWidth) {
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Value_58K", 0x12345, 0), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Count_58K", 0x1FF), 0);
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[32], image[33], image[34], image[18]}), (std::vector<int>{0x45, 0x23, 1, 0xFF}));
}

TEST_F(Sim58k, InjectedFaultsReturnTheirCodeWithNoEffect) {
    ASSERT_EQ(lib_.FailNext(5), 0);
    int step = kSentinel;
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 5);
    EXPECT_EQ(step, kSentinel);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 0);
    EXPECT_EQ(step, 5);

    ASSERT_EQ(lib_.FailNext(0), 0);   // a "success" that does nothing
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Step_58K", 2), 0);
    EXPECT_EQ(lib_.Image()[17], 5);

    ASSERT_EQ(lib_.FailExport("Device_Set_CPI_Step_58K", 9, 2), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 0) << "other exports are not affected";
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Step_58K", 2), 9);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Step_58K", 2), 9);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Step_58K", 2), 0);
    EXPECT_EQ(lib_.Image()[17], 2);

    ASSERT_EQ(lib_.FailExport("InitMCUDevice_58K", -1, -1), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), -1);
    ASSERT_EQ(lib_.FailExport("InitMCUDevice_58K", -1, 0), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), 0);
    ASSERT_EQ(lib_.FailExport("InitMCUDevice_58K", 3, -1), 0);
    ASSERT_EQ(lib_.Reset(), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), 0) << "Sim_Reset clears faults";
}

TEST_F(Sim58k, CallLogAndCountsRecordEveryCall) {
    const BYTE stage[2] = {2, 0xFD};
    BYTE name[34], data[256];
    int step = 0;
    EXPECT_EQ(lib_.Call("Device_Write_Value_58K", 48, 2, stage), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Macro_Buffer_58K", 100, name, data), -1);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Buffer_58K", 0, static_cast<const BYTE*>(nullptr), 24), -1);
    ASSERT_EQ(lib_.FailNext(7), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 7);
    EXPECT_EQ(lib_.Log(),
              "Device_Write_Value_58K(48,2,{02 FD})=0\n"
              "Device_Get_CPI_Step_58K(*)=0\n"
              "Device_Get_Macro_Buffer_58K(100,*,*)=-1\n"
              "Device_Set_Fire_Buffer_58K(0,0,24)=-1\n"
              "Device_Get_CPI_Step_58K(*)=7\n");
    EXPECT_EQ(lib_.GetCallCount("Device_Get_CPI_Step_58K"), 2);
    EXPECT_EQ(lib_.GetCallCount("Device_Set_CPI_Step_58K"), 0);
    EXPECT_EQ(lib_.GetCallCount(nullptr), 5);
    char small[8];
    EXPECT_EQ(lib_.GetCallLog(small, sizeof small), static_cast<int>(lib_.Log().size()) + 1);
    EXPECT_EQ(std::string(small), "Device_");
    ASSERT_EQ(lib_.Reset(), 0);
    EXPECT_EQ(lib_.GetCallCount(nullptr), 0);
    EXPECT_EQ(lib_.Log(), "");
}

TEST_F(Sim4219, LatencyDelaysCallsAndOverlapsAreCounted) {
    ASSERT_EQ(lib_.SetLatencyMs(60), 0);
    int value = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(lib_.Call("Device_Get_Number_CPI_4219", &value), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));
    EXPECT_EQ(lib_.GetOverlapCount(), 0) << "one caller at a time never overlaps";

    auto hammer = [this] {
        int v = 0;
        for (int i = 0; i < 5; ++i) lib_.Call("Device_Get_Number_CPI_4219", &v);
    };
    std::thread a(hammer), b(hammer);
    a.join();
    b.join();
    EXPECT_GT(lib_.GetOverlapCount(), 0);
    ASSERT_EQ(lib_.Reset(), 0);
    EXPECT_EQ(lib_.GetOverlapCount(), 0);
}

}  // namespace
