#include "core/access/DeviceAccess58K.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/access/DeviceValues.h"
#include "core/access/MacroNameBytes.h"

namespace {
constexpr int kStages = static_cast<int>(kDpiLevels);
}  // namespace

bool DeviceAccess58KFamily::ReadButtonTables(int profile, int count) const {
    auto& table = chip_.record.buttonTables[profile == 0 ? 0 : 1];
    table.clear();
    for (int i = 0; i < count; ++i) {
        ButtonCode58K code{};
        if (Exports().Device_Get_Pro_File_Data(profile, i, &code[0], &code[1], &code[2]) != 0) return false;
        table.push_back({code, i});
    }
    return true;
}

bool DeviceAccess58KFamily::WriteButtonTables(int count) const {
    const auto& tables = chip_.record.buttonTables;
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const ButtonEntry58K* first = ElementAt(tables[0], i);
        const ButtonEntry58K* second = ElementAt(tables[1], i);
        if (!first || !second) {
            ok = false;
            continue;
        }
        for (int profile = 0; profile < 2; ++profile) {
            const ButtonCode58K& code = (profile == 0 ? first : second)->code;
            ok = Exports().Device_Set_Pro_File_Data(profile, i, code[0], code[1], code[2]) == 0 && ok;
        }
    }
    return ok;
}

bool DeviceAccess58KFamily::ReadCpiTable() const {
    DeviceSettings58K& record = chip_.record;
    const ChipExports58K& dll = Exports();
    int step = 0, current = 0;
    bool ok = dll.Device_Get_CPI_Step(&step) == 0;
    if (ok) record.cpiStep = DeviceIndex(step, 1, kStages, kNoDeviceLevel);
    const bool currentRead = dll.Device_Get_Current_CPI(&current) == 0;
    if (currentRead) record.currentCpi = DeviceIndex(current, 0, chip_.maxCurrentCpi, kNoDeviceIndex);
    ok = currentRead && ok;
    record.dpiLevels.clear();
    for (int level = 0; level < kStages; ++level) {
        int value = 0, red = 0, green = 0, blue = 0;
        if (dll.Device_Get_CPI_Value(&value, level) != 0 || dll.Device_Get_CPI_RGB(&red, &green, &blue, level + 1) != 0)
            return false;
        record.dpiLevels.push_back({DeviceByte(red), DeviceByte(green), DeviceByte(blue), DeviceWord(value)});
    }
    return ok;
}

bool DeviceAccess58KFamily::WriteCpiTable() const {
    const DeviceSettings58K& record = chip_.record;
    const ChipExports58K& dll = Exports();
    // A stage count or stage the device did not give is left as the device has it.
    bool ok = true;
    if (InDeviceRange(record.cpiStep, 1, kStages)) ok = dll.Device_Set_CPI_Step(record.cpiStep) == 0;
    const int stage = chip_.stageToSend();
    if (InDeviceRange(stage, 0, chip_.maxCurrentCpi)) ok = dll.Device_Set_Current_CPI(stage) == 0 && ok;
    for (int level = 0; level < kStages; ++level) {
        const DpiLevel* e = ElementAt(record.dpiLevels, level);
        if (!e || dll.Device_Set_CPI_Value(e->dpi, level) != 0 ||
            dll.Device_Set_CPI_RGB(e->red, e->green, e->blue, level + 1) != 0)
            return false;
    }
    return ok;
}

bool DeviceAccess58KFamily::ReadFireSettings() const {
    int count = 0, time = 0;
    const bool countRead = Exports().Device_Get_Fire_Count(&count) == 0;
    if (countRead) chip_.record.fireCount = DeviceByte(count);
    const bool timeRead = Exports().Device_Get_Fire_Time(&time) == 0;
    if (timeRead) chip_.record.fireTime = DeviceByte(time);
    return countRead && timeRead;
}

bool DeviceAccess58KFamily::WriteFireSettings() const {
    const bool ok = Exports().Device_Set_Fire_Count(chip_.record.fireCount) == 0;
    return Exports().Device_Set_Fire_Time(chip_.record.fireTime) == 0 && ok;
}

bool DeviceAccess58KFamily::ReadKeyMode() const {
    int profile = 0;
    if (Exports().Device_Get_Key_Mode(&profile) != 0) return false;
    chip_.record.keyMode = DeviceIndex(profile, 0, 1, kNoDeviceIndex);
    return true;
}

bool DeviceAccess58KFamily::WriteKeyMode() const {
    const int profile = chip_.record.keyMode;
    return InDeviceRange(profile, 0, 1) && Exports().Device_Set_Key_Mode(profile) == 0;
}

bool DeviceAccess58KFamily::FetchMacroSlot(int address) const {
    auto& map = chip_.record.deviceMacroMap;
    if (map.contains(address)) return true;
    std::array<std::uint8_t, 34> name{};
    std::vector<std::uint8_t> data(chip_.macroReadBytes);
    if (Exports().Device_Get_Macro_Buffer(address, name.data(), data.data()) != 0) return false;
    auto entry = std::make_shared<MacroEntry>();
    entry->name = NameFromBigEndian(std::span(name).first(32));
    // A length byte of 255 would reach past the buffer: keep at most the buffer.
    const std::size_t kept = chip_.macroLengthByte ? std::min<std::size_t>(data[1] + 2u, data.size()) : data.size();
    entry->bytes.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(kept));
    map[address] = std::move(entry);
    return true;
}

void DeviceAccess58KFamily::SendMacroSlot(int address) const {
    const auto& map = chip_.record.deviceMacroMap;
    const auto found = map.find(address);
    if (found == map.end() || !found->second) return;
    const MacroEntry& entry = *found->second;
    std::array<std::uint8_t, 32> name{};
    NameToBigEndian(entry.name, name);
    std::vector<std::uint8_t> data(chip_.macroSendBytes);
    std::copy_n(entry.bytes.begin(), std::min(entry.bytes.size(), data.size()), data.begin());
    Exports().Device_Set_Macro_Buffer(address, name.data(), data.data());
}
