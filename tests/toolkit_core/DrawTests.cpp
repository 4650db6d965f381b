// Drawing: nine-grid images with premultiplied alpha, backgrounds and borders in screenshots.
#include <map>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::TestWindow;

namespace {

// A zero-filled 32-bit top-down DIB section selected into a memory DC.
class ZeroDib {
public:
    ZeroDib(int width, int height) : width_(width) {
        BITMAPINFO bi{};
        // The negative height puts the top row first in memory. With 32 bits a pixel the rows have
        // no padding either, so At can index with y * width_ + x.
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~ZeroDib() {
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC Dc() const { return dc_; }
    uint32_t At(int x, int y) const {
        // GDI may still hold drawing calls in its batch. Reading the bits without flushing could
        // return pixels from before the last call.
        GdiFlush();
        return bits_[y * width_ + x];
    }

private:
    int width_;
    uint32_t* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// The PNG writer passes its output here; context is the std::string that grows by each piece.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

// 60x24 RGBA: a 40-wide left band, an 8-wide right band, 8-high top and bottom bands, centre half transparent.
std::string NineGridPng() {
    const int w = 60, h = 24;
    std::vector<unsigned char> rgba(w * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(y * w + x) * 4];
            // With w = 60 the right band starts at column 52, so columns 40 to 51 and rows 8 to 15
            // are the part a nine-grid may stretch both ways. The left band's middle rows fall
            // through to the green case below.
            const bool left = x < 40, right = x >= w - 8, edgeRow = y < 8 || y >= h - 8;
            if (left && edgeRow) {
                p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;   // red corners
            } else if (right) {
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;   // blue right edge
            } else {
                p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 128;   // half green everywhere else
            }
        }
    }
    std::string png;
    stbi_write_png_to_func(AppendBytes, &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

}  // namespace

// Draws the 60x24 picture into 200x100 with the same corner sizes it was made with. A wrong corner
// size or a scaled corner would move a colour border past one of the probes, which sit directly on
// either side of those borders.
TEST(Draw, NineGridKeepsItsEdgesAndLeavesPremultipliedAlpha) {
    CoreTest::StartToolkit();
    TestSupport::ScratchDir skin(L"ninegrid");
    ASSERT_TRUE(TestSupport::WriteFileBytes(skin.Path() + L"menu_bk.png", NineGridPng()));
    const UiString before = CPaintManagerUI::FetchResourcePath();
    CPaintManagerUI::PutResourcePath(skin.Path());
    ZeroDib dib(200, 100);
    CPaintManagerUI manager;
    const bool drawn =
        UiDrawImage(dib.Dc(), manager, {0, 0, 200, 100}, UiImageDrawInfo(L"file='menu_bk.png' corner='40,8,8,8'"));
    // The resource path and the image cache are process-wide, so both are put back before the
    // first assertion that can leave the test early.
    CPaintManagerUI::PutResourcePath(before);
    UiClearImageCache();
    ASSERT_TRUE(drawn);
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    // The right band begins at 200 - 8 = 192 and the bottom band at 100 - 8 = 92, so 191 is the
    // last stretched column. Half green has alpha 128, and premultiplied its green is 255 * 128 /
    // 255 = 128, which gives 0x80008000.
    const Probe probes[] = {
        {0, 0, 0xFFFF0000u},  {39, 7, 0xFFFF0000u},   // top-left corner, 40x8 unstretched
        {39, 92, 0xFFFF0000u},                        // bottom-left corner
        {192, 50, 0xFF0000FFu}, {199, 0, 0xFF0000FFu},   // right edge 8 wide
        {40, 8, 0x80008000u},  {120, 50, 0x80008000u},   // stretched centre, premultiplied
        {191, 50, 0x80008000u},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const uint32_t got = dib.At(p.x, p.y);
        // Alpha has to match exactly, while each colour channel may be off by 2 to allow for
        // rounding in the stretch and the premultiplication.
        EXPECT_EQ(got >> 24, p.argb >> 24);
        EXPECT_NEAR(static_cast<int>((got >> 16) & 0xFF), static_cast<int>((p.argb >> 16) & 0xFF), 2);
        EXPECT_NEAR(static_cast<int>((got >> 8) & 0xFF), static_cast<int>((p.argb >> 8) & 0xFF), 2);
        EXPECT_NEAR(static_cast<int>(got & 0xFF), static_cast<int>(p.argb & 0xFF), 2);
    }
}

TEST(Draw, ScreenshotIsTheClientSizeAndShowsBackgroundsGradientsAndBorders) {
    // The bands stack from the top: solid in rows 0 to 19, gradient in 20 to 39, framed in 40 to
    // 59. The pixel rows checked below are the middles of these bands, and row 70 is where the
    // hidden control would be if it took space.
    LayoutFile layout(R"(<Window size="120,80">
      <VerticalLayout bkcolor="#FF204060">
        <Control name="solid" height="20" bkcolor="#FFFF8000"/>
        <Control name="gradient" height="20" bkcolor="#FF000000" bkcolor2="#FFFFFFFF" gradient="horizontal"/>
        <Control name="framed" height="20" bordercolor="#FF00FF00" bordersize="2"/>
        <Control name="hidden" height="20" bkcolor="#FFFFFFFF" visible="false"/>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    const std::wstring path = TestSupport::ScreensDir() + L"toolkit_core_paint.png";
    ASSERT_TRUE(UiTest::SaveScreenshot(window.Handle(), path));
    // Everything after this reads the saved file, so the window can go before an assertion on the
    // picture ends the test.
    DestroyWindow(window.Handle());
    const std::string png = TestSupport::ReadFileBytes(path);
    int w = 0, h = 0, n = 0;
    unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    // Packs the decoder's R, G, B, A bytes into 0xAARRGGBB, so the expected values read like the
    // layout's colours.
    auto pixel = [&](int x, int y) {
        const unsigned char* p = rgba + (y * w + x) * 4;
        return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    };
    EXPECT_EQ(pixel(60, 10), 0xFFFF8000u);
    // A linear ramp over 120 columns gives about 4 at column 2 and about 249 at column 117. The
    // limits of 32 and 224 leave room for differences in how the ramp is stepped.
    EXPECT_LT(pixel(2, 30) & 0xFF, 0x20u);   // gradient dark at the left
    EXPECT_GT(pixel(117, 30) & 0xFF, 0xE0u);   // and light at the right
    EXPECT_EQ(pixel(0, 50), 0xFF00FF00u);
    EXPECT_EQ(pixel(60, 50), 0xFF204060u);   // inside the frame: the parent's background
    EXPECT_EQ(pixel(60, 70), 0xFF204060u);   // the hidden control takes no space
    stbi_image_free(rgba);
}

namespace {

// The window's client pixels as its DC shows them (0x00RRGGBB).
std::vector<uint32_t> ClientPixels(HWND window, int width, int height) {
    // The copy goes through a DIB because its memory can be read directly. The top byte is masked
    // off below, since a pixel copied from a window carries no meaningful alpha.
    ZeroDib copy(width, height);
    HDC dc = GetDC(window);
    BitBlt(copy.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(copy.At(x, y) & 0xFFFFFFu);
    return pixels;
}

}  // namespace

TEST(Draw, APaintOfPartOfTheWindowDrawsThatPartWhereTheWholePaintDid) {
    LayoutFile layout(R"(<Window size="120,80">
      <VerticalLayout bkcolor="#FF204060">
        <Control height="20" bkcolor="#FFFF8000"/>
        <Control height="20" bkcolor="#FF00A0FF" bordercolor="#FF00FF00" bordersize="2"/>
        <Control height="20" bkcolor="#FF000000" bkcolor2="#FFFFFFFF" gradient="horizontal"/>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    // UpdateWindow delivers a pending WM_PAINT before it returns, so the copy that follows shows a
    // finished paint.
    UpdateWindow(window.Handle());
    const std::vector<uint32_t> whole = ClientPixels(window.Handle(), 120, 80);
    // Pixels are indexed as row * width + column, here row 10, column 60. These two checks make
    // sure the reference picture has content before anything is compared with it.
    EXPECT_EQ(whole[10 * 120 + 60], 0xFF8000u);
    EXPECT_EQ(whole[30 * 120 + 60], 0x00A0FFu);
    // Spoil a part across three bands on the screen, then have only that part painted again.
    const RECT part{30, 15, 95, 50};
    HDC dc = GetDC(window.Handle());
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &part, magenta);
    DeleteObject(magenta);
    ReleaseDC(window.Handle(), dc);
    // Without this check the final comparison would also pass if the fill had not reached the
    // window and there was nothing to repair.
    EXPECT_EQ(ClientPixels(window.Handle(), 120, 80)[30 * 120 + 60], 0xFF00FFu) << "the spoiling did not show";
    // FALSE asks for no background erase, so the magenta goes away only where the paint itself
    // covers it.
    InvalidateRect(window.Handle(), &part, FALSE);
    UpdateWindow(window.Handle());
    const std::vector<uint32_t> repainted = ClientPixels(window.Handle(), 120, 80);
    int differing = 0;
    // Each comparison adds 0 or 1. One count gives a single readable failure instead of one for
    // every pixel.
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != repainted[i];
    EXPECT_EQ(differing, 0) << "pixels that differ from the whole window's paint";
    DestroyWindow(window.Handle());
}

namespace {

// A PNG of straight RGBA pixels made by `pixel(x, y)` (0xAARRGGBB).
template <class Pixel>
std::string MakePng(int w, int h, Pixel pixel) {
    // The callable returns 0xAARRGGBB, but the PNG writer wants the bytes in the order R, G, B, A,
    // so each pixel is taken apart here. The colours stay straight; premultiplying is left to the
    // code under test.
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t argb = pixel(x, y);
            unsigned char* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
            p[0] = (argb >> 16) & 0xFF, p[1] = (argb >> 8) & 0xFF, p[2] = argb & 0xFF, p[3] = argb >> 24;
        }
    }
    std::string png;
    stbi_write_png_to_func(AppendBytes, &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// The skin of the drawing tests: an opaque pattern, a translucent one (alpha 0 to 255), a 9x9 frame.
class DrawSkin {
public:
    // The old resource path is saved before it is replaced. The cache is cleared after the switch,
    // so that an image decoded earlier is not used in place of the files just written.
    DrawSkin() : dir_(L"drawskin"), before_(CPaintManagerUI::FetchResourcePath()) {
        // Red reaches 19 * 12 = 228 and green 15 * 15 = 225, so no channel runs over into its
        // neighbour and each pixel of the picture has its own colour.
        Write(L"opaque.png", MakePng(20, 16, [](int x, int y) {
                  return 0xFF000000u | uint32_t(x * 12) << 16 | uint32_t(y * 15) << 8 | 0x40u;
              }));
        Write(L"alpha.png", MakePng(20, 16, [](int x, int y) {
                  // The sum goes up to 19 * 16 + 15 * 13 = 499 and wraps at 256: x = 10, y = 8
                  // gives 264 and so alpha 8. Nearly transparent and nearly opaque pixels
                  // therefore lie close together.
                  const uint32_t alpha = uint32_t(x * 16 + y * 13) % 256;
                  return alpha << 24 | uint32_t(255 - x * 10) << 16 | uint32_t(y * 16) << 8 | 0x90u;
              }));
        Write(L"frame.png", MakePng(9, 9, [](int x, int y) {
            // The edge is 3 pixels wide on every side, which fits the corner='3,3,3,3' used in the
            // layouts. Edge and centre have different alpha, and both vary slightly, so a shifted
            // or wrongly stretched piece changes pixels.
            const bool edge = x < 3 || x > 5 || y < 3 || y > 5;
            return edge ? 0xC0FF8000u | uint32_t(x * 20) : 0x60FFFFFFu - uint32_t(y * 8);
        }));
        CPaintManagerUI::PutResourcePath(dir_.Path());
        UiClearImageCache();
    }
    ~DrawSkin() {
        CPaintManagerUI::PutResourcePath(before_);
        UiClearImageCache();
    }
    // The PNG's straight pixel as the test decodes it.
    uint32_t Pixel(const std::wstring& file, int x, int y) const {
        // The file is read and decoded anew on each call, independently of the toolkit's image
        // cache. The coordinates are not checked, so callers must stay inside the picture.
        const std::string png = TestSupport::ReadFileBytes(dir_.Path() + file);
        int w = 0, h = 0, n = 0;
        unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                    static_cast<int>(png.size()), &w, &h, &n, 4);
        const unsigned char* p = rgba + (y * w + x) * 4;
        const uint32_t argb = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        stbi_image_free(rgba);
        return argb;
    }

private:
    void Write(const std::wstring& name, const std::string& bytes) {
        // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow;
        // hence this void helper. A failure is recorded, but the constructor carries on.
        ASSERT_TRUE(TestSupport::WriteFileBytes(dir_.Path() + name, bytes));
    }
    TestSupport::ScratchDir dir_;
    UiString before_;
};

// The standard blend of a straight-alpha colour over an opaque one: premultiplied, then source over.
uint32_t BlendOver(uint32_t straight, uint32_t opaque) {
    const uint32_t a = straight >> 24;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (((straight >> shift) & 0xFF) * a + 127) / 255, d = (opaque >> shift) & 0xFF;
        out |= (s + (d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

TEST(Draw, ImagesShowTheirPngPixelsOpaqueOrBlendedOverTheFill) {
    DrawSkin skin;
    // Both rectangles are exactly 20x16, the size of the pictures, so nothing is scaled and every
    // PNG pixel maps to one window pixel.
    LayoutFile layout(R"(<Window size="120,60">
      <VerticalLayout bkcolor="#FF204060">
        <Control float="true" pos="7,5,27,21" bkimage="opaque.png"/>
        <Control float="true" pos="40,9,60,25" bkimage="alpha.png"/>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    // Both drawing paths are held to the PNG itself and not just to each other, so an error they
    // share is found too.
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "drawn directly" : "drawn through GDI");
        const std::vector<uint32_t> pixels = UiTest::RenderedPixels(window.Handle(), direct);
        auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 120 + x)]; };
        int wrong = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The opaque image is compared with its alpha byte included; the blended one below
                // only by colour.
                wrong += at(7 + x, 5 + y) != skin.Pixel(L"opaque.png", x, y);
                const uint32_t blended = BlendOver(skin.Pixel(L"alpha.png", x, y), 0xFF204060u);
                wrong += (at(40 + x, 9 + y) & 0xFFFFFFu) != (blended & 0xFFFFFFu);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels that differ from the PNGs'";
        EXPECT_EQ(at(30, 40) & 0xFFFFFFu, 0x204060u) << "the fill beside them";
    }
    DestroyWindow(window.Handle());
}

TEST(Draw, TheFirstDrawingsImagesAreDecodedAheadAndNoneItDoesNotDraw) {
    DrawSkin skin;
    LayoutFile layout(R"(<Window size="120,60">
      <VerticalLayout>
        <Control height="20" bkimage="opaque.png"/>
        <TabLayout height="30" selectedid="1">
          <Control bkimage="frame.png"/>
          <Button normalimage="alpha.png" hotimage="frame.png"/>
        </TabLayout>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    std::map<std::wstring, bool> knownAtWindowInit;
    // The cache is asked during the notification. Asking after Open would also count images that
    // later painting had decoded. The handler is set before Open so that it cannot miss the event.
    window.onNotify = [&](UiNotification& n) {
        if (n.type != L"windowinit") return;
        for (const wchar_t* file : {L"opaque.png", L"alpha.png", L"frame.png"})
            knownAtWindowInit[file] = UiImageKnown(UiResolveResourcePath(file, CPaintManagerUI::FetchResourcePath()));
    };
    ASSERT_TRUE(window.Open());
    // Messages are pumped until the handler has filled the map, for at most three seconds. The
    // unsigned difference stays right when the tick count wraps to zero.
    for (const DWORD start = GetTickCount(); knownAtWindowInit.empty() && GetTickCount() - start < 3000;)
        UiTest::PumpPending(5);
    ASSERT_FALSE(knownAtWindowInit.empty()) << "no first paint";
    EXPECT_TRUE(knownAtWindowInit[L"opaque.png"]) << "a shown background";
    EXPECT_TRUE(knownAtWindowInit[L"alpha.png"]) << "a shown button's normal image";
    // frame.png is named twice in the layout, by the page that selectedid="1" leaves hidden and by
    // the shown button's hotimage. Neither use may cause it to be decoded.
    EXPECT_FALSE(knownAtWindowInit[L"frame.png"]) << "a hidden tab's and a hover image are not drawn";
    DestroyWindow(window.Handle());
}

TEST(Draw, DrawingDirectlyGivesGdisPixelsForStretchedClippedAndTextedLayouts) {
    DrawSkin skin;
    // Collects the cases in which two drawing paths easily part: a label of 400 in a 300 wide
    // window, source and dest rectangles, a control that starts at negative coordinates,
    // translucent fills, and text over images.
    LayoutFile layout(R"(<Window size="300,200">
      <VerticalLayout bkimage="file='opaque.png' corner='3,3,3,3'">
        <HorizontalLayout height="60" inset="5,5,5,5" bkimage="file='frame.png' corner='3,3,3,3'">
          <Label text="Clipped label text" width="400" textcolor="#FFF0E0D0" bkimage="alpha.png"/>
        </HorizontalLayout>
        <HorizontalLayout height="50" bkcolor="#80102030">
          <Control width="13" bkimage="file='alpha.png' source='2,3,9,12'"/>
          <Control width="61" bkimage="file='frame.png' corner='3,3,3,3' dest='4,2,57,40'"/>
          <Control width="12" bkimage="opaque.png"/>
          <Label showhtml="true" text="{x 4}Rows {i alpha.png 4 2} and &lt;x 6&gt;more" textcolor="#C0FFFFFF"/>
        </HorizontalLayout>
        <Container height="60" bkcolor="#FF303030">
          <Control float="true" pos="-20,-10,180,90" bkimage="file='frame.png' corner='3,3,3,3'"/>
          <Button float="true" pos="190,5,290,45" text="Press" normalimage="file='alpha.png' corner='5,5,5,5'"/>
        </Container>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    const std::vector<uint32_t> gdi = UiTest::RenderedPixels(window.Handle(), false);
    const std::vector<uint32_t> direct = UiTest::RenderedPixels(window.Handle(), true);
    ASSERT_EQ(direct.size(), gdi.size());
    int differing = 0, first = -1;
    for (size_t i = 0; i < gdi.size(); ++i) {
        // The increment runs only for pixels that differ, and its old value is 0 just once, so
        // first keeps the earliest index. Index 1234 would be reported as 34,4 in this 300 wide
        // window.
        if (gdi[i] != direct[i] && differing++ == 0) first = static_cast<int>(i);
    }
    EXPECT_EQ(differing, 0) << "first at " << first % 300 << "," << first / 300;
    // Two empty pictures would be equal as well, so two places in different bands must have
    // different colours.
    EXPECT_NE(gdi[25 * 300 + 150], gdi[100 * 300 + 150]) << "the layout drew something";
    DestroyWindow(window.Handle());
}

TEST(Draw, TheWindowShowsWhatRenderToDrawsWhereNothingCoversTheBlack) {
    DrawSkin skin;
    {
        // A larger window painted first leaves its pixels in the paint bitmap the windows share.
        LayoutFile bright(R"(<Window size="200,150"><VerticalLayout bkcolor="#FFFFFFFF"/></Window>)");
        TestWindow before(bright.Path());
        ASSERT_TRUE(before.Open());
        UpdateWindow(before.Handle());
        // Proves that white really was painted at this place; otherwise the check for black at the
        // end would say little about leftovers.
        ASSERT_EQ(ClientPixels(before.Handle(), 200, 150)[70 * 200 + 100], 0xFFFFFFu);
        DestroyWindow(before.Handle());
    }
    // No container here has a background, and the three controls end at row 60. The last 20 rows
    // and the translucent parts of alpha.png therefore show whatever the bitmap held before the
    // drawing.
    LayoutFile layout(R"(<Window size="120,80">
      <VerticalLayout>
        <Control height="20" bkimage="alpha.png"/>
        <Label height="20" text="Text" textcolor="#FFFFFFFF"/>
        <Control height="20" bkimage="opaque.png"/>
      </VerticalLayout></Window>)");
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    UpdateWindow(window.Handle());
    const std::vector<uint32_t> screen = ClientPixels(window.Handle(), 120, 80);
    const std::vector<uint32_t> rendered = UiTest::RenderedPixels(window.Handle(), false);
    int differing = 0;
    // The copy from the window has no alpha, so the rendered pixels lose theirs before the
    // comparison.
    for (size_t i = 0; i < screen.size(); ++i) differing += screen[i] != (rendered[i] & 0xFFFFFFu);
    EXPECT_EQ(differing, 0);
    // Row 70, column 100 is the same place that was white in the larger window, so a paint bitmap
    // that was not cleared would show 0xFFFFFF here.
    EXPECT_EQ(screen[70 * 120 + 100], 0u) << "black below the last control";
    DestroyWindow(window.Handle());
}
