#include "core/device/DLLFunctionManager.h"

#include <mutex>

#include "toolkit/resources/UiSmallThread.h"

namespace {
DLLFunctionManager* DLLFunctionManagerInstance = nullptr;
std::once_flag managerCreated;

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
    // Without the thread, the first device call loads them.
    UiRunOnSmallThread([] { DLLFunctionManager::GetInstance(); });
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
