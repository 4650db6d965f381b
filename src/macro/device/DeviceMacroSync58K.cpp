#include "macro/device/DeviceMacroChips.h"
#include "macro/device/DeviceMacroSync.h"

#include "core/access/DeviceMacroArea58K.h"

namespace {

const DeviceMacroChip58K kChip58K{DeviceAccess_58K, PlaceDeviceMacro_58K, ReleaseDeviceMacro_58K, true};
const DeviceMacroChip58K kChip58KDriver{DeviceAccess_58K_Driver, PlaceDeviceMacro_58K_Driver,
                                        ReleaseDeviceMacro_58K_Driver, false};

std::map<int, MacroEntryPtr>& AreaOf(const DeviceMacroChip58K& chip) { return chip.access.Record().deviceMacroMap; }

}  // namespace

const DeviceMacroSync58K DeviceMacroSync_58K{kChip58K};
const DeviceMacroSync58K DeviceMacroSync_58K_Driver{kChip58KDriver};

void DeviceMacroSync58K::Rename(const MacroEntryPtr& entry) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Exports().Library());
    auto& area = AreaOf(chip_);
    const auto found = area.find(entry->deviceIndex);
    if (found == area.end()) return;
    // The name field has a fixed size: the macro keeps its address and only it is sent again.
    found->second = entry;
    chip_.access.SendMacroSlot(entry->deviceIndex);
}

void DeviceMacroSync58K::Remove(const MacroEntryPtr& entry) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Exports().Library());
    auto& area = AreaOf(chip_);
    const int address = entry->deviceIndex;
    if (area.erase(address) == 0) return;
    entry->deviceIndex = -1;
    chip_.release(address);
}

void DeviceMacroSync58K::Replace(const MacroEntryPtr& entry, MacroPageKind page) const {
    if (!entry || entry->deviceIndex == -1) return;
    DeviceLibrary::CallGuard lock(chip_.access.Exports().Library());
    auto& area = AreaOf(chip_);
    if (area.erase(entry->deviceIndex) == 0) return;
    if (page == MacroPageKind::Library || chip_.resendFromFilePage)
        for (const auto& [address, macro] : area) chip_.access.SendMacroSlot(address);
    // A macro that no longer fits leaves the area; the placement clears and writes its buttons.
    int address = -1;
    if (!chip_.place(entry, address)) entry->deviceIndex = -1;
}
