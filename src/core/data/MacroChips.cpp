#include "core/data/MacroChips.h"

#include <array>

ChipMacroStore MacroStore_58K, MacroStore_58K_Driver, MacroStore_4217, MacroStore_4219, MacroStore_4230;
MacroList KeyboardMacroList;

namespace {

constexpr std::array<MacroChipFiles, 5> kChipFiles = {{
    {L"MacroMouse58kData.hex", L"MacroMouse58KData", {32, 224}, MacroTrim::Trim58K, 0},
    {L"MacroMouse58kDriverData.hex", L"MacroMouse58KDriverData", {32, 2016}, MacroTrim::None, 5},
    {L"MacroMouse4217Data.hex", L"MacroMouse4217Data", {16, 224}, MacroTrim::Trim421x, 1},
    {L"MacroMouse4219Data.hex", L"MacroMouse4219Data", {16, 224}, MacroTrim::Trim421x, 1},
    {L"MacroMouse4230Data.hex", L"MacroMouse4230Data", {16, 488}, MacroTrim::Trim421x, 3},
}};

}  // namespace

const MacroChipFiles& FilesOf(MacroChip chip) { return kChipFiles[static_cast<std::size_t>(chip)]; }

UiString LibrarySubfolder(MacroChip chip) { return UiString(L"\\") + FilesOf(chip).libraryFolder + L"\\"; }

MacroTrim TrimForKind(int kind) {
    if (kind == 0) return MacroTrim::Trim58K;
    if (kind >= 1 && kind <= 3) return MacroTrim::Trim421x;
    return MacroTrim::None;
}

ChipMacroStore& MacroStoreOf(MacroChip chip) {
    static const std::array<ChipMacroStore*, 5> stores = {&MacroStore_58K, &MacroStore_58K_Driver, &MacroStore_4217,
                                                          &MacroStore_4219, &MacroStore_4230};
    return *stores[static_cast<std::size_t>(chip)];
}
