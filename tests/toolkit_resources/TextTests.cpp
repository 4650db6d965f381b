// Text drawing into 32-bit DIBs (alpha kept right) and the {x}/{i} markup.
#include <gtest/gtest.h>

#include "TestDib.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiPixels.h"
#include "toolkit/resources/UiText.h"
#include "toolkit/resources/UiTextAhead.h"

#include <vector>

namespace {

class Text : public testing::Test {
protected:
    void SetUp() override {
        font_ = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override {
        DeleteObject(font_);
        UiClearImageCache();
    }
    SIZE Measure(const wchar_t* text, bool markup, int dpi = 100) {
        return UiMeasureText(dib_.Dc(), text, font_, markup, fixtures_, dpi);
    }
    void Draw(const wchar_t* text, const RECT& rect, DWORD argb, UINT format, bool markup) {
        UiDrawText(dib_.Dc(), rect, text, argb, font_, format, markup, fixtures_, 100);
    }
    int CountAlpha(const RECT& rect, unsigned alpha) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += (dib_.At(x, y) >> 24) == alpha;
        return count;
    }
    HFONT font_ = nullptr;
    TestDib dib_{120, 40};
    std::wstring fixtures_ = FixturePath(L"");
};

}  // namespace

TEST_F(Text, GlyphsAreOpaqueOnTransparentAndOpaqueGround) {
    const RECT rect{10, 5, 110, 35};
    Draw(L"HHHH", rect, 0xFFFFFFFF, DT_SINGLELINE | DT_VCENTER | DT_CENTER, false);
    EXPECT_GT(CountAlpha(rect, 255), 20);   // solid strokes
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const uint32_t p = dib_.At(x, y), a = p >> 24;
            const POINT at{x, y};
            if (!PtInRect(&rect, at)) {
                ASSERT_EQ(p, 0u) << x << "," << y;
            }
            // White text over nothing: premultiplied white at the glyph's coverage.
            ASSERT_TRUE(((p >> 16) & 0xFF) == a && ((p >> 8) & 0xFF) == a && (p & 0xFF) == a) << x << "," << y;
        }
    }

    dib_.Fill(0xFFFFFFFF);
    Draw(L"HHHH", rect, 0xFF000000, DT_SINGLELINE | DT_VCENTER | DT_CENTER, false);
    EXPECT_EQ(CountAlpha(RECT{0, 0, 120, 40}, 255), 120 * 40);   // GDI alone would leave the glyphs at alpha 0
    int dark = 0;
    for (int x = 10; x < 110; ++x) dark += (dib_.At(x, 20) & 0xFF) < 0x40;
    EXPECT_GT(dark, 4);
}

TEST_F(Text, ATextLeavesNothingOfAnEarlierOneDrawnBeforeIt) {
    // A wide text first, then a short one in a smaller rect inside its area on a clean ground: only the short
    // one's glyphs may show, in its own rect.
    Draw(L"WWWWWWWWWW", RECT{0, 0, 120, 40}, 0xFFFFFFFF, DT_LEFT | DT_TOP | DT_SINGLELINE, false);
    EXPECT_GT(CountAlpha(RECT{60, 0, 120, 40}, 255), 20) << "the wide text reached the right half";
    dib_.Fill(0);
    Draw(L"i", RECT{0, 0, 30, 30}, 0xFFFFFFFF, DT_LEFT | DT_TOP | DT_SINGLELINE, false);
    EXPECT_GT(CountAlpha(RECT{0, 0, 30, 30}, 255), 3) << "the short text was drawn";
    EXPECT_EQ(CountAlpha(RECT{30, 0, 120, 40}, 0), 90 * 40) << "outside its rect nothing changed";
    EXPECT_EQ(CountAlpha(RECT{0, 30, 30, 40}, 0), 30 * 10);
    EXPECT_EQ(CountAlpha(RECT{12, 0, 30, 30}, 0), 18 * 30) << "nothing left of the earlier text beside the i";
}

TEST_F(Text, NoColourAndEmptyRectDrawNothing) {
    Draw(L"HHHH", RECT{0, 0, 120, 40}, 0x00FFFFFF, DT_SINGLELINE, false);
    Draw(L"HHHH", RECT{0, 0, 120, 40}, 0x00FFFFFF, DT_SINGLELINE, true);
    Draw(L"HHHH", RECT{50, 10, 50, 30}, 0xFFFFFFFF, DT_SINGLELINE, false);
    EXPECT_EQ(CountAlpha(RECT{0, 0, 120, 40}, 0), 120 * 40);
}

TEST_F(Text, MarkupMeasures) {
    const LONG a = Measure(L"A", false).cx;
    struct Case { const wchar_t* text; bool markup; int dpi; LONG extra; const wchar_t* literal; };
    const Case cases[] = {
        {L"{x 20}A", true, 100, 20, nullptr},
        {L"A<x 6>", true, 100, 6, nullptr},
        {L"{x 20}A", true, 150, 30, nullptr},
        {L"A{i strip.png 3 1}", true, 100, 6, nullptr},
        {L"A{i strip.png 3 1}", true, 150, 9, nullptr},
        {L"A{i missing.png 3 1}", true, 100, 0, nullptr},
        {L"{x 20}A", false, 100, 0, L"{x 20}A"},   // without markup drawn literally
        {L"{b}A", true, 100, 0, L"{b}A"},
        {L"{x 20A", true, 100, 0, L"{x 20A"},
        {L"{i strip.png 3 3}A", true, 100, 0, L"{i strip.png 3 3}A"},
        {L"{{x 20}A", true, 100, 0, L"{x 20}A"},   // a doubled bracket is one literal bracket
        {L"A<<x 6>", true, 100, 0, L"A<x 6>"},
        {L"{{{x 20}A", true, 100, 20, L"{A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LONG base = c.literal ? Measure(c.literal, false).cx : a;
        EXPECT_EQ(Measure(c.text, c.markup, c.dpi).cx, base + c.extra);
    }
    // Escaped text is drawn as it stands, whatever tags it holds.
    for (const wchar_t* raw : {L"{x 20}A", L"<x 6>{i strip.png 3 1}", L"{{", L"A<"}) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(Measure(UiEscapeMarkup(raw).c_str(), true).cx, Measure(raw, false).cx);
    }
    EXPECT_EQ(Measure(L"{i strip.png 3 0}", true, 150).cy, std::max<LONG>(9, Measure(L"A", false).cy));
}

TEST_F(Text, MarkupDrawsGapsAndImagePieces) {
    Draw(L"{x 10}{i strip.png 3 1}<x 4>{i strip.png 3 2}", RECT{0, 0, 60, 40}, 0xFF000000, DT_VCENTER, true);
    EXPECT_EQ(dib_.At(5, 20), 0u);            // gap
    int first = -1, rows = 0;
    for (int y = 0; y < 40; ++y) {
        if (dib_.At(12, y) != 0xFF00FF00u) continue;   // piece 1 of 3
        if (first < 0) first = y;
        ++rows;
    }
    EXPECT_EQ(rows, 6);
    EXPECT_NEAR(first + 3, 20, 1);   // vertically centred
    EXPECT_EQ(dib_.At(10, first), 0xFF00FF00u);
    EXPECT_EQ(dib_.At(16, first), 0u);
    EXPECT_EQ(dib_.At(18, first), 0u);        // gap
    EXPECT_EQ(dib_.At(20, first), 0xFF0000FFu);  // piece 2

    Draw(L"{i strip.png 3 0}", RECT{60, 0, 120, 40}, 0xFF000000, DT_RIGHT | DT_BOTTOM, true);
    int row = -1;
    for (int y = 0; y < 40 && row < 0; ++y)
        if (dib_.At(119, y) == 0xFFFF0000u) row = y;
    EXPECT_GT(row, 20);   // in the bottom line
    EXPECT_EQ(dib_.At(114, row), 0xFFFF0000u);
    EXPECT_EQ(dib_.At(113, row), 0u);   // right-aligned
}

// A mask made ahead on the helper thread blends into exactly the pixels the drawing makes itself, over a
// ground and in a colour of its own; it is taken once, and one still not made is drawn without it.
TEST_F(Text, AMaskMadeAheadBlendsTheSamePixelsAsTheDrawingAndIsTakenOnce) {
    const UiDirectPixels direct(dib_.Dc());
    const RECT rect{7, 3, 113, 37};
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;
    const wchar_t* const text = L"Wg 42% &";
    dib_.Fill(0xFF336699);
    Draw(text, rect, 0xC0F0E0D0, format, false);
    const std::vector<uint32_t> drawn(dib_.Bits(), dib_.Bits() + dib_.Width() * dib_.Height());
    EXPECT_GT(CountAlpha(rect, 255), 1000) << "the ground stays opaque under the text";

    UiMakeTextAhead({UiTextDraw{text, font_, 106, 34, format}});
    Sleep(200);   // one small mask takes the helper well under a millisecond
    std::unique_ptr<UiTextMask> mask = UiTakeTextAhead(text, font_, 106, 34, format);
    ASSERT_NE(mask, nullptr) << "made ahead";
    EXPECT_EQ(UiTakeTextAhead(text, font_, 106, 34, format), nullptr) << "taken once";
    dib_.Fill(0xFF336699);
    ASSERT_TRUE(UiBlendTextMask(dib_.Dc(), rect.left, rect.top, *mask, 0xC0F0E0D0));
    int differing = 0;
    for (int i = 0; i < dib_.Width() * dib_.Height(); ++i) differing += dib_.Bits()[i] != drawn[i];
    EXPECT_EQ(differing, 0);

    // Another size, font or format is another text; a drop leaves nothing to take.
    UiMakeTextAhead({UiTextDraw{text, font_, 106, 34, format}});
    Sleep(200);
    EXPECT_EQ(UiTakeTextAhead(text, font_, 105, 34, format), nullptr);
    EXPECT_EQ(UiTakeTextAhead(text, nullptr, 106, 34, format), nullptr);
    EXPECT_EQ(UiTakeTextAhead(text, font_, 106, 34, format | DT_RIGHT), nullptr);
    UiDropTextAhead();
    EXPECT_EQ(UiTakeTextAhead(text, font_, 106, 34, format), nullptr);
}
