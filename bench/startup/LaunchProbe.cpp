/*
 * Launches a process and times it from outside by polling its top-level windows until the main one
 * has finished painting and, for a program with a progress box, until that box has come and gone.
 * During the box phase a LookWatch gathers samples of the window on its own thread; afterwards
 * they are compared with one last look to find when the final look began. Times count from one
 * clock reading taken just before CreateProcessW. A launch that ends early or runs out of time
 * returns with painted still false.
 */
#include "LaunchProbe.h"

#include <psapi.h>

#include <vector>

#include "LaunchClock.h"
#include "LookWatch.h"
#include "ScreenSampler.h"

namespace {

// The launch's own time limit is tested only between polls, so a window that does not answer can
// stretch a launch past it by up to this long.
constexpr UINT kAnswerTimeoutMs = 5000;

struct ProcessWindows {
    DWORD processId;
    HWND main = nullptr;   // the largest visible top-level window
    long area = 0;
    HWND other = nullptr;   // another visible one: the progress box
};

BOOL CALLBACK ConsiderWindow(HWND hwnd, LPARAM context) {
    auto* search = reinterpret_cast<ProcessWindows*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !IsWindowVisible(hwnd)) return TRUE;
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const long area = (rect.right - rect.left) * (rect.bottom - rect.top);
    // With areas 60000 and then 480000, the first window becomes main and is moved to other when
    // the larger one comes; in the opposite order the smaller goes straight to other. The
    // comparison is strict, so a window of equal area counts as other.
    if (area > search->area) {
        if (search->main) search->other = search->main;
        search->main = hwnd;
        search->area = area;
    } else {
        search->other = hwnd;
    }
    return TRUE;
}

ProcessWindows WindowsOf(DWORD processId) {
    ProcessWindows search{processId};
    // EnumWindows calls back before it returns, so a pointer to the local search is valid
    // throughout.
    EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&search));
    return search;
}

// The window's paint is over: nothing left to paint, and its thread has answered a message sent after that,
// so the WM_PAINT that emptied the region has returned.
bool PaintComplete(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return false;
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &ignored) != 0;
}

RECT InWindow(const RECT& screen, const RECT& window) {
    return RECT{screen.left - window.left, screen.top - window.top, screen.right - window.left,
                screen.bottom - window.top};
}

// The earliest sample from which on the window kept its final look outside `hidden`, or -1.
double FinalLookSince(const std::vector<LookSample>& samples, const WindowLook& finalLook, SIZE size,
                      const RECT& hidden) {
    // Samples at 10, 20, 30 and 40 ms of which only the one at 20 differs give 30: the mismatch
    // discards the 10. No samples, or a mismatch in the last one, give -1.
    double since = -1;
    for (const LookSample& sample : samples) {
        if (!SameLookOutside(sample.look, finalLook, size, hidden)) since = -1;
        else if (since < 0) since = sample.atMs;
    }
    return since;
}

void CloseProgram(const PROCESS_INFORMATION& process, HWND window) {
    // Posted rather than sent, so a hung program cannot block the probe; it is terminated after
    // the wait below.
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
    const LARGE_INTEGER start = LaunchClockNow();
    // CreateProcessW may write into the command line, hence the modifiable buffer; the quotes keep
    // a path with spaces one argument.
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process))
        return result;
    HWND window = nullptr;
    RECT windowRect{}, watchedRect{}, boxArea{};
    bool painted = false, boxSeen = false, done = false;
    LookWatch looks(start);
    const DWORD begin = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to zero.
    while (!done && GetTickCount() - begin < timeoutMs) {
        const ProcessWindows windows = WindowsOf(process.dwProcessId);
        if (windows.main) {
            window = windows.main;
            GetWindowRect(window, &windowRect);
        }
        if (!painted && windows.main && PaintComplete(windows.main)) {
            painted = true;
            result.firstPaintMs = MillisecondsSince(start);
            if (!readsBox) {
                result.readMs = result.firstPaintMs;
                done = true;
            }
        }
        if (painted && readsBox) {
            // Looked at from the first paint on, the box or not: the values may be drawn before it shows.
            // Looks taken before the window settled in its place are dropped.
            if (!EqualRect(&windowRect, &watchedRect)) looks.Watch(windowRect);
            // Remembered so that Watch is called only when the window has moved or changed size;
            // calling it on every poll would clear the samples each time.
            watchedRect = windowRect;
            if (windows.other) {
                RECT rect{};
                GetWindowRect(windows.other, &rect);
                // The union grows with each position of the box, so a box that moves hides every
                // place it was seen in.
                UnionRect(&boxArea, &boxArea, &rect);
                boxSeen = true;
            }
        }
        // Without boxSeen this would already hold before the box opens, when there is no other
        // window either.
        if (painted && boxSeen && !windows.other && PaintComplete(window)) {
            result.readMs = MillisecondsSince(start);
            done = true;
        }
        // The 1 ms wait is also the pause between polls.
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;   // ended early
    }
    if (done) {
        result.painted = true;
        result.windowSize = SIZE{windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
        if (readsBox) {
            const std::vector<LookSample> samples = looks.Stop();
            // Compared outside wherever the box was: the looks before it opened show the window there.
            const WindowLook finalLook = ScreenSampler().Look(windowRect);
            const double since = FinalLookSince(samples, finalLook, result.windowSize, InWindow(boxArea, windowRect));
            result.valuesOnlyAtEnd = since < 0;
            result.valuesMs = since < 0 ? result.readMs : since;
        }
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
