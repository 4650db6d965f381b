#pragma once
// WM_DEVICECHANGE notifications the way Windows sends them for a HID interface.
#include <string>

#include <windows.h>

namespace vq {

// The interface name of a device, e.g. "\\?\HID#VID_2E7A&PID_3E28&SIM_4217#1#{4d1e...}".
std::wstring DeviceInterfaceName(int vid, int pid, const char* token);

// Sends DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE. target 0: every top-level window of
// this process except the system "IME" windows; (HWND)-1: nobody; else that window only.
void SendDeviceChange(HWND target, bool arrival, const std::wstring& interfaceName);

}  // namespace vq
