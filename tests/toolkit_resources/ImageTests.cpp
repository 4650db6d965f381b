// Decoding and caching of skin images and drawing image descriptions (nine-grid, source, dest, fade, DPI).
#include <gtest/gtest.h>

#include "TestDib.h"
#include "support/TestSupport.h"
#include "toolkit/resources/UiImage.h"

namespace {

// Loads small fixture files through the image functions and compares single pixels with values
// worked out here. Decoded images are read straight from their DIB sections, drawn ones from a
// TestDib canvas that starts out as zeros. The edges.png pattern gives each nine-grid band its own
// red and green and each column its own blue, so one pixel tells which part of the picture landed
// where. Loaded images live in a shared cache that the fixture empties around each test, and
// pointers obtained before an emptying are not used after it.
uint32_t PixelOf(const UiImage& image, int x, int y) {
    DIBSECTION section{};
    GetObjectW(image.bitmap, sizeof(section), &section);
    // Relies on 32-bit pixels, top row first and no gap between rows: pixel (3, 2) of a 64 wide
    // image is element 131. The coordinates are not range-checked.
    return static_cast<const uint32_t*>(section.dsBm.bmBits)[y * image.width + x];
}

// The straight colour of edges.png, whose regions follow the nine-grid corner 40,8,8,8 of its 64x32 pixels.
uint32_t EdgesPixel(int x, int y) {
    // Columns 0-39, 40-55 and 56-63 are bands 0, 1 and 2; rows split the same way at 8 and 24.
    const int bx = x < 40 ? 0 : x < 56 ? 1 : 2, by = y < 8 ? 0 : y < 24 ? 1 : 2;
    const bool corner = bx != 1 && by != 1;
    // Red and green step through 40, 120 and 200 by band, and blue rises by 4 a column. Only the
    // four corners have alpha 128, so (45, 12) is opaque with red 120, green 120 and blue 180.
    return Premultiplied(40 + bx * 80, 40 + by * 80, (x * 4) & 0xFF, corner ? 128 : 255);
}

// No premultiplied channel can exceed its alpha: 0x80C80000 fails because red 200 is above 128.
// Passing shows a possible premultiplied value, not the right colour.
bool IsPremultiplied(uint32_t argb) {
    const uint32_t a = argb >> 24;
    return ((argb >> 16) & 0xFF) <= a && ((argb >> 8) & 0xFF) <= a && (argb & 0xFF) <= a;
}

// Emptying the cache on both sides makes each test decode for itself instead of meeting an image
// that an earlier test loaded.
class Images : public testing::Test {
protected:
    void SetUp() override { UiClearImageCache(); }
    void TearDown() override { UiClearImageCache(); }
    // File names are appended directly, so this has to end in a separator. The drawing tests also
    // pass it as the resource directory.
    std::wstring fixtures_ = FixturePath(L"");
};

}  // namespace

TEST_F(Images, DecodesEveryFormatPremultiplied) {
    struct Case { const wchar_t* file; int width, height; int x, y; uint32_t pixel; };
    // Of the two edges.png pixels, (3, 2) has alpha 128 and shows that channels are multiplied,
    // its blue 12 becoming about 6; (45, 12) is opaque and must keep its colour.
    const Case cases[] = {
        {L"edges.png", 64, 32, 3, 2, EdgesPixel(3, 2)},   // a half-transparent corner pixel
        {L"edges.png", 64, 32, 45, 12, EdgesPixel(45, 12)},
        {L"plain.bmp", 5, 3, 4, 2, 0xFF0000FF},
        {L"anim.gif", 4, 4, 0, 0, 0xFFFF0000},              // the first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const UiImage* image = UiLoadImage(fixtures_ + c.file);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(PixelOf(*image, c.x, c.y), c.pixel);
    }
    const UiImage* jpeg = UiLoadImage(fixtures_ + L"photo.jpg");
    ASSERT_NE(jpeg, nullptr);
    const uint32_t grey = PixelOf(*jpeg, 8, 8);
    // JPEG stores no alpha, so alpha must be exactly 255, while its lossy colour may be off by up
    // to 3.
    EXPECT_EQ(grey >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 128, 3);
}

TEST_F(Images, CachesByPathWithoutRegardToCase) {
    const UiImage* first = UiLoadImage(fixtures_ + L"edges.png");
    ASSERT_NE(first, nullptr);
    // The same pointer, not merely equal pixels, shows that the other spelling found the existing
    // entry.
    EXPECT_EQ(UiLoadImage(fixtures_ + L"EDGES.PNG"), first);
    UiClearImageCache();
    // Only non-null is asked for: a fresh decode may get the address of the dropped image, so
    // comparing with the old pointer would prove nothing.
    EXPECT_NE(UiLoadImage(fixtures_ + L"edges.png"), nullptr);
}

TEST_F(Images, DecodedAheadGivesTheSameImageOnceAndNoneForAMissingFile) {
    UiPrefetchImage(fixtures_ + L"edges.png");
    UiPrefetchImage(fixtures_ + L"EDGES.png");   // already under way: not decoded twice
    // The failure is not reported here; it surfaces as nullptr from the later load.
    UiPrefetchImage(fixtures_ + L"no_such_image.png");
    const UiImage* image = UiLoadImage(fixtures_ + L"edges.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(PixelOf(*image, 3, 2), EdgesPixel(3, 2));
    EXPECT_EQ(PixelOf(*image, 45, 12), EdgesPixel(45, 12));
    EXPECT_EQ(UiLoadImage(fixtures_ + L"Edges.PNG"), image);
    UiPrefetchImage(fixtures_ + L"edges.png");   // cached: nothing more
    EXPECT_EQ(UiLoadImage(fixtures_ + L"edges.png"), image);
    EXPECT_EQ(UiLoadImage(fixtures_ + L"no_such_image.png"), nullptr);
    // A decode still under way when the cache is cleared is dropped: the next load decodes the image again.
    UiPrefetchImage(fixtures_ + L"photo.jpg");
    UiClearImageCache();
    EXPECT_NE(UiLoadImage(fixtures_ + L"photo.jpg"), nullptr);
}

TEST_F(Images, MissingCorruptOrHugeImagesGiveNone) {
    TestSupport::ScratchDir dir;
    const std::string png = TestSupport::ReadFileBytes(fixtures_ + L"edges.png");
    // Guarantees that taking the first 60 bytes below really cuts something off.
    ASSERT_GT(png.size(), 60u);
    // A PNG header announcing 9000 x 10 pixels.
    const std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x23\x28\0\0\0\x0a\x08\x06\0\0\0\0\0\0\0", 33);
    // std::string carries its length, so zero bytes inside a body reach the file.
    struct Case { const wchar_t* name; std::string bytes; };
    const Case cases[] = {
        {L"truncated.png", png.substr(0, 60)},
        {L"garbage.png", "this is not an image"},
        {L"empty.png", ""},
        {L"huge.png", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestSupport::WriteFileBytes(dir.Path() + c.name, c.bytes));
        EXPECT_EQ(UiLoadImage(dir.Path() + c.name), nullptr);
        EXPECT_EQ(UiLoadGif(dir.Path() + c.name), nullptr);
    }
    EXPECT_EQ(UiLoadImage(dir.Path() + L"missing.png"), nullptr);

    TestDib dib(20, 20);
    // The name is resolved against the scratch directory, where it was never written. The draw
    // must return false and leave the canvas at 0.
    EXPECT_FALSE(UiDrawImageResolved(dib.Dc(), RECT{0, 0, 20, 20}, UiImageDrawInfo(L"missing.png"), dir.Path(), 100));
    EXPECT_EQ(dib.At(10, 10), 0u);
}

TEST_F(Images, GifFramesWithDelays) {
    const UiGifFrames* gif = UiLoadGif(fixtures_ + L"anim.gif");
    ASSERT_NE(gif, nullptr);
    // Has to stop the test on a mismatch, because the loop below indexes frames 0 to 2.
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(gif->delaysMs, (std::vector<int>{100, 200, 100}));   // a 0 delay plays at 100 ms
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PixelOf(*gif->frames[i], 2, 2), colours[i]) << i;
    EXPECT_EQ(UiLoadGif(fixtures_ + L"anim.gif"), gif);
}

TEST_F(Images, NineGridKeepsEdgesUnstretched) {
    for (int dpi : {100, 150}) {
        SCOPED_TRACE(dpi);
        TestDib dib(200, 100);
        ASSERT_TRUE(UiDrawImageResolved(dib.Dc(), RECT{0, 0, 200, 100},
                                        UiImageDrawInfo(L"file='edges.png' corner='40,8,8,8'"), fixtures_, dpi));
        // At 150 the corner widths 40 and 8 become 60 and 12 pixels, while the target stays
        // 200x100.
        const int left = 40 * dpi / 100, edge = 8 * dpi / 100;
        if (dpi == 100) {
            // Corners are the source's own pixels, 1:1.
            for (int y : {0, 7}) {
                for (int x : {0, 17, 39}) EXPECT_EQ(dib.At(x, y), EdgesPixel(x, y)) << x << "," << y;
                // The bottom right corner is 8x8, so canvas pixel (192, 92) is source pixel (56,
                // 24).
                for (int x : {0, 7}) EXPECT_EQ(dib.At(192 + x, 92 + y), EdgesPixel(56 + x, 24 + y)) << x << "," << y;
            }
        }
        // Each band keeps the colour of its source band; the band edges sit at the scaled corner widths.
        auto band = [&](int x, int y) { return (dib.At(x, y) >> 8) & 0xFFFF; };   // red and green
        // Blue is left out of the comparison because it changes along x even within a band. The
        // checks straddle each border: at 100, column 39 still has the corner's colour and column
        // 40 does not.
        EXPECT_EQ(band(left - 1, edge - 1), band(0, 0));
        EXPECT_NE(band(left, edge - 1), band(0, 0));
        EXPECT_NE(band(left - 1, edge), band(0, 0));
        EXPECT_EQ(band(200 - edge, 100 - edge), (EdgesPixel(56, 24) >> 8) & 0xFFFF);
        EXPECT_NE(band(200 - edge - 1, 100 - edge), (EdgesPixel(56, 24) >> 8) & 0xFFFF);
        EXPECT_EQ(band(100, 50), (EdgesPixel(45, 12) >> 8) & 0xFFFF);   // stretched centre
        for (int y = 0; y < 100; y += 3)
            for (int x = 0; x < 200; x += 3) ASSERT_TRUE(IsPremultiplied(dib.At(x, y))) << x << "," << y;
        // Blending onto zeros leaves the source alpha, so the corner shows 128 and the centre 255.
        EXPECT_EQ(dib.At(0, 0) >> 24, 128u);
        EXPECT_EQ(dib.At(100, 50) >> 24, 255u);
    }
}

TEST_F(Images, SourceDestAndFade) {
    TestDib dib(100, 100);
    // The middle band of edges.png, drawn at dest 10,20-30,30 (scaled by 150 %) of a control at 5,5.
    ASSERT_TRUE(UiDrawImageResolved(dib.Dc(), RECT{5, 5, 95, 95},
                                    UiImageDrawInfo(L"file='edges.png' source='40,8,56,24' dest='10,20,30,30'"),
                                    fixtures_, 150));
    // The dest scales to 15,30-45,45 inside the control. The first and last pixels drawn must come
    // from the first and last of the source part, and the neighbours just outside must stay 0.
    EXPECT_EQ(dib.At(5 + 15, 5 + 30), EdgesPixel(40, 8));
    EXPECT_EQ(dib.At(5 + 44, 5 + 44), EdgesPixel(55, 23));
    EXPECT_EQ(dib.At(5 + 14, 5 + 30), 0u);
    EXPECT_EQ(dib.At(5 + 45, 5 + 45), 0u);

    TestDib faded(10, 10);
    ASSERT_TRUE(UiDrawImageResolved(faded.Dc(), RECT{0, 0, 10, 10},
                                    UiImageDrawInfo(L"file='plain.bmp' fade='128'"), fixtures_, 100));
    // An opaque blue pixel at fade 128 has alpha and blue 255 * 128 / 255 = 128, give or take
    // rounding.
    EXPECT_NEAR(static_cast<int>(faded.At(5, 5) >> 24), 128, 1);
    EXPECT_NEAR(static_cast<int>(faded.At(5, 5) & 0xFF), 128, 1);
    // The image is 5 wide, so a source starting at x = 5 lies wholly outside it and nothing can be
    // drawn.
    EXPECT_FALSE(UiDrawImageResolved(faded.Dc(), RECT{0, 0, 10, 10},
                                     UiImageDrawInfo(L"file='plain.bmp' source='5,0,9,3'"), fixtures_, 100));
}

// A relative name is joined to the directory as it stands; a drive path or a UNC path ignores the
// directory.
TEST(UiResolveResourcePath, RelativeAndAbsolute) {
    EXPECT_EQ(UiResolveResourcePath(L"Image\\a.png", L"C:\\p\\res\\Skin\\"), L"C:\\p\\res\\Skin\\Image\\a.png");
    EXPECT_EQ(UiResolveResourcePath(L"D:\\x.png", L"C:\\skin\\"), L"D:\\x.png");
    EXPECT_EQ(UiResolveResourcePath(L"\\\\host\\x.png", L"C:\\skin\\"), L"\\\\host\\x.png");
}
