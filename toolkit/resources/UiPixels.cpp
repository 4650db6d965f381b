#include "toolkit/resources/UiPixels.h"

#include <algorithm>
#include <cstring>

namespace {

thread_local UiDirectPixels* innermost = nullptr;

// The source index GDI samples for target index `index` when it enlarges `from` pixels to `to` (to >= from):
// the nearest source pixel to the target pixel's centre, a centre falling on a boundary taking the lower one.
// Kept as a quotient and remainder so stepping along a row needs no division.
class Sampler {
public:
    Sampler(int from, int to, int index) : step_(2 * from), divisor_(2 * to) {
        const long long numerator = (2LL * index + 1) * from - 1;
        value_ = static_cast<int>(numerator / divisor_);
        remainder_ = static_cast<int>(numerator % divisor_);
    }
    int Value() const { return value_; }
    void Next() {
        remainder_ += step_;
        if (remainder_ >= divisor_) {   // step_ <= divisor_: at most one source pixel further
            remainder_ -= divisor_;
            ++value_;
        }
    }

private:
    int step_, divisor_, value_ = 0, remainder_ = 0;
};

void BlendRow(uint32_t* out, const uint32_t* in, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t src = in[i];
        const uint32_t alpha = src >> 24;
        if (alpha == 255) out[i] = src;
        else if (src != 0) out[i] = UiBlendPixel(out[i], src);
    }
}

}  // namespace


UiDirectPixels::UiDirectPixels(HDC dc) : dc_(dc), bitmap_(GetCurrentObject(dc, OBJ_BITMAP)), outer_(innermost) {
    innermost = this;
    DIBSECTION section{};
    if (GetObjectW(bitmap_, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBitsPixel != 32 ||
        section.dsBmih.biCompression != BI_RGB)
        return;
    bits_ = static_cast<uint32_t*>(section.dsBm.bmBits);
    width_ = section.dsBm.bmWidth;
    height_ = section.dsBm.bmHeight;
}

UiDirectPixels::~UiDirectPixels() { innermost = outer_; }

bool UiFindPixelSurface(HDC dc, UiPixelSurface& surface) {
    const UiDirectPixels* scope = innermost;
    while (scope && scope->dc_ != dc) scope = scope->outer_;
    if (!scope || !scope->bits_ || GetCurrentObject(dc, OBJ_BITMAP) != scope->bitmap_) return false;
    if (GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE || GetLayout(dc) != 0) return false;
    POINT viewport{}, window{};
    if (!GetViewportOrgEx(dc, &viewport) || !GetWindowOrgEx(dc, &window)) return false;
    RECT box{};
    const int kind = GetClipBox(dc, &box);
    if (kind == ERROR || kind == COMPLEXREGION) return false;
    const int dx = viewport.x - window.x, dy = viewport.y - window.y;   // device = logical + (dx, dy)
    const RECT bitmap{-dx, -dy, scope->width_ - dx, scope->height_ - dy};
    if (kind == NULLREGION || !IntersectRect(&surface.clip, &box, &bitmap)) surface.clip = RECT{};
    surface.stride = scope->width_;
    // Offsets only: Row(y) lands inside the bitmap for every y of the clip.
    surface.origin = scope->bits_ + static_cast<ptrdiff_t>(dy) * surface.stride + dx;
    GdiFlush();   // GDI's own drawing so far is in the pixels before we add to them
    return true;
}

bool UiBlendPart(const UiPixelSurface& surface, const RECT& dest, const UiPixelSource& source, const RECT& part,
                 bool opaque) {
    const int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
    const int sw = part.right - part.left, sh = part.bottom - part.top;
    if (sw <= 0 || sh <= 0 || dw < sw || dh < sh || part.left < 0 || part.top < 0 || part.right > source.width ||
        part.bottom > source.height)
        return false;
    RECT visible{};
    if (!IntersectRect(&visible, &dest, &surface.clip)) return true;   // clipped away, as GDI would
    const int count = visible.right - visible.left;
    const int firstColumn = visible.left - dest.left;
    const bool oneToOne = dw == sw;
    Sampler row(sh, dh, visible.top - dest.top);
    int lastSourceRow = -1;
    const uint32_t* lastOut = nullptr;
    for (int y = visible.top; y < visible.bottom; ++y, row.Next()) {
        uint32_t* out = surface.Row(y) + visible.left;
        const int sourceRow = part.top + row.Value();
        // An opaque row repeats the last one when it samples the same source row.
        if (opaque && sourceRow == lastSourceRow) {
            std::memcpy(out, lastOut, static_cast<size_t>(count) * sizeof(uint32_t));
            lastOut = out;
            continue;
        }
        const uint32_t* in = source.pixels + static_cast<ptrdiff_t>(sourceRow) * source.width + part.left;
        if (oneToOne) {
            if (opaque) std::memcpy(out, in + firstColumn, static_cast<size_t>(count) * sizeof(uint32_t));
            else BlendRow(out, in + firstColumn, count);
        } else {
            Sampler column(sw, dw, firstColumn);
            for (int i = 0; i < count; ++i, column.Next()) {
                const uint32_t src = in[column.Value()];
                if (opaque || (src >> 24) == 255) out[i] = src;
                else if (src != 0) out[i] = UiBlendPixel(out[i], src);
            }
        }
        lastSourceRow = sourceRow;
        lastOut = out;
    }
    return true;
}
