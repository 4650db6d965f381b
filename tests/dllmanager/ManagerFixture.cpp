/*
 * Binds each library of the manager to its simulator controls before a test and waits for the
 * simulators after it. A second part runs one test of this executable in a child process and
 * judges its outcome. Parent and child share the environment variable VASQORNIX_SIM_DIR, which
 * carries the state folder, and a marker file there, which the child writes on success and the
 * parent checks and then deletes.
 */
#include "ManagerFixture.h"

int OpenDevice(const DLLFunctionManager& dll, LibraryIndex library) {
    switch (library) {
        case k832: return dll.Keyboard832().InitMCUDevice(0x2E7A, 0x3E15);
        case k58K: return dll.Chip58K().InitMCUDevice(0x2E7A, 0x3E10);
        case k58KDriver: return dll.Chip58KDriver().InitMCUDevice(0x2E7A, 0x3E10, 0x01, 0x02, 0xFF, 0x04);
        case k4217: return dll.Chip4217().InitMCUDevice(0x2E7A, 0x3E28, 0);
        case k4219: return dll.Chip4219().InitMCUDevice(0x2E7A, 0x3E28, 0);
        default: return dll.Chip4230().InitMCUDevice(0x2E7A, 0x3E28, 0);
    }
}

void ManagerTest::SetUp() {
    // Where a library starts up on its first call, before it is pointed at this test's folder.
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", stateDir.Path().c_str());
    dll.Init();   // an earlier test may have bound another folder
    // An assertion that fails here leaves SetUp at once, so the entries after it stay null;
    // TearDown therefore tests each pointer before it waits.
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) {
        ASSERT_TRUE(dll.Library(i).IsLoaded()) << "missing in the program folder";
        sims_[i] = std::make_unique<SimControl>(dll.Library(i).Module());
        ASSERT_TRUE(sims_[i]->Complete());
        ASSERT_EQ(0, sims_[i]->SetStateDir(stateDir.Path().c_str()));
        sims_[i]->SetNotifyWindow(reinterpret_cast<HWND>(-1));   // no windows here to notify
    }
}

void ManagerTest::TearDown() {
    for (auto& sim : sims_) {
        if (sim) {
            EXPECT_EQ(0, sim->WaitIdle(10000)) << "simulator still busy";
        }
    }
}

namespace {
const wchar_t kChildPassedFile[] = L"child-passed";
}

void MarkChildPassed() {
    wchar_t folder[MAX_PATH] = {};
    GetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", folder, MAX_PATH);
    // Folder and name are joined without adding a separator, exactly as RunChildTest does, so both
    // sides arrive at the same path.
    TestSupport::WriteFileBytes(std::wstring(folder) + kChildPassedFile, "1");
}

bool RunChildTest(const std::string& testName, const std::wstring& stateDir) {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // The quotes keep a program path with spaces in one piece. The test name is widened character
    // by character, which is right for ASCII names only.
    std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                           std::wstring(testName.begin(), testName.end());
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", stateDir.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(exe, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    // The child got its copy of the environment when it was created, so the variable can go from
    // this process whether or not the start worked.
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", nullptr);
    if (!started) return false;
    // Starts as a failure code, so a child that runs past the 60 seconds cannot count as passed;
    // the same value becomes its exit code when it is terminated.
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::wstring marker = stateDir + kChildPassedFile;
    const bool passed = code == 0 && TestSupport::FileExists(marker);
    // Without this a later child run in the same folder could pass on the marker of this one.
    DeleteFileW(marker.c_str());
    return passed;
}
