// Failed calls inside the wrappers: a failure injected into one call of a sequence, the blank
// device's result, a missing export, and a device unplugged while a wrapper runs.
#include <thread>

#include "AccessFixture.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/DeviceAccess832.h"
#include "core/data/DeviceSettings.h"

using DeviceAccessFaults = AccessTest;

namespace {
// Unplugs the device once `calls` calls have started (each sleeps the set latency first), or
// after five seconds.
void UnplugAfterCalls(SimControl& sim, int calls) {
    for (int waited = 0; sim.GetCallCount(nullptr) < calls && waited < 5000; waited += 2) Sleep(2);
    sim.SetPresent(0);
}
}  // namespace

TEST_F(DeviceAccessFaults, FailureInOneCallOfASequenceKeepsOnlyWhatWasRead) {
    const struct {
        const char* what;
        Chip chip;
        const char* failing;
        bool (*wrapper)();
        void (*check)();
        bool result = false;
    } kCases[] = {
        {"421x DPI table stops at the failing level", k4230, "Device_Get_CPI_Color_4230",
         [] { return DeviceAccess_4230.ReadCpiTable(); },
         [] {
             EXPECT_EQ(0u, DpiLevels_4230.size());
             EXPECT_EQ(4, DpiLevelCount_4230);  // the calls before the levels went through
         }},
        {"421x button table keeps the buttons before the failing call", k4217, nullptr,
         // A table has 16 buttons: the device refuses the 17th, after 16 good calls.
         [] { return DeviceAccess_4217.ReadButtonTables(2, 17); },
         [] {
             const std::vector<BYTE> image = SimControl(DLLFunctionManager::GetInstance()->Library(k4217).Module()).Image();
             ASSERT_EQ(16u, ButtonTables_4217[2].size());
             for (std::size_t i = 0; i < 16; ++i) {
                 const std::size_t at = 112 + 64 * 2 + 4 * i;
                 EXPECT_EQ((ButtonCode421x{image[at], image[at + 1], image[at + 2], image[at + 3]}),
                           ButtonTables_4217[2][i].code);
                 EXPECT_EQ(static_cast<int>(i), ButtonTables_4217[2][i].index);
             }
         }},
        {"421x key mode untouched", k4219, "Devcie_Get_Key_Mode_4219",
         [] {
             KeyMode_4219 = 2;
             return DeviceAccess_4219.ReadKeyMode();
         },
         [] { EXPECT_EQ(2, KeyMode_4219); }},
        {"421x fire keys from the failing key on keep their values", k4219, "Device_Get_Fire_Key_Data_4219",
         [] {
             FireKeys_4219[0].fireCount = 77;
             return DeviceAccess_4219.ReadFireKeys();
         },
         [] { EXPECT_EQ(77, FireKeys_4219[0].fireCount); }},
        {"4217 LED settings fall back to zero and still succeed", k4217, "Device_Get_LED_Breath_Rate_4217",
         [] {
             LedBreathRate_4217 = {9, 9};
             return DeviceAccess_4217.ReadLedSettings();
         },
         [] { EXPECT_EQ((std::array<int, 2>{0, 0}), LedBreathRate_4217); }, true},
        {"4219 LED read stops at the rate", k4219, "Device_Get_LED_Breath_Rate_4219",
         [] {
             LedBreathMode_4219 = 6;
             return DeviceAccess_4219.ReadLedSettings();
         },
         [] { EXPECT_EQ(6, LedBreathMode_4219); }},
        {"58K fire block is appended whatever failed", k58K, "Device_Get_Fire_YAxis_58K",
         [] {
             FireBlocks_58K.clear();
             return DeviceAccess_58K.ReadFireBlock(0);
         },
         [] {
             ASSERT_EQ(1u, FireBlocks_58K.size());
             EXPECT_EQ(0, FireBlocks_58K[0].yAxis);
             EXPECT_EQ(255, FireBlocks_58K[0].colour[0]);  // the other three calls were made
             EXPECT_EQ(0xFC, FireBlocks_58K[0].fireBuffer[10]);
         }},
        {"58K fire count failure keeps the count, time still read", k58K, "Device_Get_Fire_Count_58K",
         [] {
             FireCount_58K = 99;
             return DeviceAccess_58K.ReadFireSettings();
         },
         [] {
             EXPECT_EQ(99, FireCount_58K);
             EXPECT_EQ(10, FireTime_58K);
         }},
        {"58K DPI write stops at the failing level", k58K, "Device_Set_CPI_Value_58K",
         [] {
             DpiLevels_58K.assign(7, DpiLevel{1, 2, 3, 4});
             return DeviceAccess_58K.WriteCpiTable();
         },
         [] {}},
        {"keyboard profile read changes nothing", k832, "Device_GetProFileData",
         [] {
             KeyMap1[L"KB_00"].currentValue = 0x55;
             return DeviceAccess_832.ReadKeyboardProfile(0);
         },
         [] { EXPECT_EQ(0x55u, KeyMap1[L"KB_00"].currentValue); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ClearDeviceRecords();
        // Both a plain failure and the blank device's result count as a failed call.
        if (!c.failing) {  // the device itself refuses a later call
            EXPECT_EQ(c.result, c.wrapper());
            c.check();
            continue;
        }
        for (int code : {-1, kVqBlankDevice}) {
            ASSERT_EQ(0, Sim(c.chip).FailExport(c.failing, code, 1));
            EXPECT_EQ(c.result, c.wrapper());
            c.check();
            ASSERT_EQ(0, Sim(c.chip).FailExport(c.failing, 0, 0));
        }
    }
}

TEST_F(DeviceAccessFaults, UnplugDuringADpiTableReadKeepsTheLevelsBefore) {
    ASSERT_EQ(0, Sim(k58K).SetLatencyMs(30));
    std::thread unplug([&] { UnplugAfterCalls(Sim(k58K), 6); });
    const bool read = DeviceAccess_58K.ReadCpiTable();
    unplug.join();
    Sim(k58K).SetLatencyMs(0);
    EXPECT_FALSE(read);
    EXPECT_GE(DpiLevels_58K.size(), 1u);  // step, stage, then two calls per level
    EXPECT_LT(DpiLevels_58K.size(), 7u);
    for (std::size_t level = 0; level < DpiLevels_58K.size(); ++level)
        EXPECT_EQ(static_cast<int>(level), DpiLevels_58K[level].dpi);  // factory value = level index
    EXPECT_EQ(5, CpiStep_58K);
}

TEST_F(DeviceAccessFaults, MissingExportFailsOnlyItsWrappers) {
    dll.Init(TestSupport::DistDir() + L"noexport\\");
    ASSERT_TRUE(dll.Library(k4217).IsLoaded());
    ASSERT_FALSE(dll.Chip4217().Device_Get_CPI_Value.IsBound());
    SimControl sim(dll.Library(k4217).Module());
    ASSERT_EQ(0, sim.SetStateDir(stateDir.Path().c_str()));

    CurrentDpiLevel_4217 = 0;
    EXPECT_FALSE(DeviceAccess_4217.ReadCpiTable());
    EXPECT_TRUE(DpiLevels_4217.empty());
    EXPECT_EQ(2, CurrentDpiLevel_4217);
    EXPECT_EQ(0, sim.GetCallCount("Device_Get_CPI_Color_4217"));
    EXPECT_TRUE(DeviceAccess_4217.ReadButtonTables(0, 5));
    EXPECT_EQ(5u, ButtonTables_4217[0].size());
    // The other five libraries are absent from that folder: every wrapper of theirs fails.
    EXPECT_FALSE(DeviceAccess_4230.ReadKeyMode());
    EXPECT_FALSE(DeviceAccess_58K.ReadCpiTable());
    EXPECT_FALSE(DeviceAccess_832.ReadKeyboardProfile(0));
    EXPECT_TRUE(DeviceAccess_4219.ReadDeviceMacros());  // always true, and the list is empty
    EXPECT_TRUE(DeviceMacroList_4219.empty());
    dll.Init();
}

TEST_F(DeviceAccessFaults, UnplugWhileAWrapperRunsLeavesTheButtonsReadBefore) {
    ASSERT_EQ(0, Sim(k4219).SetLatencyMs(30));
    std::thread unplug([&] { UnplugAfterCalls(Sim(k4219), 4); });
    const bool read = DeviceAccess_4219.ReadButtonTables(1, 16);
    unplug.join();
    EXPECT_FALSE(read);
    const auto& table = ButtonTables_4219[1];
    EXPECT_GE(table.size(), 3u);
    EXPECT_LT(table.size(), 16u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<int>(i), table[i].index);
    EXPECT_EQ((ButtonCode421x{1, 1, 0, 0}), table[0].code);

    // Unplugged: writes fail and leave the record, reads leave their outputs alone.
    ReportRate_4219 = 3;
    EXPECT_FALSE(DeviceAccess_4219.ReadReportRate());
    EXPECT_EQ(3, ReportRate_4219);
    EXPECT_FALSE(DeviceAccess_4219.WriteReportRate());
    Sim(k4219).SetLatencyMs(0);
    ASSERT_EQ(0, Sim(k4219).SetPresent(1));
    EXPECT_TRUE(DeviceAccess_4219.ReadReportRate());
    EXPECT_EQ(0, ReportRate_4219);
}

TEST_F(DeviceAccessFaults, IndexesOutsideTheRecordMakeNoCall) {
    ASSERT_TRUE(DeviceAccess_4217.ReadButtonTables(1, 0));  // emptied, no call
    EXPECT_EQ(0, Calls(k4217, nullptr));
    EXPECT_FALSE(DeviceAccess_4217.ReadButtonTables(3, 4));
    EXPECT_FALSE(DeviceAccess_4217.WriteButton(1, 0));
    EXPECT_FALSE(DeviceAccess_4217.WriteFireKey(3));
    EXPECT_FALSE(DeviceAccess_4217.WriteUartLed(0));
    EXPECT_FALSE(DeviceAccess_4230.WriteFireBlock(0));
    EXPECT_EQ(0, Calls(k4217, nullptr));
    EXPECT_EQ(0, Calls(k4230, nullptr));

    // A level of 0 or below, or above 7, is missing: only the current level and count go out.
    DpiLevels_4219.assign(7, DpiLevel{});
    CurrentDpiLevel_4219 = 1;
    DpiLevelCount_4219 = 4;
    for (int level : {0, -2, 8}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(DeviceAccess_4219.WriteCpiTable(level));
    }
    EXPECT_TRUE(DeviceAccess_4219.WriteCpiTable(-1));
    EXPECT_EQ(4, Calls(k4219, "Device_Set_Number_CPI_4219"));
    EXPECT_EQ(0, Calls(k4219, "Device_Set_CPI_Value_4219"));

    // The 4230 has two tables: any table but 0 is table 1, the library still gets table + 1.
    ASSERT_TRUE(DeviceAccess_4230.ReadButtonTables(1, 2));
    EXPECT_FALSE(DeviceAccess_4230.ReadButtonTables(4, 2));  // profile 5 does not exist
    EXPECT_TRUE(ButtonTables_4230[1].empty());
    EXPECT_TRUE(ButtonTables_4230[2].empty());

    // 58K: a button missing from either table is skipped and fails the write; the rest go out.
    ButtonTables_58K[0].assign(3, ButtonEntry58K{});
    ButtonTables_58K[1].assign(2, ButtonEntry58K{});
    EXPECT_FALSE(DeviceAccess_58K.WriteButtonTables(3));
    EXPECT_EQ(4, Calls(k58K, "Device_Set_Pro_File_Data_58K"));
    EXPECT_TRUE(DeviceAccess_58K.WriteButtonTables(0));
    EXPECT_EQ(4, Calls(k58K, "Device_Set_Pro_File_Data_58K"));
}

TEST_F(DeviceAccessFaults, DeviceValuesOutsideTheirFieldsAreBoundedWhereRead) {
    // Offsets of the device images (421x: key mode 16, level count 17, current level 18, report
    // rate 19, fire keys from 96; 58K: key mode 16, stage count 17, fire count 18, time 19, stage 48).
    const struct {
        const char* what;
        Chip chip;
        std::vector<std::pair<int, BYTE>> patch;
        bool (*read)();
        int (*value)();
        int expected;
    } kCases[] = {
        {"421x level count 255 is none", k4217, {{17, 255}}, [] { return DeviceAccess_4217.ReadCpiTable(); },
         [] { return DpiLevelCount_4217; }, 0},
        {"421x level count 7 is taken", k4219, {{17, 7}}, [] { return DeviceAccess_4219.ReadCpiTable(); },
         [] { return DpiLevelCount_4219; }, 7},
        {"421x current level 200 is none", k4230, {{18, 200}}, [] { return DeviceAccess_4230.ReadCpiTable(); },
         [] { return CurrentDpiLevel_4230; }, 0},
        {"421x key mode past the tables is none", k4219, {{16, 3}}, [] { return DeviceAccess_4219.ReadKeyMode(); },
         [] { return KeyMode_4219; }, -1},
        {"4230 key mode past its two tables is none", k4230, {{16, 2}},
         [] { return DeviceAccess_4230.ReadKeyMode(); }, [] { return KeyMode_4230; }, -1},
        {"421x report rate 4 is none", k4217, {{19, 4}}, [] { return DeviceAccess_4217.ReadReportRate(); },
         [] { return ReportRate_4217; }, -1},
        {"421x fire count 40 fits the 4-bit field", k4217, {{96, 40}, {97, 0}},
         [] { return DeviceAccess_4217.ReadFireKeys(); }, [] { return FireKeys_4217[0].fireCount; }, 15},
        {"421x fire count -1 fits the 4-bit field", k4230, {{100, 0xFF}, {101, 0xFF}},
         [] { return DeviceAccess_4230.ReadFireKeys(); }, [] { return FireKeys_4230[1].fireCount; }, 0},
        {"58K stage count 8 is none", k58K, {{17, 8}}, [] { return DeviceAccess_58K.ReadCpiTable(); },
         [] { return CpiStep_58K; }, 0},
        {"58K stage 7 is none", k58K, {{48, 7}}, [] { return DeviceAccess_58K.ReadCpiTable(); },
         [] { return CurrentCpi_58K; }, -1},
        {"58K driver mode keeps its whole stage byte", k58KDriver, {{160, 0xF3}},
         [] { return DeviceAccess_58K_Driver.ReadCpiTable(); }, [] { return CurrentCpi_58K_Driver; }, 0xF3},
        {"58K key mode 2 is none", k58K, {{16, 2}}, [] { return DeviceAccess_58K.ReadKeyMode(); },
         [] { return KeyMode_58K; }, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> image = Sim(c.chip).Image();
        for (const auto& [offset, value] : c.patch) image[static_cast<std::size_t>(offset)] = value;
        ASSERT_EQ(0, Sim(c.chip).SetImage(image.data(), static_cast<int>(image.size())));
        EXPECT_TRUE(c.read());
        EXPECT_EQ(c.expected, c.value());
    }

    // None of it goes back: a device reporting 255 levels is never sent a count, nor a bad profile.
    const int countWrites = Calls(k4217, "Device_Set_Number_CPI_4217");
    EXPECT_TRUE(DeviceAccess_4217.WriteCpiTable(-1));
    EXPECT_EQ(countWrites, Calls(k4217, "Device_Set_Number_CPI_4217"));
    EXPECT_EQ(255, Sim(k4217).Image()[17]);
    EXPECT_FALSE(DeviceAccess_4219.WriteKeyMode());
    EXPECT_FALSE(DeviceAccess_4217.WriteReportRate());
    EXPECT_FALSE(DeviceAccess_58K.WriteKeyMode());
    EXPECT_EQ(0, Calls(k4219, "Devcie_Set_Key_Mode_4219") + Calls(k4217, "Devcie_Set_Report_Rate_4217") +
                     Calls(k58K, "Device_Set_Key_Mode_58K"));
    const int stepWrites = Calls(k58K, "Device_Set_CPI_Step_58K");
    DeviceAccess_58K.WriteCpiTable();
    EXPECT_EQ(stepWrites, Calls(k58K, "Device_Set_CPI_Step_58K"));
    EXPECT_EQ(0, Calls(k58K, "Device_Set_Current_CPI_58K"));
}
