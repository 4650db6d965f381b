#pragma once
// Drawing straight into the pixels of a 32-bit DIB section selected into a DC. Under Wine every GDI call
// costs, and a stretched StretchBlt/AlphaBlend costs far more than the pixels it writes (a stretched blend
// goes through a temporary bitmap of the target's size), so the toolkit blits its images and text here
// when it can, with the sampling and arithmetic of those calls: the same pixels, bit for bit. (The toolkit's
// design draws images with AlphaBlend; into the window's paint buffer and screenshots they are now blended
// here, into any other DC still with AlphaBlend.)
#include <cstddef>
#include <cstdint>

#include <windows.h>

struct UiPixelSurface;

// Declares, while it lives, that `dc` holds a top-down 32-bit DIB section that its maker lets the toolkit draw
// into directly (GDI cannot tell a DIB's row order). The window's paint buffer and screenshots open one;
// any other DC is drawn into through GDI. Scopes nest, per thread.
class UiDirectPixels {
public:
    explicit UiDirectPixels(HDC dc);
    ~UiDirectPixels();
    UiDirectPixels(const UiDirectPixels&) = delete;
    UiDirectPixels& operator=(const UiDirectPixels&) = delete;

private:
    friend bool UiFindPixelSurface(HDC, UiPixelSurface&);
    HDC dc_;
    HGDIOBJ bitmap_;
    uint32_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
    UiDirectPixels* outer_;
};

// The pixels of a DC that maps logical to bitmap coordinates by a translation only, and the rectangle
// (logical coordinates) the DC's clip and the bitmap leave to draw in.
struct UiPixelSurface {
    uint32_t* origin = nullptr;   // the pixel at logical (0, 0); may lie outside the bitmap
    ptrdiff_t stride = 0;         // pixels from one row to the next
    RECT clip{};

    uint32_t* Row(int y) const { return origin + static_cast<ptrdiff_t>(y) * stride; }
};

// Whether `dc` can be drawn into directly: declared by a UiDirectPixels with its bitmap still selected,
// MM_TEXT without mirroring or world transform, a clip that is one rectangle (or none left: `clip` empty).
bool UiFindPixelSurface(HDC dc, UiPixelSurface& surface);

// A source image of premultiplied BGRA pixels (top-down).
struct UiPixelSource {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

// Draws `part` of the source into `dest` (logical coordinates) as AlphaBlend with per-pixel alpha and a
// constant alpha of 255 would: for an opaque part that is what StretchBlt (COLORONCOLOR) or BitBlt copies.
// Only enlarging or 1:1 (dest at least as wide and high as part): shrinking samples differently and is left
// to GDI (false, nothing drawn). `opaque` says every pixel of the part has alpha 255 (rows are then copied).
bool UiBlendPart(const UiPixelSurface& surface, const RECT& dest, const UiPixelSource& source, const RECT& part,
                 bool opaque);

// The premultiplied blend of one pixel over another, as AlphaBlend computes it.
inline uint32_t UiBlendPixel(uint32_t dst, uint32_t src) {
    const uint32_t inverse = 255 - (src >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t d = (dst >> shift) & 0xFF;
        out |= (((src >> shift) & 0xFF) + (d * inverse + 127) / 255) << shift;
    }
    return out;
}
