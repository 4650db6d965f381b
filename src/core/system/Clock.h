#pragma once
// Millisecond clock from the performance counter; only differences between two readings matter.
#include <cstdint>

std::int64_t NowMilliseconds();

// counter / frequency in milliseconds without overflowing the 64-bit product on long uptimes.
std::int64_t MillisecondsFromCounter(std::int64_t counter, std::int64_t frequency);
