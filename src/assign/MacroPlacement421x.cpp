#include "assign/MacroPlacement421x.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/data/MacroBytes.h"

namespace {

// A macro name as the append sends it: at most 8 UTF-16 units in a zeroed 16-byte field.
std::array<std::uint8_t, 16> NameField(const UiString& name) {
    std::array<std::uint8_t, 16> field{};
    const std::size_t units = std::min<std::size_t>(name.size(), field.size() / 2);
    for (std::size_t i = 0; i < units; ++i) {
        field[2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>((name[i] >> 8) & 0xFF);
    }
    return field;
}

}  // namespace

bool MacroPlacement421x::ReleaseOldMacro(const ButtonCode421x& oldCode) const {
    if (oldCode[0] != kMacroType) return false;
    MacroList& deviceList = chip_.record.deviceMacroList;
    const int slot = MacroSlotOf(oldCode);
    const auto found = std::find_if(deviceList.begin(), deviceList.end(),
                                    [slot](const MacroEntryPtr& macro) { return macro && macro->deviceIndex == slot; });
    if (found == deviceList.end()) return false;
    const std::span tables(chip_.record.buttonTables.data(), static_cast<std::size_t>(chip_.record.buttonTableCount));
    if (CountMacroButtons(tables, slot) != 1) return false;
    const int position = static_cast<int>(found - deviceList.begin());
    if (!chip_.access.WriteMacroData(position, {}, {})) return false;
    MacroList before;
    CopyMacroList(before, deviceList);
    (*found)->deviceIndex = -1;
    deviceList.erase(found);
    for (std::size_t i = 0; i < deviceList.size(); ++i) {
        const auto renumbered = ReadBackSlot(static_cast<int>(i));
        if (renumbered && deviceList[i]) deviceList[i]->deviceIndex = *renumbered;
    }
    RebindOtherButtons(before);
    return true;
}

std::optional<ButtonCode421x> MacroPlacement421x::PlaceMacro(const MacroEntryPtr& macro) const {
    if (!macro) return std::nullopt;
    MacroList& deviceList = chip_.record.deviceMacroList;
    for (const MacroEntryPtr& onDevice : deviceList)
        if (onDevice && onDevice->deviceIndex == macro->deviceIndex && onDevice->name == macro->name)
            return MacroCode(onDevice->deviceIndex);
    const auto name = NameField(macro->name);
    const std::size_t length = std::min(macro->bytes.size(), chip_.access.MacroMaxBytes());
    if (!chip_.access.WriteMacroData(-1, name, std::span(macro->bytes.data(), length))) return std::nullopt;
    MacroList before;
    CopyMacroList(before, deviceList);
    deviceList.push_back(macro);
    const auto slot = ReadBackSlot(static_cast<int>(deviceList.size()) - 1);
    if (!slot) return std::nullopt;
    macro->deviceIndex = *slot;
    RebindOtherButtons(before);
    return MacroCode(*slot);
}

void MacroPlacement421x::RebindOtherButtons(const MacroList& before) const {
    auto& tables = chip_.record.buttonTables;
    const ButtonEntry421x* edited = nullptr;
    if (auto* table = ElementAt(tables, table_)) {
        for (const ButtonEntry421x& entry : *table)
            if (entry.index == buttonIndex_) edited = &entry;
    }
    RebindMacroButtons(edited, before, chip_.record.deviceMacroList, chip_.writeButton, &tables[0], &tables[1],
                       chip_.record.buttonTableCount > 2 ? &tables[2] : nullptr);
}

std::optional<int> MacroPlacement421x::ReadBackSlot(int position) const {
    const auto macro = chip_.access.ReadDeviceMacro(position);
    if (!macro) return std::nullopt;
    return macro->slot;
}
