#pragma once
// The look of a window on the screen, as a hash of its pixels with one part left out (a box over it).
#include <cstdint>

#include <windows.h>

class ScreenSampler {
public:
    ScreenSampler() = default;
    ~ScreenSampler();
    ScreenSampler(const ScreenSampler&) = delete;
    ScreenSampler& operator=(const ScreenSampler&) = delete;

    // Copies `window` (screen coordinates) from the screen; hashes its pixels outside `hidden` (window
    // coordinates). 0 when the screen could not be read.
    std::uint64_t Look(const RECT& window, const RECT& hidden);

private:
    bool Fit(int width, int height);

    HDC screen_ = nullptr, memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    const std::uint32_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
};
