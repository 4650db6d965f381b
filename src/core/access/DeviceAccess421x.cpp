#include "core/access/DeviceAccess421x.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/access/DeviceValues.h"
#include "core/access/MacroNameBytes.h"

namespace {

constexpr int kLevels = static_cast<int>(kDpiLevels);
constexpr int kReportRates = 4;
constexpr int kFireCountField = 0x0F;  // the count nibble of a fire-key button

}  // namespace

std::vector<ButtonEntry421x>* DeviceAccess421x::Table(int table) const {
    DeviceSettings421x& record = chip_.record;
    if (record.buttonTableCount == 2) return &record.buttonTables[table == 0 ? 0 : 1];
    return ElementAt(record.buttonTables, table);
}

bool DeviceAccess421x::ReadButtonTables(int table, int count) const {
    auto* entries = Table(table);
    if (!entries) return false;
    entries->clear();
    for (int i = 0; i < count; ++i) {
        ButtonCode421x code{};
        if (Exports().Devcie_Get_Macro_Key(table + 1, i + 1, &code[0], &code[1], &code[2], &code[3]) != 0)
            return false;
        entries->push_back({code, i});
    }
    return true;
}

bool DeviceAccess421x::WriteButton(int table, int buttonIndex) const {
    auto* entries = Table(table);
    const ButtonEntry421x* entry = entries ? ElementAt(*entries, buttonIndex) : nullptr;
    if (!entry) return false;
    const ButtonCode421x& code = entry->code;
    return Exports().Devcie_Set_Macro_Key(table + 1, buttonIndex + 1, code[0], code[1], code[2], code[3]) == 0;
}

bool DeviceAccess421x::ReadCpiTable() const {
    DeviceSettings421x& record = chip_.record;
    const ChipExports421x& dll = Exports();
    int current = 0, count = 0;
    bool ok = dll.Device_Get_Current_CPI_Gear(&current) == 0;
    if (ok) record.currentDpiLevel = DeviceIndex(current, 1, kLevels, kNoDeviceLevel);
    const bool countRead = dll.Device_Get_Number_CPI(&count) == 0;
    if (countRead) record.dpiLevelCount = DeviceIndex(count, 1, kLevels, kNoDeviceLevel);
    ok = countRead && ok;
    record.dpiLevels.clear();
    for (int level = 0; level < kLevels; ++level) {
        int value = 0;
        BYTE red = 0, green = 0, blue = 0;
        if (dll.Device_Get_CPI_Value(level, &value) != 0 || dll.Device_Get_CPI_Color(level, &red, &green, &blue) != 0)
            return false;
        record.dpiLevels.push_back({red, green, blue, DeviceWord(value)});
    }
    return ok;
}

bool DeviceAccess421x::WriteCpiTable(int level) const {
    const DeviceSettings421x& record = chip_.record;
    const ChipExports421x& dll = Exports();
    // A current level or count the device did not give is left as the device has it.
    bool ok = true;
    if (InDeviceRange(record.currentDpiLevel, 1, kLevels))
        ok = dll.Device_Set_Current_CPI_Gear(record.currentDpiLevel) == 0;
    if (InDeviceRange(record.dpiLevelCount, 1, kLevels)) ok = dll.Device_Set_Number_CPI(record.dpiLevelCount) == 0 && ok;
    if (level == -1) return ok;
    // Level 0 and below, or past the table, is missing (never element -1).
    const DpiLevel* e = level >= 1 ? ElementAt(record.dpiLevels, level - 1LL) : nullptr;
    if (!e) return false;
    ok = dll.Device_Set_CPI_Value(level - 1, e->dpi) == 0 && ok;
    return dll.Device_Set_CPI_Color(level - 1, e->red & 0xFF, e->green & 0xFF, e->blue & 0xFF) == 0 && ok;
}

bool DeviceAccess421x::ReadKeyMode() const {
    int mode = 0;
    if (Exports().Devcie_Get_Key_Mode(&mode) != 0) return false;
    chip_.record.keyMode = DeviceIndex(mode, 0, chip_.record.buttonTableCount - 1, kNoDeviceIndex);
    return true;
}

bool DeviceAccess421x::WriteKeyMode() const {
    const int mode = chip_.record.keyMode;
    return InDeviceRange(mode, 0, chip_.record.buttonTableCount - 1) && Exports().Devcie_Set_Key_Mode(mode) == 0;
}

bool DeviceAccess421x::ReadReportRate() const {
    int rate = 0;
    if (Exports().Devcie_Get_Report_Rate(&rate) != 0) return false;
    chip_.record.reportRate = DeviceIndex(rate, 0, kReportRates - 1, kNoDeviceIndex);
    return true;
}

bool DeviceAccess421x::WriteReportRate() const {
    const int rate = chip_.record.reportRate;
    return InDeviceRange(rate, 0, kReportRates - 1) && Exports().Devcie_Set_Report_Rate(rate) == 0;
}

bool DeviceAccess421x::ReadFireKeys() const {
    auto& keys = chip_.record.fireKeys;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        int count = 0, time = 0;
        if (Exports().Device_Get_Fire_Key_Data(static_cast<int>(k), &count, &time) != 0) return false;
        keys[k].fireCount = std::clamp(count, 0, kFireCountField);
        keys[k].fireTime = DeviceWord(time);
    }
    return true;
}

bool DeviceAccess421x::WriteFireKey(int key) const {
    const FireKeySetting* setting = ElementAt(chip_.record.fireKeys, key);
    return setting && Exports().Device_Set_Fire_Key_Data(key, setting->fireCount, setting->fireTime) == 0;
}

bool DeviceAccess421x::ReadFireBlock(int index) const {
    FireBlock block;
    int a = 0, b = 0;
    auto& v = block.values;
    if (Exports().Device_Get_Fire_Macro_Data(index, block.data.data(), &a, &b, &v[0], &v[1], &v[2]) != 0)
        return false;
    block.byte0 = static_cast<std::uint8_t>(DeviceByte(a));
    block.byte1 = static_cast<std::uint8_t>(DeviceByte(b));
    for (int& value : v) value = DeviceByte(value);
    chip_.record.fireBlocks.push_back(block);
    return true;
}

bool DeviceAccess421x::WriteFireBlock(int index) const {
    const FireBlock* block = ElementAt(chip_.record.fireBlocks, index);
    if (!block) return false;
    const auto& v = block->values;
    return Exports().Device_Set_Fire_Macro_Data(index, block->data.data(), block->byte0, block->byte1, v[0], v[1],
                                                v[2]) == 0;
}

bool DeviceAccess421x::ReadDeviceMacros() const {
    // One lock over the whole walk: a page changing the device list meanwhile would shift positions.
    DeviceLibrary::CallGuard lock(Library());
    MacroList& list = chip_.record.deviceMacroList;
    list.clear();
    for (std::size_t position = 0; position < kMaxDeviceMacros; ++position) {
        const auto macro = ReadDeviceMacro(static_cast<int>(position));
        if (!macro) break;
        auto entry = std::make_shared<MacroEntry>();
        entry->deviceIndex = macro->slot;
        entry->name = NameFromBigEndian(std::span(macro->name).first(chip_.macroNameBytes));
        entry->bytes = macro->data;
        list.push_back(std::move(entry));
    }
    return true;
}

std::optional<DeviceMacro421x> DeviceAccess421x::ReadDeviceMacro(int position) const {
    DeviceMacro421x macro;
    // Zeroed: the library writes 16 name bytes and `length` data bytes only.
    std::vector<std::uint8_t> data(kImageBytes, 0);
    int slot = 0, length = 0;
    if (Exports().Device_Get_Macro_Data(position, macro.name.data(), data.data(), &slot, &length) != 0)
        return std::nullopt;
    // A macro button carries the slot in two bytes.
    if (slot != DeviceWord(slot)) return std::nullopt;
    macro.slot = slot;
    const auto kept = std::clamp<std::ptrdiff_t>(length, 0, static_cast<std::ptrdiff_t>(chip_.macroMaxBytes));
    macro.data.assign(data.begin(), data.begin() + kept);
    return macro;
}

bool DeviceAccess421x::WriteMacroData(int slot, std::span<const std::uint8_t> name,
                                      std::span<const std::uint8_t> data) const {
    std::array<std::uint8_t, 16> bigEndian{};
    std::copy_n(name.begin(), std::min(name.size(), bigEndian.size()), bigEndian.begin());
    SwapBytePairs(bigEndian);
    return Exports().Device_Set_Macro_Data(slot, name.empty() ? nullptr : bigEndian.data(),
                                           data.empty() ? nullptr : data.data(), static_cast<int>(data.size())) == 0;
}

bool DeviceAccess421x::WriteMacroName(int slot, const UiString& name) const {
    std::array<std::uint8_t, 16> bigEndian{};
    NameToBigEndian(name, bigEndian);
    return Exports().Device_Set_Macro_Name(slot, bigEndian.data()) == 0;
}

bool DeviceAccess421x::MacroLengthChangeAllowed(int position, int newLength) const {
    return Exports().Device_Check_Change_Macro_Length(position, newLength) == 0;
}

bool DeviceAccess421x::AppendMacro(const MacroEntry& macro) const {
    std::array<std::uint8_t, 16> name{};
    NameToBigEndian(macro.name, name);
    // The whole field goes, also for an empty macro: a missing data buffer would mean a delete.
    std::vector<std::uint8_t> field(chip_.macroMaxBytes, 0);
    const std::size_t length = std::min(macro.bytes.size(), field.size());
    std::copy_n(macro.bytes.begin(), length, field.begin());
    return Exports().Device_Set_Macro_Data(-1, name.data(), field.data(), static_cast<int>(length)) == 0;
}

std::optional<int> DeviceAccess421x::ReadMacroSlot(int position) const {
    const auto macro = ReadDeviceMacro(position);
    if (!macro) return std::nullopt;
    return macro->slot;
}

void DeviceAccess421x::RenumberDeviceMacros() const {
    MacroList& list = chip_.record.deviceMacroList;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const auto slot = ReadMacroSlot(static_cast<int>(position));
        if (slot && list[position]) list[position]->deviceIndex = *slot;
    }
}
