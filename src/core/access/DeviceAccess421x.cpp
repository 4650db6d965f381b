#include "core/access/DeviceAccess421x.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/access/MacroNameBytes.h"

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
    bool ok = dll.Device_Get_Current_CPI_Gear(&record.currentDpiLevel) == 0;
    ok = dll.Device_Get_Number_CPI(&record.dpiLevelCount) == 0 && ok;
    record.dpiLevels.clear();
    for (int level = 0; level < static_cast<int>(kDpiLevels); ++level) {
        int value = 0;
        BYTE red = 0, green = 0, blue = 0;
        if (dll.Device_Get_CPI_Value(level, &value) != 0 || dll.Device_Get_CPI_Color(level, &red, &green, &blue) != 0)
            return false;
        record.dpiLevels.push_back({red, green, blue, value});
    }
    return ok;
}

bool DeviceAccess421x::WriteCpiTable(int level) const {
    const DeviceSettings421x& record = chip_.record;
    const ChipExports421x& dll = Exports();
    bool ok = dll.Device_Set_Current_CPI_Gear(record.currentDpiLevel) == 0;
    ok = dll.Device_Set_Number_CPI(record.dpiLevelCount) == 0 && ok;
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
    chip_.record.keyMode = mode;
    return true;
}

bool DeviceAccess421x::WriteKeyMode() const { return Exports().Devcie_Set_Key_Mode(chip_.record.keyMode) == 0; }

bool DeviceAccess421x::ReadReportRate() const {
    return Exports().Devcie_Get_Report_Rate(&chip_.record.reportRate) == 0;
}

bool DeviceAccess421x::WriteReportRate() const {
    return Exports().Devcie_Set_Report_Rate(chip_.record.reportRate) == 0;
}

bool DeviceAccess421x::ReadFireKeys() const {
    auto& keys = chip_.record.fireKeys;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        int count = 0, time = 0;
        if (Exports().Device_Get_Fire_Key_Data(static_cast<int>(k), &count, &time) != 0) return false;
        keys[k].fireCount = count;
        keys[k].fireTime = time;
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
    block.byte0 = static_cast<std::uint8_t>(a);
    block.byte1 = static_cast<std::uint8_t>(b);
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
    std::vector<std::uint8_t> data(chip_.macroDataBytes);
    for (std::size_t position = 0; position < kMaxDeviceMacros; ++position) {
        // Zeroed each time: the library writes 16 name bytes and `length` data bytes only.
        std::array<std::uint8_t, 32> name{};
        std::fill(data.begin(), data.end(), 0);
        int slot = 0, length = 0;
        if (Exports().Device_Get_Macro_Data(static_cast<int>(position), name.data(), data.data(), &slot, &length) != 0)
            break;
        auto entry = std::make_shared<MacroEntry>();
        entry->deviceIndex = slot;
        entry->name = NameFromBigEndian(std::span(name).first(chip_.macroNameBytes));
        // A reported length outside the buffer is clamped to it.
        const auto kept = std::clamp<std::ptrdiff_t>(length, 0, static_cast<std::ptrdiff_t>(data.size()));
        entry->bytes.assign(data.begin(), data.begin() + kept);
        list.push_back(std::move(entry));
    }
    return true;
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
    std::vector<std::uint8_t> field(chip_.macroFieldBytes, 0);
    const std::size_t length = std::min(macro.bytes.size(), field.size());
    std::copy_n(macro.bytes.begin(), length, field.begin());
    return Exports().Device_Set_Macro_Data(-1, name.data(), field.data(), static_cast<int>(length)) == 0;
}

std::optional<int> DeviceAccess421x::ReadMacroSlot(int position) const {
    std::array<std::uint8_t, 32> name{};
    std::vector<std::uint8_t> data(chip_.macroDataBytes, 0);
    int slot = 0, length = 0;
    if (Exports().Device_Get_Macro_Data(position, name.data(), data.data(), &slot, &length) != 0) return std::nullopt;
    return slot;
}

void DeviceAccess421x::RenumberDeviceMacros() const {
    MacroList& list = chip_.record.deviceMacroList;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const auto slot = ReadMacroSlot(static_cast<int>(position));
        if (slot && list[position]) list[position]->deviceIndex = *slot;
    }
}
