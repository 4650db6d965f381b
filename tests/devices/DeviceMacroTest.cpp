// Device macro stores: the 421x record list, the 58K-family macro area, the keyboard slots.
#include <gtest/gtest.h>

#include <vector>

#include "SimLibrary.h"

namespace {

std::vector<BYTE> Name16(BYTE tag) {
    std::vector<BYTE> name(16, 0);
    name[1] = tag;   // UTF-16 big-endian: the low byte second
    return name;
}

struct Stored {
    int result, slot, length;
    std::vector<BYTE> name, data;
};

Stored ReadMacro(const SimLibrary& lib, const char* chip, int position) {
    Stored s{0, -1, -1, std::vector<BYTE>(18, 0xEE), std::vector<BYTE>(490, 0xEE)};
    s.result = lib.Call((std::string("Device_Get_Macro_Data_") + chip).c_str(), position, s.name.data(), s.data.data(),
                        &s.slot, &s.length);
    return s;
}

int Append(const SimLibrary& lib, const char* chip, BYTE tag, int length) {
    const std::vector<BYTE> name = Name16(tag), data(length > 0 ? length : 1, tag);
    return lib.Call((std::string("Device_Set_Macro_Data_") + chip).c_str(), -1, name.data(), data.data(), length);
}

TEST_F(Sim4217, MacroListAppendsDeletesAndRenumbers) {
    EXPECT_EQ(ReadMacro(lib_, "4217", 0).result, 1) << "factory store is empty";
    ASSERT_EQ(Append(lib_, "4217", 0xA1, 5), 0);
    ASSERT_EQ(Append(lib_, "4217", 0xB2, 10), 0);
    ASSERT_EQ(Append(lib_, "4217", 0xC3, 3), 0);

    Stored second = ReadMacro(lib_, "4217", 1);
    EXPECT_EQ((std::vector<int>{second.result, second.slot, second.length}), (std::vector<int>{0, 2, 10}));
    EXPECT_EQ(second.name[1], 0xB2);
    EXPECT_EQ((std::vector<int>{second.name[16], second.data[9], second.data[10]}), (std::vector<int>{0xEE, 0xB2, 0xEE}))
        << "exactly 16 name bytes and `length` data bytes are written";
    EXPECT_EQ(ReadMacro(lib_, "4217", 3).result, 1);
    EXPECT_EQ(ReadMacro(lib_, "4217", -2).result, -1);

    // Delete position 1: the third macro moves up and takes slot 2.
    EXPECT_EQ(lib_.Call("Device_Set_Macro_Data_4217", 1, static_cast<const BYTE*>(nullptr),
                        static_cast<const BYTE*>(nullptr), 0), 0);
    Stored moved = ReadMacro(lib_, "4217", 1);
    EXPECT_EQ((std::vector<int>{moved.result, moved.slot, moved.length, moved.name[1]}),
              (std::vector<int>{0, 2, 3, 0xC3}));
    EXPECT_EQ(ReadMacro(lib_, "4217", 2).result, 1);
    EXPECT_EQ(lib_.Call("Device_Set_Macro_Data_4217", 5, static_cast<const BYTE*>(nullptr),
                        static_cast<const BYTE*>(nullptr), 0), 1);

    // Rename goes by slot (position + 1), not by position.
    const std::vector<BYTE> renamed = Name16(0x5A);
    EXPECT_EQ(lib_.Call("Device_Set_Macro_Name_4217", 2, renamed.data()), 0);
    EXPECT_EQ(ReadMacro(lib_, "4217", 1).name[1], 0x5A);
    EXPECT_EQ(ReadMacro(lib_, "4217", 0).name[1], 0xA1);
    EXPECT_EQ(lib_.Call("Device_Set_Macro_Name_4217", 3, renamed.data()), 1);

    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 0, 224), 0);
    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 0, 225), 2);
    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 2, 10), 1);
    EXPECT_EQ(Append(lib_, "4217", 0x11, 225), 2);
    EXPECT_EQ(Append(lib_, "4217", 0x11, 0), 2);
}

TEST_F(Sim4217, MacroStoreFillsUpToItsSize) {
    // 1248 bytes hold five records of 18 + 224 bytes (1210), leaving 38.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Append(lib_, "4217", static_cast<BYTE>(i + 1), 224), 0) << i;
    EXPECT_EQ(Append(lib_, "4217", 0x77, 21), 2);
    EXPECT_EQ(Append(lib_, "4217", 0x77, 20), 0);
    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 0, 224), 0) << "fits once the old one is removed";
    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 5, 20), 0);
    EXPECT_EQ(lib_.Call("Device_Check_Change_Macro_Length_4217", 5, 21), 2);
    EXPECT_EQ(ReadMacro(lib_, "4217", 5).slot, 6);
}

TEST_F(Sim4230, MacrosMayBeLongerThanOnThe4217) {
    EXPECT_EQ(Append(lib_, "4230", 0x42, 488), 0);
    EXPECT_EQ(Append(lib_, "4230", 0x42, 489), 2);
    Stored s = ReadMacro(lib_, "4230", 0);
    EXPECT_EQ((std::vector<int>{s.result, s.length, s.data[487], s.data[488]}), (std::vector<int>{0, 488, 0x42, 0xEE}));
}

TEST_F(Sim58k, MacroWritesStoreOnlyTheirExtent) {
    // Two macros placed back to back: at offset 256 (5 data bytes) and 256 + 32 + 5.
    const int first = 256 + 33, second = 256 + 32 + 5 + 33;
    std::vector<BYTE> name(32, 0), data(224, 0xCC);
    name[1] = 'B';
    data[0] = 0x10;
    data[1] = 3;   // length field: extent 3 + 2
    ASSERT_EQ(lib_.Call("Device_Set_Macro_Buffer_58K", second, static_cast<const BYTE*>(name.data()),
                        static_cast<const BYTE*>(data.data())), 0);
    name[1] = 'A';
    ASSERT_EQ(lib_.Call("Device_Set_Macro_Buffer_58K", first, static_cast<const BYTE*>(name.data()),
                        static_cast<const BYTE*>(data.data())), 0);

    std::vector<BYTE> nameBack(34, 0xEE), dataBack(256, 0xEE);
    ASSERT_EQ(lib_.Call("Device_Get_Macro_Buffer_58K", second, nameBack.data(), dataBack.data()), 0);
    EXPECT_EQ((std::vector<int>{nameBack[1], nameBack[32], nameBack[33]}), (std::vector<int>{'B', 0, 0}));
    EXPECT_EQ((std::vector<int>{dataBack[0], dataBack[1], dataBack[4], dataBack[5], dataBack[255]}),
              (std::vector<int>{0x10, 3, 0xCC, 0, 0}));
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[256 + 1], image[256 + 32], image[256 + 36], image[256 + 37 + 1]}),
              (std::vector<int>{'A', 0x10, 0xCC, 'B'}));

    EXPECT_EQ(lib_.Call("Device_Get_Macro_Buffer_58K", 256 + 32, nameBack.data(), dataBack.data()), -1)
        << "name would start before the area";
    EXPECT_EQ(lib_.Call("Device_Get_Macro_Buffer_58K", 1280 - 32 + 34, nameBack.data(), dataBack.data()), -1)
        << "name would end past the area";
}

TEST_F(Sim58kDriver, MacroExtentUsesTheTwoByteLength) {
    const int address = 1000 + 32;   // name at 1000, data at 1032
    std::vector<BYTE> name(32, 0x01), data(2016, 0xAB);
    data[1] = 1;
    data[2] = 2;   // 258 + 3 bytes
    ASSERT_EQ(lib_.Call("Device_Set_Macro_Buffer_58K_Driver", address, static_cast<const BYTE*>(name.data()),
                        static_cast<const BYTE*>(data.data())), 0);
    std::vector<BYTE> nameBack(34, 0xEE), dataBack(2016, 0xEE);
    ASSERT_EQ(lib_.Call("Device_Get_Macro_Buffer_58K_Driver", address, nameBack.data(), dataBack.data()), 0);
    EXPECT_EQ((std::vector<int>{dataBack[260], dataBack[261], dataBack[2015], nameBack[31], nameBack[33]}),
              (std::vector<int>{0xAB, 0, 0, 0x01, 0}));
    EXPECT_EQ(lib_.Image()[1032 + 261], 0) << "nothing past the extent is stored";
}

TEST_F(Sim832, MacroNamesAreStoredBigEndianAndReadBackSwapped) {
    BYTE name[32] = {}, data[144] = {};
    name[0] = 0x00;
    name[1] = 'K';   // "K" big-endian
    name[2] = 0x30;
    name[3] = 0x42;  // U+3042 big-endian
    data[0] = 0x99;
    data[143] = 0x77;
    EXPECT_EQ(lib_.Call("Device_WriteMacroData", 5, static_cast<const BYTE*>(name), static_cast<const BYTE*>(data)), 0);
    BYTE nameBack[32] = {}, dataBack[144] = {};
    EXPECT_EQ(lib_.Call("Device_GetMacroData", 5, nameBack, dataBack), 0);
    EXPECT_EQ((std::vector<int>{nameBack[0], nameBack[1], nameBack[2], nameBack[3]}), (std::vector<int>{'K', 0, 0x42, 0x30}));
    EXPECT_EQ((std::vector<int>{dataBack[0], dataBack[143]}), (std::vector<int>{0x99, 0x77}));
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[528 + 880 + 1], image[528 + 880 + 2], image[528 + 880 + 32]}),
              (std::vector<int>{'K', 0x30, 0x99}));
    nameBack[0] = 0xEE;
    EXPECT_EQ(lib_.Call("Device_GetMacroData", 4, nameBack, dataBack), 1) << "an empty slot";
    EXPECT_EQ(nameBack[0], 0xEE);
    EXPECT_EQ(lib_.Call("Device_GetMacroData", 6, nameBack, dataBack), -1);
}

}  // namespace
