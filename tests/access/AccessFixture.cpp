#include "AccessFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DriverTempData.h"

namespace {
template <class Fn>
Fn Bind(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

void Clear58K(DeviceSettings58K& r) {
    for (auto& table : r.buttonTables) table.clear();
    r.dpiLevels.clear();
    r.cpiStep = r.currentCpi = r.fireCount = r.fireTime = r.keyMode = 0;
    r.fireBlocks.clear();
    r.ledGroup = {};
    r.keyPressTypes = {};
    r.deviceMacroMap.clear();
}

void Clear421x(DeviceSettings421x& r) {
    for (auto& table : r.buttonTables) table.clear();
    r.dpiLevels.clear();
    r.dpiLevelCount = r.currentDpiLevel = r.keyMode = r.reportRate = 0;
    r.fireKeys = {};
    r.fireBlocks.clear();
    r.ledBreathRate = {};
    r.ledBreathMode = 0;
    r.deviceMacroList.clear();
    r.ledRecords.clear();
    r.ledPower = 0;
    r.uartLedVariant = 0;
    r.comboKeys = {};
}
}  // namespace

SimControl::SimControl(HMODULE module)
    : Reset(Bind<decltype(Reset)>(module, "Sim_Reset")),
      SetStateDir(Bind<decltype(SetStateDir)>(module, "Sim_SetStateDir")),
      SetPresent(Bind<decltype(SetPresent)>(module, "Sim_SetPresent")),
      SetReenumeration(Bind<decltype(SetReenumeration)>(module, "Sim_SetReenumeration")),
      GetImage(Bind<decltype(GetImage)>(module, "Sim_GetImage")),
      SetImage(Bind<decltype(SetImage)>(module, "Sim_SetImage")),
      GetCallCount(Bind<decltype(GetCallCount)>(module, "Sim_GetCallCount")),
      GetCallLog(Bind<decltype(GetCallLog)>(module, "Sim_GetCallLog")),
      FailExport(Bind<decltype(FailExport)>(module, "Sim_FailExport")),
      SetLatencyMs(Bind<decltype(SetLatencyMs)>(module, "Sim_SetLatencyMs")),
      SetNotifyWindow(Bind<decltype(SetNotifyWindow)>(module, "Sim_SetNotifyWindow")),
      WaitIdle(Bind<decltype(WaitIdle)>(module, "Sim_WaitIdle")) {}

bool SimControl::Complete() const {
    return Reset && SetStateDir && SetPresent && SetReenumeration && GetImage && SetImage && GetCallCount &&
           GetCallLog && FailExport && SetLatencyMs && SetNotifyWindow && WaitIdle;
}

std::vector<BYTE> SimControl::Image() const {
    std::vector<BYTE> image(40960);
    const int size = GetImage(image.data(), static_cast<int>(image.size()));
    image.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return image;
}

std::string SimControl::Log() const {
    std::string log(static_cast<std::size_t>(GetCallLog(nullptr, 0)), '\0');
    GetCallLog(log.data(), static_cast<int>(log.size()));
    if (!log.empty()) log.pop_back();
    return log;
}

void ClearDeviceRecords() {
    DeviceSettings_832.keyMap1.clear();
    DeviceSettings_832.keyMap2.clear();
    DeviceSettings_832.fnKeyMap1.clear();
    DeviceSettings_832.fnKeyMap2.clear();
    DeviceSettings_832.comboKeyList.clear();
    DeviceSettings_832.deviceMacroList.clear();
    DeviceSettings_832.ledData = {};
    ForgetComboBytesAsRead_832();
    Clear58K(DeviceSettings_58K);
    Clear58K(DeviceSettings_58K_Driver);
    Clear421x(DeviceSettings_4217);
    Clear421x(DeviceSettings_4219);
    Clear421x(DeviceSettings_4230);
    DriverTempData = kDefaultDriverTempData;
}

bool RunChildTest(const char* testName, const wchar_t* variable, const std::wstring& value) {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::string name(testName);
    std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                           std::wstring(name.begin(), name.end());
    SetEnvironmentVariableW(variable, value.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(variable, nullptr);
    if (!started) return false;
    DWORD code = 1;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code == 0;
}

void AccessTest::SetUp() {
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", stateDir.Path().c_str());
    dll.Init();  // an earlier test may have bound another folder
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) {
        ASSERT_TRUE(dll.Library(i).IsLoaded()) << "missing in the program folder";
        sims_[i] = SimControl(dll.Library(i).Module());
        ASSERT_TRUE(sims_[i].Complete());
        ASSERT_EQ(0, sims_[i].SetStateDir(stateDir.Path().c_str()));
        sims_[i].SetNotifyWindow(reinterpret_cast<HWND>(-1));
        sims_[i].SetReenumeration(0, 0);
    }
    ClearDeviceRecords();
}

void AccessTest::TearDown() {
    for (auto& sim : sims_) {
        if (sim.WaitIdle) {
            EXPECT_EQ(0, sim.WaitIdle(10000)) << "simulator still busy";
        }
    }
}

void AccessTest::UseStateDir(const std::wstring& folder) {
    for (auto& sim : sims_) {
        ASSERT_EQ(0, sim.SetStateDir(folder.c_str()));
        sim.SetNotifyWindow(reinterpret_cast<HWND>(-1));
        sim.SetReenumeration(0, 0);
    }
}
