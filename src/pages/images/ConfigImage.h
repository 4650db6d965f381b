#pragma once
// Export, import and profile reset of whole-device configuration images, shared by every mouse
// page through its ChipImage. The image travels as raw bytes; only a file of exactly the chip's
// image size is ever written into a device.
//
//   UI thread:      path = ChooseImportFile(kChipImage4217, owner); if (!path.empty()) raise code 11
//   write worker:   if (ImportConfigFromFile(kChipImage4217, path, kImageImport)) wait for the device
#include "pages/images/ChipImage.h"
#include "toolkit/UiToolkit.h"

enum ImageWriteMode : int { kImageImport = 0, kImageProfileReset = 1 };

// Text id of the message box that refuses a file of another size than the chip's image.
inline constexpr wchar_t kWrongImageTextId[] = L"*218";

// True when the file exists and holds exactly the chip's image size.
bool IsChipImageFile(const ChipImage& chip, const UiString& path);

// The save dialog; empty when cancelled.
UiString ChooseExportFile();
// The open dialog; a chosen file of another size is refused with the message box over `owner`
// and gives empty, as a cancel does.
UiString ChooseImportFile(const ChipImage& chip, CWindowWnd* owner);

// Opens the device, reads its image and writes it to `path`, replacing the file; true when the
// file was written. No file is written when the device does not open or refuses the read.
bool ExportConfigToFile(const ChipImage& chip, const UiString& path);
// Reads `path` and writes it into the device with `mode`; true only when the file had the
// image's exact size, the device opened and it accepted the image (then it re-enumerates).
bool ImportConfigFromFile(const ChipImage& chip, const UiString& path, int mode);

// The program folder followed by the default image of profile 0 to 2; empty for another profile.
UiString DefaultImagePath(const ChipImage& chip, int profile);
// Puts the Windows pointer settings back to their defaults and imports the default image of the
// profile with the profile-reset mode. `configFilePath` becomes that image's path (kept as it was
// for a profile outside 0 to 2). True when the device took the image.
bool ResetProfileFromDefaultFile(const ChipImage& chip, int profile, UiString& configFilePath);
