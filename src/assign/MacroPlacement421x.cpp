/*
 * Keeps three things in step when a macro leaves or joins the device: the device's own storage,
 * the record's device list and the button codes that name macros by slot. Both public methods
 * change the device first and stop if it refuses, then update the list and finally re-point the
 * other buttons through RebindOtherButtons.
 */
#include "assign/MacroPlacement421x.h"

#include <algorithm>

#include "core/data/MacroBytes.h"

bool MacroPlacement421x::ReleaseOldMacro(const ButtonCode421x& oldCode) const {
    if (oldCode[0] != kMacroType) return false;
    MacroList& deviceList = chip_.record.deviceMacroList;
    const int slot = MacroSlotOf(oldCode);
    const auto found = std::find_if(deviceList.begin(), deviceList.end(),
                                    [slot](const MacroEntryPtr& macro) { return macro && macro->deviceIndex == slot; });
    if (found == deviceList.end()) return false;
    const std::span tables(chip_.record.buttonTables.data(), static_cast<std::size_t>(chip_.record.buttonTableCount));
    // A count of 2, for example, means another button still plays this macro, so it stays on the
    // device.
    if (CountMacroButtons(tables, slot) != 1) return false;
    // The write takes the position in the list, not the slot, and empty data stands for the
    // deletion.
    const int position = static_cast<int>(found - deviceList.begin());
    if (!chip_.access.WriteMacroData(position, {}, {})) return false;
    // Copied before the entry gets -1 and the list is renumbered, since the re-binding needs the
    // old slots.
    MacroList before;
    CopyMacroList(before, deviceList);
    (*found)->deviceIndex = -1;
    deviceList.erase(found);
    chip_.access.RenumberDeviceMacros();
    RebindOtherButtons(before);
    return true;
}

std::optional<ButtonCode421x> MacroPlacement421x::PlaceMacro(const MacroEntryPtr& macro) const {
    if (!macro) return std::nullopt;
    MacroList& deviceList = chip_.record.deviceMacroList;
    for (const MacroEntryPtr& onDevice : deviceList)
        if (onDevice && onDevice->deviceIndex == macro->deviceIndex && onDevice->name == macro->name)
            return MacroCode(onDevice->deviceIndex);
    if (!chip_.access.AppendMacro(*macro)) return std::nullopt;
    MacroList before;
    CopyMacroList(before, deviceList);
    deviceList.push_back(macro);
    // The new macro is last in the list: with four entries its position is 3.
    const auto slot = chip_.access.ReadMacroSlot(static_cast<int>(deviceList.size()) - 1);
    if (!slot) return std::nullopt;
    // The list holds the same entry as the caller, so this also sets the slot in the device list.
    macro->deviceIndex = *slot;
    RebindOtherButtons(before);
    return MacroCode(*slot);
}

void MacroPlacement421x::RebindOtherButtons(const MacroList& before) const {
    auto& tables = chip_.record.buttonTables;
    // Stays null when the table or the button index is not found; no button is then named as the
    // edited one.
    const ButtonEntry421x* edited = nullptr;
    if (auto* table = ElementAt(tables, table_)) {
        for (const ButtonEntry421x& entry : *table)
            if (entry.index == buttonIndex_) edited = &entry;
    }
    RebindMacroButtons(edited, before, chip_.record.deviceMacroList, chip_.writeButton, &tables[0], &tables[1],
                       chip_.record.buttonTableCount > 2 ? &tables[2] : nullptr);
}
