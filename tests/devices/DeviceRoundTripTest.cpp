// Writes through each chip's exports, read back through the exports and found at the image
// offsets the program and the shipped images rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "SimLibrary.h"

namespace {

int Word(const std::vector<BYTE>& image, int offset) { return image[offset] | image[offset + 1] << 8; }

TEST_F(Sim832, RoundTrips) {
    BYTE block[216], back[216] = {};
    for (int i = 0; i < 216; ++i) block[i] = static_cast<BYTE>(i * 7);
    EXPECT_EQ(lib_.Call("InitMCUDevice", 0x2E7A, 0x3E15), 0);
    EXPECT_EQ(lib_.Call("Device_WriteProFileData", 1, static_cast<const BYTE*>(block)), 0);
    EXPECT_EQ(lib_.Call("Device_GetProFileData", 1, back), 0);
    EXPECT_EQ(std::string(back, back + 216), std::string(block, block + 216));
    EXPECT_EQ(lib_.Call("Device_WriteLedData", 1, 3, 4, 5, 1), 0);
    BYTE type = 0, speed = 0, brightness = 0, sync = 0;
    EXPECT_EQ(lib_.Call("Device_GetLedData", 1, &type, &speed, &brightness, &sync), 0);
    EXPECT_EQ((std::vector<int>{type, speed, brightness, sync}), (std::vector<int>{3, 4, 5, 1}));
    EXPECT_EQ(lib_.Call("Device_WriteProFileIndex", 1), 0);
    int index = -1;
    EXPECT_EQ(lib_.Call("Device_GetProFileIndex", &index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(lib_.Call("Device_ReloadDevice"), 0);

    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ(std::string(image.begin() + 304, image.begin() + 304 + 216), std::string(block, block + 216));
    EXPECT_EQ((std::vector<int>{image[16], image[24], image[25], image[26], image[27]}),
              (std::vector<int>{1, 3, 4, 5, 1}));

    std::vector<BYTE> whole(2048, 0x33), read(2048);
    EXPECT_EQ(lib_.Call("Device_WriteEEpromData", static_cast<const BYTE*>(whole.data())), 0);
    EXPECT_EQ(lib_.Call("Device_ReadEEPromData", read.data()), 0);
    EXPECT_EQ(read, whole);
    EXPECT_EQ(lib_.Call("InitMCUDevice", 0x2E7A, 0x3E15), 0) << "an image write does not re-enumerate";
}

TEST_F(Sim58k, RoundTrips) {
    int value = 0, r = 0, g = 0, b = 0;
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), 0);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Step_58K", 6), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &value), 0);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(lib_.Call("Device_Set_Current_CPI_58K", 4), 0);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Value_58K", 1600, 3), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Value_58K", &value, 3), 0);
    EXPECT_EQ(value, 1600);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_RGB_58K", 10, 20, 30, 7), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_RGB_58K", &r, &g, &b, 7), 0);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(lib_.Call("Device_Set_Pro_File_Data_58K", 1, 11, 2, 3, 4), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_RGB_58K", 1, 2, 3, 9), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_YAxis_58K", 2, -5), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_YAxis_58K", 2, &value), 0);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(lib_.Call("Device_Set_LedSpecialKeys_58K", 1, 0, 1, 1), 0);
    EXPECT_EQ(lib_.Call("Device_Set_GunKey_Press_Type_58K", 1), 0);
    BYTE fire[24], fireBack[24] = {};
    for (int i = 0; i < 24; ++i) fire[i] = static_cast<BYTE>(0xA0 + i);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Buffer_58K", 0, static_cast<const BYTE*>(fire), 24), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Buffer_58K", 0, fireBack, 24), 0);
    EXPECT_EQ(std::string(fireBack, fireBack + 24), std::string(fire, fire + 24));
    EXPECT_EQ(lib_.Call("WriteFireData_58K"), 0);
    EXPECT_EQ(lib_.Call("WriteMCUDevice_58K", 2048), 0);

    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[17], image[48], image[49], Word(image, 38)}), (std::vector<int>{6, 4, 251, 1600}));
    EXPECT_EQ((std::vector<int>{image[68], image[69], image[70]}), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ((std::vector<int>{image[149], image[150], image[151]}), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ((std::vector<int>{image[1592], image[1593], image[1594], image[1280 + 64 + 27]}),
              (std::vector<int>{1, 2, 3, 0xFB}));
    EXPECT_EQ((std::vector<int>{image[24], image[25], image[26], image[27], image[30]}),
              (std::vector<int>{1, 0, 1, 1, 1}));

    // The polling thread's raw access to the current stage at 48.
    const BYTE stage[2] = {5, 250};
    BYTE raw[2] = {};
    EXPECT_EQ(lib_.Call("Device_Write_Value_58K", 48, 2, stage), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Current_CPI_58K", &value), 0);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(lib_.Call("Device_Read_Value_58K", 48, 2, raw), 0);
    EXPECT_EQ((std::vector<int>{raw[0], raw[1]}), (std::vector<int>{5, 250}));
}

TEST_F(Sim58kDriver, RoundTrips) {
    int value = 0;
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K_Driver", 0x2E7A, 0x3E10, 0x13, 0x22, 0xF0, 0x05), 0);
    std::vector<BYTE> image = lib_.Image();
    ASSERT_EQ(image.size(), 40960u);
    EXPECT_EQ((std::vector<int>{image[160], image[161], image[162], image[163]}), (std::vector<int>{0x13, 0x22, 0xF0, 0x05}));
    EXPECT_EQ(lib_.Call("Device_Get_Current_CPI_58K_Driver", &value), 0);
    EXPECT_EQ(value, 0x13) << "the whole driver byte 0, high bits included";
    EXPECT_EQ(lib_.Call("Device_Set_Current_CPI_58K_Driver", 0xA4), 0);
    EXPECT_EQ(lib_.Call("Device_WriteLedCPIData_58K_Driver", 0xA4, 1, 2, 3), 0);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Value_58K_Driver", 0x1234, 0), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Time_58K_Driver", 77), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Key_Mode_58K_Driver", 1), 0);
    EXPECT_EQ(lib_.Call("WriteMCUDevice_58K_Driver"), 0);
    image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[160], image[161], image[163], Word(image, 32), image[19], image[16]}),
              (std::vector<int>{0xA4, 1, 3, 0x1234, 77, 1}));

    // A short image write zero-fills the rest; its length bounds are 164 to 40960.
    std::vector<BYTE> file(164, 0x5A), read(40960);
    EXPECT_EQ(lib_.Call("Device_Set_Device_Data_58K_Driver", static_cast<const BYTE*>(file.data()), 163, 0), -1);
    ASSERT_EQ(lib_.SetReenumeration(0, 0), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Device_Data_58K_Driver", static_cast<const BYTE*>(file.data()), 164, 0), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Device_Data_58K_Driver", read.data(), 40960), 0);
    EXPECT_EQ(std::count(read.begin(), read.begin() + 164, 0x5A), 164);
    EXPECT_EQ(std::count(read.begin() + 164, read.end(), 0), 40960 - 164);
}

TEST_F(Sim4217, RoundTrips) {
    int value = 0, count = 0, time = 0, variant = 7, variant2 = 7;
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 1), 0);
    EXPECT_EQ(lib_.Call("ReadDeviceData_4217", &variant, &variant2), 0);
    EXPECT_EQ((std::vector<int>{variant, variant2}), (std::vector<int>{0, 0}));
    EXPECT_EQ(lib_.Call("Device_Set_Current_CPI_Gear_4217", 7), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Number_CPI_4217", 6), 0);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Value_4217", 6, 50000), 0);
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Value_4217", 6, &value), 0);
    EXPECT_EQ(value, 50000);
    EXPECT_EQ(lib_.Call("Device_Set_CPI_Color_4217", 0, 1, 2, 3), 0);
    EXPECT_EQ(lib_.Call("Devcie_Set_Macro_Key_4217", 3, 16, 9, 8, 7, 6), 0);
    BYTE type = 0, b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(lib_.Call("Devcie_Get_Macro_Key_4217", 3, 16, &type, &b1, &b2, &b3), 0);
    EXPECT_EQ((std::vector<int>{type, b1, b2, b3}), (std::vector<int>{9, 8, 7, 6}));
    EXPECT_EQ(lib_.Call("Devcie_Set_Key_Mode_4217", 2), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Key_Data_4217", 1, -1, 65535), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Key_Data_4217", 1, &count, &time), 0);
    EXPECT_EQ((std::vector<int>{count, time}), (std::vector<int>{-1, 65535}));
    EXPECT_EQ(lib_.Call("Device_Set_LED_Breath_Rate_4217", 5, 0), 0);
    EXPECT_EQ(lib_.Call("Device_Set_LED_Breath_Mode_4217", 4), 0);
    EXPECT_EQ(lib_.Call("Devcie_Set_Uart_Led_Data_4217", 31, 0xAA, 0xBB, 0xCC), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Uart_Led_Voice_Control_4217", 3, 1, 0), 0);
    const BYTE modes[8] = {7, 6, 5, 4, 3, 2, 1, 0xFF};
    BYTE modesBack[8] = {};
    EXPECT_EQ(lib_.Call("Devcie_Set_Led_Mode_Data_4217", modes), 0);
    EXPECT_EQ(lib_.Call("Devcie_Get_Led_Mode_Data_4217", modesBack), 0);
    EXPECT_EQ(std::string(modesBack, modesBack + 8), std::string(modes, modes + 8));
    // LED power reads inverted, so the program's mapping round-trips.
    EXPECT_EQ(lib_.Call("Devcie_Set_LED_Power_4217", 0), 0);
    EXPECT_EQ(lib_.Call("Devcie_Get_LED_Power_4217", &value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(lib_.Call("Devcie_Set_LED_Power_4217", 1), 0);
    EXPECT_EQ(lib_.Call("Devcie_Get_LED_Power_4217", &value), 0);
    EXPECT_EQ(value, 0);

    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[16], image[17], image[18], Word(image, 44), image[46], image[48]}),
              (std::vector<int>{2, 6, 7, 50000, 1, 3}));
    EXPECT_EQ((std::vector<int>{image[112 + 128 + 60], image[303], image[100], image[101], Word(image, 102)}),
              (std::vector<int>{9, 6, 0xFF, 0xFF, 65535}));
    EXPECT_EQ((std::vector<int>{image[20], image[21], image[22], image[25], image[26], image[27]}),
              (std::vector<int>{4, 5, 0, 1, 3, 1}));
    EXPECT_EQ((std::vector<int>{image[397], image[399], image[80], image[87]}), (std::vector<int>{0xAA, 0xCC, 7, 0xFF}));

    std::vector<BYTE> saved(2048);
    EXPECT_EQ(lib_.Call("EEPROM_Save_Configuration_4217", saved.data()), 0);
    EXPECT_EQ(saved, image);
}

TEST_F(Sim4217, LedStripVariantHasTwoProfilesAndSevenFireBlocks) {
    std::vector<BYTE> image = lib_.Image();
    image[24] = 1;
    ASSERT_EQ(lib_.SetImage(image.data(), 2048), 0);
    int variant = 0, variant2 = 0;
    EXPECT_EQ(lib_.Call("ReadDeviceData_4217", &variant, &variant2), 0);
    EXPECT_EQ((std::vector<int>{variant, variant2}), (std::vector<int>{1, 1}));
    BYTE type, b1, b2, b3, data[24];
    int x0, x1, c, d, e;
    EXPECT_EQ(lib_.Call("Devcie_Get_Macro_Key_4217", 2, 1, &type, &b1, &b2, &b3), 0);
    EXPECT_EQ(lib_.Call("Devcie_Get_Macro_Key_4217", 3, 1, &type, &b1, &b2, &b3), -1);
    EXPECT_EQ(lib_.Call("Devcie_Set_Key_Mode_4217", 2), -1);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Macro_Data_4217", 6, data, &x0, &x1, &c, &d, &e), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Macro_Data_4217", 7, data, &x0, &x1, &c, &d, &e), -1);
}

TEST_F(Sim4219, RoundTrips) {
    BYTE data[32], back[32] = {};
    for (int i = 0; i < 32; ++i) data[i] = static_cast<BYTE>(i + 1);
    int b0 = 0, b1 = 0, c = 0, d = 0, e = 0, value = 0;
    EXPECT_EQ(lib_.Call("Device_Set_Fire_Macro_Data_4219", 9, static_cast<const BYTE*>(data), 0x101, 2, 3, 4, 5), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Fire_Macro_Data_4219", 9, back, &b0, &b1, &c, &d, &e), 0);
    EXPECT_EQ(std::string(back, back + 32), std::string(data, data + 32)) << "the 4219 fire data is 32 bytes";
    EXPECT_EQ((std::vector<int>{b0, b1, c, d, e}), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(lib_.Call("Device_Set_LED_Breath_Rate_4219", 9), 0);
    EXPECT_EQ(lib_.Call("Device_Get_LED_Breath_Rate_4219", &value), 0);
    EXPECT_EQ(value, 9);
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ((std::vector<int>{image[760], image[791], image[792], image[796], image[21]}),
              (std::vector<int>{1, 32, 1, 5, 9}));
}

TEST_F(Sim4230, RoundTrips) {
    int speed = 0, light = 0, value = 0;
    EXPECT_EQ(lib_.Call("Device_Set_LED_Breath_Rate_4230", 6, 0, 1), 0);
    EXPECT_EQ(lib_.Call("Device_Get_LED_Breath_Rate_4230", &speed, &light, 0), 0);
    EXPECT_EQ((std::vector<int>{speed, light}), (std::vector<int>{6, 0}));
    EXPECT_EQ(lib_.Call("Devcie_Set_Combo_Key_4230", 2, 1, 2, 3, 4), 0);
    EXPECT_EQ(lib_.Call("Devcie_Set_Combo_Key_4230", 4, 5, 6, 7, 8), 0);
    BYTE k[4] = {};
    EXPECT_EQ(lib_.Call("Devcie_Get_Combo_Key_4230", 4, &k[0], &k[1], &k[2], &k[3]), 0);
    EXPECT_EQ((std::vector<int>{k[0], k[1], k[2], k[3]}), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(lib_.Call("Device_Set_Increased_Random_Time", 200), 0);
    EXPECT_EQ(lib_.Call("Device_Get_Increased_Random_Time", &value), 0);
    EXPECT_EQ(value, 200);
    std::vector<BYTE> image(2048);
    EXPECT_EQ(lib_.Call("Devcie_Get_Device_Data_4230", image.data(), 2048), 0);
    EXPECT_EQ((std::vector<int>{image[21], image[22], image[23], image[88], image[95], image[29]}),
              (std::vector<int>{6, 0, 1, 1, 8, 200}));
}

}  // namespace
