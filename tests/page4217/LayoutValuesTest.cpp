// Values the 421x page takes from its layout.
#include <gtest/gtest.h>

#include "pages/mouse421x/PageLayoutValues.h"

namespace {

// A value counts only when a comma follows it, so the first list loses its 1600. By default as
// many "0" entries are added as values were kept: two become four, three become six, and an empty
// text gives an empty list.
TEST(LayoutValues, DpiTextsKeepCommaTerminatedValuesAndPad) {
    using Texts = std::vector<UiString>;
    EXPECT_EQ(BuildDpiTextList(L"400,800,1600"), (Texts{L"400", L"800", L"0", L"0"}));
    EXPECT_EQ(BuildDpiTextList(L"400,800,1600,"), (Texts{L"400", L"800", L"1600", L"0", L"0", L"0"}));
    EXPECT_EQ(BuildDpiTextList(L""), Texts{});
    // Padded to the slider's positions instead; never shortened.
    EXPECT_EQ(BuildDpiTextList(L"400,800,", 4), (Texts{L"400", L"800", L"0", L"0"}));
    // A count below the number of values adds nothing and removes nothing.
    EXPECT_EQ(BuildDpiTextList(L"400,800,1600,", 2), (Texts{L"400", L"800", L"1600"}));
}

// The index is zero-based, so 2 is already one past the end of two texts.
TEST(LayoutValues, DpiTextIndexStaysInRange) {
    const std::vector<UiString> texts{L"400", L"800"};
    EXPECT_EQ(DpiTextAt(texts, 1), L"800");
    EXPECT_FALSE(DpiTextAt(texts, 2));
    EXPECT_FALSE(DpiTextAt(texts, -1));
}

// Empty user data falls back to the number of children. Otherwise the text decides, held within 0
// and 64; "x" reads as 0 and does not fall back to the 3 children.
TEST(LayoutValues, ButtonCountFromUserDataOrChildrenWithinLimits) {
    const struct {
        const wchar_t* userData;
        int children, expected;
    } cases[] = {{L"", 9, 9}, {L"12", 3, 12}, {L"-4", 3, 0}, {L"500", 3, 64}, {L"x", 3, 0}};
    for (const auto& c : cases) EXPECT_EQ(ButtonCountFrom(c.userData, c.children), c.expected) << c.userData;
}

// The prefix is compared without regard to case and must start the text, so a leading space or a
// single slash is refused.
TEST(LayoutValues, OnlyWebAddressesAreOpened) {
    for (const wchar_t* text : {L"http://example.com", L"HTTPS://example.com/x", L"hTtP://a"}) EXPECT_TRUE(IsWebAddress(text));
    for (const wchar_t* text : {L"", L"C:\\Windows\\notepad.exe", L"file://c/x", L"calc", L"http:/x", L" https://a"})
        EXPECT_FALSE(IsWebAddress(text)) << text;
}

// '#' takes the index and '@' the suffix, in either order; an index may have two digits.
TEST(LayoutValues, ChipNamesTakeSuffixAndIndex) {
    EXPECT_EQ(ChipControlName(L"result_DPI#_check_@", L"4217", 3), L"result_DPI3_check_4217");
    EXPECT_EQ(ChipControlName(L"profile_key_@_#", L"4230", 12), L"profile_key_4230_12");
}

}  // namespace
