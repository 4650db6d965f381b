// Apply of a 421x button editor's choice against the simulated 4217: the left-click rule, the codes
// of the tabs that need the record, and the macro release and placement with their device calls.
#include "AssignFixture.h"

#include "assign/ButtonApply421x.h"
#include "core/data/DeviceSettings.h"
#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"

namespace {

class ApplyTest : public Device4217Test {
protected:
    ButtonEntry421x& Button(int table, int index) { return DeviceSettings_4217.buttonTables[table][index]; }

    // Applies to a copy of the button, stores it back and sends it, as the editor and page do.
    ApplyOutcome Apply(const ButtonChoice421x& choice, int table, int index, const KeyEditSettings421x& settings = {}) {
        ButtonEntry421x copy = Button(table, index);
        const ApplyOutcome outcome = ApplyButtonChoice(kKeyEdit4217, settings, choice, table, copy);
        Button(table, index).code = copy.code;
        EXPECT_TRUE(DeviceAccess_4217.WriteButton(table, index));
        return outcome;
    }
    static ButtonChoice421x ListChoice(KeyEditTab tab, int index, const wchar_t* userData, const wchar_t* text = L"") {
        ButtonChoice421x choice;
        choice.tab = tab;
        choice.item = {index, userData, text};
        return choice;
    }
    static ButtonChoice421x MacroChoice(const MacroEntryPtr& macro) {
        ButtonChoice421x choice;
        choice.tab = KeyEditTab::BaseMacro;
        choice.macro = macro;
        return choice;
    }
    int MacroWrites() { return sim.GetCallCount("Device_Set_Macro_Data_4217"); }
};

const ButtonChoice421x kNextTrack = [] {
    ButtonChoice421x choice;
    choice.tab = KeyEditTab::Multimedia;
    choice.item = {0, L"50377984", L"*019"};
    return choice;
}();

TEST_F(ApplyTest, TheLastLeftClickOfAProfileIsKept) {
    EXPECT_EQ(ApplyOutcome::LeftClickRefused, Apply(kNextTrack, 0, 0));
    EXPECT_EQ((ButtonCode421x{1, 1, 0, 0}), DeviceButton(0, 0));

    EXPECT_EQ(ApplyOutcome::Applied, Apply(ListChoice(KeyEditTab::StandardMouse, 0, L"256"), 0, 0))
        << "the first mouse function is the left click itself";
    EXPECT_EQ(ApplyOutcome::Applied, Apply(kNextTrack, 0, 1)) << "button 0 still clicks left";
    EXPECT_EQ((ButtonCode421x{3, 0, 181, 0}), DeviceButton(0, 1));
}

TEST_F(ApplyTest, TheBuiltInLeftClickCountsInProfileTwoOnly) {
    for (int table : {0, 1}) {
        Button(table, 0).code = {1, 2, 0, 0};
        Button(table, 1).code = {16, 7, 16, 0xFF};
    }
    DeviceSettings_4217.keyMode = 0;
    EXPECT_EQ(ApplyOutcome::LeftClickRefused, Apply(kNextTrack, 0, 3)) << "profile 1: no left click remains";
    DeviceSettings_4217.keyMode = 1;
    EXPECT_EQ(ApplyOutcome::Applied, Apply(kNextTrack, 1, 3));
    EXPECT_EQ(ApplyOutcome::LeftClickRefused, Apply(kNextTrack, 1, 1));
    EXPECT_EQ(ApplyOutcome::Applied, Apply(ListChoice(KeyEditTab::Special, 0, L"268898559"), 1, 1))
        << "choosing the built-in left click keeps it";
    EXPECT_EQ((ButtonCode421x{16, 7, 16, 0xFF}), DeviceButton(1, 1));
}

TEST_F(ApplyTest, CodesThatComeFromTheRecord) {
    DeviceSettings_4217.fireKeys[1] = {3, 500, 1};
    EXPECT_EQ(ApplyOutcome::Applied, Apply(ListChoice(KeyEditTab::Special, 19, L"firekey", L"*123"), 0, 2));
    EXPECT_EQ((ButtonCode421x{6, 0x93, 0x01, 0xF4}), DeviceButton(0, 2));

    FireMacroParameter_4217 = 0x2A;
    const KeyEditSettings421x keepLeft{0, 0, 1};
    EXPECT_EQ(ApplyOutcome::Applied, Apply(ListChoice(KeyEditTab::FireMacro, 6, L"6"), 0, 3, keepLeft));
    EXPECT_EQ((ButtonCode421x{11, 23, 3, 0x2A}), DeviceButton(0, 3));
    DeviceSettings_4217.uartLedVariant = 1;
    EXPECT_EQ(ApplyOutcome::Applied, Apply(ListChoice(KeyEditTab::FireMacro, 6, L"6"), 0, 3, keepLeft));
    EXPECT_EQ((ButtonCode421x{11, 22, 1, 0x2A}), DeviceButton(0, 3)) << "the LED-strip variant has preset 6";
}

TEST_F(ApplyTest, LedSwitchSendsTheModesOnTheLedStripVariantOnly) {
    ButtonChoice421x choice;
    choice.tab = KeyEditTab::LedSwitch;
    choice.ledSwitchData = L"201326592";
    choice.ledPicks = {7, 6, 5, 4, 3, 2, 1, -1};
    const int before = sim.GetCallCount("Devcie_Set_Led_Mode_Data_4217");
    EXPECT_EQ(ApplyOutcome::Applied, Apply(choice, 0, 4));
    EXPECT_EQ(before, sim.GetCallCount("Devcie_Set_Led_Mode_Data_4217"));
    EXPECT_EQ((ButtonCode421x{12, 0, 0, 0}), DeviceButton(0, 4));

    DeviceSettings_4217.uartLedVariant = 1;
    EXPECT_EQ(ApplyOutcome::Applied, Apply(choice, 0, 4));
    BYTE modes[8] = {};
    ASSERT_EQ(0, DLLFunctionManager::GetInstance()->Chip4217().Devcie_Get_Led_Mode_Data(modes));
    EXPECT_EQ((std::vector<BYTE>{7, 6, 5, 4, 3, 2, 1, 0xFF}), std::vector<BYTE>(modes, modes + 8));
}

TEST_F(ApplyTest, AStoreMacroIsPlacedAndSurvivesARestart) {
    const MacroEntryPtr macro = Macro(L"ABCDEFGH");  // eight units fill the name field
    MacroFileLibrary_4217 = {macro};
    EXPECT_EQ(ApplyOutcome::Applied, Apply(MacroChoice(macro), 0, 2));
    EXPECT_EQ(1, macro->deviceIndex);
    ASSERT_EQ(1u, DeviceSettings_4217.deviceMacroList.size());
    EXPECT_EQ(macro, DeviceSettings_4217.deviceMacroList[0]) << "the store entry itself goes on the device list";
    Restart();
    EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), DeviceButton(0, 2));
    EXPECT_EQ((std::vector<std::wstring>{L"ABCDEFGH"}), DeviceMacroNames());
}

TEST_F(ApplyTest, ChoosingTheHeldMacroAgainPlacesItAnewAndRebindsTheOthers) {
    const MacroEntryPtr one = Macro(L"One"), two = Macro(L"Two");
    PlaceOnDevice(one);
    PlaceOnDevice(two);
    Button(0, 2).code = {16, 0, 1, 0};
    Button(1, 3).code = {16, 0, 2, 0};
    const int writes = MacroWrites();
    EXPECT_EQ(ApplyOutcome::Applied, Apply(MacroChoice(one), 0, 2));
    EXPECT_EQ(writes + 2, MacroWrites()) << "one delete, one append";
    EXPECT_EQ((std::vector<std::wstring>{L"Two", L"One"}), DeviceMacroNames());
    EXPECT_EQ((ButtonCode421x{16, 0, 2, 0}), DeviceButton(0, 2));
    EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), DeviceButton(1, 3)) << "Two moved to slot 1 and its button with it";
}

TEST_F(ApplyTest, AMacroThatAnotherButtonUsesStaysOnTheDevice) {
    const MacroEntryPtr shared = Macro(L"Shared");
    PlaceOnDevice(shared);
    Button(0, 2).code = {16, 0, 1, 0};
    Button(2, 2).code = {16, 0, 1, 0};
    const int writes = MacroWrites();
    EXPECT_EQ(ApplyOutcome::Applied, Apply(kNextTrack, 0, 2));
    EXPECT_EQ(writes, MacroWrites());
    EXPECT_EQ((std::vector<std::wstring>{L"Shared"}), DeviceMacroNames());
}

TEST_F(ApplyTest, AMacroOnTheDeviceCountsOnlyWithSlotAndName) {
    const MacroEntryPtr onDevice = Macro(L"Fast");
    PlaceOnDevice(onDevice);
    const MacroEntryPtr same = Macro(L"Fast");
    same->deviceIndex = 1;
    const int writes = MacroWrites();
    EXPECT_EQ(ApplyOutcome::Applied, Apply(MacroChoice(same), 0, 3));
    EXPECT_EQ(writes, MacroWrites()) << "already on the device";
    EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), DeviceButton(0, 3));

    const MacroEntryPtr stale = Macro(L"Slow");
    stale->deviceIndex = 1;  // a slot another macro holds now
    EXPECT_EQ(ApplyOutcome::Applied, Apply(MacroChoice(stale), 0, 4));
    EXPECT_EQ((std::vector<std::wstring>{L"Fast", L"Slow"}), DeviceMacroNames());
    EXPECT_EQ((ButtonCode421x{16, 0, 2, 0}), DeviceButton(0, 4));
}

TEST_F(ApplyTest, AFailedAppendNeverLeavesTheButtonOnAFreedSlot) {
    struct Case {
        const char* what;
        int table, button;
        bool heldMacro;
        ButtonCode421x code;
    };
    const Case cases[] = {
        {"table 0, old macro deleted", 0, 3, true, {0, 0, 0, 0}},
        {"table 1, old macro deleted", 1, 3, true, {0, 1, 1, 0}},
        {"no old macro: the code stays", 0, 4, false, {1, 16, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRecord();
        const MacroEntryPtr old = Macro(L"Old"), chosen = Macro(L"New");
        if (c.heldMacro) {
            PlaceOnDevice(old);
            Button(c.table, c.button).code = {16, 0, 1, 0};
        }
        // With an old macro the delete goes through and the device refuses the empty macro that
        // follows; without one the append is refused as "store full".
        const int writesBefore = MacroWrites();
        if (c.heldMacro)
            chosen->bytes.clear();
        else
            sim.FailExport("Device_Set_Macro_Data_4217", 2, 1);
        EXPECT_EQ(ApplyOutcome::Applied, Apply(MacroChoice(chosen), c.table, c.button));
        EXPECT_EQ(writesBefore + (c.heldMacro ? 2 : 1), MacroWrites());
        EXPECT_EQ(c.code, DeviceButton(c.table, c.button));
        EXPECT_TRUE(DeviceMacroNames().empty());
        EXPECT_EQ(-1, chosen->deviceIndex);
    }
}

TEST_F(ApplyTest, NothingPickedChangesNothing) {
    const MacroEntryPtr held = Macro(L"Held");
    PlaceOnDevice(held);
    Button(0, 2).code = {16, 0, 1, 0};
    const int writes = MacroWrites();
    for (const ButtonChoice421x& choice : {ListChoice(KeyEditTab::Multimedia, -1, L""), ButtonChoice421x{},
                                           MacroChoice(nullptr), ListChoice(KeyEditTab::FireMacro, 7, L"7")}) {
        EXPECT_EQ(ApplyOutcome::Unchanged, Apply(choice, 0, 2));
        EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), DeviceButton(0, 2));
    }
    EXPECT_EQ(writes, MacroWrites());
    EXPECT_EQ((std::vector<std::wstring>{L"Held"}), DeviceMacroNames());
}

}  // namespace

namespace {

// The 4230 places macros up to its own 488-byte data field and keeps two tables.
TEST(Apply4230, PlacesLongMacrosWhole) {
    TestSupport::ScratchDir state(L"assign4230");
    HMODULE module = DLLFunctionManager::GetInstance()->Library(5).Module();
    ASSERT_TRUE(module);
    auto setStateDir = reinterpret_cast<decltype(&Sim_SetStateDir)>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "Sim_SetStateDir")));
    ASSERT_TRUE(setStateDir);
    ASSERT_EQ(0, setStateDir(state.Path().c_str()));
    DeviceSettings421x& record = DeviceSettings_4230;
    record.keyMode = 2;  // any profile but 0 edits table 1
    for (int table = 0; table < 2; ++table) ASSERT_TRUE(DeviceAccess_4230.ReadButtonTables(table, kButtons));
    ASSERT_TRUE(DeviceAccess_4230.ReadDeviceMacros());
    auto macro = std::make_shared<MacroEntry>();
    macro->name = L"Long";
    macro->bytes.assign(300, 0x22);
    ButtonChoice421x choice;
    choice.tab = KeyEditTab::BaseMacro;
    choice.macro = macro;
    ButtonEntry421x entry = record.buttonTables[1][2];
    EXPECT_EQ(ApplyOutcome::Applied, ApplyButtonChoice(kKeyEdit4230, {}, choice, EditedTable(record), entry));
    EXPECT_EQ(1, EditedTable(record));
    EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), entry.code);
    ASSERT_TRUE(DeviceAccess_4230.ReadDeviceMacros());
    ASSERT_EQ(1u, record.deviceMacroList.size());
    EXPECT_EQ(300u, record.deviceMacroList[0]->bytes.size());
    EXPECT_EQ(L"Long", record.deviceMacroList[0]->name);
}

}  // namespace
