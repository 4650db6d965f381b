// The keyboard page in the real main window over the simulated 832: the key order shared by the
// layout, "DefaultData_1.bin" and the keyboard's factory table; both profiles' key maps, the LED
// record and the profile index as the keyboard holds them; export, import and reset of the image.
#include "KeyboardFixture.h"

#include <set>

#include "EditorHarness.h"
#include "core/data/DeviceSettings.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroChips.h"
#include "pages/CDialogKeySetting.h"
#include "support/TestSupport.h"

namespace Keyboard {
namespace {

std::wstring KeyName(int k) { return KeyTableName(static_cast<std::size_t>(k)); }

class KeyboardPageTest : public PageTest {};

TEST_F(KeyboardPageTest, LayoutDefaultsAndFactoryTableAgreeKeyForKey) {
    const std::vector<BYTE> factory = DeviceImage();   // a reset simulator holds its factory image
    const std::vector<BYTE> shipped = ShippedDefaults();
    ASSERT_EQ(static_cast<std::size_t>(kImageSize), shipped.size());
    Start();
    auto* keys = FindAs<CContainerUI>(L"key_button_container", L"ContainerUI");
    ASSERT_TRUE(keys);
    ASSERT_EQ(104, keys->ItemCount());
    std::set<int> codes;
    for (int k = 0; k < keys->ItemCount(); ++k) {
        SCOPED_TRACE(k);
        CControlUI* button = keys->ItemAt(k);
        EXPECT_EQ(KeyName(k), button->FetchName());
        const int code = std::stoi(button->FetchUserData());
        codes.insert(code);
        for (int profile = 0; profile < 2; ++profile) {
            EXPECT_EQ(code, shipped[static_cast<std::size_t>(Keys(profile) + k)]);
            EXPECT_EQ(code, factory[static_cast<std::size_t>(Keys(profile) + k)]);
        }
        EXPECT_EQ(static_cast<std::uint32_t>(code), KeyMap1.at(KeyName(k)).defaultCode);
    }
    EXPECT_EQ(104u, codes.size()) << "every key has a code of its own";

    // The order of a real keyboard, row by row from the top left: a few landmarks.
    auto indexOf = [&](int code) {
        for (int k = 0; k < keys->ItemCount(); ++k)
            if (std::stoi(keys->ItemAt(k)->FetchUserData()) == code) return k;
        return -1;
    };
    EXPECT_EQ(0, indexOf(0x29)) << "Esc comes first";
    const int q = indexOf(0x14);
    EXPECT_EQ(indexOf(0x2B) + 1, q) << "Q follows Tab";
    const int qwerty[] = {0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(q + i, indexOf(qwerty[i]));
    const RECT tab = keys->ItemAt(indexOf(0x2B))->FetchPos(), esc = keys->ItemAt(0)->FetchPos();
    const RECT space = keys->ItemAt(indexOf(0x2C))->FetchPos(), a = keys->ItemAt(indexOf(0x04))->FetchPos();
    EXPECT_LT(esc.top, tab.top);
    EXPECT_LT(a.bottom, space.top) << "the spacebar is in the bottom row";
    EXPECT_GT(space.right - space.left, 5 * (a.right - a.left));
}

TEST_F(KeyboardPageTest, LoadShowsBothProfilesAsTheKeyboardHoldsThem) {
    const std::vector<BYTE> shipped = ShippedDefaults();
    int spacebar = -1;
    for (int k = 0; k < 104; ++k)
        if (shipped[static_cast<std::size_t>(Keys(0) + k)] == 0x2C) spacebar = k;
    ASSERT_GE(spacebar, 0);
    // Profile 0: KB_05 sends the spacebar code, KB_10 another key. Profile 1: the spacebar sends A.
    PatchDevice({{Keys(0) + 0x05, 0x2C}, {Keys(0) + 0x10, 0x3A}, {Keys(1) + spacebar, 0x04}, {Keys(1) + 0x20, 0x29},
                 {kProfileIndex, 1}, {Led(0) + 1, 3}, {Led(0) + 2, 1}, {Led(1) + 1, 0}, {Led(1) + 2, 4}});
    const std::vector<BYTE> device = DeviceImage();
    Start();

    for (int k = 0; k < 104; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(device[static_cast<std::size_t>(Keys(0) + k)], KeyMap1.at(KeyName(k)).currentValue);
        EXPECT_EQ(device[static_cast<std::size_t>(Keys(1) + k)], KeyMap2.at(KeyName(k)).currentValue);
    }
    // A first start finds the keyboard macros shipped in the program folder.
    ASSERT_EQ(3u, KeyboardMacroList.size());
    EXPECT_EQ(L"Copy", KeyboardMacroList[0]->name);
    EXPECT_EQ(L"Jump", KeyboardMacroList[2]->name);
    EXPECT_EQ((std::vector<std::uint8_t>{0x81, 0x81, 0x81, 0x06, 0x04, 0x00, 0x30}),
              std::vector<std::uint8_t>(KeyboardMacroList[0]->bytes.begin(), KeyboardMacroList[0]->bytes.begin() + 7))
        << "left Ctrl and C pressed, 48 ms";
    auto* profile1 = FindAs<COptionUI>(L"profile1", L"OptionUI");
    ASSERT_TRUE(profile1);
    EXPECT_TRUE(profile1->FetchSelected()) << "the page opens on the keyboard's own profile";

    struct Shown {
        int key;
        const wchar_t* profile0;
        const wchar_t* profile1;
    };
    const Shown shown[] = {
        {0x05, L"key_change_Spacebar", L"key_normal"},
        {0x10, L"key_change", L"key_normal"},
        {spacebar, L"key_normal_Spacebar", L"key_change"},
        {0x20, L"key_normal", L"key_change"},
        {0x00, L"key_normal", L"key_normal"},
    };
    for (const Shown& s : shown) EXPECT_EQ(s.profile1, KeyImage(s.key)) << "profile 1, key " << s.key;
    EXPECT_EQ(L"0", Find(L"led_Speed_dispaly")->FetchText());
    EXPECT_EQ(L"4", Find(L"led_light_display")->FetchText());

    // Switching profiles reads nothing from the keyboard.
    const int reads = ShellHarness::SimCallCount(L"832", "Device_GetProFileData");
    ASSERT_TRUE(UiTest::Click(Find(L"profile0")));
    for (const Shown& s : shown) EXPECT_EQ(s.profile0, KeyImage(s.key)) << "profile 0, key " << s.key;
    EXPECT_EQ(L"3", Find(L"led_Speed_dispaly")->FetchText());
    EXPECT_EQ(1, FindAs<CSliderUI>(L"led_light", L"SliderUI")->FetchValue());
    EXPECT_EQ(reads, ShellHarness::SimCallCount(L"832", "Device_GetProFileData"));
    SaveScreen(Window(), L"keyboard");
    EXPECT_EQ(1, DeviceImage()[kProfileIndex]) << "nothing is sent before the write button";
    EXPECT_TRUE(WriteAndWait([](const auto& image) { return image[kProfileIndex] == 0; }));
}

TEST_F(KeyboardPageTest, LedSettingsShowSilentlyAndWriteWithEverything) {
    // Sync byte set on profile 0: the box is shown ticked and the record keeps its byte.
    PatchDevice({{Led(0), 2}, {Led(0) + 3, 1}, {kProfileIndex, 0}});
    Start();
    auto* sync = FindAs<CCheckBoxUI>(L"led_sync", L"CheckBoxUI");
    ASSERT_TRUE(sync);
    EXPECT_TRUE(sync->FetchChecked());
    EXPECT_EQ(1, KeyboardLedData_832[0].sync);
    EXPECT_EQ(2, FindAs<CComboUI>(L"led_type_combo", L"ComboUI")->PickedIndex());

    ASSERT_TRUE(UiTest::Click(sync));
    EXPECT_EQ(0, KeyboardLedData_832[0].sync);
    ASSERT_TRUE(UiTest::ClickComboItem(FindAs<CComboUI>(L"led_type_combo", L"ComboUI"), 5));
    ASSERT_TRUE(UiTest::DragSlider(FindAs<CSliderUI>(L"led_light", L"SliderUI"), 2));
    EXPECT_EQ(L"2", Find(L"led_light_display")->FetchText());
    ASSERT_TRUE(UiTest::DragSlider(FindAs<CSliderUI>(L"led_Speed", L"SliderUI"), 4));
    // Profile 1's record is its own.
    ASSERT_TRUE(UiTest::Click(Find(L"profile1")));
    EXPECT_FALSE(sync->FetchChecked());
    ASSERT_TRUE(UiTest::Click(sync));

    EXPECT_TRUE(WriteAndWait([](const auto& image) {
        return image[Led(0)] == 5 && image[Led(0) + 1] == 4 && image[Led(0) + 2] == 2 && image[Led(0) + 3] == 0 &&
               image[Led(1) + 3] == 1 && image[kProfileIndex] == 1;
    }));
    Restart();
    EXPECT_TRUE(FindAs<CCheckBoxUI>(L"led_sync", L"CheckBoxUI")->FetchChecked()) << "profile 1, synchronised";
}

TEST_F(KeyboardPageTest, AProfileIndexOutsideZeroAndOneIsNotTaken) {
    PatchDevice({{kProfileIndex, 7}});
    CurrentProfile_832 = 1;
    Start();
    EXPECT_EQ(1, CurrentProfile_832);
    EXPECT_TRUE(FindAs<COptionUI>(L"profile1", L"OptionUI")->FetchSelected());
    EXPECT_TRUE(WriteAndWait([](const auto& image) { return image[kProfileIndex] == 1; }));
}

TEST_F(KeyboardPageTest, AKeyboardThatDoesNotOpenLeavesThePageDisabled) {
    ShellHarness::SimSetPresent(L"832", 0);
    Start(false);
    EXPECT_FALSE(PageEnabled());
    EXPECT_EQ(L"key_normal", KeyImage(0));
    // The write-all sends nothing to a keyboard that does not open.
    const int writes = ShellHarness::SimCallCount(L"832", "Device_WriteProFileData");
    ASSERT_TRUE(static_cast<CDialogKeySetting*>(Frame().Frame().Page(kKeyboardPage))->WriteAllToDevice() == false);
    EXPECT_EQ(writes, ShellHarness::SimCallCount(L"832", "Device_WriteProFileData"));
}

class KeyboardImageTest : public PageTest {
protected:
    TestSupport::ScratchDir files{L"kbimage"};
};

TEST_F(KeyboardImageTest, ExportChangeImportBringsTheKeyboardBack) {
    PatchDevice({{Keys(0) + 3, 0x3B}, {Led(1) + 1, 1}});
    Start();
    const std::vector<BYTE> before = DeviceImage();
    const std::wstring file = files.Path() + L"keyboard.bin";
    {
        ShellHarness::FileDialogAnswer answer(file);
        ASSERT_TRUE(UiTest::Click(Find(L"save_data_832")));
    }
    const std::string saved = TestSupport::ReadFileBytes(file);
    ASSERT_EQ(before, std::vector<BYTE>(saved.begin(), saved.end()));

    PatchDevice({{Keys(0) + 3, 0x04}, {Keys(1) + 9, 0x29}, {Led(1) + 1, 4}});
    {
        ShellHarness::FileDialogAnswer answer(file);
        ASSERT_TRUE(UiTest::Click(Find(L"import_data_832")));
    }
    EXPECT_EQ(before, DeviceImage());
    EXPECT_EQ(0x3Bu, KeyMap1.at(L"KB_03").currentValue) << "the page has read the keyboard again";
    UiTest::PumpPending(50);
    EXPECT_EQ(L"key_change", KeyImage(3));
}

TEST_F(KeyboardImageTest, FilesOfAnotherSizeWriteNothing) {
    Start();
    for (const std::size_t size : {std::size_t{2047}, std::size_t{2049}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        const std::wstring file = files.Path() + L"wrong" + std::to_wstring(size) + L".bin";
        ASSERT_TRUE(TestSupport::WriteFileBytes(file, std::string(size, '\x11')));
        const int writes = ShellHarness::SimCallCount(L"832", "Device_WriteEEpromData");
        bool told = false;
        UiTest::OnWindowShown(L"MessageBox", [&told](HWND box) {
            told = true;
            UiTest::Click(UiTest::Find(box, L"btn_ok"));
        });
        {
            ShellHarness::FileDialogAnswer answer(file);
            ASSERT_TRUE(UiTest::Click(Find(L"import_data_832")));
        }
        EXPECT_TRUE(ShellHarness::PumpUntil([&] { return told; })) << "the user is told";
        EXPECT_EQ(writes, ShellHarness::SimCallCount(L"832", "Device_WriteEEpromData"));
    }
}

TEST_F(KeyboardImageTest, ResetFindsTheDefaultsInTheProgramFolderWhateverTheCurrentDirectory) {
    PatchDevice({{Keys(0) + 7, 0x29}, {Keys(1) + 8, 0x29}, {kProfileIndex, 1}});
    Start();
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(files.Path().c_str()));
    ASSERT_TRUE(UiTest::Click(Find(L"reset_data_832")));
    SetCurrentDirectoryW(previous);
    EXPECT_EQ(ShippedDefaults(), DeviceImage());
    EXPECT_EQ(KeyMap1.at(L"KB_07").defaultCode, KeyMap1.at(L"KB_07").currentValue);
    EXPECT_EQ(L"key_normal", KeyImage(7));
}

TEST_F(KeyboardImageTest, ARefusedExportWritesNoFile) {
    Start();
    auto* fail = ShellHarness::SimFunction<int __stdcall(const char*, int, int)>(L"832", "Sim_FailExport");
    ASSERT_TRUE(fail);
    fail("Device_ReadEEPromData", 5, 1);
    std::wstring shown;
    UiTest::OnWindowShown(L"MessageBox", [&shown](HWND box) {
        shown = UiTest::Find(box, L"label_display")->FetchText();
        UiTest::Click(UiTest::Find(box, L"btn_ok"));
    });
    const std::wstring file = files.Path() + L"refused.bin";
    {
        ShellHarness::FileDialogAnswer answer(file);
        ASSERT_TRUE(UiTest::Click(Find(L"save_data_832")));
    }
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*083"), shown);
    EXPECT_NE(L"*083", shown) << "the message is in the language of the window";
    EXPECT_FALSE(TestSupport::FileExists(file));
}

}  // namespace
}  // namespace Keyboard
