#pragma once
// Shared set-up of the device access tests: the manager bound from the program folder, every
// simulated device in factory state in a state folder of the test's own, no re-enumeration
// absence, and the device-data records emptied.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "core/device/DLLFunctionManager.h"
#include "devices/include/VasqornixSim.h"
#include "support/TestSupport.h"

enum Chip { k832, k58K, k58KDriver, k4217, k4219, k4230 };

// The Sim_* exports of one loaded library.
struct SimControl {
    explicit SimControl(HMODULE module = nullptr);
    decltype(&Sim_Reset) Reset;
    decltype(&Sim_SetStateDir) SetStateDir;
    decltype(&Sim_SetPresent) SetPresent;
    decltype(&Sim_SetReenumeration) SetReenumeration;
    decltype(&Sim_GetImage) GetImage;
    decltype(&Sim_SetImage) SetImage;
    decltype(&Sim_GetCallCount) GetCallCount;
    decltype(&Sim_GetCallLog) GetCallLog;
    decltype(&Sim_FailExport) FailExport;
    decltype(&Sim_SetLatencyMs) SetLatencyMs;
    decltype(&Sim_SetNotifyWindow) SetNotifyWindow;
    decltype(&Sim_WaitIdle) WaitIdle;
    bool Complete() const;
    std::vector<BYTE> Image() const;
    std::string Log() const;
};

class AccessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SimControl& Sim(Chip chip) { return sims_[chip]; }
    // Points every device at `folder` and loads its state file.
    void UseStateDir(const std::wstring& folder);
    int Calls(Chip chip, const char* exportName) { return Sim(chip).GetCallCount(exportName); }

    DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    TestSupport::ScratchDir stateDir{L"access"};

private:
    std::array<SimControl, DLLFunctionManager::kLibraryCount> sims_;
};

// Every device-data record as at start (vectors and maps empty, values 0).
void ClearDeviceRecords();

// Runs one disabled test of this executable in a new process with `variable` set to `value`;
// true when it ended with exit code 0 within a minute.
bool RunChildTest(const char* testName, const wchar_t* variable, const std::wstring& value);
