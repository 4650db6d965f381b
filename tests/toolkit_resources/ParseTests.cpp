// Attribute values: colours, numbers, booleans, attribute lists, image descriptions.
#include <climits>

#include <gtest/gtest.h>

#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiString.h"

#include <string>

#include <windows.h>

// Feeds short strings to the attribute parsers and compares both the returned flag and the parsed
// values. Outputs are filled with marker values first, which shows that a refused text leaves them
// alone. Image descriptions are more lenient: a bad part falls back to its default while the rest
// still counts. The last test checks the case-insensitive comparison against the one Windows
// itself provides.
TEST(UiParse, Colours) {
    struct Case { const wchar_t* text; bool ok; DWORD argb; };
    // Eight digits carry their own alpha, while six after # get alpha FF, so #102030 gives
    // 0xFF102030. #00000000 succeeds with the value 0, so only the return value tells success from
    // failure.
    const Case cases[] = {
        {L"#FF102030", true, 0xFF102030}, {L"0x80ABCDEF", true, 0x80ABCDEF}, {L"0XffFFffFF", true, 0xFFFFFFFF},
        {L"#102030", true, 0xFF102030},   {L"#00000000", true, 0},
        {L"0x102030", false, 0},   // the 0x form always carries alpha
        {L"#1020304", false, 0}, {L"#GG102030", false, 0}, {L"102030", false, 0}, {L"#", false, 0}, {L"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DWORD argb = 0x12345678;
        EXPECT_EQ(UiParseColor(c.text, argb), c.ok);
        EXPECT_EQ(argb, c.ok ? c.argb : 0x12345678u);
    }
}

TEST(UiParse, NumbersAndBooleans) {
    int four[4] = {9, 9, 9, 9};
    EXPECT_TRUE(UiParseInts(L"1, -2 ,3,+4", four, 4));
    // One sum checks all four values and their order: 1 - 20 + 300 + 4000 = 4281.
    EXPECT_EQ(four[0] + four[1] * 10 + four[2] * 100 + four[3] * 1000, 1 - 20 + 300 + 4000);
    // Covers too few and too many values, an empty field, a stray letter, and 4294967296, which
    // would wrap to 0 in 32 bits.
    for (const wchar_t* bad : {L"1,2,3", L"1,2,3,4,5", L"1,,3,4", L"1,2,3,x", L"1,2,3,4294967296", L""}) {
        SCOPED_TRACE(bad);
        int out[4] = {7, 7, 7, 7};
        EXPECT_FALSE(UiParseInts(bad, out, 4));
        // In "1,2,3,x" the first number is fine by itself, yet the 7 must survive: nothing may be
        // stored before the whole list has proved valid.
        EXPECT_EQ(out[0], 7);
    }
    int one = 0;
    EXPECT_TRUE(UiParseInt(L"-2147483648", one));
    EXPECT_EQ(one, INT_MIN);
    // One above INT_MAX; the accepted value before it is exactly INT_MIN.
    EXPECT_FALSE(UiParseInt(L"2147483648", one));

    EXPECT_TRUE(UiParseBool(L"TRUE"));
    EXPECT_TRUE(UiParseBool(L"True"));
    // Only the word "true", in any case, counts as true.
    EXPECT_FALSE(UiParseBool(L"1"));
    EXPECT_FALSE(UiParseBool(L"yes"));
}

TEST(UiParse, AttributeLists) {
    using Pairs = std::vector<std::pair<UiString, UiString>>;
    struct Case { const wchar_t* text; Pairs pairs; };
    // Either quote may enclose a value and the other kind may then appear inside it. At the first
    // malformed pair parsing ends, but the pairs already read are kept.
    const Case cases[] = {
        {L"align=\"left\" textcolor='#FF000000'", {{L"align", L"left"}, {L"textcolor", L"#FF000000"}}},
        {L"align=&quot;left&quot;", {{L"align", L"left"}}},
        {L"  a = \"x y\"\tb='it\"s' ", {{L"a", L"x y"}, {L"b", L"it\"s"}}},
        {L"a='1' b=2 c='3'", {{L"a", L"1"}}},   // stops at the unquoted value
        {L"a='1' b='unclosed", {{L"a", L"1"}}},
        {L"=\"x\"", {}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UiParseAttributeList(c.text), c.pairs);
    }
}

TEST(UiImageDrawInfo, ParsesDescriptions) {
    // Text without attributes is taken as the file name, with the blanks around it removed.
    const UiImageDrawInfo bare(L"  Image\\recbtn_dn.png ");
    EXPECT_EQ(bare.file, L"Image\\recbtn_dn.png");
    EXPECT_FALSE(bare.hasSource);
    EXPECT_FALSE(bare.hasDest);
    EXPECT_EQ(bare.fade, 255);

    const UiImageDrawInfo full(L"file='menu_bk.png' source='1,2,3,4' dest='5,6,7,8' corner='40,8,8,8' fade='300'");
    EXPECT_EQ(full.file, L"menu_bk.png");
    ASSERT_TRUE(full.hasSource);
    EXPECT_EQ(full.source.left + full.source.top + full.source.right + full.source.bottom, 10);
    ASSERT_TRUE(full.hasDest);
    // Each number takes its own decimal place, so 5678 also proves the order left, top, right,
    // bottom.
    EXPECT_EQ(full.dest.left * 1000 + full.dest.top * 100 + full.dest.right * 10 + full.dest.bottom, 5678);
    EXPECT_EQ(full.corner.left, 40);
    EXPECT_EQ(full.corner.bottom, 8);
    EXPECT_EQ(full.fade, 255);   // clamped

    // Two of four source numbers are not enough, so the source counts as absent; the corner stays
    // 0 and the fade is clamped up to 0, while the file is still read.
    const UiImageDrawInfo bad(L"file=\"a.png\" source='1,2' corner='x' fade='-5'");
    EXPECT_EQ(bad.file, L"a.png");
    EXPECT_FALSE(bad.hasSource);
    EXPECT_EQ(bad.corner.left, 0);
    EXPECT_EQ(bad.fade, 0);

    EXPECT_TRUE(UiImageDrawInfo(L"").file.empty());
}

// Names compare as the system's ordinal folding does, every pair of ASCII code units and text beyond ASCII alike.
TEST(UiString, EqualsNoCaseAgreesWithTheSystemsOrdinalFolding) {
    const auto system = [](std::wstring_view a, std::wstring_view b) {
        if (a.size() != b.size()) return false;
        // data() of an empty view may be null, which CompareStringOrdinal does not accept.
        if (a.empty()) return true;
        return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                    TRUE) == CSTR_EQUAL;
    };
    // Tries all 128 * 128 pairs between letters of opposite case. The zero character is included,
    // so the comparison has to go by length and not stop there.
    for (wchar_t x = 0; x < 0x80; ++x) {
        for (wchar_t y = 0; y < 0x80; ++y) {
            const std::wstring a{L'k', x, L'z'}, b{L'K', y, L'Z'};
            ASSERT_EQ(UiEqualsNoCase(a, b), system(a, b)) << int(x) << " " << int(y);
        }
    }
    struct Case { const wchar_t* a; const wchar_t* b; bool equal; };
    // @ and `, like [ and {, differ by 0x20 just as upper and lower case letters do, but are not
    // letters. U+212A, the Kelvin sign, looks like K yet ordinal folding keeps it apart.
    const Case cases[] = {
        {L"bkimage", L"BkImage", true}, {L"", L"", true},          {L"@", L"`", false},
        {L"[", L"{", false},             {L"text", L"texts", false}, {L"\u00c4bc", L"\u00e4BC", true},
        {L"x\u00e4y", L"X\u00c4Y", true}, {L"x\u00e4y", L"X\u00c4Z", false}, {L"k", L"\u212a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(UiEqualsNoCase(c.a, c.b), c.equal);
        EXPECT_EQ(UiEqualsNoCase(c.a, c.b), system(c.a, c.b));
    }
}
