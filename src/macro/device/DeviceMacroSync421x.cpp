#include "macro/device/DeviceMacroChips.h"
#include "macro/device/DeviceMacroSync.h"

#include <algorithm>
#include <optional>

#include "core/data/MacroBytes.h"

namespace {

const DeviceMacroChip421x kChip4217{DeviceAccess_4217, WriteButtonCallback_4217};
const DeviceMacroChip421x kChip4219{DeviceAccess_4219, WriteButtonCallback_4219};
const DeviceMacroChip421x kChip4230{DeviceAccess_4230, WriteButtonCallback_4230};

// The last list position holding the device index; two macros never share one, but a faulty
// device may report the same index twice, and the last is the one the re-binding would pick.
std::optional<int> LastPositionOf(const MacroList& list, int deviceIndex) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i] && list[i]->deviceIndex == deviceIndex) return static_cast<int>(i);
    return std::nullopt;
}

// Deletes the device macro at `position` and takes it off the device list; `before` keeps the list
// as it was, for the re-binding. False, nothing changed, when the library refused the delete.
bool DeleteAt(const DeviceMacroChip421x& chip, int position, MacroList& before) {
    if (!chip.access.WriteMacroData(position, {}, {})) return false;
    MacroList& deviceList = chip.access.Record().deviceMacroList;
    CopyMacroList(before, deviceList);
    const auto at = deviceList.begin() + position;
    if (*at) (*at)->deviceIndex = -1;
    deviceList.erase(at);
    return true;
}

void Unbind(const DeviceMacroChip421x& chip, int deletedIndex, const MacroList& before) {
    DeviceSettings421x& record = chip.access.Record();
    auto& tables = record.buttonTables;
    UnbindDeletedMacro(deletedIndex, before, record.deviceMacroList, chip.writeButton, &tables[0], &tables[1],
                       record.buttonTableCount > 2 ? &tables[2] : nullptr);
}

void Rebind(const DeviceMacroChip421x& chip, const MacroList& before) {
    DeviceSettings421x& record = chip.access.Record();
    auto& tables = record.buttonTables;
    RebindMacroButtons(nullptr, before, record.deviceMacroList, chip.writeButton, &tables[0], &tables[1],
                       record.buttonTableCount > 2 ? &tables[2] : nullptr);
}

}  // namespace

const DeviceMacroSync421x DeviceMacroSync_4217{kChip4217};
const DeviceMacroSync421x DeviceMacroSync_4219{kChip4219};
const DeviceMacroSync421x DeviceMacroSync_4230{kChip4230};

void DeviceMacroSync421x::Rename(const MacroEntryPtr& entry) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Library());
    chip_.access.WriteMacroName(entry->deviceIndex, entry->name);
    for (const MacroEntryPtr& onDevice : chip_.access.Record().deviceMacroList)
        if (onDevice && onDevice->deviceIndex == entry->deviceIndex) onDevice->name = entry->name;
}

void DeviceMacroSync421x::Remove(const MacroEntryPtr& entry) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Library());
    MacroList& deviceList = chip_.access.Record().deviceMacroList;
    const auto position = LastPositionOf(deviceList, entry->deviceIndex);
    if (!position) return;
    const int deleted = entry->deviceIndex;
    MacroList before;
    // A refused delete leaves the macro on the device: its buttons still play it.
    if (!DeleteAt(chip_, *position, before)) return;
    entry->deviceIndex = -1;
    chip_.access.RenumberDeviceMacros();
    Unbind(chip_, deleted, before);
}

void DeviceMacroSync421x::Replace(const MacroEntryPtr& entry, MacroPageKind) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Library());
    MacroList& deviceList = chip_.access.Record().deviceMacroList;
    const auto position = LastPositionOf(deviceList, entry->deviceIndex);
    if (!position) return;
    if (!chip_.access.MacroLengthChangeAllowed(*position, static_cast<int>(entry->bytes.size()))) return;
    const int deleted = entry->deviceIndex;
    MacroList before;
    if (!DeleteAt(chip_, *position, before)) return;
    entry->deviceIndex = -1;
    const bool appended = chip_.access.AppendMacro(*entry);
    if (appended) deviceList.push_back(entry);
    chip_.access.RenumberDeviceMacros();
    // After a failed append (or one whose index the device does not report) the deleted index may
    // now be another macro's: its buttons are cleared rather than left to play that one.
    if (appended && entry->deviceIndex != -1)
        Rebind(chip_, before);
    else
        Unbind(chip_, deleted, before);
}
