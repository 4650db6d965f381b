/*
 * Samples a window's screen area in a loop on a worker thread, stamping each look with its time
 * since launch. Watch sets the area and starts the thread, which copies the area under the lock
 * but captures outside it, so Watch need not wait for a capture. Stop joins the thread before
 * handing over the samples.
 */
#include "LookWatch.h"

#include "LaunchClock.h"
#include "ScreenSampler.h"

void LookWatch::Watch(const RECT& window) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        window_ = window;
        ++places_;
        samples_.clear();
    }
    if (!thread_) thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

std::vector<LookSample> LookWatch::Stop() {
    if (thread_) {
        stop_ = true;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    std::lock_guard<std::mutex> hold(lock_);
    return std::move(samples_);
}

DWORD WINAPI LookWatch::Run(void* self) {
    static_cast<LookWatch*>(self)->TakeLooks();
    return 0;
}

namespace {
constexpr DWORD kPauseMs = 5;
}

void LookWatch::TakeLooks() {
    ScreenSampler sampler;
    while (!stop_) {
        RECT window;
        unsigned place;
        {
            std::lock_guard<std::mutex> hold(lock_);
            window = window_;
            place = places_;
        }
        const double atMs = MillisecondsSince(launch_);
        WindowLook look = sampler.Look(window);
        {
            std::lock_guard<std::mutex> hold(lock_);
            // If Watch raises the count from 1 to 2 during a capture, the look still carries place
            // 1 and is discarded.
            if (place == places_) samples_.push_back({atMs, std::move(look)});
        }
        // A look costs the X server, which the program watched shares, several ms: a pause leaves it room.
        Sleep(kPauseMs);
    }
}
