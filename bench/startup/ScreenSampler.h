#pragma once
// The look of a window on the screen, as one hash per tile of its pixels: two looks can then be compared
// outside a part that only one of them may show (a box over the window, opened after the look was taken).
#include <cstdint>
#include <vector>

#include <windows.h>

using WindowLook = std::vector<std::uint64_t>;   // row by row, one hash per tile; empty when not read

class ScreenSampler {
public:
    static constexpr int kTilePixels = 16;

    ScreenSampler() = default;
    ~ScreenSampler();
    ScreenSampler(const ScreenSampler&) = delete;
    ScreenSampler& operator=(const ScreenSampler&) = delete;

    // Copies `window` (screen coordinates) from the screen and hashes each tile.
    WindowLook Look(const RECT& window);

private:
    bool Fit(int width, int height);

    HDC screen_ = nullptr, memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    const std::uint32_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Whether two looks of a window `size` big show the same outside `hidden` (window coordinates): the tiles
// that `hidden` touches are left out.
bool SameLookOutside(const WindowLook& a, const WindowLook& b, SIZE size, const RECT& hidden);
