// Device-side events: the DPI and profile buttons raise the callback on the simulator's own
// thread, which may call straight back into the library.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "SimLibrary.h"

namespace {

struct EventLog {
    const SimLibrary* lib = nullptr;
    const char* currentExport = nullptr;   // read back inside the callback
    std::atomic<int> calls{0}, profile{-1}, stage{-1}, readBack{-1};
    std::atomic<DWORD> thread{0};
};

void __stdcall OnDeviceEvent(int* profile, int* stage, void* context) {
    auto* log = static_cast<EventLog*>(context);
    log->profile = *profile;
    log->stage = *stage;
    log->thread = GetCurrentThreadId();
    int value = -1;
    if (log->lib->Call(log->currentExport, &value) == 0) log->readBack = value;
    ++log->calls;
}

TEST_F(Sim4219, DpiButtonRaisesTheEventOnTheSimulatorThread) {
    EventLog log;
    log.lib = &lib_;
    log.currentExport = "Device_Get_Current_CPI_Gear_4219";
    ASSERT_EQ(lib_.Call("Device_SetCallBack_4219", &OnDeviceEvent, static_cast<void*>(&log)), 0);
    // Factory: four levels, level 2 current (1-based).
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ((std::vector<int>{log.calls, log.profile, log.stage, log.readBack}), (std::vector<int>{1, 0, 3, 3}));
    EXPECT_NE(log.thread, GetCurrentThreadId());
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ((std::vector<int>{log.calls, log.stage}), (std::vector<int>{3, 1})) << "wraps after the last level";
    ASSERT_EQ(lib_.SetDpiStage(7), 0);
    ASSERT_EQ(lib_.SwitchProfile(2), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ((std::vector<int>{log.calls, log.profile, log.stage}), (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(lib_.SetDpiStage(0), -1);
    EXPECT_EQ(lib_.SwitchProfile(3), -1);

    // The program's own writes raise nothing.
    EXPECT_EQ(lib_.Call("Device_Set_Current_CPI_Gear_4219", 1), 0);
    ASSERT_EQ(lib_.Call("Device_SetCallBack_4219", static_cast<VqDeviceEventProc>(nullptr), static_cast<void*>(nullptr)), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 5);
    int level = 0;
    EXPECT_EQ(lib_.Call("Device_Get_Current_CPI_Gear_4219", &level), 0);
    EXPECT_EQ(level, 2) << "the press still moved the device";
}

TEST_F(Sim4219, CallbacksAndCallersRunSideBySideWithoutDeadlock) {
    EventLog log;
    log.lib = &lib_;
    log.currentExport = "Device_Get_Current_CPI_Gear_4219";
    ASSERT_EQ(lib_.Call("Device_SetCallBack_4219", &OnDeviceEvent, static_cast<void*>(&log)), 0);
    std::atomic<int> failures{0};
    std::thread caller([&] {
        for (int i = 0; i < 200; ++i) {
            int level = 0;
            if (lib_.Call("Device_Get_Current_CPI_Gear_4219", &level) != 0 || level < 1 || level > 4) ++failures;
        }
    });
    for (int i = 0; i < 40; ++i) ASSERT_EQ(lib_.PressDpiButton(), 0);
    caller.join();
    ASSERT_EQ(lib_.WaitIdle(10000), 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(log.calls, 40);
    EXPECT_EQ(log.stage, 2) << "40 presses from level 2 of 4 end on level 2";
}

TEST_F(Sim58k, StageIsZeroBasedAndPersisted) {
    EventLog log;
    log.lib = &lib_;
    log.currentExport = "Device_Get_Key_Mode_58K";
    ASSERT_EQ(lib_.Call("Device_SetCallBack_58K", &OnDeviceEvent, static_cast<void*>(&log)), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);   // step 5, stage 2 -> 3
    ASSERT_EQ(lib_.SwitchProfile(1), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ((std::vector<int>{log.calls, log.profile, log.stage, log.readBack}), (std::vector<int>{2, 1, 3, 1}));
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[16], image[48], image[49]}), (std::vector<int>{1, 3, 252}));
    const std::string file = TestSupport::ReadFileBytes(StatePath());
    EXPECT_EQ(std::string(image.begin(), image.end()), file);
    ASSERT_EQ(lib_.SetDpiStage(4), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);   // 4 -> 0 with five stages
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.stage, 0);
}

TEST_F(Sim58kDriver, DpiButtonMovesTheLowFourBitsOfTheDriverByte) {
    // Factory driver byte 0 = 0x01, five stages.
    ASSERT_EQ(lib_.SetDpiStage(4), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    EXPECT_EQ(lib_.Image()[160], 0x00);
    ASSERT_EQ(lib_.Call("Device_Set_Current_CPI_58K_Driver", 0xA3), 0);
    ASSERT_EQ(lib_.PressDpiButton(), 0);
    EXPECT_EQ(lib_.Image()[160], 0xA4);
}

TEST_F(Sim832, KeyboardHasNoDpiButtonButSwitchesProfile) {
    EXPECT_EQ(lib_.PressDpiButton(), -1);
    EXPECT_EQ(lib_.SwitchProfile(1), 0);
    int index = 0;
    EXPECT_EQ(lib_.Call("Device_GetProFileIndex", &index), 0);
    EXPECT_EQ(index, 1);
}

}  // namespace
