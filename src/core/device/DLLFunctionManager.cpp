#include "core/device/DLLFunctionManager.h"

#include <mutex>

namespace {
DLLFunctionManager* DLLFunctionManagerInstance = nullptr;
std::once_flag managerCreated;

DWORD WINAPI LoadOnThread(void*) {
    DLLFunctionManager::GetInstance();
    return 0;
}

}  // namespace

DLLFunctionManager* DLLFunctionManager::GetInstance() {
    std::call_once(managerCreated, [] {
        auto* manager = new DLLFunctionManager;   // lives until the process ends
        manager->Init();
        DLLFunctionManagerInstance = manager;
    });
    return DLLFunctionManagerInstance;
}

void DLLFunctionManager::LoadAhead() {
    // A small stack: under Wine a thread's whole stack counts in the working set.
    constexpr SIZE_T kStackBytes = 256 * 1024;
    const HANDLE thread =
        CreateThread(nullptr, kStackBytes, LoadOnThread, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread) CloseHandle(thread);   // without it, the first device call loads them
}

int DLLFunctionManager::Init(const std::wstring& folder) {
    library832_.Load(folder);
    BindKeyboardExports();
    library58K_.Load(folder);
    Bind58KExports();
    library58KDriver_.Load(folder);
    Bind58KDriverExports();
    library4217_.Load(folder);
    Bind4217Exports();
    library4219_.Load(folder);
    Bind4219Exports();
    library4230_.Load(folder);
    Bind4230Exports();
    return 0;
}

void DLLFunctionManager::BindKeyboardExports() { library832_.BindExports(); }
void DLLFunctionManager::Bind58KExports() { library58K_.BindExports(); }
void DLLFunctionManager::Bind58KDriverExports() { library58KDriver_.BindExports(); }
void DLLFunctionManager::Bind4217Exports() { library4217_.BindExports(); }
void DLLFunctionManager::Bind4219Exports() { library4219_.BindExports(); }
void DLLFunctionManager::Bind4230Exports() { library4230_.BindExports(); }
