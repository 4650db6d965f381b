// A macro bound to buttons (the 4217's as its button editor binds it, the 58K pages' through the real
// button editor): renaming, changing and deleting it through the page keep the simulator's macro
// store or macro area and its button table in step.
#include "MacroPageFixture.h"

#include "../page58k/Page58KFixture.h"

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

// ---- 58K family: the area from image byte 256, each macro's 32-byte big-endian name at offset o and
// its data at o + 32; a button bound to it holds 6 and the address o + 33 (the driver mode o + 32).

class DeviceCopy58K : public MacroPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    int AddressAfterOffset() const { return page_.dataSize > 224 ? 32 : 33; }
    Bytes Button(int n) const {
        const std::vector<BYTE> image = Image();
        const std::size_t at = static_cast<std::size_t>(Page58K::ButtonOffset(0, n - 1));
        return Bytes(image.begin() + at, image.begin() + at + 3);
    }
    Bytes MacroButton(int address) const {
        return {6, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF)};
    }
    // The name and the first `size` data bytes the area holds for the macro a button plays.
    DeviceMacro AreaMacroOf(const Bytes& button, std::size_t size) const {
        const std::vector<BYTE> image = Image();
        const int offset = (button[1] << 8 | button[2]) - AddressAfterOffset();
        if (button[0] != 6 || offset < 256 || offset + 32 + size > image.size()) return {L"<no macro>", {}};
        std::wstring name;
        for (int i = 0; i < 32 && (image[offset + i] || image[offset + i + 1]); i += 2)
            name += static_cast<wchar_t>(image[offset + i] << 8 | image[offset + i + 1]);
        const auto data = image.begin() + offset + 32;
        return {name, Bytes(data, data + static_cast<std::ptrdiff_t>(size))};
    }
    // Binds button `n` of profile 1 to the store's macro `row` in the real button editor.
    void BindInEditor(int n, int row) {
        ASSERT_TRUE(Click(L"profile1_@"));
        bool ran = false;
        UiTest::OnWindowShown((L"KeyEdit_" + std::wstring(page_.chip.suffix)).c_str(), [&](HWND window) {
            ran = true;
            UiTest::Click(UiTest::Find(window, Name(L"base_macro_setting_@")));
            auto* rows = static_cast<CListUI*>(UiTest::Find(window, Name(L"result_macro_file_value_@"))->AsInterface(L"ListUI"));
            EXPECT_TRUE(rows && rows->ItemAt(row) && UiTest::Click(rows->ItemAt(row)));
            UiTest::Click(UiTest::Find(window, Name(L"btn_ok_@")));
        }, 8000);
        ASSERT_TRUE(Click(L"profile_key_@_#", n));
        ASSERT_TRUE(ran);
        ASSERT_TRUE(WaitPage([&] { return Button(n)[0] == 6; })) << "button " << n << " plays no macro";
        ASSERT_TRUE(Click(L"macro_manager_@"));
        UiTest::PumpPending(30);
    }
};

TEST_P(DeviceCopy58K, RenameChangeAndDeleteOfABoundMacroReachTheAreaAndItsButtons) {
    const PageCase& page = GetParam();
    const Bytes tap = Macro58K(page, 0x00, 0xFF, {0x82, 0x04, 0x02, 0x04});
    const Bytes keep = Macro58K(page, 0x00, 0xFF, {0xA1, 0x21});
    ASSERT_NO_FATAL_FAILURE(Open(page, Record(L"Tap", tap, page) + Record(L"Keep", keep, page)));
    ASSERT_NO_FATAL_FAILURE(BindInEditor(3, 0));
    ASSERT_NO_FATAL_FAILURE(BindInEditor(4, 1));
    EXPECT_EQ(AreaMacroOf(Button(3), tap.size()), (DeviceMacro{L"Tap", tap}));
    EXPECT_EQ(AreaMacroOf(Button(4), keep.size()), (DeviceMacro{L"Keep", keep}));

    ASSERT_TRUE(PickName(0));
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L"Tip"); }, [&] { EXPECT_TRUE(MenuCommand(L"menu_Name_ChangeName")); }));
    EXPECT_EQ(AreaMacroOf(Button(3), tap.size()), (DeviceMacro{L"Tip", tap}));

    // A left click inserted at the end: the area holds the new bytes where the button points.
    UiTest::ClickComboItem(As<CComboUI>(L"ComboUI", L"macro_insert_combo_@"), 3);
    UiTest::PumpPending(100);
    const Bytes changed = Macro58K(page, 0x00, 0xFF, {0x82, 0x04, 0x02, 0x04, 0xA1, 0xFE, 0x06, 0x21});
    EXPECT_TRUE(StoreIs(Record(L"Tip", changed, page) + Record(L"Keep", keep, page)));
    EXPECT_EQ(AreaMacroOf(Button(3), changed.size()), (DeviceMacro{L"Tip", changed}));
    EXPECT_EQ(AreaMacroOf(Button(4), keep.size()), (DeviceMacro{L"Keep", keep}));

    // Deleted: its button plays nothing, the other macro's button follows where its copy went.
    EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L""); }, [&] { Click(L"DeleteMacroButton_@"); }));
    EXPECT_EQ(Button(3), (Bytes{0, 0, 0}));
    EXPECT_EQ(AreaMacroOf(Button(4), keep.size()), (DeviceMacro{L"Keep", keep}));
    EXPECT_TRUE(StoreIs(Record(L"Keep", keep, page)));
}

INSTANTIATE_TEST_SUITE_P(Chips, DeviceCopy58K, ::testing::ValuesIn(k58KCases),
                         [](const auto& info) { return Pages421x::Narrow(info.param.chip.suffix); });

}  // namespace
}  // namespace MacroPages
