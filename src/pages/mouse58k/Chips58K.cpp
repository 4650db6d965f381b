// The 58K and its driver mode as the page sees them.
#include "assign/firekey/FireKeyEdit58K.h"
#include "assign/keyedit58k/KeyEdit58K.h"
#include "core/access/ButtonCodeText.h"
#include "core/data/DriverTempData.h"
#include "core/shell/MainFrame.h"
#include "pages/mouse58k/Chip58K.h"
#include "library/pages/MacroFolderPages.h"
#include "macro/pages/MacroFilePages.h"

namespace {

constexpr int kFireBlocks = 10;
constexpr int kImageLength58K = 2048;

// Gives the descriptor a plain function pointer for a page type; the page is made with new and
// handed to the caller as a raw pointer.
template <class Page>
CControlUI* Make(MainFrame& owner) {
    return new Page(owner);
}

// The editor lives on the stack for the length of its modal run, so nothing may keep a pointer to
// it afterwards.
template <class Editor>
bool RunEditor(CWindowWnd& owner, int buttonIndex) {
    Editor editor(owner, buttonIndex);
    return editor.RunModal();
}

// Runs after the button tables are read. The fire blocks are emptied first, so a repeated load
// does not keep those of the load before; blocks 0 to 9 are then read in order.
void ReadRest58K() {
    const DeviceAccess58K& access = DeviceAccess_58K;
    DeviceSettings_58K.fireBlocks.clear();
    for (int block = 0; block < kFireBlocks; ++block) access.ReadFireBlock(block);
    access.ReadFireSettings();
    access.ReadCpiTable();
    access.ReadLedSettings();
    access.ReadKeyPressTypes();
    access.ReadKeyMode();
}

// Shorter than the 58K's load: fire blocks, LED settings and press types are not read in this
// mode.
void ReadRest58KDriver() {
    const DeviceAccess58KDriver& access = DeviceAccess_58K_Driver;
    access.ReadFireSettings();
    access.ReadCpiTable();
    access.ReadKeyMode();
}

// The device write is attempted only when the open returned 0; a failed open gives false straight
// away.
bool WriteAll58K() {
    return OpenChipDevice(Chip::Mouse58K) == 0 && DeviceAccess_58K.WriteDevice(kImageLength58K);
}

// LED settings go out first, then the device write, and last the driver-mode bytes are saved to
// their file, whose result is returned.
bool WriteAll58KDriver() {
    DeviceAccess_58K_Driver.WriteLedSettings();
    DeviceAccess_58K_Driver.WriteDevice();
    return WriteDriverTempFile(kDriverTempFile, DriverTempData);
}

}  // namespace

// The descriptor is const, but its reference members bind to program-wide objects, so a page can
// still change the settings record and the macro-folder flag through it. Members are given in the
// struct's declaration order, which designated initializers require.
const Chip58K kChip58K{
    .suffix = L"58K",
    .pageContainer = L"device_Mouse_58k_page",
    .connectErrorNotice = L"58K_Connet_Error",
    .readNotice = L"READ_58KDATA",
    .writeNotice = L"WRITE_58KDATA",
    .chip = Chip::Mouse58K,
    .macroChip = MacroChip::Mouse58K,
    .workerSelector = kPage58K,
    .record = DeviceSettings_58K,
    .access = DeviceAccess_58K,
    .image = kChipImage58K,
    .codeText = ButtonCodeText_58K,
    .runButtonEditor = RunEditor<KeyEdit_58K>,
    .usesMacroFolders = UsesMacroFolders_58K,
    .makeMacroFilePage = Make<MacroMangerFile_58K>,
    .makeMacroFolderPage = Make<MacroManagerFolder_58K>,
    .makeFirePage = [](MainFrame& owner) -> CControlUI* { return new FireKeyEdit_58K(owner); },
    .readRest = ReadRest58K,
    .writeAll = WriteAll58K,
    .writeLed = [] { DeviceAccess_58K.WriteLedSettings(); },
    .writePressTypes = [] { DeviceAccess_58K.WriteKeyPressTypes(); },
    .driverMode = false,
};

// makeFirePage is null here and must be tested before a call, whereas writeLed is an empty
// function, so callers can invoke it without a test.
const Chip58K kChip58KDriver{
    .suffix = L"58K_Driver",
    .pageContainer = L"device_Mouse_58K_Driver_page",
    .connectErrorNotice = L"58K_DRIVER_Connet_Error",
    .readNotice = L"READ_58K_DRIVER_DATA",
    .writeNotice = L"WRITE_58K_DRIVER_DATA",
    .chip = Chip::Mouse58KDriver,
    .macroChip = MacroChip::Mouse58KDriver,
    .workerSelector = kPage58KDriver,
    .record = DeviceSettings_58K_Driver,
    .access = DeviceAccess_58K_Driver,
    .image = kChipImage58KDriver,
    .codeText = ButtonCodeText_58K_Driver,
    .runButtonEditor = RunEditor<KeyEdit_58K_Driver>,
    .usesMacroFolders = UsesMacroFolders_58K_Driver,
    .makeMacroFilePage = Make<MacroMangerFile_58K_Driver>,
    .makeMacroFolderPage = Make<MacroManagerFolder_58K_Driver>,
    .makeFirePage = nullptr,
    .readRest = ReadRest58KDriver,
    .writeAll = WriteAll58KDriver,
    .writeLed = [] {},
    .writePressTypes = [] { DeviceAccess_58K_Driver.WriteKeyPressTypes(); },
    .driverMode = true,
};
