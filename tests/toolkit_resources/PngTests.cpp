// Screenshots: PNG writing round-trips through the image loader.
#include <gtest/gtest.h>

#include "TestDib.h"
#include "support/TestSupport.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiPng.h"
#include "toolkit/resources/UiText.h"

// Six pixels go out as a 3 by 2 image with differing top bytes, to show that the stored alpha is
// not the one passed in: 0x8000FF00 has to come back as 0xFF00FF00.
TEST(UiWritePng, WritesOpaquePixelsThatReadBack) {
    TestSupport::ScratchDir dir;
    const uint32_t pixels[] = {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0x12345678, 0xFFFFFFFF, 0x00000000};
    const std::wstring path = dir.Path() + L"shot.png";
    ASSERT_TRUE(UiWritePng(path, pixels, 3, 2));
    const UiImage* image = UiLoadImage(path);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 2);
    // For a DIB section GetObjectW fills in dsBm.bmBits, the address of the pixels themselves. The
    // flat index below relies on 32-bit rows, which need no padding, and on the top row coming
    // first.
    DIBSECTION section{};
    GetObjectW(image->bitmap, sizeof(section), &section);
    const auto* read = static_cast<const uint32_t*>(section.dsBm.bmBits);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(read[i], pixels[i] | 0xFF000000u) << i;   // alpha forced to 255
    // Cleared only after the last read through image and read.
    UiClearImageCache();
}

TEST(UiWritePng, RefusesBadInput) {
    TestSupport::ScratchDir dir;
    const uint32_t pixel = 0;
    EXPECT_FALSE(UiWritePng(dir.Path() + L"a.png", nullptr, 1, 1));
    EXPECT_FALSE(UiWritePng(dir.Path() + L"a.png", &pixel, 0, 1));
    // The pixels and size are valid here, so the missing folder alone must cause the refusal.
    EXPECT_FALSE(UiWritePng(dir.Path() + L"no\\such\\folder\\a.png", &pixel, 1, 1));
    // Also proves that the two refused calls above did not leave an empty a.png behind.
    EXPECT_FALSE(TestSupport::FileExists(dir.Path() + L"a.png"));
}

// A panel drawn by the resource layer alone (nine-grid, text, markup), saved for a person to look at.
TEST(UiWritePng, SavesASamplePanel) {
    TestDib dib(320, 120);
    dib.Fill(0xFF20242C);
    const std::wstring fixtures = FixturePath(L"");
    EXPECT_TRUE(UiDrawImageResolved(dib.Dc(), RECT{10, 10, 310, 110},
                                    UiImageDrawInfo(L"file='edges.png' corner='40,8,8,8'"), fixtures, 100));
    HFONT font = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    UiDrawText(dib.Dc(), RECT{20, 30, 300, 54}, L"Plain text, centred", 0xFFFFFFFF, font,
               DT_SINGLELINE | DT_VCENTER | DT_CENTER, false, fixtures, 100);
    UiDrawText(dib.Dc(), RECT{20, 60, 300, 84}, L"Markup{x 12}{i strip.png 3 0}<x 4>{i strip.png 3 1}<x 4>"
               L"{i strip.png 3 2}{x 12}after", 0xFF22D3EE, font, DT_VCENTER, true, fixtures, 100);
    DeleteObject(font);
    // The size repeats that of the DIB, whose rows are handed over as they lie in memory. Only the
    // success of the calls is checked, not the look of the panel.
    EXPECT_TRUE(UiWritePng(TestSupport::ScreensDir() + L"toolkit_resources_sample.png", dib.Bits(), 320, 120));
    UiClearImageCache();
}
