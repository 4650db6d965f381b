#pragma once
// Starts a program and watches it from outside until its top-level window has painted.
#include <string>

#include <windows.h>

struct LaunchResult {
    bool painted = false;
    double firstPaintMs = 0;   // launch to the main window first painted with no other window of it shown
    double startMs = 0;        // the same, once the box shown while the devices are read is gone too
    double peakMb = 0;      // peak working set once painted and settled
    SIZE windowSize{};      // of that window
};

// Launches `exe` (full path) with `arguments` in `folder`; its main window (the largest) counts as painted once
// it is visible, has no update region left and no other window of the program is visible (a progress box
// shown while pages load). A program that opens that box only after its first paint (`readsBox`) counts as
// started once the box has been seen and is gone again. Memory is read `settleMs` after that; then the program
// is closed.
LaunchResult LaunchAndProbe(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder,
                            bool readsBox, DWORD timeoutMs, DWORD settleMs);
