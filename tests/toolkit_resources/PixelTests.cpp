// Drawing straight into DIB pixels: each result is compared with what GDI itself draws for the same call.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestDib.h"
#include "toolkit/resources/UiPixels.h"

namespace {

// A pattern with every channel, alpha included, varying.
void FillPattern(TestDib& dib) {
    // The unsigned product wraps and scatters the bits; setting 0x40000000 afterwards keeps alpha
    // at 64 or more.
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x) dib.Put(x, y, (uint32_t(x * 37 + y * 11) * 2654435761u) | 0x40000000u);
}

// 40x30 premultiplied: translucent everywhere (alpha 0 to 254, some pixels fully transparent), except the
// opaque block x 20..39, y 10..29.
const int kSourceWidth = 40, kSourceHeight = 30;
uint32_t SourcePixel(int x, int y) {
    // At most red is 39 * 6 = 234, green 29 * 8 = 232 and blue 39 + 29 = 68, so no channel spills
    // into its neighbour.
    if (x >= 20 && y >= 10) return 0xFF000000u | (uint32_t(x * 6) << 16) | (uint32_t(y * 8) << 8) | uint32_t(x + y);
    // The remainder stops at 254, so no pixel outside the block is opaque; (2, 1) gets alpha 27.
    const uint32_t alpha = uint32_t(x * 7 + y * 13) % 255;
    return Premultiplied((x * 50) & 0xFF, (y * 40) & 0xFF, 200, alpha);
}

}  // namespace

TEST(Pixels, TheBlendOfEveryAlphaIsAlphaBlends) {
    // Row = source alpha, column = destination value: every alpha over every channel value.
    TestDib source(256, 256), gdi(256, 256);
    // A copy of the destination is needed because AlphaBlend overwrites the canvas, and the same
    // blend is then worked out again pixel by pixel.
    std::vector<uint32_t> before(256 * 256);
    for (int a = 0; a < 256; ++a) {
        for (int x = 0; x < 256; ++x) {
            // Each channel stays at or below a, as AlphaBlend expects of premultiplied pixels: for
            // a = 128 and x = 255, blue is 128.
            source.Put(x, a, uint32_t(a) << 24 | uint32_t(a) << 16 | uint32_t(a / 2) << 8 | uint32_t(x * a / 255));
            before[a * 256 + x] =
                (uint32_t(x) << 24) | (uint32_t(255 - x) << 16) | (uint32_t(x) << 8) | uint32_t((x * 7) & 0xFF);
            gdi.Put(x, a, before[a * 256 + x]);
        }
    }
    // The constant alpha 255 adds no fading of its own, so only the alpha in each pixel takes
    // part.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ASSERT_TRUE(AlphaBlend(gdi.Dc(), 0, 0, 256, 256, source.Dc(), 0, 0, 256, 256, blend));
    int differing = 0;
    for (int a = 0; a < 256; ++a) {
        for (int x = 0; x < 256; ++x) {
            const uint32_t mine = UiBlendPixel(before[a * 256 + x], source.At(x, a));
            // The count rises only on a mismatch, and just the first five are printed, which keeps
            // a general failure readable.
            if (mine != gdi.At(x, a) && ++differing <= 5)
                ADD_FAILURE() << "alpha " << a << " over " << std::hex << before[a * 256 + x] << ": " << mine
                              << " where GDI gives " << gdi.At(x, a);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Pixels, EnlargedOneToOneAndClippedPartsAreWhatGdiDraws) {
    TestDib source(kSourceWidth, kSourceHeight);
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x) source.Put(x, y, SourcePixel(x, y));
    // GDI reads the source from the DIB and the direct code from this array, so both must hold the
    // same pixels.
    std::vector<uint32_t> pixels(kSourceWidth * kSourceHeight);
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x) pixels[y * kSourceWidth + x] = SourcePixel(x, y);
    // Holds a bare pointer into the vector, which must therefore stay alive and unresized while it
    // is used.
    const UiPixelSource from{pixels.data(), kSourceWidth, kSourceHeight};

    struct Case {
        const char* what;
        RECT part, dest;
        bool opaque;
        RECT clip;          // empty: none
        POINT viewport;     // as the window's paint buffer moves its origin
    };
    const RECT none{};
    // Each opaque case takes its part from within 20,10-40,30, where all source pixels have alpha
    // 255. With the moved origin, the dest corner 60,40 lands on canvas pixel 10,10 and the clip
    // on 20,20-130,120.
    const Case cases[] = {
        {"translucent 1:1", {0, 0, 20, 10}, {7, 5, 27, 15}, false, none, {0, 0}},
        {"opaque 1:1", {20, 10, 40, 30}, {3, 9, 23, 29}, true, none, {0, 0}},
        {"translucent by 2.5 and 3.3", {2, 1, 18, 9}, {5, 4, 45, 30}, false, none, {0, 0}},
        {"opaque by odd factors", {21, 11, 38, 29}, {1, 2, 150, 97}, true, none, {0, 0}},
        {"one column across the canvas", {5, 0, 6, 10}, {-10, 3, 190, 13}, false, none, {0, 0}},
        {"half outside the canvas", {0, 0, 40, 30}, {-31, -17, 89, 73}, false, none, {0, 0}},
        {"clipped", {0, 0, 40, 30}, {10, 10, 170, 110}, false, {33, 27, 101, 64}, {0, 0}},
        {"moved origin and clip", {0, 0, 40, 30}, {60, 40, 200, 160}, false, {70, 50, 180, 150}, {-50, -30}},
        {"clipped by 2.7", {1, 2, 39, 28}, {4, 6, 111, 81}, false, {8, 9, 100, 70}, {0, 0}},
        {"wholly clipped away", {0, 0, 40, 30}, {0, 0, 80, 60}, false, {100, 80, 140, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDib gdi(160, 120), direct(160, 120);
        // Both canvases start alike, so the comparison can cover the whole canvas and also catches
        // pixels written outside the dest or the clip.
        FillPattern(gdi);
        FillPattern(direct);
        for (TestDib* canvas : {&gdi, &direct}) {
            // The origin goes first, because IntersectClipRect takes logical coordinates and would
            // otherwise place the clip elsewhere.
            SetViewportOrgEx(canvas->Dc(), c.viewport.x, c.viewport.y, nullptr);
            if (IsRectEmpty(&c.clip)) continue;
            IntersectClipRect(canvas->Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        }
        const int w = c.dest.right - c.dest.left, h = c.dest.bottom - c.dest.top;
        const int sw = c.part.right - c.part.left, sh = c.part.bottom - c.part.top;
        if (c.opaque) {
            // COLORONCOLOR makes StretchBlt repeat source pixels without mixing neighbours, which
            // is what the direct copy has to match.
            SetStretchBltMode(gdi.Dc(), COLORONCOLOR);
            StretchBlt(gdi.Dc(), c.dest.left, c.dest.top, w, h, source.Dc(), c.part.left, c.part.top, sw, sh, SRCCOPY);
        } else {
            const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            AlphaBlend(gdi.Dc(), c.dest.left, c.dest.top, w, h, source.Dc(), c.part.left, c.part.top, sw, sh, blend);
        }
        // Has to come before the search, which refuses a DC that has not been declared, and stays
        // in force until the end of this round.
        const UiDirectPixels declared(direct.Dc());
        UiPixelSurface surface;
        ASSERT_TRUE(UiFindPixelSurface(direct.Dc(), surface));
        // Returns true even when the clip leaves nothing to draw, as in "wholly clipped away".
        ASSERT_TRUE(UiBlendPart(surface, c.dest, from, c.part, c.opaque));
        int differing = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                if (gdi.At(x, y) != direct.At(x, y) && ++differing <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << ": " << direct.At(x, y)
                                  << " where GDI gives " << gdi.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(Pixels, AShrunkPartIsLeftToGdi) {
    TestDib target(60, 60);
    FillPattern(target);
    const uint32_t before = target.At(10, 10);
    std::vector<uint32_t> pixels(kSourceWidth * kSourceHeight, 0xFF123456u);
    const UiDirectPixels declared(target.Dc());
    UiPixelSurface surface;
    ASSERT_TRUE(UiFindPixelSurface(target.Dc(), surface));
    const UiPixelSource source{pixels.data(), kSourceWidth, kSourceHeight};
    // 39 columns for a part 40 wide is a reduction, and that alone is enough to refuse, although
    // the height grows from 30 to 40.
    EXPECT_FALSE(UiBlendPart(surface, {0, 0, 39, 40}, source, {0, 0, 40, 30}, true)) << "narrower than the part";
    // A refusal must come before any pixel is written, so that the caller can still have GDI draw
    // the whole part.
    EXPECT_EQ(target.At(10, 10), before);
}

TEST(Pixels, OnlyDeclaredDCsDrawnByTranslationAndOneClipRectangleAreReached) {
    struct Case {
        const char* what;
        bool found;
        std::function<void(HDC)> prepare;
    };
    const Case cases[] = {
        {"plain", true, [](HDC) {}},
        {"clip rectangle and moved origin", true,
         [](HDC dc) {
             SetViewportOrgEx(dc, 5, 7, nullptr);
             IntersectClipRect(dc, 1, 1, 20, 20);
         }},
        {"two clip rectangles", false,
         [](HDC dc) {
             // The two squares do not touch, so their union cannot be a single rectangle.
             // SelectClipRgn copies the region, which is why both handles can be deleted right
             // away.
             HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(20, 20, 30, 30);
             CombineRgn(a, a, b, RGN_OR);
             SelectClipRgn(dc, a);
             DeleteObject(a);
             DeleteObject(b);
         }},
        {"scaled mapping", false,
         [](HDC dc) {
             // The mode has to be set first: in fixed modes such as MM_TEXT the extents are
             // ignored. One logical unit then covers two pixels.
             SetMapMode(dc, MM_ANISOTROPIC);
             SetWindowExtEx(dc, 1, 1, nullptr);
             SetViewportExtEx(dc, 2, 2, nullptr);
         }},
        {"mirrored", false, [](HDC dc) { SetLayout(dc, LAYOUT_RTL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDib canvas(40, 40);
        // Declared before the DC is changed, so a refusal must come from the state found at the
        // time of the search.
        const UiDirectPixels declared(canvas.Dc());
        c.prepare(canvas.Dc());
        UiPixelSurface surface;
        EXPECT_EQ(UiFindPixelSurface(canvas.Dc(), surface), c.found);
    }
    UiPixelSurface surface;
    TestDib undeclared(40, 40);
    EXPECT_FALSE(UiFindPixelSurface(undeclared.Dc(), surface)) << "a DC nobody declared";
    TestDib moved(40, 40);
    const UiDirectPixels declared(moved.Dc());
    SetViewportOrgEx(moved.Dc(), 5, 7, nullptr);
    IntersectClipRect(moved.Dc(), -20, 1, 20, 60);
    ASSERT_TRUE(UiFindPixelSurface(moved.Dc(), surface));
    // Logical x is bitmap x minus 5 and logical y is bitmap y minus 7. The clip's left edge is cut
    // to bitmap column 0, giving -5, and its bottom to row 40, giving 33.
    EXPECT_EQ(surface.clip.left, -5) << "the clip is cut to the bitmap, in logical coordinates";
    EXPECT_EQ(surface.clip.bottom, 33);
    // Rows are indexed by logical x, so a negative index is valid here as long as it is not below
    // clip.left.
    surface.Row(1)[-5] = 0xFFABCDEFu;
    // Finishes batched GDI work before the bitmap's memory is read.
    GdiFlush();
    EXPECT_EQ(moved.At(0, 8), 0xFFABCDEFu) << "logical (-5, 1) is bitmap pixel (0, 8)";
    // A declaration covers the bitmap selected at that time. After another one is selected even a
    // 32-bit bitmap is refused until the DC is declared again, and a 24-bit one stays refused.
    for (const int bitCount : {32, 24}) {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, 40, 1, static_cast<WORD>(bitCount), BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP other = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ declaredBitmap = SelectObject(moved.Dc(), other);
        EXPECT_FALSE(UiFindPixelSurface(moved.Dc(), surface)) << bitCount << "-bit bitmap selected since";
        {
            // The inner scope ends this declaration before the first bitmap is selected back.
            const UiDirectPixels redeclared(moved.Dc());
            EXPECT_EQ(UiFindPixelSurface(moved.Dc(), surface), bitCount == 32) << "declared " << bitCount << "-bit";
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the earlier one goes back
        // first.
        SelectObject(moved.Dc(), declaredBitmap);
        DeleteObject(other);
    }
}
