#pragma once
// Starts a program and watches it from outside: its main window's first paint, the look of the page it
// opens on once that page's device values are painted, the end of its device read, and its memory.
#include <string>

#include <windows.h>

struct LaunchResult {
    bool painted = false;
    // Launch to the main window's first paint complete: visible, no update region left, and a WM_NULL sent
    // to it answered (the update region empties at BeginPaint, the drawing ends at EndPaint).
    double firstPaintMs = 0;
    // Programs that read their devices behind a progress box: launch to the main window showing, outside
    // wherever the box was, the look it has once everything is read (the open page's device values painted),
    // looked at from the first paint on; -1 when no box.
    double valuesMs = -1;
    bool valuesOnlyAtEnd = false;   // that look came only with the box gone
    // Launch to the box gone and the window painted again (every page read); the first paint without a box.
    double readMs = 0;
    double peakMb = 0;   // peak working set once read and settled
    SIZE windowSize{};   // of the main window
};

// Launches `exe` (full path) with `arguments` in `folder`; its main window is its largest visible top-level
// window. A program that opens a progress box while it reads (`readsBox`) is followed until the box has been
// seen and is gone again. Memory is read `settleMs` after that; then the program is closed.
LaunchResult LaunchAndProbe(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder,
                            bool readsBox, DWORD timeoutMs, DWORD settleMs);
