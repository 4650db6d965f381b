#pragma once
// The layer text is drawn into before it reaches the target: white on black, a coverage mask, turned into the
// text colour with coverage as alpha and blended over the target. GDI text clears the alpha of the pixels it
// writes; blending the coverage keeps them opaque instead.
#include <windows.h>

#include <cstdint>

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
    HBITMAP ownBitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr, oldFont_ = nullptr;
};

// Frees the shared layer (at toolkit shut-down).
void UiReleaseTextLayer();
