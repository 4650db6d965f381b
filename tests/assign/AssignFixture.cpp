/*
 * Prepares the process and a simulated 4217 for the button-editor tests. A global environment sets
 * the skin folder and the English texts; the fixture then binds the Sim_* exports, gives the
 * simulator the test's own state folder, resets the global record and fills it from the device.
 * The folder must be set before the first read. Record and device stay separate: DeviceButton and
 * DeviceMacroNames ask the library, so a test can check what was really written.
 */
#include "AssignFixture.h"

#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"
#include "toolkit/UiToolkit.h"
#include "../shell/ShellHarness.h"

namespace {

template <class Fn>
Fn Bind(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(ShellHarness::SimExport(L"4217", name)));
}

// The editors show English texts; the shell harness sets up the rest of the run.
class AssignEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        CPaintManagerUI::PutResourcePath(ShellHarness::ProgramSkinFolder());
        UiResourceStore::LoadLanguageTable(L"Languages\\English.xml");
    }
};

// googletest takes ownership of the environment and deletes it. The variable exists so that the
// registration runs during static initialization.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new AssignEnvironment);

const ChipExports421x& Dll() { return DLLFunctionManager::GetInstance()->Chip4217(); }

}  // namespace

Sim4217::Sim4217()
    : SetStateDir(Bind<decltype(SetStateDir)>("Sim_SetStateDir")),
      FailExport(Bind<decltype(FailExport)>("Sim_FailExport")),
      GetCallCount(Bind<decltype(GetCallCount)>("Sim_GetCallCount")),
      SetNotifyWindow(Bind<decltype(SetNotifyWindow)>("Sim_SetNotifyWindow")),
      WaitIdle(Bind<decltype(WaitIdle)>("Sim_WaitIdle")) {}

void Device4217Test::SetUp() {
    ASSERT_TRUE(DLLFunctionManager::GetInstance()->Library(3).IsLoaded()) << "4217 library missing";
    // A failed assertion here skips the test body, but googletest still calls TearDown, which
    // therefore tests the pointers it uses.
    ASSERT_TRUE(sim.SetStateDir && sim.FailExport && sim.GetCallCount && sim.SetNotifyWindow && sim.WaitIdle);
    ASSERT_EQ(0, sim.SetStateDir(stateDir.Path().c_str()));
    sim.SetNotifyWindow(reinterpret_cast<HWND>(-1));
    DeviceSettings421x& record = DeviceSettings_4217;
    // The record is global and outlives a test, so values left by an earlier one are cleared
    // before the load.
    record.keyMode = 0;
    record.uartLedVariant = 0;
    record.fireMacroEnabled = 0;
    record.fireKeys = {};
    record.ledModes = {};
    MacroFileLibrary_4217.clear();
    MacroFolderMap_4217.clear();
    LoadRecord();
}

void Device4217Test::TearDown() {
    if (sim.FailExport) sim.FailExport("Device_Set_Macro_Data_4217", 0, 0);
    if (sim.WaitIdle) {
        EXPECT_EQ(0, sim.WaitIdle(10000));
    }
}

ButtonCode421x Device4217Test::DeviceButton(int table, int index) {
    // With 0xEE in advance, a byte the library leaves untouched cannot pass for a zero. The
    // library counts from 1: table 0, button 3 is asked for as 1 and 4.
    BYTE type = 0xEE, b1 = 0xEE, b2 = 0xEE, b3 = 0xEE;
    EXPECT_EQ(0, Dll().Devcie_Get_Macro_Key(table + 1, index + 1, &type, &b1, &b2, &b3));
    return {type, b1, b2, b3};
}

std::vector<std::wstring> Device4217Test::DeviceMacroNames() {
    std::vector<std::wstring> names;
    for (int position = 0; position < 32; ++position) {
        BYTE name[32] = {}, data[256] = {};
        int slot = 0, length = 0;
        if (Dll().Device_Get_Macro_Data(position, name, data, &slot, &length) != 0) break;
        std::wstring text;
        // At most eight characters, high byte first, ended by a zero pair: 0x00 0x53 gives S.
        for (int i = 0; i + 1 < 16 && (name[i] || name[i + 1]); i += 2)
            text += static_cast<wchar_t>(name[i] << 8 | name[i + 1]);
        names.push_back(text);
    }
    return names;
}

void Device4217Test::Restart() {
    ASSERT_EQ(0, sim.SetStateDir(stateDir.Path().c_str()));
    sim.SetNotifyWindow(reinterpret_cast<HWND>(-1));
    LoadRecord();
}

void Device4217Test::LoadRecord() {
    for (int table = 0; table < 3; ++table) ASSERT_TRUE(DeviceAccess_4217.ReadButtonTables(table, kButtons));
    DeviceSettings_4217.deviceMacroList.clear();
    DeviceAccess_4217.ReadDeviceMacros();
}

MacroEntryPtr Device4217Test::Macro(const std::wstring& name, std::size_t length) {
    auto macro = std::make_shared<MacroEntry>();
    macro->name = name;
    macro->bytes.assign(length, 0x11);
    return macro;
}

void Device4217Test::PlaceOnDevice(const MacroEntryPtr& macro) {
    std::vector<std::uint8_t> name(16, 0);
    for (std::size_t i = 0; i < macro->name.size() && i < 8; ++i) {
        name[2 * i] = static_cast<std::uint8_t>(macro->name[i] & 0xFF);
        name[2 * i + 1] = static_cast<std::uint8_t>(macro->name[i] >> 8);
    }
    ASSERT_TRUE(DeviceAccess_4217.WriteMacroData(-1, name, macro->bytes));
    // Computed before the push, so indexes count from 1: with an empty list the macro gets 1.
    macro->deviceIndex = static_cast<int>(DeviceSettings_4217.deviceMacroList.size()) + 1;
    DeviceSettings_4217.deviceMacroList.push_back(macro);
}
