// Every export that fills a caller's buffer writes at most the size its contract states, also when
// the device's memory holds a record longer than the chip takes (an imported or damaged image).
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "SimLibrary.h"

namespace {

constexpr BYTE kGuard = 0xEE;
constexpr std::size_t kSlack = 64;   // guard bytes after each buffer

// Puts one 421x macro record of `length` bytes (each 0x5A) first in the store at 800.
void LongMacroRecord(std::vector<BYTE>& image, int length) {
    image[800] = static_cast<BYTE>(length & 0xFF);
    image[801] = static_cast<BYTE>(length >> 8);
    for (int i = 0; i < 16; ++i) image[802 + i] = 0x41;
    for (int i = 0; i < length; ++i) image[818 + i] = 0x5A;
}

struct BufferCase {
    const char* what;
    const wchar_t* chip;
    std::function<void(std::vector<BYTE>&)> patch;   // the device's memory before the call
    std::vector<std::size_t> sizes;                  // what the contract lets the call write, per buffer
    std::function<int(const SimLibrary&, std::vector<BYTE*>)> call;
};

// A 421x macro list read over a record of 1200 bytes: 16 name bytes and the chip's longest macro.
BufferCase LongMacroCase(const char* what, const wchar_t* chip, int longest) {
    const std::string exportName = "Device_Get_Macro_Data_" + std::string(chip, chip + wcslen(chip));
    return {what, chip, [](auto& image) { LongMacroRecord(image, 1200); },
            {16, static_cast<std::size_t>(longest)},
            [exportName, longest](const SimLibrary& lib, std::vector<BYTE*> b) {
                int slot = 0, length = 0;
                const int result = lib.Call(exportName.c_str(), 0, b[0], b[1], &slot, &length);
                EXPECT_EQ(longest, length) << "reported at the chip's longest";
                return result;
            }};
}

const BufferCase kCases[] = {
    LongMacroCase("4217 macro record of 1200 bytes", L"4217", 224),
    LongMacroCase("4219 macro record of 1200 bytes", L"4219", 224),
    LongMacroCase("4230 macro record of 1200 bytes", L"4230", 488),
    {"58K macro whose length byte is 255", L"58k",
     [](auto& image) {
         image[256] = 0x41;
         image[256 + 33] = 0xFF;
     },
     {34, 256},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_Get_Macro_Buffer_58K", 256 + 33, b[0], b[1]); }},
    {"58K_Driver macro whose length field is 65535", L"58k_Driver",
     [](auto& image) {
         image[256] = 0x41;
         image[256 + 32 + 1] = 0xFF;
         image[256 + 32 + 2] = 0xFF;
     },
     {34, 2016},
     [](const SimLibrary& lib, std::vector<BYTE*> b) {
         return lib.Call("Device_Get_Macro_Buffer_58K_Driver", 256 + 32, b[0], b[1]);
     }},
    {"832 macro slot", L"832", [](auto& image) { image[528] = 0x41; }, {32, 144},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_GetMacroData", 0, b[0], b[1]); }},
    {"832 profile block", L"832", nullptr, {216},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_GetProFileData", 1, b[0]); }},
    {"832 image", L"832", nullptr, {2048},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_ReadEEPromData", b[0]); }},
    {"58K image", L"58k", nullptr, {2048},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_Get_Device_Data_58K", b[0], 2048); }},
    {"58K_Driver image", L"58k_Driver", nullptr, {40960},
     [](const SimLibrary& lib, std::vector<BYTE*> b) {
         return lib.Call("Device_Get_Device_Data_58K_Driver", b[0], 40960);
     }},
    {"4217 image", L"4217", nullptr, {2048},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("EEPROM_Save_Configuration_4217", b[0]); }},
    {"4219 image", L"4219", nullptr, {2048},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("EEPROM_Save_Configuration_4219", b[0]); }},
    {"4230 image", L"4230", nullptr, {2048},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Devcie_Get_Device_Data_4230", b[0], 2048); }},
    {"58K fire buffer", L"58k", nullptr, {24},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Device_Get_Fire_Buffer_58K", 0, b[0], 24); }},
    {"4217 fire macro data", L"4217", nullptr, {24},
     [](const SimLibrary& lib, std::vector<BYTE*> b) {
         int v[5] = {};
         return lib.Call("Device_Get_Fire_Macro_Data_4217", 0, b[0], &v[0], &v[1], &v[2], &v[3], &v[4]);
     }},
    {"4219 fire macro data", L"4219", nullptr, {32},
     [](const SimLibrary& lib, std::vector<BYTE*> b) {
         int v[5] = {};
         return lib.Call("Device_Get_Fire_Macro_Data_4219", 0, b[0], &v[0], &v[1], &v[2], &v[3], &v[4]);
     }},
    {"4230 fire macro data", L"4230", nullptr, {24},
     [](const SimLibrary& lib, std::vector<BYTE*> b) {
         int v[5] = {};
         return lib.Call("Device_Get_Fire_Macro_Data_4230", 0, b[0], &v[0], &v[1], &v[2], &v[3], &v[4]);
     }},
    {"4217 LED switch modes", L"4217", nullptr, {8},
     [](const SimLibrary& lib, std::vector<BYTE*> b) { return lib.Call("Devcie_Get_Led_Mode_Data_4217", b[0]); }},
};

TEST(SimBuffers, NoExportWritesPastTheBufferItsContractStates) {
    TestSupport::ScratchDir scratch(L"buffers");
    for (const BufferCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SimLibrary lib(DistLibrary(c.chip));
        ASSERT_NE(lib.Module(), nullptr);
        ASSERT_EQ(0, lib.SetStateDir(scratch.Path().c_str()));
        lib.SetNotifyWindow(reinterpret_cast<HWND>(-1));
        if (c.patch) {
            std::vector<BYTE> image = lib.Image();
            c.patch(image);
            ASSERT_EQ(0, lib.SetImage(image.data(), static_cast<int>(image.size())));
        }
        std::vector<std::vector<BYTE>> buffers;
        std::vector<BYTE*> pointers;
        for (std::size_t size : c.sizes) buffers.emplace_back(size + kSlack, kGuard);
        for (auto& buffer : buffers) pointers.push_back(buffer.data());
        EXPECT_EQ(0, c.call(lib, pointers));
        for (std::size_t b = 0; b < buffers.size(); ++b) {
            const std::vector<BYTE> after(buffers[b].begin() + static_cast<std::ptrdiff_t>(c.sizes[b]), buffers[b].end());
            EXPECT_EQ(std::vector<BYTE>(kSlack, kGuard), after) << "buffer " << b << " written past " << c.sizes[b];
        }
        EXPECT_EQ(0, lib.Reset());
    }
}

TEST_F(Sim4217, ALongRecordReadsAsItsFirst224Bytes) {
    std::vector<BYTE> image = lib_.Image();
    LongMacroRecord(image, 1200);
    ASSERT_EQ(0, lib_.SetImage(image.data(), static_cast<int>(image.size())));
    std::vector<BYTE> name(16, 0), data(2048, 0);
    int slot = 0, length = 0;
    ASSERT_EQ(0, lib_.Call("Device_Get_Macro_Data_4217", 0, name.data(), data.data(), &slot, &length));
    EXPECT_EQ(1, slot);
    EXPECT_EQ(std::vector<BYTE>(224, 0x5A), std::vector<BYTE>(data.begin(), data.begin() + 224));
    EXPECT_EQ(std::vector<BYTE>(2048 - 224, 0), std::vector<BYTE>(data.begin() + 224, data.end()));
    EXPECT_EQ(std::vector<BYTE>(16, 0x41), name);
}

}  // namespace
