// Drawing: nine-grid images with premultiplied alpha, backgrounds and borders in screenshots.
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
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~ZeroDib() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC Dc() const { return dc_; }
    uint32_t At(int x, int y) const {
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
    CPaintManagerUI::PutResourcePath(before);
    UiClearImageCache();
    ASSERT_TRUE(drawn);
    struct Probe {
        int x, y;
        uint32_t argb;
    };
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
        EXPECT_EQ(got >> 24, p.argb >> 24);
        EXPECT_NEAR(static_cast<int>((got >> 16) & 0xFF), static_cast<int>((p.argb >> 16) & 0xFF), 2);
        EXPECT_NEAR(static_cast<int>((got >> 8) & 0xFF), static_cast<int>((p.argb >> 8) & 0xFF), 2);
        EXPECT_NEAR(static_cast<int>(got & 0xFF), static_cast<int>(p.argb & 0xFF), 2);
    }
}

TEST(Draw, ScreenshotIsTheClientSizeAndShowsBackgroundsGradientsAndBorders) {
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
    DestroyWindow(window.Handle());
    const std::string png = TestSupport::ReadFileBytes(path);
    int w = 0, h = 0, n = 0;
    unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    auto pixel = [&](int x, int y) {
        const unsigned char* p = rgba + (y * w + x) * 4;
        return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    };
    EXPECT_EQ(pixel(60, 10), 0xFFFF8000u);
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
    UpdateWindow(window.Handle());
    const std::vector<uint32_t> whole = ClientPixels(window.Handle(), 120, 80);
    EXPECT_EQ(whole[10 * 120 + 60], 0xFF8000u);
    EXPECT_EQ(whole[30 * 120 + 60], 0x00A0FFu);
    // Spoil a part across three bands on the screen, then have only that part painted again.
    const RECT part{30, 15, 95, 50};
    HDC dc = GetDC(window.Handle());
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &part, magenta);
    DeleteObject(magenta);
    ReleaseDC(window.Handle(), dc);
    EXPECT_EQ(ClientPixels(window.Handle(), 120, 80)[30 * 120 + 60], 0xFF00FFu) << "the spoiling did not show";
    InvalidateRect(window.Handle(), &part, FALSE);
    UpdateWindow(window.Handle());
    const std::vector<uint32_t> repainted = ClientPixels(window.Handle(), 120, 80);
    int differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != repainted[i];
    EXPECT_EQ(differing, 0) << "pixels that differ from the whole window's paint";
    DestroyWindow(window.Handle());
}
