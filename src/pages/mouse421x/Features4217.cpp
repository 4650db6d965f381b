#include "pages/mouse421x/Features4217.h"

#include "core/shell/MainFrame.h"
#include "pages/ledstrip/LedCommands_4217.h"
#include "pages/ledstrip/UartLedEdit_4217.h"

CControlUI* Features4217::MakeCustomControl(const wchar_t* tag, MainFrame& owner) {
    return UiEqualsNoCase(tag, L"UartLedSettingPage_4217") ? new UartLedEdit_4217(owner) : nullptr;
}

bool Features4217::Execute(int code) {
    // Command 8 is the shared LED group's; the others are the LED strip's.
    if (code == 8 || !IsLedCommand_4217(code)) return false;
    ExecuteLedCommand_4217(code);
    return true;
}

void Features4217::LedSectionShown() {
    if (UartLedEditInstance) UartLedEditInstance->ShowLedMode();
}
