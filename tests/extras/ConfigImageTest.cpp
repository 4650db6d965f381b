// Export, import and profile reset of configuration images against the simulated mouse devices.
#include <gtest/gtest.h>

#include "ExtrasHarness.h"
#include "core/data/DriverTempData.h"
#include "pages/images/ConfigImage.h"

using namespace Extras;

namespace {

// Pairs a chip's image description with the names the simulator knows it by. The description is
// held by reference and must outlive the table; writeExport is the name under which the calls of
// the write are counted.
struct ChipCase {
    const wchar_t* library;
    const ChipImage& image;
    const char* writeExport;
    std::size_t settingByte;  // a byte the device keeps and the test changes between export and import
};

const ChipCase kChips[] = {
    {L"58k", kChipImage58K, "Device_Set_Device_Data_58K", 17},
    {L"58k_Driver", kChipImage58KDriver, "Device_Set_Device_Data_58K_Driver", 17},
    {L"4217", kChipImage4217, "EEPROM_Write_Configuration_4217", 17},
    {L"4219", kChipImage4219, "EEPROM_Write_Configuration_4219", 17},
    {L"4230", kChipImage4230, "EEPROM_Write_Configuration_4230", 17},
};

std::vector<std::uint8_t> FileBytes(const std::wstring& path) {
    const std::string bytes = TestSupport::ReadFileBytes(path);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

// Exports the device, changes one byte of it, imports the file and expects the exported image
// back, in exactly one write.
TEST(ConfigImage, ExportChangeImportBringsTheDeviceBackByteForByte) {
    for (const ChipCase& c : kChips) {
        SCOPED_TRACE(testing::Message() << std::string(c.library, c.library + wcslen(c.library)));
        FreshDevices devices;
        // Four different values, so the bytes stamped into an export can be recognised, order
        // included.
        DriverTempData = {0x11, 0x22, 0x33, 0x44};
        const std::wstring file = devices.Folder() + L"saved.bin";
        ASSERT_TRUE(ExportConfigToFile(c.image, file));
        std::vector<std::uint8_t> exported = FileBytes(file);
        ASSERT_EQ(exported.size(), c.image.imageSize);
        std::vector<std::uint8_t> device = SimImage(c.library);
        if (c.image.stampSavedImage) {
            // The driver-mode bytes of the export are the program's own.
            EXPECT_EQ(std::vector<std::uint8_t>(exported.begin() + 160, exported.begin() + 164),
                      (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
            // For a stamped image the file differs from the device by design in bytes 160 to 163,
            // so these are carried over before the two are compared.
            std::copy(exported.begin() + 160, exported.begin() + 164, device.begin() + 160);
        }
        EXPECT_EQ(exported, device);

        std::vector<std::uint8_t> changed = SimImage(c.library);
        // Flipping the two low bits changes the byte whatever it holds, 0x00 to 0x03 or 0x01 to
        // 0x02, so the import has something to restore.
        changed[c.settingByte] ^= 0x03;
        SetSimImage(c.library, changed);
        // Takes the four values away again, so finding them after the import shows that they came
        // from the file.
        DriverTempData = kDefaultDriverTempData;
        ASSERT_TRUE(ImportConfigFromFile(c.image, file, kImageImport));
        EXPECT_EQ(SimImage(c.library), exported);
        EXPECT_EQ(SimCalls(c.library, c.writeExport), 1);
        if (c.image.takeWrittenImage) {
            EXPECT_EQ(DriverTempData, (DriverModeBytes{0x11, 0x22, 0x33, 0x44}));
        }
    }
}

TEST(ConfigImage, FilesOfAnotherSizeThanTheImageWriteNothing) {
    for (const ChipCase& c : kChips) {
        SCOPED_TRACE(testing::Message() << std::string(c.library, c.library + wcslen(c.library)));
        FreshDevices devices;
        const std::vector<std::uint8_t> before = SimImage(c.library);
        const std::size_t size = c.image.imageSize;
        // Tries the size of another kind of chip too. For an image of 2048 bytes the lengths are
        // 0, 2047, 2049 and 40960; for a larger one the last is 2048.
        const std::size_t other = size == 2048 ? 40960 : 2048;
        for (std::size_t length : {std::size_t{0}, size - 1, size + 1, other}) {
            const std::wstring file = devices.Folder() + L"wrong.bin";
            ASSERT_TRUE(TestSupport::WriteFileBytes(file, std::string(length, '\x5A')));
            EXPECT_FALSE(IsChipImageFile(c.image, file)) << length;
            EXPECT_FALSE(ImportConfigFromFile(c.image, file, kImageImport)) << length;
        }
        EXPECT_FALSE(ImportConfigFromFile(c.image, devices.Folder() + L"missing.bin", kImageImport));
        // The count shows that the refusal came before the write; an unchanged image alone could
        // also follow from writing the same bytes again.
        EXPECT_EQ(SimCalls(c.library, c.writeExport), 0);
        EXPECT_EQ(SimImage(c.library), before);
    }
}

TEST(ConfigImage, ResetWritesEachDefaultImageOfTheProgramFolder) {
    for (const ChipCase& c : kChips) {
        for (int profile = 0; profile < 3; ++profile) {
            SCOPED_TRACE(testing::Message() << std::string(c.library, c.library + wcslen(c.library)) << " profile "
                                            << profile + 1);
            // Fresh devices for each profile, so a reset cannot pass on the image that the
            // previous one wrote.
            FreshDevices devices;
            std::vector<std::uint8_t> changed = SimImage(c.library);
            changed[c.settingByte] ^= 0x03;
            SetSimImage(c.library, changed);
            UiString path;
            ASSERT_TRUE(ResetProfileFromDefaultFile(c.image, profile, path));
            // The + 1 skips the first character of the stored name before it is joined to the
            // program folder.
            EXPECT_EQ(path, TestSupport::DistDir() + (c.image.defaultImages[profile] + 1));
            const std::vector<std::uint8_t> shipped = FileBytes(path);
            EXPECT_EQ(shipped.size(), c.image.imageSize) << "default images ship at the image size";
            EXPECT_EQ(SimImage(c.library), shipped);
        }
    }
    // A profile outside the three keeps the path, and a path without an image writes nothing.
    FreshDevices devices;
    UiString path = devices.Folder() + L"none.bin";
    // Index 3 is the first one past the valid 0 to 2. The path already names a file that does not
    // exist, so this call shows both that the path is kept and that nothing is written.
    EXPECT_FALSE(ResetProfileFromDefaultFile(kChipImage4217, 3, path));
    EXPECT_EQ(path, devices.Folder() + L"none.bin");
    EXPECT_EQ(SimCalls(L"4217", "EEPROM_Write_Configuration_4217"), 0);
}

TEST(ConfigImage, ADeviceThatIsAbsentOrRefusesLeavesFilesAndDeviceAlone) {
    FreshDevices devices;
    const std::wstring file = devices.Folder() + L"saved.bin";
    SimSetPresent(L"4217", 0);
    EXPECT_FALSE(ExportConfigToFile(kChipImage4217, file));
    EXPECT_FALSE(TestSupport::FileExists(file));
    SimSetPresent(L"4217", 1);

    // The device is present again by now, so the refused export is the only cause of the failure
    // below.
    SimFailExport(L"4217", "EEPROM_Save_Configuration_4217", -1, 1);
    EXPECT_FALSE(ExportConfigToFile(kChipImage4217, file));
    EXPECT_FALSE(TestSupport::FileExists(file));

    // The fault was set for one call and is used up, so the same export now succeeds and supplies
    // the file for the import steps.
    ASSERT_TRUE(ExportConfigToFile(kChipImage4217, file));
    SimFailExport(L"4217", "EEPROM_Write_Configuration_4217", -1, 1);
    EXPECT_FALSE(ImportConfigFromFile(kChipImage4217, file, kImageImport)) << "the write's result counts";
    SimSetPresent(L"4217", 0);
    // The write fault is used up as well, so this failure comes from the absent device.
    EXPECT_FALSE(ImportConfigFromFile(kChipImage4217, file, kImageImport));
    SimSetPresent(L"4217", 1);
}

TEST(ConfigImage, ChoosingAFileOfAnotherSizeTellsTheUserAndChoosesNothing) {
    FreshDevices devices;
    HostWindow host;
    const std::wstring good = devices.Folder() + L"good.bin";
    const std::wstring bad = devices.Folder() + L"bad.bin";
    ASSERT_TRUE(TestSupport::WriteFileBytes(good, std::string(2048, '\x01')));
    // One byte more than the 2048 of the 4217 image, the smallest excess there is.
    ASSERT_TRUE(TestSupport::WriteFileBytes(bad, std::string(2049, '\x01')));
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\French.xml"));
    std::wstring shown;
    // Registered before the call that opens the box, since the box appears inside
    // ChooseImportFile. The text is read first because the click closes the box.
    UiTest::OnWindowShown(L"MessageBox", [&shown](HWND box) {
        shown = UiTest::DisplayedText(UiTest::Find(box, L"label_display"));
        UiTest::Click(UiTest::Find(box, L"btn_ok"));
    });
    {
        ShellHarness::FileDialogAnswer answer(bad);
        EXPECT_EQ(ChooseImportFile(kChipImage4217, &host), L"");
    }
    // A text of its own, in the current language.
    EXPECT_EQ(shown, L"Ce fichier n'est pas une image de configuration de cet appareil.");
    // The loaded table belongs to the resource store and not to this test, so it is cleared here
    // rather than left for later tests.
    UiResourceStore::ClearLanguageTable();
    {
        ShellHarness::FileDialogAnswer answer(good);
        // The file of the right size comes back as its full path, while the refused one gave an
        // empty string.
        EXPECT_EQ(ChooseImportFile(kChipImage4217, &host), good);
    }
}
