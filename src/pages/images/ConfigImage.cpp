#include "pages/images/ConfigImage.h"

#include <vector>

#include "core/data/AppPaths.h"
#include "core/data/FileUtil.h"
#include "core/shell/WarrningMessage.h"
#include "core/system/FileDialogs.h"
#include "core/system/SystemMouseSettings.h"
#include "toolkit/core/CPaintManagerUI.h"

namespace {

// The device needs a moment after handing out its image.
constexpr DWORD kAfterSaveMs = 100;

void Trace(const ChipImage& chip, const wchar_t* what) {
    OutputDebugStringW((UiString(L"config image ") + chip.chipName + L": " + what + L"\n").c_str());
}

// The file's bytes when it holds exactly the image size; one byte more is read to tell a longer file.
bool ReadImageFile(const ChipImage& chip, const UiString& path, std::vector<std::uint8_t>& image) {
    image.assign(chip.imageSize + 1, 0);
    std::size_t size = 0;
    if (!ReadWholeFile(path, image, size) || size != chip.imageSize) return false;
    image.resize(chip.imageSize);
    return true;
}

}  // namespace

bool IsChipImageFile(const ChipImage& chip, const UiString& path) {
    std::vector<std::uint8_t> image;
    return ReadImageFile(chip, path, image);
}

UiString ChooseExportFile() { return SaveFileDialog(nullptr, nullptr, nullptr); }

UiString ChooseImportFile(const ChipImage& chip, CWindowWnd* owner) {
    const UiString path = OpenFileDialog(nullptr, nullptr, nullptr);
    if (path.empty() || IsChipImageFile(chip, path)) return path;
    (new WarrningMessage(owner, UiResourceStore::LanguageTextById(kWrongImageTextId)))->ShowMessageBox();
    return UiString();
}

bool ExportConfigToFile(const ChipImage& chip, const UiString& path) {
    if (chip.openForSave && chip.openForSave() != 0) {
        Trace(chip, L"export: the device does not open");
        return false;
    }
    std::vector<std::uint8_t> image(chip.imageSize, 0);
    const int saved = chip.save(image);
    Sleep(kAfterSaveMs);
    if (saved != 0) {
        Trace(chip, L"export: the device refused its image");
        return false;
    }
    if (chip.stampSavedImage) chip.stampSavedImage(image);
    return WriteBufferToFile(path, image);
}

bool ImportConfigFromFile(const ChipImage& chip, const UiString& path, int mode) {
    std::vector<std::uint8_t> image;
    if (!ReadImageFile(chip, path, image)) {
        Trace(chip, L"import: not an image file of the chip's size");
        return false;
    }
    if (chip.openForWrite && chip.openForWrite(image) != 0) {
        Trace(chip, L"import: the device does not open");
        return false;
    }
    if (chip.write(image, mode) != 0) {
        Trace(chip, L"import: the device refused the image");
        return false;
    }
    if (chip.takeWrittenImage) chip.takeWrittenImage(image);
    return true;
}

UiString DefaultImagePath(const ChipImage& chip, int profile) {
    if (profile < 0 || profile >= static_cast<int>(chip.defaultImages.size())) return UiString();
    const wchar_t* name = chip.defaultImages[static_cast<std::size_t>(profile)];
    if (!name) return UiString();
    UiString folder = CPaintManagerUI::InstancePath();
    // The names begin with the separator; the program folder ends with one.
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder + name;
}

bool ResetProfileFromDefaultFile(const ChipImage& chip, int profile, UiString& configFilePath) {
    if (const UiString path = DefaultImagePath(chip, profile); !path.empty()) configFilePath = path;
    ResetSystemMouseSettings();
    return ImportConfigFromFile(chip, configFilePath, kImageProfileReset);
}
