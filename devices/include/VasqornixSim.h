#pragma once
// Shared types of the simulated Vasqornix device libraries: the callback signatures every caller
// registers, the blank-device result, and the test-only Sim_* exports present in every library.
// The libraries are loaded at run time; bind an export with
//   auto fn = reinterpret_cast<decltype(&Sim_Reset)>(
//       reinterpret_cast<void*>(GetProcAddress(module, "Sim_Reset")));
#include <windows.h>

// Device event: the device changed its profile (0-based key mode) or DPI stage by itself
// (421x: 1-based level; 58K: 0-based stage). The pointers are valid only during the call.
typedef void(__stdcall* VqDeviceEventProc)(int* profile, int* stage, void* context);
// 4217 reset event after a re-enumeration: status 0 = the device is back.
typedef void(__stdcall* VqResetProc)(int* status, void* context);

// Result of the load reads (ReadMCUDevice_58K, ReadMCUDevice_58K_Driver, ReadDeviceData_<c>)
// while the image header is invalid.
constexpr int kVqBlankDevice = static_cast<int>(0x8000FFFFu);

extern "C" {
// Factory image 1, device present, default ids, no latency, faults, callbacks, counters or log.
int __stdcall Sim_Reset(void);
// Switches the state folder (NULL: VASQORNIX_SIM_DIR or "SimDevices" beside the DLL) and loads it.
int __stdcall Sim_SetStateDir(const wchar_t* dir);
// 0 unplug, 1 plug; the notification follows from the event thread.
int __stdcall Sim_SetPresent(int present);
// Device-side events: the user pressed the DPI button, landed on a stage, switched profile.
int __stdcall Sim_PressDpiButton(void);
int __stdcall Sim_SetDpiStage(int stage);
int __stdcall Sim_SwitchProfile(int profile);
// Re-enumeration timing (absentMs: 0 no absence, below 0 never back) and the 4217 reset status.
int __stdcall Sim_SetReenumeration(int absentMs, int resetStatus);
// Copies the image; returns its size, or -1 when size is smaller.
int __stdcall Sim_GetImage(BYTE* buffer, int size);
// Replaces the image (size must equal the image size) and persists it; no events.
int __stdcall Sim_SetImage(const BYTE* buffer, int size);
// Calls of one export since load or reset; NULL counts every export.
int __stdcall Sim_GetCallCount(const char* exportName);
// Calls that started while another call into the same library was running.
int __stdcall Sim_GetOverlapCount(void);
// Copies the call log, one line per call: "Name(args)=result", arguments separated by "," with
// no space, ints in decimal, NULL as 0, input buffers of up to 8 bytes in hex ("{02 FD}"),
// other pointers as "*"; the last 10000 calls. Returns the size needed including the NUL.
int __stdcall Sim_GetCallLog(char* buffer, int size);
// The next call of any export returns code with no effect.
int __stdcall Sim_FailNext(int code);
// The next count calls of exportName return code (count -1: until Sim_Reset; 0 clears).
int __stdcall Sim_FailExport(const char* exportName, int code, int count);
// Every export call sleeps ms first.
int __stdcall Sim_SetLatencyMs(int ms);
// The ids the device-open accepts.
int __stdcall Sim_SetIds(int vid, int pid);
// 0: notify every top-level window of the process; (HWND)-1: none; else only that window.
int __stdcall Sim_SetNotifyWindow(HWND hwnd);
// Waits until no event, notification, callback or re-enumeration is pending; 0, or 1 on time-out.
int __stdcall Sim_WaitIdle(int timeoutMs);
}
