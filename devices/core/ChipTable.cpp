/*
 * Holds the fixed limits of the simulated chips and looks them up by enum value. The rows are
 * constant, so the returned references stay valid for the life of the program and can be shared
 * between threads.
 */
#include "devices/core/Chip.h"

#include "devices/core/Layout58k.h"

namespace vq {
namespace {

constexpr int kVid = 0x2E7A;

// Rows must stay in the order of enum Chip, because the lookup uses the enum value as index. The
// initialisers are positional too, so a new field in ChipInfo needs a value in each row at the
// same place.
constexpr ChipInfo kChips[] = {
    {Chip::Keyboard832, Family::Keyboard, L"Vasqornix_832", "832", L"DefaultData_%d.bin", 2048, 2048, 1,
     kVid, 0x3E15, 2, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {Chip::Mouse58k, Family::Mouse58k, L"Vasqornix_58k", "58k", L"KLTM58kData_Cfg%d.bin", 2048, 2048, 2,
     kVid, 0x3E10, 2, true, false, 33, l58k::kFireBlocks, 1, 224, 256, 224, 0, 0, 0, false},
    {Chip::Mouse58kDriver, Family::Mouse58k, L"Vasqornix_58k_Driver", "58k_Driver",
     L"Driver_KLTM58kData_Cfg%d.bin", 40960, 164, 3, kVid, 0x3E10, 2, false, false, 32, 40704, 2, 2016,
     2016, 2016, 0, 0, 0, false},
    {Chip::Mouse4217, Family::Mouse421x, L"Vasqornix_4217", "4217", L"KLTM4217BData_Cfg%d.bin",
     2048, 2048, 4, kVid, 0x3E28, 3, true, true, 0, 0, 0, 0, 0, 0, 10, 24, 224, true},
    {Chip::Mouse4219, Family::Mouse421x, L"Vasqornix_4219", "4219", L"KLTM4219BData_Cfg%d.bin",
     2048, 2048, 5, kVid, 0x3E28, 3, true, false, 0, 0, 0, 0, 0, 0, 10, 32, 224, false},
    {Chip::Mouse4230, Family::Mouse421x, L"Vasqornix_4230", "4230", L"KLTM421x005AData_Cfg%d.bin",
     2048, 2048, 6, kVid, 0x3E28, 2, true, false, 0, 0, 0, 0, 0, 0, 7, 24, 488, false},
};

}  // namespace

const ChipInfo& ChipInfoOf(Chip chip) { return kChips[static_cast<int>(chip)]; }

}  // namespace vq
