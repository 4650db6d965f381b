// Device calls through DLLFunctionManager against the same calls straight into the simulated
// libraries: a batch of reads per chip, timed side by side, printed as a ratio (target <= 1.1).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/BenchSupport.h"
#include "core/device/DLLFunctionManager.h"

namespace {

constexpr double kGoal = 1.1;

using Getter = BoundExport<int(int*)>;
using DirectGetter = int(__stdcall*)(int*);

struct ChipBatch {
    const char* chip;
    int library;
    std::vector<const Getter*> reads;
};

std::vector<ChipBatch> Batches(const DLLFunctionManager& dll) {
    const auto& k = dll.Keyboard832();
    const auto& m = dll.Chip58K();
    const auto& d = dll.Chip58KDriver();
    const auto& a = dll.Chip4217();
    const auto& b = dll.Chip4219();
    const auto& c = dll.Chip4230();
    return {
        {"832", 0, {&k.Device_GetProFileIndex}},
        {"58K", 1,
         {&m.Device_Get_CPI_Step, &m.Device_Get_Current_CPI, &m.Device_Get_Fire_Count, &m.Device_Get_Fire_Time,
          &m.Device_Get_Key_Mode, &m.Device_Get_Led_On_Off, &m.Device_Get_MCULED_Control,
          &m.Device_Get_MCULED_Current_Mode, &m.Device_Get_MCULED_Current_Step, &m.Device_Get_MiddleKey_Press_Type,
          &m.Device_Get_CPIKey_Press_Type, &m.Device_Get_GunKey_Press_Type}},
        {"58K_Driver", 2,
         {&d.Device_Get_CPI_Step, &d.Device_Get_Current_CPI, &d.Device_Get_Fire_Count, &d.Device_Get_Fire_Time,
          &d.Device_Get_Key_Mode}},
        {"4217", 3,
         {&a.Device_Get_Current_CPI_Gear, &a.Device_Get_Number_CPI, &a.Devcie_Get_Key_Mode,
          &a.Devcie_Get_Report_Rate, &a.Device_Get_LED_Breath_Mode, &a.Devcie_Get_LED_Power}},
        {"4219", 4,
         {&b.Device_Get_Current_CPI_Gear, &b.Device_Get_Number_CPI, &b.Devcie_Get_Key_Mode,
          &b.Devcie_Get_Report_Rate, &b.Device_Get_LED_Breath_Mode, &b.Device_Get_LED_Breath_Rate}},
        {"4230", 5,
         {&c.Device_Get_Current_CPI_Gear, &c.Device_Get_Number_CPI, &c.Devcie_Get_Key_Mode,
          &c.Devcie_Get_Report_Rate, &c.Device_Get_LED_Breath_Mode, &c.Device_Get_Increased_Random_Time}},
    };
}

}  // namespace

int main() {
    const BenchStateFolder stateFolder(L"devices");

    const DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    constexpr int kRounds = 41, kBatchesPerRound = 50;
    std::printf("device calls: a batch of reads per chip, manager vs. straight into the library (median of %d)\n",
                kRounds);
    for (const ChipBatch& batch : Batches(dll)) {
        const HMODULE module = dll.Library(batch.library).Module();
        std::vector<DirectGetter> direct;
        for (const Getter* read : batch.reads)
            direct.push_back(reinterpret_cast<DirectGetter>(
                reinterpret_cast<void (*)()>(GetProcAddress(module, read->Name().c_str()))));
        if (!module || std::count(direct.begin(), direct.end(), nullptr) > 0) {
            std::printf("  %-10s  library or export missing, not measured\n", batch.chip);
            continue;
        }
        std::vector<double> viaManager, straight;
        int sink = 0;
        for (int round = -1; round < kRounds; ++round) {   // round -1 warms both sides up
            // Alternate which side goes first, so neither always meets a warm cache.
            for (int side = 0; side < 2; ++side) {
                const bool manager = (side == 0) == (round % 2 == 0);
                const double start = BenchSeconds();
                for (int n = 0; n < kBatchesPerRound; ++n) {
                    int value = 0;
                    if (manager)
                        for (const Getter* read : batch.reads) sink += (*read)(&value);
                    else
                        for (DirectGetter read : direct) sink += read(&value);
                }
                if (round >= 0) (manager ? viaManager : straight).push_back((BenchSeconds() - start) / kBatchesPerRound);
            }
        }
        const double m = BenchMedian(viaManager), s = BenchMedian(straight);
        std::printf("  %-10s  %2zu reads: manager %8.2f us, straight %8.2f us, ratio %.3fx%s\n", batch.chip,
                    batch.reads.size(), m * 1e6, s * 1e6, m / s, sink ? "  (some reads failed)" : "");
        std::printf("RATIO\tdevice calls %s, manager vs straight\t%.3f\t%.1f\n", batch.chip, m / s, kGoal);
    }
    return 0;
}
