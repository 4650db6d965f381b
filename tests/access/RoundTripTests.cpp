// Every chip through its wrappers: read everything, change every field the wrappers write, write,
// load the device's state file afresh, read again and compare.
#include <cstring>
#include <sstream>
#include <type_traits>

#include "AccessFixture.h"
#include "FullKeyTables832.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/DeviceAccess832.h"
#include "core/data/DeviceSettings.h"
#include "core/data/DriverTempData.h"

namespace {

template <class Entry>
void DumpTables(std::ostream& out, const Entry& tables) {
    for (const auto& table : tables) {
        out << "|table";
        for (const auto& entry : table) {
            out << ' ' << entry.index << ':';
            for (int byte : entry.code) out << byte << '.';
        }
    }
}

void DumpDpi(std::ostream& out, const std::vector<DpiLevel>& levels) {
    out << "|dpi";
    for (const DpiLevel& l : levels) out << ' ' << l.dpi << '/' << l.red << ',' << l.green << ',' << l.blue;
}

// ---- 421x

int FireBlockCount(const DeviceSettings421x& record) { return record.buttonTableCount == 2 ? 7 : 10; }

bool ReadLed(const DeviceAccess4217& a) { return a.ReadLedSettings(); }
bool ReadLed(const DeviceAccess4219& a) { return a.ReadLedSettings(); }
bool ReadLed(const DeviceAccess4230& a) { return a.ReadLedSettings(L"RGB") && a.ReadComboKeys(); }
bool WriteLed(const DeviceAccess4217& a) { return a.WriteLedSettings(); }
bool WriteLed(const DeviceAccess4219& a) { return a.WriteLedSettings(); }
bool WriteLed(const DeviceAccess4230& a) { return a.WriteLedSettings(L"rgb") && a.WriteComboKeys(); }

template <const auto& access>
bool ReadAll421x() {
    DeviceSettings421x& r = access.Record();
    bool ok = true;
    for (int t = 0; t < r.buttonTableCount; ++t) ok = access.ReadButtonTables(t, 16) && ok;
    ok = access.ReadCpiTable() && access.ReadKeyMode() && access.ReadReportRate() && access.ReadFireKeys() && ok;
    r.fireBlocks.clear();
    for (int i = 0; i < FireBlockCount(r); ++i) ok = access.ReadFireBlock(i) && ok;
    return ReadLed(access) && access.ReadDeviceMacros() && ok;
}

template <const auto& access>
void Change421x() {
    DeviceSettings421x& r = access.Record();
    for (int t = 0; t < r.buttonTableCount; ++t) r.buttonTables[t][3 + t].code = {2, 0x01, 0x04, 0x05};
    r.dpiLevels[3] = {10, 20, 30, 1600};
    r.dpiLevels[6] = {200, 100, 50, 3200};
    r.dpiLevelCount = 7;
    r.currentDpiLevel = 4;
    r.keyMode = 1;
    r.reportRate = 2;
    r.fireKeys[1].fireCount = 14;
    r.fireKeys[1].fireTime = 300;
    r.fireBlocks[2].byte0 = 3;
    r.fireBlocks[2].values = {1, 2, 3};
    r.fireBlocks[2].data[0] = 0xAB;
    r.fireBlocks[2].data[r.fireBlockDataSize - 1] = 0xCD;
    r.ledBreathRate = {5, 0};  // the 4219 keeps only the first
    r.ledBreathMode = 3;
    if (&r == &DeviceSettings_4230) r.comboKeys = {{{1, 2, 3, 4}, {5, 6, 7, 8}}};
}

template <const auto& access>
bool WriteAll421x() {
    DeviceSettings421x& r = access.Record();
    bool ok = true;
    for (int t = 0; t < r.buttonTableCount; ++t)
        for (int i = 0; i < 16; ++i) ok = access.WriteButton(t, i) && ok;
    for (int level = 1; level <= 7; ++level) ok = access.WriteCpiTable(level) && ok;
    ok = access.WriteKeyMode() && access.WriteReportRate() && ok;
    for (int k = 0; k < 3; ++k) ok = access.WriteFireKey(k) && ok;
    for (int i = 0; i < FireBlockCount(r); ++i) ok = access.WriteFireBlock(i) && ok;
    const std::uint8_t name[] = {'M', 0, 'a', 0, 'c', 0};
    const std::uint8_t data[] = {0x82, 0x04, 0xFE, 0x00, 0x14, 0x02, 0x04, 0xFC, 0x00};
    ok = access.WriteMacroData(-1, name, data) && ok;
    return WriteLed(access) && access.ReadDeviceMacros() && ok;
}

template <const auto& access>
std::string Dump421x() {
    const DeviceSettings421x& r = access.Record();
    std::ostringstream out;
    DumpTables(out, r.buttonTables);
    DumpDpi(out, r.dpiLevels);
    out << "|count " << r.dpiLevelCount << " current " << r.currentDpiLevel << " mode " << r.keyMode << " rate "
        << r.reportRate << "|fire";
    for (const auto& key : r.fireKeys) out << ' ' << key.fireCount << '/' << key.fireTime;
    for (const auto& block : r.fireBlocks) {
        out << "|block " << int{block.byte0} << ',' << int{block.byte1};
        for (int v : block.values) out << ',' << v;
        for (int byte : block.data) out << '.' << byte;
    }
    out << "|led " << r.ledBreathRate[0] << ',' << r.ledBreathRate[1] << ',' << r.ledBreathMode << " power "
        << int{r.ledPower} << " records " << r.ledRecords.size() << "|combo";
    for (const auto& combo : r.comboKeys)
        for (int byte : combo) out << '.' << byte;
    out << "|macros";
    for (const auto& m : r.deviceMacroList) out << ' ' << m->deviceIndex << '=' << m->bytes.size();
    return out.str();
}

// ---- 58K family

template <const auto& access>
constexpr bool Is58K = std::is_same_v<std::remove_cvref_t<decltype(access)>, DeviceAccess58K>;

template <const auto& access>
bool ReadAll58KFamily() {
    DeviceSettings58K& r = access.Record();
    bool ok = access.ReadButtonTables(0, 12) && access.ReadButtonTables(1, 12);
    ok = access.ReadCpiTable() && access.ReadFireSettings() && access.ReadKeyMode() && ok;
    if constexpr (Is58K<access>) {
        r.fireBlocks.clear();
        for (int i = 0; i < 10; ++i) ok = access.ReadFireBlock(i) && ok;
        ok = access.ReadLedSettings() && access.ReadKeyPressTypes() && ok;
    }
    return ok;
}

template <const auto& access>
void Change58KFamily() {
    DeviceSettings58K& r = access.Record();
    r.buttonTables[0][2].code = {2, 0x03, 0x04};
    r.buttonTables[1][11].code = {3, 0x00, 0xB5};
    r.dpiLevels[0] = {1, 2, 3, 800};
    r.dpiLevels[6] = {250, 128, 7, 65535};
    r.cpiStep = 7;
    r.fireCount = 255;
    r.fireTime = 40;
    r.keyMode = 1;
    if constexpr (Is58K<access>) {
        r.currentCpi = 5;
        r.fireBlocks[4].colour = {9, 8, 7};
        r.fireBlocks[4].fireBuffer[23] = 0x77;
        r.ledGroup = {1, 0, 7, 2, 1, 0, 1, 1};
        r.keyPressTypes = {1, 0, 1};
    } else {
        // The driver mode's current stage is its first driver-mode byte.
        DriverTempData = {0x13, 0x22, 0x33, 0x44};
        r.currentCpi = 0x13;
    }
}

template <const auto& access>
bool WriteAll58KFamily() {
    bool ok = access.WriteButtonTables(12) && access.WriteCpiTable();
    ok = access.WriteFireSettings() && access.WriteKeyMode() && access.WriteLedSettings() &&
         access.WriteKeyPressTypes() && ok;
    if constexpr (Is58K<access>) {
        for (int i = 0; i < 10; ++i) ok = access.WriteFireBlock(i) && ok;
        ok = access.WriteDevice(2048) && ok;
    } else {
        ok = access.WriteDevice() && ok;
    }
    return ok;
}

template <const auto& access>
std::string Dump58KFamily() {
    const DeviceSettings58K& r = access.Record();
    std::ostringstream out;
    DumpTables(out, r.buttonTables);
    DumpDpi(out, r.dpiLevels);
    out << "|step " << r.cpiStep << " current " << r.currentCpi << " fire " << r.fireCount << '/' << r.fireTime
        << " mode " << r.keyMode << "|led";
    for (int v : r.ledGroup) out << ' ' << v;
    for (int v : r.keyPressTypes) out << ' ' << v;
    for (const auto& block : r.fireBlocks) {
        out << "|block " << block.yAxis;
        for (int v : block.colour) out << ',' << v;
        for (int byte : block.fireBuffer) out << '.' << byte;
        for (int byte : block.fireMacro) out << ':' << byte;
    }
    return out.str();
}

// ---- 832

bool ReadAll832() {
    FillFullKeyTables832();
    DeviceMacroList_832.clear();
    const DeviceAccess832& a = DeviceAccess_832;
    return a.ReadKeyboardProfile(0) && a.ReadKeyboardProfile(1) && a.ReadLedData(0) && a.ReadLedData(1);
}

void Change832() {
    KeyMap1[L"KB_05"].currentValue = 0x04;
    KeyMap2[L"KB_97"].currentValue = 0x2C;
    FnKeyMap2[L"FN_12"].currentValue = 0x1E;
    KeyMap1[L"KB_07"].currentValue = 0xC0;
    auto macro = std::make_shared<MacroEntry>();
    macro->name = L"Hello";
    macro->bytes = {1, 2, 3};
    DeviceMacroList_832 = {macro};
    KeyboardLedData_832[1] = {1, 3, 2, 1};
}

bool WriteAll832() {
    const DeviceAccess832& a = DeviceAccess_832;
    return a.WriteKeyboardProfile(0) && a.WriteKeyboardProfile(1) && a.WriteLedData(0) && a.WriteLedData(1) &&
           a.WriteKeyboardMacros();
}

std::string Dump832() {
    std::ostringstream out;
    for (const KeyTable* table : {&KeyMap1, &FnKeyMap1, &KeyMap2, &FnKeyMap2}) {
        out << "|keys";
        for (const auto& [name, record] : *table) out << ' ' << record.currentValue;
    }
    for (const auto& led : KeyboardLedData_832)
        out << "|led " << int{led.type} << ',' << int{led.speed} << ',' << int{led.brightness} << ',' << int{led.sync};
    return out.str();
}

struct ChipCase {
    const char* name;
    bool (*readAll)();
    void (*change)();
    bool (*writeAll)();
    std::string (*dump)();
};

const ChipCase kChips[] = {
    {"4217", ReadAll421x<DeviceAccess_4217>, Change421x<DeviceAccess_4217>, WriteAll421x<DeviceAccess_4217>,
     Dump421x<DeviceAccess_4217>},
    {"4219", ReadAll421x<DeviceAccess_4219>, Change421x<DeviceAccess_4219>, WriteAll421x<DeviceAccess_4219>,
     Dump421x<DeviceAccess_4219>},
    {"4230", ReadAll421x<DeviceAccess_4230>, Change421x<DeviceAccess_4230>, WriteAll421x<DeviceAccess_4230>,
     Dump421x<DeviceAccess_4230>},
    {"58K", ReadAll58KFamily<DeviceAccess_58K>, Change58KFamily<DeviceAccess_58K>,
     WriteAll58KFamily<DeviceAccess_58K>, Dump58KFamily<DeviceAccess_58K>},
    {"58K_Driver", ReadAll58KFamily<DeviceAccess_58K_Driver>, Change58KFamily<DeviceAccess_58K_Driver>,
     WriteAll58KFamily<DeviceAccess_58K_Driver>, Dump58KFamily<DeviceAccess_58K_Driver>},
    {"832", ReadAll832, Change832, WriteAll832, Dump832},
};

const ChipCase* ChipNamed(const std::string& name) {
    for (const ChipCase& chip : kChips)
        if (name == chip.name) return &chip;
    return nullptr;
}

// The read-back process: "<state folder>|<chip>".
constexpr wchar_t kReadBackVariable[] = L"FWS_ACCESS_READBACK";
std::wstring ReadBackFile(const std::wstring& folder, const char* chip) {
    return folder + L"readback-" + std::wstring(chip, chip + std::strlen(chip)) + L".txt";
}

}  // namespace

using DeviceAccessRoundTrip = AccessTest;

TEST_F(DeviceAccessRoundTrip, EveryChipKeepsWhatItsWrappersWrote) {
    for (const ChipCase& chip : kChips) {
        SCOPED_TRACE(chip.name);
        ASSERT_TRUE(chip.readAll());
        const std::string factory = chip.dump();
        chip.change();
        ASSERT_NE(factory, chip.dump());
        ASSERT_TRUE(chip.writeAll());
        const std::string written = chip.dump();

        // A new process loads the device from its state file and reads it through the wrappers.
        const std::string chipName = chip.name;
        ASSERT_TRUE(RunChildTest("DeviceAccessRoundTrip.DISABLED_ReadBackInAFreshProcess", kReadBackVariable,
                                 stateDir.Path() + L"|" + std::wstring(chipName.begin(), chipName.end())));
        EXPECT_EQ(written, TestSupport::ReadFileBytes(ReadBackFile(stateDir.Path(), chip.name)));
    }
}

TEST_F(DeviceAccessRoundTrip, DISABLED_ReadBackInAFreshProcess) {
    wchar_t value[MAX_PATH * 2] = {};
    ASSERT_NE(0u, GetEnvironmentVariableW(kReadBackVariable, value, MAX_PATH * 2));
    const std::wstring text = value;
    const std::wstring folder = text.substr(0, text.find(L'|'));
    const std::wstring chipName = text.substr(text.find(L'|') + 1);
    const ChipCase* chip = ChipNamed(std::string(chipName.begin(), chipName.end()));
    ASSERT_NE(nullptr, chip);
    UseStateDir(folder);
    ASSERT_TRUE(chip->readAll());
    ASSERT_TRUE(TestSupport::WriteFileBytes(ReadBackFile(folder, chip->name), chip->dump()));
    if (ChipNamed("832") == chip) {
        // What the keyboard made of its macro key.
        EXPECT_EQ(L"Hello", KeyMap1[L"KB_07"].currentName);
        EXPECT_EQ(KeyKind::Macro, KeyMap1[L"KB_07"].kind);
    }
}

TEST_F(DeviceAccessRoundTrip, FactoryStateReadsAsShipped) {
    ASSERT_TRUE((ReadAll421x<DeviceAccess_4219>()));
    EXPECT_EQ(4, DpiLevelCount_4219);
    EXPECT_EQ(2, CurrentDpiLevel_4219);
    ASSERT_EQ(7u, DpiLevels_4219.size());
    EXPECT_EQ(6, DpiLevels_4219[6].dpi);
    EXPECT_EQ((ButtonCode421x{1, 8, 0, 0}), ButtonTables_4219[2][3].code);
    EXPECT_EQ(2, FireKeys_4219[2].fireCount);
    EXPECT_EQ(100, FireKeys_4219[2].fireTime);
    EXPECT_EQ(0xFD, FireBlocks_4219[9].data[0]);
    EXPECT_TRUE(DeviceMacroList_4219.empty());

    ASSERT_TRUE((ReadAll58KFamily<DeviceAccess_58K>()));
    EXPECT_EQ(5, CpiStep_58K);
    EXPECT_EQ(2, CurrentCpi_58K);
    // Colours go red, green, blue: level 4 is yellow.
    EXPECT_EQ(255, DpiLevels_58K[3].red);
    EXPECT_EQ(255, DpiLevels_58K[3].green);
    EXPECT_EQ(0, DpiLevels_58K[3].blue);
    EXPECT_EQ((ButtonCode58K{1, 16, 0}), ButtonTables_58K[1][4].code);
    EXPECT_EQ(255, FireBlocks_58K[0].colour[0]);
    EXPECT_EQ(0xFC, FireBlocks_58K[0].fireBuffer[10]);

    ASSERT_TRUE(DeviceAccess_58K_Driver.ReadCpiTable());
    EXPECT_EQ(0x01, CurrentCpi_58K_Driver);
}

TEST_F(DeviceAccessRoundTrip, The4230ColourModeTextSetsTheBreathRateFlag) {
    const struct {
        const wchar_t* text;
        BYTE flag;
    } kTexts[] = {{L"RGB", 0}, {L"rgb", 0}, {L"Rgb", 0}, {L"HSL", 1}, {L"", 1}, {L"RGB ", 1}};
    for (const auto& t : kTexts) {
        SCOPED_TRACE(testing::Message() << '"' << testing::PrintToString(std::wstring(t.text)) << '"');
        ASSERT_TRUE(DeviceAccess_4230.WriteLedSettings(t.text));
        EXPECT_EQ(t.flag, Sim(k4230).Image()[23]);  // the flag of the last breath-rate write
        EXPECT_TRUE(DeviceAccess_4230.ReadLedSettings(t.text));
    }
}

TEST_F(DeviceAccessRoundTrip, The4217LedStripVariantReadsItsRecordsAndPower) {
    std::vector<BYTE> image = Sim(k4217).Image();
    image[24] = 1;  // the LED-strip variant
    ASSERT_EQ(0, Sim(k4217).SetImage(image.data(), static_cast<int>(image.size())));
    UartLedVariant_4217 = 1;
    LedRecords_4217.assign(32, LedRecord{});
    LedRecords_4217[5].data = {1, 2, 3};
    ASSERT_TRUE(DeviceAccess_4217.WriteUartLed(5));
    LedBreathMode_4217 = 4;
    ASSERT_TRUE(DeviceAccess_4217.WriteLedSettings());
    EXPECT_EQ(0, Calls(k4217, "Device_Set_LED_Breath_Rate_4217"));  // the strip has no breath rate

    LedRecords_4217.clear();
    LedPower_4217 = 0;
    ASSERT_TRUE(DeviceAccess_4217.ReadLedSettings());
    ASSERT_EQ(32u, LedRecords_4217.size());
    EXPECT_EQ((std::array<std::uint8_t, 3>{1, 2, 3}), LedRecords_4217[5].data);
    EXPECT_EQ(1, LedRecords_4217[31].present);
    EXPECT_EQ(1, LedPower_4217);  // the device reports 0 while its LEDs are on
    EXPECT_EQ(4, LedBreathMode_4217);

    // The variant keeps two button tables: profile 3 does not exist.
    EXPECT_TRUE(DeviceAccess_4217.ReadButtonTables(1, 16));
    EXPECT_FALSE(DeviceAccess_4217.ReadButtonTables(2, 16));
}
