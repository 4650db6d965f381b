#pragma once
// The one clock of a launch's figures: milliseconds since the moment the launch began.
#include <windows.h>

inline LARGE_INTEGER LaunchClockNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

inline double MillisecondsSince(const LARGE_INTEGER& from) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(LaunchClockNow().QuadPart - from.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}
