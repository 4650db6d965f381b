#pragma once
// What the 58K page needs to know about its mode: the 58K itself, or the 58K in driver mode, whose
// device keeps its DPI stage and LED in the four driver-mode bytes the program holds, and which
// has no rapid-fire panel, no stage polling, no device callback, no LED switches and no press-type
// writes.
#include "core/access/DeviceAccess58K.h"
#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"
#include "core/shell/ChipOpen.h"
#include "pages/images/ChipImage.h"
#include "toolkit/UiToolkit.h"

class MainFrame;

struct Chip58K {
    const wchar_t* suffix;              // "58K": "@" in every control and layout name below
    const wchar_t* pageContainer;       // "device_Mouse_58k_page"
    const wchar_t* connectErrorNotice;  // "58K_Connet_Error"
    const wchar_t* readNotice;          // "READ_58KDATA"
    const wchar_t* writeNotice;         // "WRITE_58KDATA"
    Chip chip;
    MacroChip macroChip;
    int workerSelector;
    DeviceSettings58K& record;
    const DeviceAccess58KFamily& access;
    const ChipImage& image;
    UiString (*codeText)(int type, int b1, int b2);
    // Runs the mode's button editor on the button of the current profile; true on OK or Reset.
    bool (*runButtonEditor)(CWindowWnd& owner, int buttonIndex);
    int& usesMacroFolders;
    CControlUI* (*makeMacroFilePage)(MainFrame& owner);
    CControlUI* (*makeMacroFolderPage)(MainFrame& owner);
    CControlUI* (*makeFirePage)(MainFrame& owner);  // none in driver mode

    // The reads of the load after the button tables; true when the device took the write-all.
    void (*readRest)();
    bool (*writeAll)();
    void (*writeLed)();
    void (*writePressTypes)();
    bool driverMode;
};

extern const Chip58K kChip58K, kChip58KDriver;
