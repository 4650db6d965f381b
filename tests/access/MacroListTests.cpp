// Device macros: the 421x macro list with its names and slots, and the 58K-family macro slots
// fetched into and sent from the device macro map.
#include "AccessFixture.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/data/DeviceSettings.h"

namespace {
std::vector<std::uint8_t> NameBytes(const wchar_t* name) {
    std::vector<std::uint8_t> bytes;
    for (const wchar_t* c = name; *c; ++c) bytes.push_back(static_cast<std::uint8_t>(*c)), bytes.push_back(0);
    return bytes;
}
}  // namespace

using DeviceMacros = AccessTest;

TEST_F(DeviceMacros, The421xListCarriesNamesSlotsAndBytes) {
    const struct {
        const char* chip;
        Chip id;
        const DeviceAccess421x& access;
        std::size_t dataBytes;
        const wchar_t* longName;  // what the device keeps of "Ninechars"
    } kChips[] = {
        {"4217", k4217, DeviceAccess_4217, 224, L"Ninechar"},
        {"4230", k4230, DeviceAccess_4230, 488, L"Ninechar"},
    };
    for (const auto& c : kChips) {
        SCOPED_TRACE(c.chip);
        const MacroList& list = c.access.Record().deviceMacroList;
        // No macros: one call, an empty list, true.
        EXPECT_TRUE(c.access.ReadDeviceMacros());
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(1, Calls(c.id, nullptr));

        const std::vector<std::uint8_t> name = NameBytes(L"Ninechars");
        const std::vector<std::uint8_t> shortName = NameBytes(L"Ab");
        const std::vector<std::uint8_t> first(c.dataBytes, 0x5A), second = {0xFE, 0x00, 0x10, 0xFC, 0x00};
        ASSERT_TRUE(c.access.WriteMacroData(-1, name, first));
        ASSERT_TRUE(c.access.WriteMacroData(-1, shortName, second));
        EXPECT_EQ(NameBytes(L"Ninechars"), name);  // the caller's name is not swapped

        // The device holds the name big-endian.
        const std::vector<BYTE> image = Sim(c.id).Image();
        EXPECT_EQ(0, image[802]);
        EXPECT_EQ('N', image[803]);

        EXPECT_TRUE(c.access.ReadDeviceMacros());
        ASSERT_EQ(2u, list.size());
        EXPECT_EQ(c.longName, list[0]->name);
        EXPECT_EQ(1, list[0]->deviceIndex);  // slot = position + 1
        EXPECT_EQ(first, list[0]->bytes);
        EXPECT_EQ(L"Ab", list[1]->name);
        EXPECT_EQ(2, list[1]->deviceIndex);
        EXPECT_EQ(second, list[1]->bytes);

        // Renamed by slot, not position; the name field holds 8 units.
        EXPECT_TRUE(c.access.WriteMacroName(2, L"Renamed12"));
        EXPECT_FALSE(c.access.WriteMacroName(3, L"Nobody")) << "no third slot";
        // A change of length: the device says whether the macro may be replaced.
        EXPECT_TRUE(c.access.MacroLengthChangeAllowed(1, 7));
        EXPECT_FALSE(c.access.MacroLengthChangeAllowed(2, 7)) << "no macro at position 2";
        EXPECT_FALSE(c.access.MacroLengthChangeAllowed(0, static_cast<int>(c.dataBytes) + 1)) << "too long";
        EXPECT_TRUE(c.access.ReadDeviceMacros());
        ASSERT_EQ(2u, list.size());
        EXPECT_EQ(L"Renamed1", list[1]->name);
        EXPECT_EQ(c.longName, list[0]->name);

        // Delete the first: the other moves up and is renumbered.
        ASSERT_TRUE(c.access.WriteMacroData(0, {}, {}));
        EXPECT_TRUE(c.access.ReadDeviceMacros());
        ASSERT_EQ(1u, list.size());
        EXPECT_EQ(L"Renamed1", list[0]->name);
        EXPECT_EQ(1, list[0]->deviceIndex);
    }
}

TEST_F(DeviceMacros, AListThatNeverEndsStopsAt256) {
    // Results of 0 that fill nothing: a device whose list has no end.
    ASSERT_EQ(0, Sim(k4219).FailExport("Device_Get_Macro_Data_4219", 0, -1));
    EXPECT_TRUE(DeviceAccess_4219.ReadDeviceMacros());
    EXPECT_EQ(256u, DeviceMacroList_4219.size());
    EXPECT_EQ(256, Calls(k4219, "Device_Get_Macro_Data_4219"));
    EXPECT_TRUE(DeviceMacroList_4219.back()->bytes.empty());
}

TEST_F(DeviceMacros, The58KSlotsRoundTripThroughTheMap) {
    const struct {
        const char* chip;
        Chip id;
        const DeviceAccess58KFamily& access;
        int address;
        std::vector<std::uint8_t> bytes;
        std::size_t kept;
    } kCases[] = {
        {"58K, length byte 222", k58K, DeviceAccess_58K, 289, std::vector<std::uint8_t>(224, 0x01), 224},
        {"58K, length byte 255 keeps the buffer", k58K, DeviceAccess_58K, 600, std::vector<std::uint8_t>(224, 0xFF),
         256},
        {"58K_Driver keeps every byte", k58KDriver, DeviceAccess_58K_Driver, 288, {0, 0, 2, 0x82, 0x04}, 2016},
    };
    for (auto c : kCases) {
        SCOPED_TRACE(c.chip);
        auto& map = c.access.Record().deviceMacroMap;
        map.clear();
        if (c.id == k58K) c.bytes[1] = static_cast<std::uint8_t>(c.kept == 224 ? 222 : 255);
        auto entry = std::make_shared<MacroEntry>();
        entry->name = L"Sixteen chars ok+cut";
        entry->bytes = c.bytes;
        map[c.address] = entry;
        c.access.SendMacroSlot(c.address);
        c.access.SendMacroSlot(c.address + 1);  // not in the map: nothing is sent

        map.clear();
        const int before = Calls(c.id, nullptr);
        ASSERT_TRUE(c.access.FetchMacroSlot(c.address));
        ASSERT_EQ(1u, map.size());
        const MacroEntry& fetched = *map.at(c.address);
        EXPECT_EQ(L"Sixteen chars ok", fetched.name);
        ASSERT_EQ(c.kept, fetched.bytes.size());
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), fetched.bytes.begin()));
        EXPECT_EQ(-1, fetched.deviceIndex);
        // Already in the map: no call.
        EXPECT_TRUE(c.access.FetchMacroSlot(c.address));
        EXPECT_EQ(before + 1, Calls(c.id, nullptr));
    }
    EXPECT_EQ(2, Calls(k58K, "Device_Set_Macro_Buffer_58K"));
    // An address outside the area: false and the map unchanged.
    EXPECT_FALSE(DeviceAccess_58K.FetchMacroSlot(5000));
    EXPECT_TRUE(DeviceMacroMap_58K.size() == 1);
}
