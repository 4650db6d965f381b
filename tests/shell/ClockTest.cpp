/*
 * Checks the conversion of a counter reading and its frequency to milliseconds on fixed values,
 * then the running clock against a real sleep.
 */
#include "core/system/Clock.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

namespace {

TEST(Clock, ConvertsCountsWithoutOverflow) {
    struct Case { std::int64_t counter, frequency, ms; };
    // Fractions are cut off, not rounded: 2 counts at 3 per second are 666.67 ms and must give
    // 666.
    const Case cases[] = {
        {0, 1000, 0},
        {999, 1000, 999},
        {15'000'000, 10'000'000, 1500},
        {1, 3, 333},
        {2, 3, 666},
        // About 29 years at 10 MHz: counter x 1000 would overflow 64 bits.
        {INT64_C(9'223'372'036'854'775), 10'000'000, INT64_C(922'337'203'685)},
        {INT64_MAX, 1'000'000'000, INT64_MAX / 1'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(MillisecondsFromCounter(c.counter, c.frequency), c.ms);
    }
}

TEST(Clock, MeasuresElapsedMilliseconds) {
    const std::int64_t before = NowMilliseconds();
    Sleep(300);
    const std::int64_t elapsed = NowMilliseconds() - before;
    // The bounds are loose because Sleep is not exact.
    EXPECT_GE(elapsed, 290);
    EXPECT_LT(elapsed, 1500);
}

}  // namespace
