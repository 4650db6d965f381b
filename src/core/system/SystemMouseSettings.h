#pragma once
// The four Windows pointer settings the mouse pages show: one process-wide record, read from the
// system at start, written to the current user's registry and the running system on a change.

struct SystemMouseSettingsRecord {
    unsigned char precisionFlag = 0;   // 1: enhanced pointer precision (acceleration) on
    unsigned char pageScrollFlag = 0;  // 1: the wheel scrolls one screen per notch
    int doubleClickLevel = 0;          // 1 slowest (900 ms) .. 11 fastest (200 ms)
    int pointerSpeedLevel = 0;         // 1 slowest .. 11 fastest
    int wheelLines = 0;                // lines per notch, when pageScrollFlag is 0
};

extern SystemMouseSettingsRecord SystemMouseSettings;

void ReadSystemMouseSettings();
// The start-up read, made on a helper thread while the window is built: ReadSystemMouseSettingsAhead starts
// it; TakeSystemMouseSettingsReadAhead puts the read into SystemMouseSettings, once (waiting for one under
// way), or reads now when none was started since the last take.
void ReadSystemMouseSettingsAhead();
void TakeSystemMouseSettingsReadAhead();
void ApplySystemMouseSettings();
void ResetSystemMouseSettings();

// The level tables, as pure functions of a level clamped to 1..11.
int ClampMouseLevel(int level);
int PointerSpeedForLevel(int level);       // system pointer speed 1..20
int DoubleClickTimeForLevel(int level);    // milliseconds, 970 - 70 x level
int PointerSpeedLevelFor(int speed, int current);   // current when speed is outside 0..20
int DoubleClickLevelFor(unsigned int milliseconds);
