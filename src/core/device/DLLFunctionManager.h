#pragma once
// The process-wide device-library manager: loads the six vendor libraries, binds their exports by
// name and offers them to every caller. Every device call in the program goes through it.
//
//   DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
//   int step = 0;
//   if (dll.Chip58K().Device_Get_CPI_Step(&step) == 0) ...
//
// A call through an entry whose library or export is missing makes no call and returns
// kUnboundExportResult, outputs untouched. Calls into one library never overlap: each takes that
// library's lock for the duration of the call.
#include <string>

#include "core/device/DeviceLibrary.h"
#include "core/device/Exports421x.h"
#include "core/device/Exports58K.h"
#include "core/device/Exports832.h"
#include "toolkit/core/CPaintManagerUI.h"

class DLLFunctionManager {
public:
    // Creates the manager and runs Init on the first call, exactly once even when several threads
    // ask at the same moment; every later call returns the same manager.
    static DLLFunctionManager* GetInstance();
    // Runs that first call on a thread of its own, so the libraries load while the caller goes on; a
    // device call meanwhile waits for them in GetInstance.
    static void LoadAhead();

    // Loads the six libraries in the fixed order 832, 58k, 58k_Driver, 4217, 4219, 4230, each by
    // full path from `folder` and bound at once. Always 0: what is missing stays empty. The program
    // loads from its own folder; tests pass another folder, with no calls in flight.
    int Init(const std::wstring& folder = CPaintManagerUI::InstancePath());

    const Exports832& Keyboard832() const { return keyboard832_; }
    const Exports58K& Chip58K() const { return chip58K_; }
    const Exports58KDriver& Chip58KDriver() const { return chip58KDriver_; }
    const Exports4217& Chip4217() const { return chip4217_; }
    const Exports4219& Chip4219() const { return chip4219_; }
    const Exports4230& Chip4230() const { return chip4230_; }

    // The six libraries in load order.
    static constexpr int kLibraryCount = 6;
    const DeviceLibrary& Library(int loadIndex) const { return *libraries_[loadIndex]; }

    DLLFunctionManager(const DLLFunctionManager&) = delete;
    DLLFunctionManager& operator=(const DLLFunctionManager&) = delete;

private:
    DLLFunctionManager() = default;

    void BindKeyboardExports();
    void Bind58KExports();
    void Bind58KDriverExports();
    void Bind4217Exports();
    void Bind4219Exports();
    void Bind4230Exports();

    DeviceLibrary library832_{L"Vasqornix_832.dll", ""};
    DeviceLibrary library58K_{L"Vasqornix_58k.dll", "58K"};
    DeviceLibrary library58KDriver_{L"Vasqornix_58k_Driver.dll", "58K_Driver"};
    DeviceLibrary library4217_{L"Vasqornix_4217.dll", "4217"};
    DeviceLibrary library4219_{L"Vasqornix_4219.dll", "4219"};
    DeviceLibrary library4230_{L"Vasqornix_4230.dll", "4230"};
    DeviceLibrary* const libraries_[kLibraryCount] = {&library832_,  &library58K_,  &library58KDriver_,
                                                      &library4217_, &library4219_, &library4230_};

    Exports832 keyboard832_{library832_};
    Exports58K chip58K_{library58K_};
    Exports58KDriver chip58KDriver_{library58KDriver_};
    Exports4217 chip4217_{library4217_};
    Exports4219 chip4219_{library4219_};
    Exports4230 chip4230_{library4230_};
};
