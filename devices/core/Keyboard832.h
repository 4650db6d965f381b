#pragma once
// Export bodies of the 832 keyboard. Each takes the export's own name.
#include <windows.h>

namespace vq::k832 {

int GetProfile(const char* name, int profile, BYTE* block);
int WriteProfile(const char* name, int profile, const BYTE* block);
int GetLed(const char* name, int profile, BYTE* type, BYTE* speed, BYTE* brightness, BYTE* sync);
int WriteLed(const char* name, int profile, int type, int speed, int brightness, int sync);
int GetMacro(const char* name, int slot, BYTE* macroName, BYTE* data);
int WriteMacro(const char* name, int slot, const BYTE* macroName, const BYTE* data);
int GetProfileIndex(const char* name, int* index);
int WriteProfileIndex(const char* name, int index);

}  // namespace vq::k832
