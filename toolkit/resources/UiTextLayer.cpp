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
    UiLayerBitmap bitmap;
};

SharedLayer& Shared() {
    static SharedLayer layer;
    return layer;
}

// The text colour premultiplied by a mask's coverage (0 to 255); 0 where there is none.
class Tint {
public:
    explicit Tint(DWORD argb)
        : alpha_(argb >> 24), red_((argb >> 16) & 0xFF), green_((argb >> 8) & 0xFF), blue_(argb & 0xFF) {}
    uint32_t operator()(unsigned coverage) const {
        if (coverage == 0) return 0;
        coverage = coverage * alpha_ / 255;
        return (coverage << 24) | ((red_ * coverage / 255) << 16) | ((green_ * coverage / 255) << 8) |
               (blue_ * coverage / 255);
    }

private:
    unsigned alpha_, red_, green_, blue_;
};

// Blends `width` x `height` coverages, coverageAt(column, row), tinted over the surface at (x, y).
template <class CoverageAt>
void BlendCoverage(const UiPixelSurface& surface, int x, int y, int width, int height, DWORD argb,
                   CoverageAt coverageAt) {
    RECT area{x, y, x + width, y + height};
    if (!IntersectRect(&area, &area, &surface.clip)) return;
    const Tint tint(argb);
    for (int row = area.top; row < area.bottom; ++row) {
        uint32_t* out = surface.Row(row);
        for (int column = area.left; column < area.right; ++column) {
            const unsigned coverage = coverageAt(column - x, row - y);
            if (coverage == 0) continue;
            const uint32_t src = tint(coverage);
            if (src != 0) out[column] = UiBlendPixel(out[column], src);
        }
    }
}

}  // namespace

UiLayerBitmap::~UiLayerBitmap() { Free(); }

void UiLayerBitmap::Free() {
    if (dc_) {
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    oldBitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

bool UiLayerBitmap::Fit(HDC reference, int width, int height) {
    if (dc_ && width <= width_ && height <= height_) return true;
    int newWidth = std::max(width, width_), newHeight = std::max(height, height_);
    // Grown in both directions only while that stays small; a text of another shape gets its own size.
    if (static_cast<long long>(newWidth) * newHeight > 4 * kMaxSharedPixels) {
        newWidth = width;
        newHeight = height;
    }
    Free();
    dc_ = CreateCompatibleDC(reference);
    void* pixels = nullptr;
    bitmap_ = dc_ ? UiCreateDib32(newWidth, newHeight, &pixels) : nullptr;
    if (!bitmap_) {
        Free();
        return false;
    }
    oldBitmap_ = SelectObject(dc_, bitmap_);
    SetTextColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, TRANSPARENT);
    bits_ = static_cast<uint32_t*>(pixels);
    width_ = newWidth;
    height_ = newHeight;
    return true;
}

void UiLayerBitmap::Clear(int width, int height) {
    for (int row = 0; row < height; ++row) std::memset(bits_ + row * width_, 0, width * sizeof(uint32_t));
    SelectClipRgn(dc_, nullptr);
    IntersectClipRect(dc_, 0, 0, width, height);
}

unsigned UiTextCoverage(uint32_t maskPixel) {
    return std::max({maskPixel & 0xFF, (maskPixel >> 8) & 0xFF, (maskPixel >> 16) & 0xFF});
}

bool UiBlendTextMask(HDC dc, int x, int y, const UiTextMask& mask, DWORD argb) {
    UiPixelSurface surface;
    if (!UiFindPixelSurface(dc, surface)) return false;
    if ((argb >> 24) == 0) return true;
    BlendCoverage(surface, x, y, mask.width, mask.height, argb,
                  [&mask](int column, int row) { return mask.coverage[row * mask.width + column]; });
    return true;
}

UiTextLayer::UiTextLayer(HDC reference, int width, int height, HFONT font) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    SharedLayer& shared = Shared();
    UiLayerBitmap* layer = nullptr;
    if (static_cast<long long>(width) * height <= kMaxSharedPixels && !shared.inUse.exchange(true)) {
        if (shared.bitmap.Fit(reference, width, height)) {
            shared_ = true;
            layer = &shared.bitmap;
            layer->Clear(width, height);
        } else {
            shared.inUse = false;
        }
    }
    if (!shared_) {
        if (!own_.Fit(reference, width, height)) return;
        layer = &own_;   // a new bitmap of exactly this size: black already
    }
    dc_ = layer->Dc();
    bits_ = layer->Bits();
    stride_ = layer->Stride();
    if (font) oldFont_ = SelectObject(dc_, font);
}

UiTextLayer::~UiTextLayer() {
    if (oldFont_) SelectObject(dc_, oldFont_);
    if (shared_) Shared().inUse = false;
}

// Into a 32-bit DIB the tinted mask is blended pixel by pixel, as AlphaBlend would and only where there is
// text; elsewhere the layer is tinted in place and AlphaBlend does it.
void UiTextLayer::BlendOnto(HDC dc, int x, int y, DWORD argb) {
    if (!bits_ || (argb >> 24) == 0) return;
    GdiFlush();
    UiPixelSurface surface;
    if (UiFindPixelSurface(dc, surface)) {
        BlendCoverage(surface, x, y, width_, height_, argb, [this](int column, int row) {
            const uint32_t pixel = bits_[row * stride_ + column];
            return pixel == 0 ? 0u : UiTextCoverage(pixel);
        });
        return;
    }
    const Tint tint(argb);
    for (int row = 0; row < height_; ++row) {
        uint32_t* pixel = bits_ + row * stride_;
        for (int i = 0; i < width_; ++i) pixel[i] = tint(UiTextCoverage(pixel[i]));
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, width_, height_, dc_, 0, 0, width_, height_, blend);
}

void UiReleaseTextLayer() {
    SharedLayer& shared = Shared();
    if (shared.inUse.exchange(true)) return;   // in use: freed by the next shut-down
    shared.bitmap.Free();
    shared.inUse = false;
}
