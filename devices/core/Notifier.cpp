#include "devices/core/Notifier.h"

#include <dbt.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace vq {
namespace {

// GUID_DEVINTERFACE_HID.
constexpr GUID kHidInterface = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr UINT kSendTimeoutMs = 10000;

BOOL CALLBACK CollectProcessWindows(HWND hwnd, LPARAM param) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != GetCurrentProcessId()) return TRUE;
    wchar_t className[8] = {};
    GetClassNameW(hwnd, className, 8);
    if (std::wcscmp(className, L"IME") != 0) reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

}  // namespace

std::wstring DeviceInterfaceName(int vid, int pid, const char* token) {
    wchar_t name[160];
    std::swprintf(name, 160, L"\\\\?\\HID#VID_%04X&PID_%04X&SIM_%hs#1#{4d1e55b2-f16f-11cf-88cb-001111000030}",
                  vid & 0xFFFF, pid & 0xFFFF, token);
    return name;
}

void SendDeviceChange(HWND target, bool arrival, const std::wstring& interfaceName) {
    if (target == reinterpret_cast<HWND>(-1)) return;
    std::vector<HWND> windows;
    if (target)
        windows.push_back(target);
    else
        EnumWindows(CollectProcessWindows, reinterpret_cast<LPARAM>(&windows));
    if (windows.empty()) return;

    const size_t size = sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) + interfaceName.size() * sizeof(wchar_t);
    std::vector<unsigned char> storage(size, 0);
    auto* broadcast = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(storage.data());
    broadcast->dbcc_size = static_cast<DWORD>(size);
    broadcast->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    broadcast->dbcc_classguid = kHidInterface;
    std::memcpy(broadcast->dbcc_name, interfaceName.c_str(), (interfaceName.size() + 1) * sizeof(wchar_t));

    const WPARAM event = arrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    for (HWND hwnd : windows) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(hwnd, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(broadcast),
                            SMTO_NORMAL | SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
    }
}

}  // namespace vq
