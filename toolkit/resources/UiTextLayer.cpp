#include "toolkit/resources/UiTextLayer.h"

#include <algorithm>
#include <cstring>
#include <atomic>

#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiPixels.h"

namespace {

// Largest shared layer kept, in pixels (256 KB): a line of text is far smaller; a larger layer is made and
// freed for its one use.
constexpr int kMaxSharedPixels = 64 * 1024;

struct SharedLayer {
    std::atomic<bool> inUse{false};   // a layer made meanwhile (another thread) makes its own bitmap
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0, height = 0;

    void Free() {
        if (dc) {
            SelectObject(dc, oldBitmap);
            DeleteDC(dc);
        }
        if (bitmap) DeleteObject(bitmap);
        dc = nullptr;
        bitmap = nullptr;
        bits = nullptr;
        width = height = 0;
    }
    // At least width x height; false when it cannot be had.
    bool Fit(HDC reference, int w, int h) {
        if (dc && w <= width && h <= height) return true;
        const int newWidth = std::max(w, width), newHeight = std::max(h, height);
        Free();
        dc = CreateCompatibleDC(reference);
        void* pixels = nullptr;
        bitmap = dc ? UiCreateDib32(newWidth, newHeight, &pixels) : nullptr;
        if (!bitmap) {
            Free();
            return false;
        }
        oldBitmap = SelectObject(dc, bitmap);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkMode(dc, TRANSPARENT);
        bits = static_cast<uint32_t*>(pixels);
        width = newWidth;
        height = newHeight;
        return true;
    }
};

SharedLayer& Shared() {
    static SharedLayer layer;
    return layer;
}

// The text colour premultiplied by a mask pixel's coverage; 0 where the mask is empty.
class Tint {
public:
    explicit Tint(DWORD argb)
        : alpha_(argb >> 24), red_((argb >> 16) & 0xFF), green_((argb >> 8) & 0xFF), blue_(argb & 0xFF) {}
    uint32_t operator()(uint32_t mask) const {
        if (mask == 0) return 0;
        const unsigned coverage =
            std::max({mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF}) * alpha_ / 255;
        return (coverage << 24) | ((red_ * coverage / 255) << 16) | ((green_ * coverage / 255) << 8) |
               (blue_ * coverage / 255);
    }

private:
    unsigned alpha_, red_, green_, blue_;
};

}  // namespace

UiTextLayer::UiTextLayer(HDC reference, int width, int height, HFONT font) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    SharedLayer& shared = Shared();
    if (static_cast<long long>(width) * height <= kMaxSharedPixels && !shared.inUse.exchange(true)) {
        if (shared.Fit(reference, width, height)) {
            shared_ = true;
            dc_ = shared.dc;
            bits_ = shared.bits;
            stride_ = shared.width;
            for (int row = 0; row < height; ++row) std::memset(bits_ + row * stride_, 0, width * sizeof(uint32_t));
            SelectClipRgn(dc_, nullptr);
            IntersectClipRect(dc_, 0, 0, width, height);
        } else {
            shared.inUse = false;
        }
    }
    if (!shared_) {
        dc_ = CreateCompatibleDC(reference);
        void* pixels = nullptr;
        ownBitmap_ = dc_ ? UiCreateDib32(width, height, &pixels) : nullptr;
        if (!ownBitmap_) return;
        oldBitmap_ = SelectObject(dc_, ownBitmap_);
        SetTextColor(dc_, RGB(255, 255, 255));
        SetBkMode(dc_, TRANSPARENT);
        bits_ = static_cast<uint32_t*>(pixels);
        stride_ = width;
    }
    if (font) oldFont_ = SelectObject(dc_, font);
}

UiTextLayer::~UiTextLayer() {
    if (oldFont_) SelectObject(dc_, oldFont_);
    if (shared_) {
        Shared().inUse = false;
        return;
    }
    if (oldBitmap_) SelectObject(dc_, oldBitmap_);
    if (ownBitmap_) DeleteObject(ownBitmap_);
    if (dc_) DeleteDC(dc_);
}

// Into a 32-bit DIB the tinted mask is blended pixel by pixel, as AlphaBlend would and only where there is
// text; elsewhere the layer is tinted in place and AlphaBlend does it.
void UiTextLayer::BlendOnto(HDC dc, int x, int y, DWORD argb) {
    if (!bits_ || (argb >> 24) == 0) return;
    GdiFlush();
    const Tint tint(argb);
    UiPixelSurface surface;
    if (UiFindPixelSurface(dc, surface)) {
        RECT area{x, y, x + width_, y + height_};
        if (!IntersectRect(&area, &area, &surface.clip)) return;
        for (int row = area.top; row < area.bottom; ++row) {
            const uint32_t* mask = bits_ + (row - y) * stride_ + (area.left - x);
            uint32_t* out = surface.Row(row) + area.left;
            for (int i = 0, count = area.right - area.left; i < count; ++i) {
                if (mask[i] == 0) continue;
                const uint32_t src = tint(mask[i]);
                if (src != 0) out[i] = UiBlendPixel(out[i], src);
            }
        }
        return;
    }
    for (int row = 0; row < height_; ++row) {
        uint32_t* pixel = bits_ + row * stride_;
        for (int i = 0; i < width_; ++i) pixel[i] = tint(pixel[i]);
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, width_, height_, dc_, 0, 0, width_, height_, blend);
}

void UiReleaseTextLayer() {
    SharedLayer& shared = Shared();
    if (shared.inUse.exchange(true)) return;   // in use: freed by the next shut-down
    shared.Free();
    shared.inUse = false;
}
