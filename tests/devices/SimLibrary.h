#pragma once
// A simulated device library loaded by full path, its Sim_* exports bound, and a fixture that
// gives every test its own state folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "support/TestSupport.h"
#include "devices/include/VasqornixSim.h"

class SimLibrary {
public:
    // Loads the library at `path` (never unloaded: its event thread lives on).
    explicit SimLibrary(const std::wstring& path);
    HMODULE Module() const { return module_; }

    template <class Fn>
    Fn Get(const char* name) const {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }
    // Calls an export by name; the prototype follows from the arguments (all 32 bits wide).
    template <class... Args>
    int Call(const char* name, Args... args) const {
        auto fn = Get<int(__stdcall*)(Args...)>(name);
        if (!fn) {
            ADD_FAILURE() << "missing export " << name;
            return kMissing;
        }
        return fn(args...);
    }
    static constexpr int kMissing = -12345;

    std::vector<BYTE> Image() const;
    std::string Log() const;

    decltype(&Sim_Reset) Reset;
    decltype(&Sim_SetStateDir) SetStateDir;
    decltype(&Sim_SetPresent) SetPresent;
    decltype(&Sim_PressDpiButton) PressDpiButton;
    decltype(&Sim_SetDpiStage) SetDpiStage;
    decltype(&Sim_SwitchProfile) SwitchProfile;
    decltype(&Sim_SetReenumeration) SetReenumeration;
    decltype(&Sim_GetImage) GetImage;
    decltype(&Sim_SetImage) SetImage;
    decltype(&Sim_GetCallCount) GetCallCount;
    decltype(&Sim_GetOverlapCount) GetOverlapCount;
    decltype(&Sim_GetCallLog) GetCallLog;
    decltype(&Sim_FailNext) FailNext;
    decltype(&Sim_FailExport) FailExport;
    decltype(&Sim_SetLatencyMs) SetLatencyMs;
    decltype(&Sim_SetIds) SetIds;
    decltype(&Sim_SetNotifyWindow) SetNotifyWindow;
    decltype(&Sim_WaitIdle) WaitIdle;

private:
    HMODULE module_;
};

// Path of a library in the program folder, e.g. DistLibrary(L"4217").
std::wstring DistLibrary(const std::wstring& chip);

// Loads the chip's library from the program folder and points it at a fresh state folder, so
// it starts in factory state with default runtime settings.
class SimDeviceTest : public ::testing::Test {
protected:
    explicit SimDeviceTest(const wchar_t* chip);
    void SetUp() override;
    void TearDown() override;

    std::wstring StatePath() const;   // the state file in the test's folder

    TestSupport::ScratchDir scratch_;
    SimLibrary lib_;
    const std::wstring chip_;
};

// Thin per-chip fixtures.
struct Sim832 : SimDeviceTest { Sim832() : SimDeviceTest(L"832") {} };
struct Sim58k : SimDeviceTest { Sim58k() : SimDeviceTest(L"58k") {} };
struct Sim58kDriver : SimDeviceTest { Sim58kDriver() : SimDeviceTest(L"58k_Driver") {} };
struct Sim4217 : SimDeviceTest { Sim4217() : SimDeviceTest(L"4217") {} };
struct Sim4219 : SimDeviceTest { Sim4219() : SimDeviceTest(L"4219") {} };
struct Sim4230 : SimDeviceTest { Sim4230() : SimDeviceTest(L"4230") {} };
