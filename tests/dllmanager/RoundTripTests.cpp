// Round trips through the manager: a value written to each chip reads back, also from a fresh
// process that loads the libraries again and finds the device's state in its state file.
#include <vector>

#include "ManagerFixture.h"

namespace {

using Values = std::vector<int>;   // the read's result, then its outputs

// One table entry: a write, the read that must find it, and the values that read should give. The
// lambdas capture nothing, which is what lets them convert to plain function pointers. The first
// expected value is the result code of the read, so {0, 1600} means success and then the value
// 1600.
struct RoundTrip {
    const char* what;
    int (*write)(const DLLFunctionManager&);
    Values (*read)(const DLLFunctionManager&);
    Values expected;
};

// A 16-byte big-endian UTF-16 macro name "Ab".
const BYTE kMacroName[16] = {0, 'A', 0, 'b'};
// Five bytes, the length that the append passes and the read must report; the entry also expects a
// 0 right behind them.
const BYTE kMacroBytes[5] = {0xFD, 0x04, 0x14, 0xFC, 0x04};

// All writes run before the final pass of reads, so no entry may overwrite a place that another
// entry checks. Each expected value must also differ from what the device holds in factory state,
// or the test stops at that entry. Where 0 is expected of an output, several reads start that
// variable at 9, so that an output left untouched does not look like a match.
const RoundTrip kRoundTrips[] = {
    {"832 profile index",
     [](const DLLFunctionManager& d) { return d.Keyboard832().Device_WriteProFileIndex(1); },
     [](const DLLFunctionManager& d) {
         // Starts at a value the entry does not expect, so a read that reports success without
         // filling the output still fails.
         int index = -1;
         const int r = d.Keyboard832().Device_GetProFileIndex(&index);
         return Values{r, index};
     },
     {0, 1}},
    {"832 LED record of profile 1",
     [](const DLLFunctionManager& d) { return d.Keyboard832().Device_WriteLedData(1, 3, 4, 5, 1); },
     [](const DLLFunctionManager& d) {
         BYTE type = 0, speed = 0, brightness = 0, sync = 0;
         const int r = d.Keyboard832().Device_GetLedData(1, &type, &speed, &brightness, &sync);
         return Values{r, type, speed, brightness, sync};
     },
     {0, 3, 4, 5, 1}},
    {"832 profile block",
     [](const DLLFunctionManager& d) {
         BYTE block[216] = {};
         // The pattern gives neighbouring bytes different values, so a block shifted by one shows
         // up. Only the first 196 of the 216 bytes carry it; the rest stay 0 and are not compared.
         for (int k = 0; k < 196; ++k) block[k] = static_cast<BYTE>(k ^ 0x5A);
         return d.Keyboard832().Device_WriteProFileData(1, block);
     },
     [](const DLLFunctionManager& d) {
         BYTE block[216] = {};
         const int r = d.Keyboard832().Device_GetProFileData(1, block);
         // Samples both ends of the pattern and the neighbours 151 and 152. Traced: 0 gives 0x5A,
         // 151 (0x97) gives 0xCD, 152 (0x98) gives 0xC2 and 195 (0xC3) gives 0x99.
         return Values{r, block[0], block[151], block[152], block[195]};
     },
     {0, 0x5A, 151 ^ 0x5A, 152 ^ 0x5A, 195 ^ 0x5A}},
    {"832 macro slot: the name comes back in the program's order",
     [](const DLLFunctionManager& d) {
         // The name goes in high byte first, 0 'K' 0 'm', and is expected back with each pair
         // swapped, 'K' 0 'm' 0, which is the byte order of a wchar_t on Windows. The data bytes
         // 0x11 0x22 must keep their order.
         BYTE name[32] = {0, 'K', 0, 'm'}, data[144] = {0x11, 0x22};
         return d.Keyboard832().Device_WriteMacroData(2, name, data);
     },
     [](const DLLFunctionManager& d) {
         BYTE name[32] = {}, data[144] = {};
         const int r = d.Keyboard832().Device_GetMacroData(2, name, data);
         return Values{r, name[0], name[1], name[2], name[3], data[0], data[1]};
     },
     {0, 'K', 0, 'm', 0, 0x11, 0x22}},
    {"58K DPI value of level 3",
     [](const DLLFunctionManager& d) { return d.Chip58K().Device_Set_CPI_Value(1600, 3); },
     [](const DLLFunctionManager& d) {
         int value = 0;
         const int r = d.Chip58K().Device_Get_CPI_Value(&value, 3);
         return Values{r, value};
     },
     {0, 1600}},
    {"58K colour of level 7 (levels 1-based)",
     [](const DLLFunctionManager& d) { return d.Chip58K().Device_Set_CPI_RGB(10, 20, 30, 7); },
     [](const DLLFunctionManager& d) {
         // Level 7 counted from 1 here and level 6 counted from 0 in the 4217 colour entry both
         // name the seventh level; mixing up the two bases would address a neighbour.
         int red = 0, green = 0, blue = 0;
         const int r = d.Chip58K().Device_Get_CPI_RGB(&red, &green, &blue, 7);
         return Values{r, red, green, blue};
     },
     {0, 10, 20, 30}},
    {"58K last button of profile 1",
     [](const DLLFunctionManager& d) { return d.Chip58K().Device_Set_Pro_File_Data(1, 11, 2, 0x20, 0x30); },
     [](const DLLFunctionManager& d) {
         BYTE type = 0, b1 = 0, b2 = 0;
         const int r = d.Chip58K().Device_Get_Pro_File_Data(1, 11, &type, &b1, &b2);
         return Values{r, type, b1, b2};
     },
     {0, 2, 0x20, 0x30}},
    {"58K current stage, seen in the raw image with its complement",
     [](const DLLFunctionManager& d) { return d.Chip58K().Device_Set_Current_CPI(4); },
     [](const DLLFunctionManager& d) {
         // Reads the stored bytes rather than using a getter: the stage 4 must be followed by its
         // complement, 255 - 4 = 251.
         BYTE raw[2] = {};
         const int r = d.Chip58K().Device_Read_Value(48, 2, raw);
         return Values{r, raw[0], raw[1]};
     },
     {0, 4, 251}},
    {"58K special-key LEDs",
     [](const DLLFunctionManager& d) { return d.Chip58K().Device_Set_LedSpecialKeys(1, 0, 1, 1); },
     [](const DLLFunctionManager& d) {
         // Starting at 9 matters for the second output, whose expected value is 0.
         int a = 9, b = 9, c = 9, e = 9;
         const int r = d.Chip58K().Device_Get_LedSpecialKeys(&a, &b, &c, &e);
         return Values{r, a, b, c, e};
     },
     {0, 1, 0, 1, 1}},
    {"58K_Driver driver bytes, byte 0 read as the current CPI",
     [](const DLLFunctionManager& d) { return d.Chip58KDriver().Device_WriteLedCPIData(0x35, 0x22, 0x33, 0x44); },
     [](const DLLFunctionManager& d) {
         // Of the four bytes written only the first, 0x35, is checked, and through a different
         // getter than the one that belongs to the write.
         int current = 0;
         const int r = d.Chip58KDriver().Device_Get_Current_CPI(&current);
         return Values{r, current};
     },
     {0, 0x35}},
    {"58K_Driver fire count",
     [](const DLLFunctionManager& d) { return d.Chip58KDriver().Device_Set_Fire_Count(7); },
     [](const DLLFunctionManager& d) {
         int count = 0;
         const int r = d.Chip58KDriver().Device_Get_Fire_Count(&count);
         return Values{r, count};
     },
     {0, 7}},
    {"4217 colour of level 6 (levels 0-based)",
     [](const DLLFunctionManager& d) { return d.Chip4217().Device_Set_CPI_Color(6, 1, 2, 3); },
     [](const DLLFunctionManager& d) {
         BYTE red = 0, green = 0, blue = 0;
         const int r = d.Chip4217().Device_Get_CPI_Color(6, &red, &green, &blue);
         return Values{r, red, green, blue};
     },
     {0, 1, 2, 3}},
    {"4217 button 16 of profile 3 (both 1-based)",
     [](const DLLFunctionManager& d) { return d.Chip4217().Devcie_Set_Macro_Key(3, 16, 1, 2, 3, 4); },
     [](const DLLFunctionManager& d) {
         BYTE type = 0, b1 = 0, b2 = 0, b3 = 0;
         const int r = d.Chip4217().Devcie_Get_Macro_Key(3, 16, &type, &b1, &b2, &b3);
         return Values{r, type, b1, b2, b3};
     },
     {0, 1, 2, 3, 4}},
    {"4217 fire key 2 with a signed count",
     [](const DLLFunctionManager& d) { return d.Chip4217().Device_Set_Fire_Key_Data(2, -1, 65535); },
     [](const DLLFunctionManager& d) {
         // The pair shows that each value keeps its own signedness: in 16 bits -1 and 65535 are
         // both 0xFFFF, so a count read as unsigned or a time read as signed would fail.
         int count = 0, time = 0;
         const int r = d.Chip4217().Device_Get_Fire_Key_Data(2, &count, &time);
         return Values{r, count, time};
     },
     {0, -1, 65535}},
    {"4217 macro appended, read at position 0 as slot 1",
     [](const DLLFunctionManager& d) { return d.Chip4217().Device_Set_Macro_Data(-1, kMacroName, kMacroBytes, 5); },
     [](const DLLFunctionManager& d) {
         // Unlike the 832 name, this one is expected in the order it was written, so 'A' and 'b'
         // sit at the odd positions 1 and 3. The append uses -1 as its slot, and the read takes
         // position 0 and must report slot 1, so another entry that appends a 4217 macro earlier
         // would upset this one.
         BYTE name[18] = {}, data[256] = {};
         int slot = 0, length = 0;
         const int r = d.Chip4217().Device_Get_Macro_Data(0, name, data, &slot, &length);
         return Values{r, slot, length, name[1], name[3], data[0], data[4], data[5]};
     },
     {0, 1, 5, 'A', 'b', 0xFD, 0x04, 0}},
    {"4219 level count",
     [](const DLLFunctionManager& d) { return d.Chip4219().Device_Set_Number_CPI(6); },
     [](const DLLFunctionManager& d) {
         int count = 0;
         const int r = d.Chip4219().Device_Get_Number_CPI(&count);
         return Values{r, count};
     },
     {0, 6}},
    {"4219 breath rate (one value)",
     [](const DLLFunctionManager& d) { return d.Chip4219().Device_Set_LED_Breath_Rate(9); },
     [](const DLLFunctionManager& d) {
         int value = 0;
         const int r = d.Chip4219().Device_Get_LED_Breath_Rate(&value);
         return Values{r, value};
     },
     {0, 9}},
    {"4219 fire block with 32 data bytes",
     [](const DLLFunctionManager& d) {
         BYTE data[32] = {};
         // Marks the first and the last of the 32 bytes, so a block that is cut short or shifted
         // does not compare equal.
         data[0] = 0xFD;
         data[31] = 0xFC;
         return d.Chip4219().Device_Set_Fire_Macro_Data(9, data, 1, 2, 255, 0, 128);
     },
     [](const DLLFunctionManager& d) {
         BYTE data[32] = {};
         int b0 = 0, b1 = 0, c = 0, dd = 0, e = 0;
         const int r = d.Chip4219().Device_Get_Fire_Macro_Data(9, data, &b0, &b1, &c, &dd, &e);
         return Values{r, data[0], data[31], b0, b1, c, dd, e};
     },
     {0, 0xFD, 0xFC, 1, 2, 255, 0, 128}},
    {"4230 combination key slot 4",
     [](const DLLFunctionManager& d) { return d.Chip4230().Devcie_Set_Combo_Key(4, 0x02, 0x04, 0, 0x3A); },
     [](const DLLFunctionManager& d) {
         // The third output starts at 9 because 0 is expected there.
         BYTE b0 = 0, b1 = 0, b2 = 9, b3 = 0;
         const int r = d.Chip4230().Devcie_Get_Combo_Key(4, &b0, &b1, &b2, &b3);
         return Values{r, b0, b1, b2, b3};
     },
     {0, 0x02, 0x04, 0, 0x3A}},
    {"4230 random time (export without a chip suffix)",
     [](const DLLFunctionManager& d) { return d.Chip4230().Device_Set_Increased_Random_Time(200); },
     [](const DLLFunctionManager& d) {
         int value = 0;
         const int r = d.Chip4230().Device_Get_Increased_Random_Time(&value);
         return Values{r, value};
     },
     {0, 200}},
    {"4230 breath rate pair",
     [](const DLLFunctionManager& d) { return d.Chip4230().Device_Set_LED_Breath_Rate(5, 0, 1); },
     [](const DLLFunctionManager& d) {
         int speed = 0, light = 9;
         const int r = d.Chip4230().Device_Get_LED_Breath_Rate(&speed, &light, 0);
         return Values{r, speed, light};
     },
     {0, 5, 0}},
};

// Uses EXPECT rather than ASSERT, so one run reports each entry that fails. The parent and the
// restarted child both call it and so compare against the same table.
void ExpectAllReadBack(const DLLFunctionManager& dll) {
    for (const RoundTrip& trip : kRoundTrips) EXPECT_EQ(trip.expected, trip.read(dll)) << trip.what;
}

}  // namespace

using DllManagerRoundTrip = ManagerTest;

// Each entry is first shown to differ from its expected values and is then written. The whole
// table is read back twice, once in this process and once in a child that starts from the same
// state folder.
TEST_F(DllManagerRoundTrip, EachChipReadsBackWhatWasWrittenAlsoAfterARestart) {
    for (const RoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.what);
        // Compares whole vectors, so one differing element is enough. Without this check a write
        // that does nothing could pass on a value that was there before.
        ASSERT_NE(trip.expected, trip.read(dll)) << "factory state already holds the value";
        EXPECT_EQ(0, trip.write(dll));
    }
    // Reads only after the last write, so a write that disturbs the value of an earlier entry is
    // caught as well.
    ExpectAllReadBack(dll);
    // The name must match the suite and test below exactly, with its DISABLED_ prefix, which keeps
    // that test out of ordinary runs where no parent has prepared a folder.
    EXPECT_TRUE(RunChildTest("DllManagerRestartChild.DISABLED_ReadsBackFromTheStateFiles", stateDir.Path()));
}

// Runs in a fresh process whose simulated devices start from the parent's state folder.
TEST(DllManagerRestartChild, DISABLED_ReadsBackFromTheStateFiles) {
    // Takes the manager directly and not through ManagerTest, whose SetUp would point
    // VASQORNIX_SIM_DIR at a folder of its own instead of the parent's.
    ExpectAllReadBack(*DLLFunctionManager::GetInstance());
    // The expectations above do not end the test when they fail, so the marker has to depend on
    // HasFailure.
    if (!HasFailure()) MarkChildPassed();
}
