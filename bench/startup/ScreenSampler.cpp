#include "ScreenSampler.h"

#include <algorithm>

ScreenSampler::~ScreenSampler() {
    if (memory_) {
        SelectObject(memory_, old_);
        DeleteDC(memory_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    if (screen_) ReleaseDC(nullptr, screen_);
}

bool ScreenSampler::Fit(int width, int height) {
    if (!screen_) screen_ = GetDC(nullptr);
    if (!screen_ || width <= 0 || height <= 0) return false;
    if (bitmap_ && width == width_ && height == height_) return true;
    if (memory_) SelectObject(memory_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(screen_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!memory_) memory_ = CreateCompatibleDC(screen_);
    if (!bitmap_ || !memory_) return false;
    old_ = SelectObject(memory_, bitmap_);
    bits_ = static_cast<const std::uint32_t*>(bits);
    width_ = width;
    height_ = height;
    return true;
}

std::uint64_t ScreenSampler::Look(const RECT& window, const RECT& hidden) {
    const int width = window.right - window.left, height = window.bottom - window.top;
    if (!Fit(width, height) || !BitBlt(memory_, 0, 0, width, height, screen_, window.left, window.top, SRCCOPY))
        return 0;
    GdiFlush();
    const int hideLeft = std::clamp<int>(hidden.left, 0, width), hideRight = std::clamp<int>(hidden.right, 0, width);
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const std::uint32_t* from, const std::uint32_t* to) {
        for (; from < to; ++from) hash = (hash ^ (*from & 0xFFFFFFu)) * 1099511628211ull;
    };
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = bits_ + static_cast<std::size_t>(y) * width;
        if (y >= hidden.top && y < hidden.bottom) {
            mix(row, row + hideLeft);
            mix(row + hideRight, row + width);
        } else {
            mix(row, row + width);
        }
    }
    return hash;
}
