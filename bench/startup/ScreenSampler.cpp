/*
 * Copies a screen rectangle into a memory bitmap and folds its pixels into one hash per tile, then
 * compares two such results tile by tile. Fit keeps the device contexts and the bitmap between
 * calls and replaces the bitmap only when the size changes, so repeated looks at one window reuse
 * them.
 */
#include "ScreenSampler.h"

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
    // A bitmap cannot be deleted while it is selected into a device context, so the original
    // object goes back first.
    if (memory_) SelectObject(memory_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so row 0 in memory is the window's top row.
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

namespace {

// Rounds up, so a partial tile at the edge counts: 800 pixels give 50 tiles, 801 give 51.
int TilesAcross(int pixels) { return (pixels + ScreenSampler::kTilePixels - 1) / ScreenSampler::kTilePixels; }

}  // namespace

WindowLook ScreenSampler::Look(const RECT& window) {
    const int width = window.right - window.left, height = window.bottom - window.top;
    if (!Fit(width, height) || !BitBlt(memory_, 0, 0, width, height, screen_, window.left, window.top, SRCCOPY))
        return {};
    // GDI may batch drawing calls; the copy must be finished before the bits are read directly.
    GdiFlush();
    const int across = TilesAcross(width);
    WindowLook look(static_cast<std::size_t>(across) * TilesAcross(height), 1469598103934665603ull);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = bits_ + static_cast<std::size_t>(y) * width;
        std::uint64_t* tiles = look.data() + static_cast<std::size_t>(y / kTilePixels) * across;
        for (int x = 0; x < width; ++x) {
            std::uint64_t& hash = tiles[x / kTilePixels];
            // The mask drops the unused top byte of each pixel, so only colour affects the hash.
            hash = (hash ^ (row[x] & 0xFFFFFFu)) * 1099511628211ull;
        }
    }
    return look;
}

bool SameLookOutside(const WindowLook& a, const WindowLook& b, SIZE size, const RECT& hidden) {
    const int across = TilesAcross(size.cx), down = TilesAcross(size.cy);
    // An empty look is a failed capture and matches nothing, not even another empty one.
    if (a.empty() || a.size() != b.size() || a.size() != static_cast<std::size_t>(across) * down) return false;
    const int tile = ScreenSampler::kTilePixels;
    for (int ty = 0; ty < down; ++ty) {
        for (int tx = 0; tx < across; ++tx) {
            const RECT area{tx * tile, ty * tile, (tx + 1) * tile, (ty + 1) * tile};
            RECT overlap{};
            if (IntersectRect(&overlap, &area, &hidden)) continue;
            const std::size_t at = static_cast<std::size_t>(ty) * across + tx;
            if (a[at] != b[at]) return false;
        }
    }
    return true;
}
