// A macro of the 4217 page bound to buttons as the button editor binds it: renaming, changing and
// deleting it through the page keep the simulator's macro store and button table in step.
#include "MacroPageFixture.h"

#include "assign/KeyEditChip421x.h"
#include "assign/MacroPlacement421x.h"
#include "core/data/MacroChips.h"

namespace MacroPages {
namespace {

// The 421x device's macro store, packed from image byte 800: a 16-bit length (low byte first), the
// 16-byte big-endian name, the data.
struct DeviceMacro {
    std::wstring name;
    Bytes data;
    bool operator==(const DeviceMacro&) const = default;
};

std::vector<DeviceMacro> DeviceMacros(const std::vector<BYTE>& image) {
    std::vector<DeviceMacro> macros;
    for (std::size_t at = 800; at + 18 <= image.size();) {
        const std::size_t length = image[at] | image[at + 1] << 8;
        if (length == 0 || at + 18 + length > image.size()) break;
        std::wstring name;
        for (std::size_t i = 0; i < 16 && (image[at + 2 + i] || image[at + 3 + i]); i += 2)
            name += static_cast<wchar_t>(image[at + 2 + i] << 8 | image[at + 3 + i]);
        macros.push_back({name, Bytes(image.begin() + at + 18, image.begin() + at + 18 + length)});
        at += 18 + length;
    }
    return macros;
}

Bytes ButtonBytes(const std::vector<BYTE>& image, int table, int button) {
    const std::size_t at = 112 + 64 * table + 4 * button;
    return Bytes(image.begin() + at, image.begin() + at + 4);
}

const Bytes kTap{0xFD, 0x00, 0x82, 0x04, 0x02, 0x04, 0xFC, 0x00};

class DeviceCopy : public MacroPageTest {
protected:
    // As the button editor does when the user binds the macro to the button.
    void Bind(const MacroEntryPtr& macro, int table, int button) {
        const auto code = MacroPlacement421x(kKeyEdit4217, table, button).PlaceMacro(macro);
        ASSERT_TRUE(code);
        kKeyEdit4217.record.buttonTables[table][button].code = *code;
        ASSERT_TRUE(kKeyEdit4217.access.WriteButton(table, button));
    }
};

TEST_F(DeviceCopy, RenameChangeAndDeleteOfABoundMacroReachTheDeviceAndItsButtons) {
    ASSERT_NO_FATAL_FAILURE(
        Open(k4217, Record(L"Tap", kTap, k4217) + Record(L"Keep", {0xFD, 0x00, 0xA1, 0x21, 0xFC, 0x00}, k4217)));
    const MacroList& library = MacroFileLibrary_4217;
    ASSERT_EQ(library.size(), 2u);
    const std::size_t before = DeviceMacros(Image()).size();
    ASSERT_NO_FATAL_FAILURE(Bind(library[0], 0, 2));
    ASSERT_NO_FATAL_FAILURE(Bind(library[1], 1, 3));
    ASSERT_EQ(DeviceMacros(Image()).size(), before + 2);
    ASSERT_NE(library[0]->deviceIndex, -1);

    ASSERT_TRUE(PickName(0));
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L"Tip"); }, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_ChangeName")); }));
    std::vector<DeviceMacro> device = DeviceMacros(Image());
    ASSERT_EQ(device.size(), before + 2);
    EXPECT_EQ(device[before], (DeviceMacro{L"Tip", kTap}));

    // A step inserted: the device copy goes to the end of the device list with the new bytes, and the
    // button follows it.
    UiTest::ClickComboItem(As<CComboUI>(L"ComboUI", L"macro_insert_combo_@"), 3);
    UiTest::PumpPending(100);
    const Bytes changed{0xFD, 0x00, 0x82, 0x04, 0x02, 0x04, 0xA1, 0xFE, 0x00, 0x32, 0x21, 0xFC, 0x00};
    device = DeviceMacros(Image());
    ASSERT_EQ(device.size(), before + 2);
    EXPECT_EQ(device.back(), (DeviceMacro{L"Tip", changed}));
    const int newSlot = library[0]->deviceIndex;
    EXPECT_EQ(ButtonBytes(Image(), 0, 2), (Bytes{16, static_cast<std::uint8_t>(newSlot >> 8),
                                                static_cast<std::uint8_t>(newSlot & 0xFF), 0}));

    // Deleted: its device copy goes, its button is reset, the other macro's button follows its slot.
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L""); }, [&] { Click(L"DeleteMacroButton_@"); }));
    device = DeviceMacros(Image());
    ASSERT_EQ(device.size(), before + 1);
    EXPECT_EQ(device.back().name, L"Keep");
    EXPECT_EQ(ButtonBytes(Image(), 0, 2), (Bytes{0, 0, 0, 0}));
    const int keepNow = MacroFileLibrary_4217[0]->deviceIndex;
    EXPECT_NE(keepNow, -1);
    EXPECT_EQ(ButtonBytes(Image(), 1, 3), (Bytes{16, static_cast<std::uint8_t>(keepNow >> 8),
                                                static_cast<std::uint8_t>(keepNow & 0xFF), 0}));
}

}  // namespace
}  // namespace MacroPages
