#pragma once
// Export bodies of the 58K family (58K and 58K_Driver). Each takes the export's own name.
#include <windows.h>

#include "devices/include/VasqornixSim.h"

namespace vq::m58k {

int Open(const char* name, int vid, int pid);
int OpenDriver(const char* name, int vid, int pid, int d0, int d1, int d2, int d3);
int WriteDriverBytes(const char* name, int d0, int d1, int d2, int d3);
int SetImage(const char* name, const BYTE* image, int length, int mode);
int WriteAll(const char* name, int length);   // 58K commit: only the image length is accepted

int ReadValue(const char* name, int address, int length, BYTE* buffer);
int WriteValue(const char* name, int address, int length, const BYTE* buffer);

int GetCpiStep(const char* name, int* step);
int SetCpiStep(const char* name, int step);
int GetCurrentStage(const char* name, int* stage);
int SetCurrentStage(const char* name, int stage);
int GetDriverCurrent(const char* name, int* value);
int SetDriverCurrent(const char* name, int value);
int GetCpiValue(const char* name, int* value, int level);
int SetCpiValue(const char* name, int value, int level);
int GetCpiRgb(const char* name, int* red, int* green, int* blue, int level);   // level 1..7
int SetCpiRgb(const char* name, int red, int green, int blue, int level);
int GetButton(const char* name, int profile, int button, BYTE* type, BYTE* b1, BYTE* b2);
int SetButton(const char* name, int profile, int button, int type, int b1, int b2);
int GetKeyMode(const char* name, int* profile);
int SetKeyMode(const char* name, int profile);

// One-byte settings at a fixed offset of the layout (fire count and time, LED group, press types).
int GetSetting(const char* name, int* value, int offset);
int SetSetting(const char* name, int value, int offset);
int GetSpecialKeys(const char* name, int* b4cpi, int* lcpi, int* firefn, int* savekey);
int SetSpecialKeys(const char* name, int b4cpi, int lcpi, int firefn, int savekey);

int GetFireMacro(const char* name, int block, BYTE* m0, BYTE* m1, BYTE* m2);
int GetFireRgb(const char* name, int* red, int* green, int* blue, int block);
int SetFireRgb(const char* name, int red, int green, int blue, int block);
int GetFireYAxis(const char* name, int block, int* y);
int SetFireYAxis(const char* name, int block, int y);
int GetFireBuffer(const char* name, int block, BYTE* buffer, int length);
int SetFireBuffer(const char* name, int block, const BYTE* buffer, int length);

int GetMacro(const char* name, int address, BYTE* macroName, BYTE* data);
int SetMacro(const char* name, int address, const BYTE* macroName, const BYTE* data);

}  // namespace vq::m58k
