// A DPI level changed on the 4217 page of the real main window, from the slider drag to the write
// done in the simulated 4217, against the very same export calls made straight into the library:
// side by side in one run, medians. Prints ratios; fails on no time.
#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CallReplay.h"
#include "bench/BenchSupport.h"
#include "tests/page4217/PageFixture.h"

namespace {

constexpr int kRuns = 15;
constexpr int kLevel = 2;
// Three values in turn, so the page's write and the straight one after it each change the image.
constexpr int kValues[] = {3, 5, 7};
// A device answering at once shows the page's own cost; a few ms a call is what a real mouse takes.
constexpr int kLatenciesMs[] = {0, 4};
constexpr DWORD kTimeoutMs = 10000;
// The goal holds at a real mouse's latency; with a device answering at once the figure is shown only.
constexpr double kGoal = 1.2;
constexpr int kGoalLatencyMs = 4;

double NowMs() { return BenchSeconds() * 1000.0; }

HMODULE Library() { return GetModuleHandleW(L"Vasqornix_4217.dll"); }

// One of the values that neither the slider nor the device holds.
int FreshValueIndex(int sliderValue, int deviceValue) {
    int index = 0;
    while (index < 2 && (kValues[index] == sliderValue || kValues[index] == deviceValue)) ++index;
    return index;
}

// What one DPI write is, seen in the library: its calls, the last one's export, the bytes it adds to the log.
struct WriteShape {
    std::size_t calls = 0;
    std::string lastExport;
    int logGrowth = 0;
};

struct Timing {
    // From the drag's release: the worker's first call, the write's last call returned, the page back.
    double firstCallMs = -1, writtenMs = -1, backMs = -1;
};

struct Figures {
    std::vector<double> written, firstCall, back, straight;
    int failedStraight = 0;
};

class Page4217Bench : public Page4217::PageTest {
protected:
    CSliderUI* Slider() const {
        return FindAs<CSliderUI>(L"result_DPI" + std::to_wstring(kLevel) + L"_slider_4217", L"SliderUI");
    }

    // Presses the level's slider thumb and moves it to `value`, as a hand would, without letting go: the page
    // raises its write only at the release. The point to release at, or none when the slider cannot be dragged.
    std::optional<POINT> PressAndMove(int value) {
        CSliderUI* slider = Slider();
        if (!slider || !slider->FetchShown() || !slider->FetchEffectivelyEnabled()) return std::nullopt;
        const HWND window = slider->FetchManager()->PaintWindow();
        slider->FetchManager()->LayoutNow();
        const POINT from = slider->ThumbCentreFor(slider->FetchValue()), to = slider->ThumbCentreFor(value);
        UiTest::SendMouse(window, WM_MOUSEMOVE, from);
        UiTest::SendMouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) {
            const POINT at{from.x + MulDiv(to.x - from.x, i, kSteps), from.y + MulDiv(to.y - from.y, i, kSteps)};
            UiTest::SendMouse(window, WM_MOUSEMOVE, at, MK_LBUTTON);
        }
        return to;
    }

    // Drags the level's slider to `value` and follows the write through the library from the release until the
    // window has seen the write worker end. The UI thread does not pump while it opens the progress box, so a
    // watcher thread of its own follows the library (it may see the first call late, while a call holds the
    // library). It asks only for call counts and the log's size, which the library tells without building it.
    Timing DragUntilWritten(int value, const WriteShape& shape) {
        Timing timing;
        // Not timed: the page is back from the previous write.
        if (!WaitPage([this] { return PageEnabled() && !Frame().Frame().IsBusy(); })) return timing;
        const std::optional<POINT> release = PressAndMove(value);
        if (!release) return timing;
        const char* last = shape.lastExport.c_str();
        const int beforeLast = log_.Count(last), beforeAll = log_.Count();
        const int logTarget = log_.Size() + shape.logGrowth;
        std::atomic<bool> stop = false, written = false;
        const double start = NowMs();
        std::thread watcher([&] {
            while (!stop && log_.Count() == beforeAll) SwitchToThread();
            const double first = NowMs();
            while (!stop && log_.Count(last) == beforeLast) SwitchToThread();
            // Only the last call is left: its line enters the log when it returns.
            while (!stop && log_.Size() < logTarget) SwitchToThread();
            if (stop) return;
            timing.firstCallMs = first - start;
            timing.writtenMs = NowMs() - start;
            written = true;
        });
        UiTest::SendMouse(Slider()->FetchManager()->PaintWindow(), WM_LBUTTONUP, *release);
        const bool dragged = Slider()->FetchValue() == value;
        const DWORD begin = GetTickCount();
        bool back = false;
        while (dragged && !back && GetTickCount() - begin <= kTimeoutMs) {
            UiTest::PumpPending(0);
            Sleep(0);
            back = written && !Frame().Frame().IsBusy();
        }
        const double end = NowMs();
        stop = true;
        watcher.join();
        if (back) timing.backMs = end - start;
        return timing;
    }

    // A warm-up write (not counted) tells what one DPI write is and leaves its calls to make straight
    // after the first measured drag.
    std::optional<WriteShape> WarmUp(int value, CallReplay& calls) {
        const int before = log_.Count(), logBefore = log_.Size();
        if (!UiTest::DragSlider(Slider(), value) ||
            !WaitDevice([value](const auto& image) { return image[Page4217::LevelValue(kLevel)] == value; }) ||
            !calls.Take(Library(), log_, log_.Count() - before))
            return std::nullopt;
        return WriteShape{calls.Size(), calls.LastExport(), log_.Size() - logBefore};
    }

    void Measure(int latencyMs) {
        Page4217::SimCall("Sim_SetLatencyMs", latencyMs);
        const int warmIndex =
            FreshValueIndex(Slider()->FetchValue(), Page4217::DeviceImage()[Page4217::LevelValue(kLevel)]);
        CallReplay previous;
        const std::optional<WriteShape> shape = WarmUp(kValues[warmIndex], previous);
        if (!shape) {
            std::printf("  device latency %d ms a call: the page's write not seen or not replayable\n", latencyMs);
            return;
        }
        Figures figures;
        for (int run = 0; run < kRuns; ++run) {
            const int before = log_.Count();
            const Timing timing = DragUntilWritten(kValues[(warmIndex + 1 + run) % 3], *shape);
            CallReplay current;
            if (timing.backMs < 0 || !current.Take(Library(), log_, log_.Count() - before) ||
                current.Size() != shape->calls)
                continue;
            // The calls of the previous drag put back the value before this one, so they change the image too.
            const double start = NowMs();
            figures.failedStraight += previous.Run();
            figures.straight.push_back(NowMs() - start);
            figures.written.push_back(timing.writtenMs);
            figures.firstCall.push_back(timing.firstCallMs);
            figures.back.push_back(timing.backMs);
            previous = current;
        }
        Print(latencyMs, shape->calls, figures);
    }

    static void Print(int latencyMs, std::size_t calls, const Figures& figures) {
        if (figures.written.empty()) {
            std::printf("  device latency %d ms a call: no write completed within %lu ms\n", latencyMs, kTimeoutMs);
            return;
        }
        const double page = BenchMedian(figures.written), straight = BenchMedian(figures.straight);
        const bool goal = latencyMs == kGoalLatencyMs;
        char goalText[16] = "-";
        if (goal) std::snprintf(goalText, sizeof goalText, "%.1f", kGoal);
        std::printf("  device latency %d ms a call (%zu calls, %zu/%d runs): page %.2f ms vs straight %.2f ms = %.2fx"
                    " (goal %s)%s\n",
                    latencyMs, calls, figures.written.size(), kRuns, page, straight, page / straight, goalText,
                    figures.failedStraight ? "; some straight calls failed" : "");
        std::printf("RATIO\t4217 DPI release to write done, %d ms a call\t%.3f\t%s\n", latencyMs, page / straight,
                    goalText);
        std::printf("    of it, drag to the worker's first call seen %.2f ms; the page enabled again at %.2f ms\n",
                    BenchMedian(figures.firstCall), BenchMedian(figures.back));
    }

    SimLog log_{Library()};
};

TEST_F(Page4217Bench, DpiLevelDragToDeviceWrite) {
    Start();
    ASSERT_TRUE(log_.Bound());
    std::printf("4217 page: a DPI level slider's release to the write done in the simulated 4217, against the same "
                "export calls straight into Vasqornix_4217.dll; medians\n");
    for (const int latencyMs : kLatenciesMs) Measure(latencyMs);
    std::fflush(stdout);
    Page4217::SimCall("Sim_SetLatencyMs", 0);
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    GTEST_FLAG_SET(brief, true);   // the figures, not the runner's chatter
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
