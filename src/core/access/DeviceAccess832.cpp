#include "core/access/DeviceAccess832.h"

#include <algorithm>

#include "core/access/MacroNameBytes.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"

namespace {

const Exports832& Dll() { return DLLFunctionManager::GetInstance()->Keyboard832(); }

std::size_t ProfileIndex(int profile) { return profile == 0 ? 0 : 1; }
KeyTable& Keys(int profile) { return profile == 0 ? KeyMap1 : KeyMap2; }
KeyTable& FnKeys(int profile) { return profile == 0 ? FnKeyMap1 : FnKeyMap2; }

// The keyboard returns a slot's name in the program's own byte order.
bool ReadMacroSlot(int slot, std::span<std::uint8_t, 32> name, std::span<std::uint8_t, 144> data) {
    return Dll().Device_GetMacroData(slot, name.data(), data.data()) == 0;
}

constexpr int kFailedMacroWrite = -1;

}  // namespace

const DeviceAccess832 DeviceAccess_832;

bool DeviceAccess832::ReadKeyboardProfile(int profile) const {
    KeyboardProfileBlock block{};
    if (Dll().Device_GetProFileData(profile, block.data()) != 0) return false;
    DecodeKeyboardProfile(profile, block);
    return true;
}

void DeviceAccess832::DecodeKeyboardProfile(int profile, const KeyboardProfileBlock& block) const {
    ::DecodeKeyboardProfile(Keys(profile), FnKeys(profile), block, ReadMacroSlot);
    ComboBytesAsRead_832[ProfileIndex(profile)] = ComboBytesOfBlock(block);
}

bool DeviceAccess832::WriteKeyboardProfile(int profile) const {
    const auto& asRead = ComboBytesAsRead_832[ProfileIndex(profile)];
    const KeyboardComboBytes combos = asRead ? *asRead : ComboBytesFromList(ComboKeyList_832);
    const KeyboardProfileBlock block = EncodeKeyboardProfile(Keys(profile), FnKeys(profile), combos);
    return Dll().Device_WriteProFileData(profile, block.data()) == 0;
}

bool DeviceAccess832::ReadLedData(int profile) const {
    KeyboardLedData& led = KeyboardLedData_832[ProfileIndex(profile)];
    return Dll().Device_GetLedData(profile, &led.type, &led.speed, &led.brightness, &led.sync) == 0;
}

bool DeviceAccess832::WriteLedData(int profile) const {
    const KeyboardLedData& led = KeyboardLedData_832[ProfileIndex(profile)];
    Dll().Device_WriteLedData(profile, led.type, led.speed, led.brightness, led.sync);
    return true;
}

bool DeviceAccess832::WriteKeyboardMacros() const {
    const std::size_t slots = std::min(DeviceMacroList_832.size(), kKeyboardMacroSlots);
    for (std::size_t i = 0; i < slots; ++i) {
        std::array<std::uint8_t, 32> name{};
        std::array<std::uint8_t, 144> data{};
        if (const MacroEntryPtr& entry = DeviceMacroList_832[i]) {
            NameToBigEndian(entry->name, name);
            std::copy_n(entry->bytes.begin(), std::min(entry->bytes.size(), data.size()), data.begin());
        }
        if (Dll().Device_WriteMacroData(static_cast<int>(i), name.data(), data.data()) == kFailedMacroWrite)
            return false;
    }
    return true;
}
