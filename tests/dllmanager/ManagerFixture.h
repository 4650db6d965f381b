#pragma once
// Shared set-up of the manager tests: the manager bound from the program folder, every simulated
// device in factory state with its state file in a folder of the test's own.
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SimControl.h"
#include "core/device/DLLFunctionManager.h"
#include "support/TestSupport.h"

// Load order of the manager's libraries.
enum LibraryIndex { k832, k58K, k58KDriver, k4217, k4219, k4230 };

// The chip's device-open with its ids: 0 when the device is present and opened.
int OpenDevice(const DLLFunctionManager& dll, LibraryIndex library);

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SimControl& Sim(LibraryIndex library) { return *sims_[library]; }

    DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    TestSupport::ScratchDir stateDir{L"sim"};

private:
    std::array<std::unique_ptr<SimControl>, DLLFunctionManager::kLibraryCount> sims_;
};

// Runs the named test of this executable in a fresh process with VASQORNIX_SIM_DIR = stateDir.
// True when it ended in time with exit code 0 and had called MarkChildPassed (so a filter that
// matches nothing does not pass).
bool RunChildTest(const std::string& testName, const std::wstring& stateDir);
// Called by a child test at its end when it has no failure.
void MarkChildPassed();
