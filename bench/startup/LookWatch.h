#pragma once
// Takes the look of a window, one look after another, on a thread of its own: a capture takes
// several ms, and whoever watches the program for its box to close must not wait behind one.
#include <atomic>
#include <mutex>
#include <vector>

#include <windows.h>

#include "ScreenSampler.h"

struct LookSample {
    double atMs;   // when the capture began: the screen is read at the request, the rest is its transfer
    WindowLook look;
};

class LookWatch {
public:
    explicit LookWatch(const LARGE_INTEGER& launch) : launch_(launch) {}
    ~LookWatch() { Stop(); }
    LookWatch(const LookWatch&) = delete;
    LookWatch& operator=(const LookWatch&) = delete;

    // Looks of `window` (screen coordinates) from now on; the looks taken at another place are dropped.
    // Starts the thread on the first call.
    void Watch(const RECT& window);
    // Ends the looks and hands over those taken, oldest first.
    std::vector<LookSample> Stop();

private:
    static DWORD WINAPI Run(void* self);
    void TakeLooks();

    const LARGE_INTEGER launch_;
    std::mutex lock_;
    RECT window_{};
    unsigned places_ = 0;   // counts the places given, so a look taken with an old one is dropped
    std::vector<LookSample> samples_;
    std::atomic<bool> stop_{false};
    HANDLE thread_ = nullptr;
};
