#pragma once
// The layer text is drawn into before it reaches the target: white on black, a coverage mask, turned into the
// text colour with coverage as alpha and blended over the target. GDI text clears the alpha of the pixels it
// writes; blending the coverage keeps them opaque instead.
#include <windows.h>

#include <cstdint>
#include <vector>

// A white-on-black 32-bit bitmap selected into a DC of its own, kept and grown to the largest text drawn
// into it (a paint draws dozens, and under Wine each bitmap and DC made costs). One thread at a time.
class UiLayerBitmap {
public:
    UiLayerBitmap() = default;
    ~UiLayerBitmap();
    UiLayerBitmap(const UiLayerBitmap&) = delete;
    UiLayerBitmap& operator=(const UiLayerBitmap&) = delete;

    // At least width x height (DC compatible with `reference`); false when it cannot be had.
    bool Fit(HDC reference, int width, int height);
    // Blackens the top-left width x height and clips drawing to it.
    void Clear(int width, int height);
    void Free();
    HDC Dc() const { return dc_; }
    uint32_t* Bits() const { return bits_; }
    int Stride() const { return width_; }   // pixels per row

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
};

class UiTextLayer {
public:
    // A width x height mask with `font` selected. Small layers share one bitmap kept between paints (a paint
    // draws dozens of texts, and under Wine each bitmap and DC made costs), cleared for each use.
    UiTextLayer(HDC reference, int width, int height, HFONT font);
    ~UiTextLayer();
    UiTextLayer(const UiTextLayer&) = delete;
    UiTextLayer& operator=(const UiTextLayer&) = delete;

    bool Ready() const { return bits_ != nullptr; }
    // The layer's DC: draw within (0, 0, width, height); anything beyond is clipped.
    HDC Dc() const { return dc_; }
    // Blends the mask in `argb` over `dc` with its top-left at (x, y); alpha 0 draws nothing.
    void BlendOnto(HDC dc, int x, int y, DWORD argb);

private:
    int width_, height_;
    HDC dc_ = nullptr;
    uint32_t* bits_ = nullptr;
    int stride_ = 0;   // pixels per row of the bitmap
    bool shared_ = false;
    UiLayerBitmap own_;   // when the shared layer is too small or in use
    HGDIOBJ oldFont_ = nullptr;
};

// Frees the shared layer (at toolkit shut-down).
void UiReleaseTextLayer();

// A layer's mask kept apart from it: one coverage (0 to 255) per pixel, row by row.
struct UiTextMask {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

// The coverage of a layer pixel: its brightest channel (white text drawn on black).
unsigned UiTextCoverage(uint32_t maskPixel);

// Blends `mask` in `argb` over `dc` with its top-left at (x, y), as UiTextLayer::BlendOnto does; false (nothing
// drawn) when `dc` is not one the toolkit draws into directly (UiDirectPixels).
bool UiBlendTextMask(HDC dc, int x, int y, const UiTextMask& mask, DWORD argb);
