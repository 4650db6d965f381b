#pragma once
// Configuration the main layout carries in hidden controls, read once before the read worker starts.
#include "toolkit/resources/UiString.h"

class CPaintManagerUI;

extern int PollDefaultStage_58K;   // "default_cpi_58K", 2 when absent
extern int PollInterval_58K;       // "check_cpi_time_58K", milliseconds, 1000 when absent
extern int PollEnabled_58K;        // "is_check_cpi_58K" is exactly "TRUE", 0 when absent

// USB ids of the 421x chips from "vid_<chip>" / "pid_<chip>" (decimal); 0x2E7A / 0x3E28 by default.
struct UsbIds {
    int vendor = 0x2E7A;
    int product = 0x3E28;
};
struct DeviceIds421x {
    UsbIds chip4217, chip4219, chip4230;
};
extern DeviceIds421x DeviceIds_421x;

// The C library's reading of a decimal number: blanks, a sign, digits up to the first other character.
int DecimalTextValue(const UiString& text);
// "TRUE" exactly (letter case counts) gives 1, anything else 0.
int TrueFlagValue(const UiString& text);

// Reads the 58K polling settings (step 4 of the window-ready steps) and the 421x ids (step 6).
void ReadPollSettings(const CPaintManagerUI& manager);
void ReadDeviceIds(const CPaintManagerUI& manager);
