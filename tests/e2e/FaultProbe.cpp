#include "FaultProbe.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

// Blocks of the sizes a path string takes, every other one freed, then the first overrun across
// the rest: the heap's own records of the freed blocks are garbage from here on.
void DamageHeap() {
    constexpr int kBlocks = 64;
    char* blocks[kBlocks] = {};
    for (int i = 0; i < kBlocks; ++i) blocks[i] = static_cast<char*>(std::malloc(32 + 16 * (i % 16)));
    for (int i = 1; i < kBlocks; i += 2) std::free(blocks[i]);
    MEMORY_BASIC_INFORMATION region{};
    if (!blocks[0] || !VirtualQuery(blocks[0], &region, sizeof region)) return;
    const auto end = static_cast<char*>(region.BaseAddress) + region.RegionSize;
    const std::size_t room = static_cast<std::size_t>(end - blocks[0]);
    std::memset(blocks[0], 0xFE, room < 16384 ? room : 16384);
}

}  // namespace

void ForceFaultOnDemand() {
    wchar_t mode[16] = {};
    if (GetEnvironmentVariableW(L"FWS_FORCE_FAULT", mode, 16) == 0) return;
    if (lstrcmpiW(mode, L"heap") == 0) DamageHeap();
    *static_cast<volatile int*>(nullptr) = 1;
}
