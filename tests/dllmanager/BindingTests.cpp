// Loading and binding: every export found in the program folder, empty entries for what is
// missing, failed calls through them, and one manager for the whole process.
#include <set>
#include <thread>
#include <vector>

#include "ManagerFixture.h"

using TestSupport::ScratchDir;

namespace {

struct LibraryExpectation {
    const wchar_t* file;
    size_t exports;
};
// The exports the program calls, per library in load order.
constexpr LibraryExpectation kLibraries[] = {
    {L"Vasqornix_832.dll", 12},  {L"Vasqornix_58k.dll", 49},  {L"Vasqornix_58k_Driver.dll", 24},
    {L"Vasqornix_4217.dll", 40}, {L"Vasqornix_4219.dll", 31}, {L"Vasqornix_4230.dll", 35},
};

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

}  // namespace

using DllManagerBinding = ManagerTest;

TEST_F(DllManagerBinding, BindsEveryExportOfEachLibraryFromTheProgramFolder) {
    std::set<std::string> allNames;
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) {
        const DeviceLibrary& library = dll.Library(i);
        SCOPED_TRACE(testing::Message() << "library " << i);
        EXPECT_STREQ(kLibraries[i].file, library.FileName());
        EXPECT_EQ(TestSupport::DistDir() + kLibraries[i].file, ModulePath(library.Module()));
        EXPECT_EQ(kLibraries[i].exports, library.Exports().size());
        for (const ExportSlot* slot : library.Exports()) {
            EXPECT_TRUE(slot->IsBound()) << slot->Name();
            EXPECT_NE(0u, slot->Name().rfind("Sim_", 0)) << slot->Name();
            EXPECT_TRUE(allNames.insert(slot->Name()).second) << "bound twice: " << slot->Name();
        }
        EXPECT_EQ(0, OpenDevice(dll, LibraryIndex(i)));
    }
    // Names the family rule must not suffix, and the misspelt ones the devices really export.
    EXPECT_TRUE(allNames.count("Device_Get_Increased_Random_Time"));
    EXPECT_TRUE(allNames.count("Devcie_Get_Combo_Key_4230"));
    EXPECT_TRUE(allNames.count("Device_WriteLedCPIData_58K_Driver"));
}

TEST_F(DllManagerBinding, NoLibraryPresentMakesEveryCallFailWithoutCallingAnything) {
    ScratchDir empty(L"nolib");
    int callsBefore[DLLFunctionManager::kLibraryCount];
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) callsBefore[i] = Sim(LibraryIndex(i)).GetCallCount(nullptr);

    // The libraries are already loaded from the program folder: a load by bare name would find them.
    ASSERT_EQ(0, dll.Init(empty.Path()));
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) {
        EXPECT_FALSE(dll.Library(i).IsLoaded());
        for (const ExportSlot* slot : dll.Library(i).Exports()) EXPECT_FALSE(slot->IsBound()) << slot->Name();
        EXPECT_EQ(kUnboundExportResult, OpenDevice(dll, LibraryIndex(i)));
    }
    int level = 77;
    BYTE red = 1, green = 2, blue = 3;
    int index = 5;
    EXPECT_EQ(kUnboundExportResult, dll.Chip4217().Device_Get_Current_CPI_Gear(&level));
    EXPECT_EQ(kUnboundExportResult, dll.Chip4230().Device_Get_CPI_Color(0, &red, &green, &blue));
    EXPECT_EQ(kUnboundExportResult, dll.Keyboard832().Device_GetProFileIndex(&index));
    // Only -1 counts as a failure for this one.
    EXPECT_EQ(-1, dll.Keyboard832().Device_WriteMacroData(0, nullptr, nullptr));
    EXPECT_EQ(77, level);
    EXPECT_EQ(std::make_tuple(1, 2, 3), std::make_tuple(red, green, blue));
    EXPECT_EQ(5, index);
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i)
        EXPECT_EQ(callsBefore[i], Sim(LibraryIndex(i)).GetCallCount(nullptr)) << "a call reached library " << i;
}

TEST_F(DllManagerBinding, NoProgramFolderLoadsNothingByBareName) {
    // The libraries are loaded already, so a load by bare name would hand them back.
    ASSERT_EQ(0, dll.Init(L""));
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i) {
        SCOPED_TRACE(testing::Message() << "library " << i);
        EXPECT_FALSE(dll.Library(i).IsLoaded());
        EXPECT_EQ(kUnboundExportResult, OpenDevice(dll, LibraryIndex(i)));
    }
}

// The copy of the library stays loaded (libraries are never unloaded), so the check runs in a
// child process and the folder holding the copy can be removed once it has ended.
TEST_F(DllManagerBinding, OnlyThe4217LibraryPresent) {
    const std::wstring folder = stateDir.Path() + L"only4217\\";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CopyFileW((TestSupport::DistDir() + L"Vasqornix_4217.dll").c_str(),
                          (folder + L"Vasqornix_4217.dll").c_str(), FALSE));
    EXPECT_TRUE(RunChildTest("DllManagerOnly4217Child.DISABLED_OnlyThe4217DeviceOpens", stateDir.Path()));
}

TEST(DllManagerOnly4217Child, DISABLED_OnlyThe4217DeviceOpens) {
    wchar_t stateDir[MAX_PATH] = {};
    GetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", stateDir, MAX_PATH);
    const std::wstring folder = std::wstring(stateDir) + L"only4217\\";
    DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    ASSERT_EQ(0, dll.Init(folder));
    ASSERT_TRUE(dll.Library(k4217).IsLoaded());
    EXPECT_EQ(folder + L"Vasqornix_4217.dll", ModulePath(dll.Library(k4217).Module()));
    SimControl sim(dll.Library(k4217).Module());
    ASSERT_TRUE(sim.Complete());
    sim.SetNotifyWindow(reinterpret_cast<HWND>(-1));

    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i)
        EXPECT_EQ(i == k4217 ? 0 : kUnboundExportResult, OpenDevice(dll, LibraryIndex(i))) << "library " << i;
    const Exports4217& chip = dll.Chip4217();
    int count = 0;
    EXPECT_EQ(0, chip.Device_Set_Number_CPI(6));
    EXPECT_EQ(0, chip.Device_Get_Number_CPI(&count));
    EXPECT_EQ(6, count);
    EXPECT_EQ(0, sim.WaitIdle(10000));
    if (!HasFailure()) MarkChildPassed();
}

TEST_F(DllManagerBinding, LibraryLackingOneExportFailsOnlyThatExport) {
    const std::wstring folder = TestSupport::DistDir() + L"noexport\\";
    ASSERT_EQ(0, dll.Init(folder));
    ASSERT_TRUE(dll.Library(k4217).IsLoaded()) << "no test variant in " << std::string(folder.begin(), folder.end());
    SimControl sim(dll.Library(k4217).Module());
    ASSERT_TRUE(sim.Complete());
    ScratchDir variantState(L"noexportstate");   // not the state file of the program folder's 4217
    ASSERT_EQ(0, sim.SetStateDir(variantState.Path().c_str()));

    std::vector<std::string> unbound;
    for (const ExportSlot* slot : dll.Library(k4217).Exports())
        if (!slot->IsBound()) unbound.push_back(slot->Name());
    ASSERT_EQ(std::vector<std::string>{"Device_Get_CPI_Value_4217"}, unbound);

    const Exports4217& chip = dll.Chip4217();
    int value = 9;
    const int callsBefore = sim.GetCallCount(nullptr);
    EXPECT_EQ(kUnboundExportResult, chip.Device_Get_CPI_Value(1, &value));
    EXPECT_EQ(9, value);
    EXPECT_EQ(callsBefore, sim.GetCallCount(nullptr));
    // The rest of the library works, the setter beside the missing getter included.
    EXPECT_EQ(0, chip.InitMCUDevice(0x2E7A, 0x3E28, 0));
    EXPECT_EQ(0, chip.Device_Set_CPI_Value(1, 800));
    int level = 0;
    EXPECT_EQ(0, chip.Device_Get_Current_CPI_Gear(&level));
    EXPECT_EQ(0, sim.WaitIdle(10000));
}

TEST_F(DllManagerBinding, CreatedExactlyOnceWhenThreadsAskAtTheSameMoment) {
    EXPECT_TRUE(RunChildTest("DllManagerSingletonChild.DISABLED_ThreadsAskingAtOnceShareOneManager", stateDir.Path()));
}

TEST_F(DllManagerBinding, ACallWhileTheLibrariesLoadAheadWaitsForThemAndGoesThrough) {
    EXPECT_TRUE(RunChildTest("DllManagerLoadAheadChild.DISABLED_CallRightAfterLoadAhead", stateDir.Path()));
}

// Runs in a fresh process: the libraries load on their own thread and a device call follows at once.
TEST(DllManagerLoadAheadChild, DISABLED_CallRightAfterLoadAhead) {
    DLLFunctionManager::LoadAhead();
    int levels = -1;
    EXPECT_EQ(DLLFunctionManager::GetInstance()->Chip4217().Device_Get_Number_CPI(&levels), 0);
    EXPECT_GT(levels, 0) << "the call reached the simulated 4217";
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i)
        for (const ExportSlot* slot : DLLFunctionManager::GetInstance()->Library(i).Exports())
            EXPECT_TRUE(slot->IsBound()) << slot->Name();
    if (!HasFailure()) MarkChildPassed();
}

// Runs in a fresh process (RunChildTest): many threads ask for the manager at the same moment.
TEST(DllManagerSingletonChild, DISABLED_ThreadsAskingAtOnceShareOneManager) {
    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<DLLFunctionManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot, go] {
            WaitForSingleObject(go, 10000);
            slot = DLLFunctionManager::GetInstance();
        });
    SetEvent(go);
    for (auto& thread : threads) thread.join();
    CloseHandle(go);
    ASSERT_NE(nullptr, seen[0]);
    for (DLLFunctionManager* manager : seen) EXPECT_EQ(seen[0], manager);
    EXPECT_EQ(seen[0], DLLFunctionManager::GetInstance());
    for (int i = 0; i < DLLFunctionManager::kLibraryCount; ++i)
        for (const ExportSlot* slot : seen[0]->Library(i).Exports()) EXPECT_TRUE(slot->IsBound()) << slot->Name();
    if (!HasFailure()) MarkChildPassed();
}
