// The 58K page of the real main window: a DPI level slider drag until the write lands in the
// simulated 58K, against the same table write made straight through the device wrappers, side by
// side in one run (medians); and the process's CPU time over 10 s idle with the DPI-stage polling
// at its default interval, against the same window idle without it. Prints figures; fails on none.
#include <cstdio>

#include <gtest/gtest.h>

#include "bench/BenchSupport.h"
#include "core/access/DeviceAccess58K.h"
#include "core/shell/HiddenConfig.h"
#include "tests/page58k/Page58KFixture.h"

namespace {

constexpr int kRuns = 15;
constexpr int kLatenciesMs[] = {0, 4};
constexpr DWORD kIdleMs = 10000;
constexpr double kTarget = 1.2;

double NowMs() { return BenchSeconds() * 1000.0; }

double ProcessCpuMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e4; };
    return ms(kernel) + ms(user);
}

class Page58KBench : public Page58K::PageTest {
protected:
    void MeasureDpi(int latencyMs) {
        ShellHarness::SimSetLatency(latencyMs);
        auto* slider = As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", 2);
        std::vector<double> page, straight;
        for (int run = 0; run < kRuns; ++run) {
            const int value = 3 + run % 3;
            const int target = value == slider->FetchValue() ? value + 1 : value;
            // The page writes on the user-interface thread while it handles the release: the write has
            // landed when the drag returns.
            const double start = NowMs();
            UiTest::DragSlider(slider, target);
            const double end = NowMs();
            if (Image()[Page58K::LevelValue(1)] != target) continue;
            page.push_back(end - start);
            const double direct = NowMs();
            DeviceAccess_58K.WriteCpiTable();
            straight.push_back(NowMs() - direct);
        }
        ShellHarness::SimSetLatency(0);
        const double p = BenchMedian(page), s = BenchMedian(straight);
        std::printf("  device latency %d ms a call (%zu/%d runs): page %.2f ms vs straight %.2f ms = %.2fx (target <= %.1fx)\n",
                    latencyMs, page.size(), kRuns, p, s, s > 0 ? p / s : 0.0, kTarget);
    }

    double IdleCpuMs() {
        const double start = ProcessCpuMs();
        UiTest::PumpPending(kIdleMs);
        return ProcessCpuMs() - start;
    }
};

TEST_F(Page58KBench, DpiLevelDragToDeviceWrite) {
    StartMode(Page58K::kMode58K);
    ASSERT_TRUE(Click(L"advanced_Settings_@"));
    std::printf("58K page: a DPI level slider drag to the write done in the simulated 58K, against the same table "
                "write straight through the device wrappers; medians\n");
    for (const int latencyMs : kLatenciesMs) MeasureDpi(latencyMs);
    std::fflush(stdout);
}

TEST_F(Page58KBench, PollingCpuTimeWhenIdle) {
    StartMode(Page58K::kMode58K);
    const double idle = IdleCpuMs();
    PollEnabled_58K = 1;
    PollInterval_58K = 1000;
    Replug();
    const int before = Calls("Device_Read_Value_58K");
    const double polling = IdleCpuMs();
    std::printf("58K page idle for %lu s: %.1f ms CPU with the DPI-stage polling at 1000 ms (%d polls), %.1f ms "
                "without it; the polling adds %.1f ms\n",
                kIdleMs / 1000, polling, Calls("Device_Read_Value_58K") - before, idle, polling - idle);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
