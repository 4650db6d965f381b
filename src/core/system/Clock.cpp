#include "core/system/Clock.h"

#include <windows.h>

std::int64_t MillisecondsFromCounter(std::int64_t counter, std::int64_t frequency) {
    if (frequency <= 0) return 0;
    return (counter / frequency) * 1000 + (counter % frequency) * 1000 / frequency;
}

std::int64_t NowMilliseconds() {
    LARGE_INTEGER frequency{}, counter{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return MillisecondsFromCounter(counter.QuadPart, frequency.QuadPart);
}
