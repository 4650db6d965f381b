#pragma once
// Shared set-up of the button-editor tests: the program's skin and English texts, the device
// manager bound from the program folder, and for each test a fresh simulated 4217 in factory state
// read into its record the way the page reads it.
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"
#include "devices/include/VasqornixSim.h"
#include "support/TestSupport.h"

// The Sim_* exports of the 4217 library.
struct Sim4217 {
    Sim4217();
    decltype(&Sim_SetStateDir) SetStateDir;
    decltype(&Sim_FailExport) FailExport;
    decltype(&Sim_GetCallCount) GetCallCount;
    decltype(&Sim_SetNotifyWindow) SetNotifyWindow;
    decltype(&Sim_WaitIdle) WaitIdle;
};

inline constexpr int kButtons = 6;

class Device4217Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The code the simulated device holds for button `index` of `table`, read through the library.
    ButtonCode421x DeviceButton(int table, int index);
    // Names of the device's macros in list order, read through the library.
    std::vector<std::wstring> DeviceMacroNames();
    // Re-reads the state file as a new process would, then the record as the page's load does.
    void Restart();
    // Reads button tables and macros of the simulated device into DeviceSettings_4217.
    void LoadRecord();
    // A store macro with the given name and `length` bytes of a simple key walk.
    static MacroEntryPtr Macro(const std::wstring& name, std::size_t length = 12);
    // Puts `macro` on the device now and into the record's device list, as an earlier session did.
    void PlaceOnDevice(const MacroEntryPtr& macro);

    Sim4217 sim;
    TestSupport::ScratchDir stateDir{L"assign"};
};
