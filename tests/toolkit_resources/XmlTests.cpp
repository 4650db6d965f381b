// Documents read through XmlLite: encodings, entities, structure, malformed input and limits.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "toolkit/resources/UiXml.h"

namespace {

// The size travels with the pointer, so a NUL inside the bytes reaches the parser instead of
// ending the input.
std::optional<UiXmlElement> Parse(const std::string& bytes) { return UiParseXmlBytes(bytes.data(), bytes.size()); }

// Little-endian, the byte order Windows writes.
std::string Utf16WithBom(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        // Low byte first, to agree with the byte order mark: 0x4E2D becomes 2D 4E. The mask and
        // shift count on the 16-bit wchar_t of Windows.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// The declared encoding has to agree with the bytes Utf16WithBom makes of this text, so the two
// belong together.
const wchar_t kUtf16Document[] =
    L"<?xml version=\"1.0\" encoding=\"utf-16\"?><Text value=\"a&lt;b&gt;&amp;&quot;&apos;\u00E9\u4E2D\"/>";

}  // namespace

TEST(UiXml, ReadsTreeInDocumentOrder) {
    const auto root = Parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- layout -->\n"
        "<Window size=\"10,20\"><Font id=\"0\"/><VerticalLayout NAME=\"v\">text<Button name=\"b1\"/>"
        "<Button name=\"b2\"></Button></VerticalLayout></Window>");
    // ASSERT leaves the test here, so the lines below never dereference an empty result.
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, L"Window");
    // Font and VerticalLayout only: the comment ahead of the root adds no element.
    ASSERT_EQ(root->children.size(), 2u);
    const UiXmlElement& layout = root->children[1];
    ASSERT_NE(layout.Attribute(L"name"), nullptr);   // attribute names without regard to case
    EXPECT_EQ(*layout.Attribute(L"name"), L"v");
    // The characters "text" inside the layout show up neither as an attribute nor, by the count
    // below, as a child.
    EXPECT_EQ(layout.Attribute(L"text"), nullptr);
    ASSERT_EQ(layout.children.size(), 2u);
    EXPECT_EQ(*layout.children[0].Attribute(L"name"), L"b1");
    EXPECT_EQ(*layout.children[1].Attribute(L"name"), L"b2");
}

TEST(UiXml, DecodesEncodingsAndEntities) {
    const std::wstring expected = L"a<b>&\"'\u00E9\u4E2D";
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"utf-8 with BOM", "\xEF\xBB\xBF<Text value=\"a&lt;b&gt;&amp;&quot;&apos;\xC3\xA9\xE4\xB8\xAD\"/>"},
        {"utf-8 without BOM", "<Text value=\"a&lt;b&gt;&amp;&quot;&apos;&#233;&#x4E2D;\"/>"},
        {"utf-16 with BOM", Utf16WithBom(kUtf16Document)},
    };
    // Three byte forms of one element must give one value. The form without a mark is pure ASCII
    // and spells its last two characters as references: &#233; is 0xE9 in decimal, &#x4E2D; is
    // hexadecimal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto root = Parse(c.bytes);
        ASSERT_TRUE(root);
        ASSERT_NE(root->Attribute(L"value"), nullptr);
        EXPECT_EQ(*root->Attribute(L"value"), expected);
    }
}

TEST(UiXml, RefusesMalformedDocuments) {
    // Each entry has to fail by itself. The entry with the NUL passes its length, 26, because a
    // std::string built from the bare literal would stop at the NUL and hold just "<?xml". The
    // DOCTYPE entry declares the entity it uses, so it is refused even though the reference could
    // be resolved.
    const std::string cases[] = {
        "",
        "   ",
        "<Window><Label></Window>",
        "<Window><Label/>",                       // truncated
        "<A/><B/>",                               // two roots
        "<Window text=\"&bogus;\"/>",             // unknown entity
        "<!DOCTYPE x [<!ENTITY e \"boom\">]><x>&e;</x>",
        "not xml at all",
        "<?x",                                    // input ending inside a declaration
        std::string("<?xml\0 version=\"1.0\"?><a/>", 26),   // a NUL character
        "<?xml version=\"1.0\"?>",                 // no root
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n  <Text id=\"*1\"/>\n",   // unclosed root
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Parse(text));
    }
}

TEST(UiXml, EnforcesLimits) {
    std::string deep, tooDeep;
    for (int i = 0; i < kUiXmlMaxDepth; ++i) deep += "<a>";
    for (int i = 0; i < kUiXmlMaxDepth; ++i) deep += "</a>";
    // The deepest nesting allowed must still parse, and one more level around the same text must
    // fail, which pins the limit to the exact level.
    tooDeep = "<b>" + deep + "</b>";
    EXPECT_TRUE(Parse(deep));
    EXPECT_FALSE(Parse(tooDeep));

    std::string many = "<r>";
    for (size_t i = 0; i < kUiXmlMaxElements; ++i) many += "<e/>";
    many += "</r>";   // one more than allowed, counting the root
    EXPECT_FALSE(Parse(many));

    // The value alone is as long as the file limit and the markup around it adds 9 bytes, so this
    // otherwise well-formed document is just over.
    std::string big = "<r v=\"" + std::string(kUiXmlMaxFileBytes, 'x') + "\"/>";
    EXPECT_FALSE(Parse(big));
}

TEST(UiXml, ReadsFilesByPath) {
    TestSupport::ScratchDir dir;
    ASSERT_TRUE(TestSupport::WriteFileBytes(dir.Path() + L"ok.xml", "<Window size=\"1,2\"/>"));
    const auto root = UiParseXmlFile(dir.Path() + L"ok.xml");
    ASSERT_TRUE(root);
    // Asked for as SIZE though written as size: the lookup ignores case for documents read from
    // files too.
    EXPECT_EQ(*root->Attribute(L"SIZE"), L"1,2");
    EXPECT_FALSE(UiParseXmlFile(dir.Path() + L"missing.xml"));
    EXPECT_FALSE(UiParseXmlFile(dir.Path()));   // a folder
}
