// Calls into one library never overlap: threads hammering it through the manager while the
// device's callbacks, on the simulator's thread, call back into the same library.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ManagerFixture.h"

namespace {

// Starts `count` threads running `body(index)` and waits for all of them, at most `timeoutMs`;
// a hang ends the whole test process rather than the test run.
template <class Body>
struct ThreadStart {
    Body* body;
    int index;
    static DWORD WINAPI Main(void* p) {
        auto* start = static_cast<ThreadStart*>(p);
        (*start->body)(start->index);
        return 0;
    }
};

template <class Body>
void RunThreadsBounded(int count, DWORD timeoutMs, Body body) {
    std::vector<ThreadStart<Body>> starts(count);
    std::vector<HANDLE> threads;
    for (int i = 0; i < count; ++i) {
        starts[i] = {&body, i};
        threads.push_back(CreateThread(nullptr, 0, &ThreadStart<Body>::Main, &starts[i], 0, nullptr));
    }
    if (WaitForMultipleObjects(count, threads.data(), TRUE, timeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "threads did not finish within %lu ms\n", timeoutMs);
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    for (HANDLE thread : threads) CloseHandle(thread);
}

struct CallbackProbe {
    std::atomic<int> events{0};
    std::atomic<int> failedCallsInside{0};
    std::atomic<int> resets{0};
};

// A device event, as a page would take it: read the device's current state again.
void __stdcall OnDeviceEvent(int*, int*, void* context) {
    auto* probe = static_cast<CallbackProbe*>(context);
    const Exports4217& chip = DLLFunctionManager::GetInstance()->Chip4217();
    int level = 0, mode = 0;
    if (chip.Device_Get_Current_CPI_Gear(&level) != 0 || chip.Devcie_Get_Key_Mode(&mode) != 0)
        ++probe->failedCallsInside;
    ++probe->events;
}

// The reset event, as the 4217 page takes it: reload and register the device callback again.
void __stdcall OnReset(int*, void* context) {
    auto* probe = static_cast<CallbackProbe*>(context);
    const Exports4217& chip = DLLFunctionManager::GetInstance()->Chip4217();
    int rate = -1;
    if (chip.InitMCUDevice(0x2E7A, 0x3E28, 0) != 0 || chip.Devcie_Get_Report_Rate(&rate) != 0 ||
        chip.Device_SetCallBack(&OnDeviceEvent, probe) != 0)
        ++probe->failedCallsInside;
    ++probe->resets;
}

// Mixed reads and writes of one thread.
void Hammer(const Exports4217& chip, int thread, int calls) {
    for (int i = 0; i < calls; ++i) {
        int value = 0;
        chip.Device_Get_CPI_Value(i % 7, &value);
        chip.Device_Set_Fire_Key_Data(thread % 3, i, 100);
        BYTE type, b1, b2, b3;
        chip.Devcie_Get_Macro_Key(1, 1 + i % 16, &type, &b1, &b2, &b3);
    }
}

DWORD WINAPI ReadLevelCount(void* done) {
    int count = 0;
    DLLFunctionManager::GetInstance()->Chip4217().Device_Get_Number_CPI(&count);
    static_cast<std::atomic<bool>*>(done)->store(true);
    return 0;
}

}  // namespace

using DllManagerConcurrency = ManagerTest;

TEST_F(DllManagerConcurrency, CallsStraightIntoTheLibraryDoOverlap) {
    // The control: without the manager the same load overlaps, so a count of 0 below means something.
    const auto getValue = SimControl::Bind<int(__stdcall*)(int, int*)>(dll.Library(k4217).Module(),
                                                                       "Device_Get_CPI_Value_4217");
    ASSERT_NE(nullptr, getValue);
    ASSERT_EQ(0, Sim(k4217).SetLatencyMs(2));
    RunThreadsBounded(4, 60000, [&](int) {
        for (int i = 0; i < 30; ++i) {
            int value = 0;
            getValue(i % 7, &value);
        }
    });
    EXPECT_GT(Sim(k4217).GetOverlapCount(), 0);
}

TEST_F(DllManagerConcurrency, ThreadsAndCallbacksNeverOverlapInsideOneLibrary) {
    const Exports4217& chip = dll.Chip4217();
    CallbackProbe probe;
    ASSERT_EQ(0, Sim(k4217).SetLatencyMs(1));
    ASSERT_EQ(0, Sim(k4217).SetReenumeration(0, 0));   // resets come back at once
    ASSERT_EQ(0, chip.Device_SetCallBack(&OnDeviceEvent, &probe));
    ASSERT_EQ(0, chip.Device_SetResetCallBack(&OnReset, &probe));

    constexpr int kHammers = 4, kPresses = 20, kResets = 3;
    RunThreadsBounded(kHammers + 1, 60000, [&](int thread) {
        if (thread < kHammers) {
            Hammer(chip, thread, 60);
            return;
        }
        // The user at the device: DPI button presses and report-rate changes that re-enumerate.
        for (int i = 0; i < kPresses; ++i) {
            Sim(k4217).PressDpiButton();
            if (i % 7 == 0) chip.Devcie_Set_Report_Rate(1 + i / 7);   // rates 1, 2, 3
            Sleep(2);
        }
    });
    ASSERT_EQ(0, Sim(k4217).WaitIdle(20000)) << "events still pending";
    EXPECT_EQ(0, chip.Device_SetCallBack(nullptr, nullptr));
    EXPECT_EQ(0, chip.Device_SetResetCallBack(nullptr, nullptr));
    ASSERT_EQ(0, Sim(k4217).WaitIdle(20000));

    EXPECT_EQ(kPresses, probe.events.load());
    EXPECT_EQ(kResets, probe.resets.load());
    EXPECT_EQ(0, probe.failedCallsInside.load());
    EXPECT_EQ(0, Sim(k4217).GetOverlapCount());
}

TEST_F(DllManagerConcurrency, CallOnAThreadAlreadyHoldingTheLockGoesThroughOthersWait) {
    // A device callback delivered inside a call, on the calling thread, calls the library again.
    const Exports4217& chip = dll.Chip4217();
    std::atomic<bool> otherDone{false};
    HANDLE other = nullptr;
    {
        DeviceLibrary::CallGuard held(dll.Library(k4217));
        int level = 0;
        EXPECT_EQ(0, chip.Device_Get_Current_CPI_Gear(&level));   // re-entry: no deadlock
        other = CreateThread(nullptr, 0, &ReadLevelCount, &otherDone, 0, nullptr);
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(other, 200));
        EXPECT_FALSE(otherDone.load()) << "another thread got in while the lock was held";
    }
    EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(other, 10000));
    EXPECT_TRUE(otherDone.load());
    CloseHandle(other);
}
