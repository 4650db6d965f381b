// Buttons bound to macros after the device's macros moved, were renamed, deleted or re-packed,
// checked against what the device holds afterwards.
#include "AccessFixture.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/DeviceMacroArea58K.h"
#include "core/access/MacroRebinding421x.h"
#include "core/data/DeviceSettings.h"
#include "core/data/MacroBytes.h"

namespace {

// A macro of `size` bytes whose length field (58K: byte 1; driver mode: bytes 1 and 2) covers them.
MacroEntryPtr Macro(const wchar_t* name, int deviceIndex, std::size_t size = 0, bool driverMode = false) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    entry->deviceIndex = deviceIndex;
    entry->bytes.assign(size, 0);
    if (size > 3 && driverMode) entry->bytes[2] = static_cast<std::uint8_t>(size - 3);
    else if (size > 1) entry->bytes[1] = static_cast<std::uint8_t>(size - 2);
    return entry;
}

ButtonCode421x DeviceButton4217(int table, int button) {
    ButtonCode421x code{};
    DLLFunctionManager::GetInstance()->Chip4217().Devcie_Get_Macro_Key(table + 1, button + 1, &code[0], &code[1],
                                                                       &code[2], &code[3]);
    return code;
}

ButtonCode58K DeviceButton58K(const std::vector<BYTE>& image, int table, int button) {
    const std::size_t at = 80 + 36 * table + 3 * button;
    return {image[at], image[at + 1], image[at + 2]};
}

ButtonCode58K MacroButton(int type, int address) {
    return {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address & 0xFF)};
}

}  // namespace

using MacroRebinding = AccessTest;

TEST_F(MacroRebinding, DeletedMacroClearsItsButtonsAndMovesTheOthers) {
    for (int t = 0; t < 3; ++t) ASSERT_TRUE(DeviceAccess_4217.ReadButtonTables(t, 16));
    for (const wchar_t* name : {L"Alpha", L"Bravo", L"Charlie"}) {
        const std::vector<std::uint8_t> nameBytes = {static_cast<std::uint8_t>(name[0]), 0};
        ASSERT_TRUE(DeviceAccess_4217.WriteMacroData(-1, nameBytes, std::vector<std::uint8_t>{0xFC, 0x00}));
    }
    ASSERT_TRUE(DeviceAccess_4217.ReadDeviceMacros());  // A slot 1, B slot 2, C slot 3
    auto& t = ButtonTables_4217;
    t[0][0].code = {16, 0, 3, 0};   // C
    t[0][1].code = {16, 0, 2, 0};   // B, table 0
    t[1][2].code = {16, 0, 2, 0};   // B, table 1
    t[2][4].code = {16, 0, 1, 0};   // A
    t[2][5].code = {2, 0, 2, 0};    // not a macro, bytes equal to B's slot
    t[1][6].code = {16, 0, 2, 0x33};
    MacroList before;
    CopyMacroList(before, DeviceMacroList_4217);

    ASSERT_TRUE(DeviceAccess_4217.WriteMacroData(1, {}, {}));  // B leaves; C moves to slot 2
    ASSERT_TRUE(DeviceAccess_4217.ReadDeviceMacros());
    UnbindDeletedMacro(2, before, DeviceMacroList_4217, WriteButtonCallback_4217, &t[0], &t[1], &t[2]);

    const struct {
        int table, button;
        ButtonCode421x code;
    } kExpected[] = {
        {0, 0, {16, 0, 2, 0}}, {0, 1, {0, 0, 0, 0}}, {1, 2, {0, 1, 1, 0}},
        {2, 4, {16, 0, 1, 0}}, {1, 6, {0, 1, 1, 0}},
    };
    for (const auto& e : kExpected) {
        SCOPED_TRACE(testing::Message() << e.table << ' ' << e.button);
        EXPECT_EQ(e.code, t[e.table][e.button].code);
        EXPECT_EQ(e.code, DeviceButton4217(e.table, e.button));
    }
    EXPECT_EQ((ButtonCode421x{2, 0, 2, 0}), t[2][5].code);
    EXPECT_EQ((ButtonCode421x{0, 0, 0, 0}), DeviceButton4217(2, 5));  // never written
    EXPECT_EQ(5, Calls(k4217, "Devcie_Set_Macro_Key_4217"));
}

TEST_F(MacroRebinding, RebindMatchesNamesIgnoringCaseAndSkipsTheExcludedButton) {
    auto& t0 = ButtonTables_4230[0];
    auto& t1 = ButtonTables_4230[1];
    t0 = {{{16, 0, 3, 0}, 0}, {{16, 0, 3, 0}, 1}, {{16, 0, 7, 0}, 2}, {{16, 0, 5, 9}, 3}};
    t1 = {{{16, 0, 3, 0}, 0}};
    const MacroList oldList = {Macro(L"Fire", 3), Macro(L"Keep", 5)};
    // Fire moved and appears twice in other letter cases; Keep was renamed; slot 7 was never known.
    const MacroList newList = {Macro(L"FIRE", 1), Macro(L"Kept", 5), Macro(L"", 6), Macro(L"fire", 4)};
    RebindMacroButtons(&t0[1], oldList, newList, WriteButtonCallback_4230, &t0, &t1, nullptr);

    EXPECT_EQ((ButtonCode421x{16, 0, 4, 0}), t0[0].code);  // the later match wins
    EXPECT_EQ((ButtonCode421x{16, 0, 3, 0}), t0[1].code);  // excluded
    EXPECT_EQ((ButtonCode421x{16, 0, 6, 0}), t0[2].code);  // no name: the nameless macro
    EXPECT_EQ((ButtonCode421x{16, 0, 5, 9}), t0[3].code);  // renamed: left alone
    EXPECT_EQ((ButtonCode421x{16, 0, 4, 0}), t1[0].code);
    // Written once per match: 2 + 1 + 2.
    EXPECT_EQ(5, Calls(k4230, "Devcie_Set_Macro_Key_4230"));
}

TEST_F(MacroRebinding, The58KAreaPacksDenselyAndRepointsOnRelease) {
    const struct {
        const char* chip;
        Chip id;
        const DeviceAccess58KFamily& access;
        bool (*place)(const MacroEntryPtr&, int&);
        void (*release)(int);
        int& buttonCount;
        int addresses[3];
        int afterRelease[2];
    } kChips[] = {
        {"58K", k58K, DeviceAccess_58K, PlaceDeviceMacro_58K, ReleaseDeviceMacro_58K, ButtonCount_58K,
         {289, 341, 403}, {289, 351}},
        {"58K_Driver", k58KDriver, DeviceAccess_58K_Driver, PlaceDeviceMacro_58K_Driver,
         ReleaseDeviceMacro_58K_Driver, ButtonCount_58K_Driver, {288, 340, 402}, {288, 350}},
    };
    for (const auto& c : kChips) {
        SCOPED_TRACE(c.chip);
        DeviceSettings58K& record = c.access.Record();
        c.buttonCount = 12;
        ASSERT_TRUE(c.access.ReadButtonTables(0, 12) && c.access.ReadButtonTables(1, 12));
        const bool driver = c.id == k58KDriver;
        const MacroEntryPtr macros[] = {Macro(L"one", -1, 20, driver), Macro(L"two", -1, 30, driver),
                                        Macro(L"three", -1, 40, driver)};
        for (int i = 0; i < 3; ++i) {
            int address = 0;
            ASSERT_TRUE(c.place(macros[i], address));
            EXPECT_EQ(c.addresses[i], address);
            EXPECT_EQ(c.addresses[i], macros[i]->deviceIndex);
        }
        auto& t = record.buttonTables;
        t[0][0].code = MacroButton(6, c.addresses[0]);
        t[0][1].code = MacroButton(6, c.addresses[1]);
        t[1][3].code = MacroButton(14, c.addresses[2]);
        t[1][4].code = {2, 0x01, 0x21};  // a key whose bytes look like an address

        record.deviceMacroMap.erase(c.addresses[0]);
        c.release(c.addresses[0]);
        EXPECT_EQ(c.afterRelease[0], macros[1]->deviceIndex);
        EXPECT_EQ(c.afterRelease[1], macros[2]->deviceIndex);
        const std::vector<BYTE> image = Sim(c.id).Image();
        const struct {
            int table, button;
            ButtonCode58K code;
        } kExpected[] = {
            {0, 0, {0, 0, 0}},
            {0, 1, MacroButton(6, c.afterRelease[0])},
            {1, 3, MacroButton(14, c.afterRelease[1])},
            {1, 4, {2, 0x01, 0x21}},
        };
        for (const auto& e : kExpected) {
            SCOPED_TRACE(testing::Message() << e.table << ' ' << e.button);
            EXPECT_EQ(e.code, t[e.table][e.button].code);
            EXPECT_EQ(e.code, DeviceButton58K(image, e.table, e.button));
        }
        // The device area holds "two" then "three", each behind its 32-byte name.
        const int nameAt = c.afterRelease[1] - (c.id == k58K ? 33 : 32);
        EXPECT_EQ('t', image[nameAt + 1]);
        EXPECT_EQ('h', image[nameAt + 3]);
        record.deviceMacroMap.clear();
        ASSERT_TRUE(c.access.FetchMacroSlot(c.afterRelease[0]));
        EXPECT_EQ(L"two", record.deviceMacroMap.at(c.afterRelease[0])->name);
    }
}

TEST_F(MacroRebinding, The58KPlacementFitsUpToTheAreaEnd) {
    ButtonCount_58K = 0;
    const struct {
        const char* what;
        std::vector<std::size_t> fill;  // macros placed first
        bool fits;
    } kCases[] = {
        {"next offset 1048: 1048 + 200 - 224 = 1024", {166, 166, 166, 166}, true},
        {"next offset 1050", {166, 166, 166, 168}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        DeviceMacroMap_58K.clear();
        int address = 0;
        for (std::size_t size : c.fill) ASSERT_TRUE(PlaceDeviceMacro_58K(Macro(L"fill", -1, size), address));
        const MacroEntryPtr big = Macro(L"big", -1, 200);
        address = 0;
        EXPECT_EQ(c.fits, PlaceDeviceMacro_58K(big, address));
        EXPECT_EQ(c.fits ? 1048 + 33 : 0, address);
        EXPECT_EQ(c.fits ? 1048 + 33 : -1, big->deviceIndex);
        EXPECT_EQ(c.fill.size() + (c.fits ? 1 : 0), DeviceMacroMap_58K.size());
    }
}

TEST_F(MacroRebinding, A58KMacroThatNoLongerFitsClearsItsButtons) {
    ButtonCount_58K = 12;
    ASSERT_TRUE(DeviceAccess_58K.ReadButtonTables(0, 12) && DeviceAccess_58K.ReadButtonTables(1, 12));
    const MacroEntryPtr grown = Macro(L"grown", -1, 20), other = Macro(L"other", -1, 20);
    int address = 0;
    ASSERT_TRUE(PlaceDeviceMacro_58K(grown, address));
    ASSERT_TRUE(PlaceDeviceMacro_58K(other, address));
    ButtonTables_58K[0][2].code = MacroButton(6, grown->deviceIndex);
    ButtonTables_58K[1][2].code = MacroButton(6, other->deviceIndex);

    // The edited macro no longer fits: its address goes to the other macro, its button is cleared.
    DeviceMacroMap_58K.erase(grown->deviceIndex);
    grown->bytes.assign(1000, 0);
    EXPECT_FALSE(PlaceDeviceMacro_58K(grown, address));
    EXPECT_EQ(-1, grown->deviceIndex) << "its old address now belongs to the other macro";
    EXPECT_EQ(289, other->deviceIndex);
    std::vector<BYTE> image = Sim(k58K).Image();
    EXPECT_EQ((ButtonCode58K{0, 0, 0}), ButtonTables_58K[0][2].code);
    EXPECT_EQ((ButtonCode58K{0, 0, 0}), DeviceButton58K(image, 0, 2));
    EXPECT_EQ(MacroButton(6, 289), DeviceButton58K(image, 1, 2));

    // Placed again once it fits: it goes after the other macro, whose button keeps pointing at it.
    grown->bytes = Macro(L"grown", -1, 20)->bytes;
    ASSERT_TRUE(PlaceDeviceMacro_58K(grown, address));
    EXPECT_EQ(256 + 32 + 20 + 33, grown->deviceIndex);
    EXPECT_EQ(289, other->deviceIndex);
    image = Sim(k58K).Image();
    EXPECT_EQ(MacroButton(6, 289), ButtonTables_58K[1][2].code);
    EXPECT_EQ(MacroButton(6, 289), DeviceButton58K(image, 1, 2));
}
