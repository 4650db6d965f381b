#pragma once
// Export bodies of the 421x family (4217, 4219, 4230). Each takes the export's own name.
#include <windows.h>

namespace vq::m421x {

int Open(const char* name, int vid, int pid, int fireMacroEnabled);
int LoadReadVariant(const char* name, int* variant, int* variant2);   // 4217
int WriteConfiguration(const char* name, const BYTE* image, int mode);

int GetCurrentLevel(const char* name, int* level);
int SetCurrentLevel(const char* name, int level);
int GetLevelCount(const char* name, int* count);
int SetLevelCount(const char* name, int count);
int GetCpiValue(const char* name, int level, int* value);
int SetCpiValue(const char* name, int level, int value);
int GetCpiColour(const char* name, int level, BYTE* red, BYTE* green, BYTE* blue);
int SetCpiColour(const char* name, int level, int red, int green, int blue);
int GetButton(const char* name, int profile, int button, BYTE* type, BYTE* b1, BYTE* b2, BYTE* b3);
int SetButton(const char* name, int profile, int button, int type, int b1, int b2, int b3);
int GetKeyMode(const char* name, int* mode);
int SetKeyMode(const char* name, int mode);
int GetReportRate(const char* name, int* rate);
int SetReportRate(const char* name, int rate);
int GetFireKey(const char* name, int key, int* count, int* time);
int SetFireKey(const char* name, int key, int count, int time);
int GetFireMacro(const char* name, int block, BYTE* data, int* b0, int* b1, int* c, int* d, int* e);
int SetFireMacro(const char* name, int block, const BYTE* data, int b0, int b1, int c, int d, int e);

// LED breath rate in its three shapes: speed and light (4217), one value (4219), speed, light
// and the colour-mode flag, stored but not read back (4230).
int GetBreathRate(const char* name, int* speed, int* light);
int SetBreathRate(const char* name, int speed, int light);
int GetBreathValue(const char* name, int* value);
int SetBreathValue(const char* name, int value);
int GetBreathRateColour(const char* name, int* speed, int* light, int colourMode);
int SetBreathRateColour(const char* name, int speed, int light, int colourMode);
int GetBreathMode(const char* name, int* mode);
int SetBreathMode(const char* name, int mode);

int GetMacro(const char* name, int position, BYTE* macroName, BYTE* data, int* slot, int* length);
int SetMacro(const char* name, int position, const BYTE* macroName, const BYTE* data, int length);
int CheckMacroLength(const char* name, int position, int newLength);
int SetMacroName(const char* name, int slot, const BYTE* macroName);

// 4217 LED strip, power, switch modes and voice control.
int GetStripRecord(const char* name, int record, BYTE* a, BYTE* b, BYTE* c);
int SetStripRecord(const char* name, int record, int a, int b, int c);
int GetLedPower(const char* name, int* off);
int SetLedPower(const char* name, int on);
int GetSwitchModes(const char* name, BYTE* modes);
int SetSwitchModes(const char* name, const BYTE* modes);
int GetVoice(const char* name, BYTE* level, BYTE* enable, BYTE* test);
int SetVoice(const char* name, int level, int enable, int test);

// 4230 combination keys and random time.
int GetComboKey(const char* name, int slot, BYTE* b0, BYTE* b1, BYTE* b2, BYTE* b3);
int SetComboKey(const char* name, int slot, int b0, int b1, int b2, int b3);
int GetRandomTime(const char* name, int* value);
int SetRandomTime(const char* name, int value);

}  // namespace vq::m421x
