#include "LaunchProbe.h"

#include <psapi.h>

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found = nullptr;
    long area = 0;
    int visible = 0;
};

// The largest visible top-level window of the process: its main window, not a splash or a progress box.
BOOL CALLBACK ConsiderWindow(HWND hwnd, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !IsWindowVisible(hwnd)) return TRUE;
    ++search->visible;
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const long area = (rect.right - rect.left) * (rect.bottom - rect.top);
    if (area > search->area) {
        search->found = hwnd;
        search->area = area;
    }
    return TRUE;
}

// The main window once it has painted and is alone: a progress box still open means loading goes on.
// `boxSeen` is set once a second visible window of the process was there.
HWND PaintedWindowOf(DWORD processId, bool& boxSeen) {
    WindowSearch search{processId};
    EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&search));
    if (search.visible > 1) boxSeen = true;
    if (!search.found || search.visible != 1 || GetUpdateRect(search.found, nullptr, FALSE)) return nullptr;
    return search.found;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void CloseProgram(const PROCESS_INFORMATION& process, HWND window) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 3000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 3000);
    }
}

}  // namespace

LaunchResult LaunchAndProbe(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder,
                            bool readsBox, DWORD timeoutMs, DWORD settleMs) {
    LaunchResult result;
    std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process))
        return result;
    HWND window = nullptr;
    bool boxSeen = false;
    const DWORD begin = GetTickCount();
    while (GetTickCount() - begin < timeoutMs) {
        window = PaintedWindowOf(process.dwProcessId, boxSeen);
        if (window && result.firstPaintMs == 0) {
            QueryPerformanceCounter(&now);
            result.firstPaintMs = Milliseconds(start, now);
        }
        if (window && (boxSeen || !readsBox)) break;
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;   // ended early
    }
    if (window && !boxSeen && readsBox) window = nullptr;   // timed out before its read was done
    QueryPerformanceCounter(&now);
    if (window) {
        result.painted = true;
        result.startMs = Milliseconds(start, now);
        RECT rect{};
        GetWindowRect(window, &rect);
        result.windowSize = SIZE{rect.right - rect.left, rect.bottom - rect.top};
        Sleep(settleMs);
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof(counters);
        if (GetProcessMemoryInfo(process.hProcess, &counters, sizeof(counters)))
            result.peakMb = static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
    }
    CloseProgram(process, window);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
