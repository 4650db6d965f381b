// The process-wide language table: loading, merging, lookup and the display rule.
#include <atomic>
#include <thread>

#include <windows.h>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "toolkit/UiToolkit.h"
#include "toolkit/resources/UiResourceStore.h"

namespace {

// Writes small XML files into a scratch directory, loads them into the shared text table and
// checks what lookups then return. A load either merges its entries, a later value replacing an
// earlier one of the same id, or fails and changes nothing. An unknown id comes back as itself,
// which is how the tests see that an entry is absent. The last test follows a text from the table
// to the pixels of a real window. SetUp has to come before any relative load, since it points the
// resource path at the scratch directory.
class LanguageTable : public testing::Test {
protected:
    void SetUp() override {
        UiResourceStore::ClearLanguageTable();
        UiSetResourcePathForStore(dir_.Path());
        // Write puts its files in this folder, so it must exist before the first call.
        CreateDirectoryW((dir_.Path() + L"Languages").c_str(), nullptr);
    }
    void TearDown() override {
        // The table outlives the fixture, so entries left here would be seen by later tests in the
        // same process.
        UiResourceStore::ClearLanguageTable();
        CPaintManagerUI::PutResourcePath(L"");
    }
    void Write(const std::wstring& name, const std::string& body) {
        // A failed ASSERT leaves only Write, not the calling test; the test is still marked as
        // failed.
        ASSERT_TRUE(TestSupport::WriteFileBytes(dir_.Path() + L"Languages\\" + name, body));
    }
    // Being a member, it exists before SetUp runs and is destroyed only after TearDown.
    TestSupport::ScratchDir dir_;
};

// A real window showing one label whose text is a text id.
class LabelWindow : public WindowImplBase {
public:
    explicit LabelWindow(std::wstring layout) : layout_(std::move(layout)) {}

protected:
    const wchar_t* ClassNameToRegister() const override { return L"FwsResourcesLabelWindow"; }
    UiString LayoutFileName() override { return layout_; }
    UiString SkinDirectory() override { return L""; }

private:
    // Kept as a member because the layout name is asked for through LayoutFileName after
    // construction.
    std::wstring layout_;
};

// Bright pixels of the window's screenshot: a measure of how much white text it shows.
int LitPixels(HWND window, const std::wstring& pngPath) {
    // Lets pending window messages run first, so that the screenshot shows the current text.
    UiTest::PumpPending(50);
    // Images are cached by path; without this, a second shot saved under the same name could come
    // back as the earlier picture.
    UiClearImageCache();
    if (!UiTest::SaveScreenshot(window, pngPath)) return -1;
    const UiImage* shot = UiLoadImage(pngPath);
    if (!shot) return -1;
    DIBSECTION section{};
    GetObjectW(shot->bitmap, sizeof(section), &section);
    const auto* pixels = static_cast<const uint32_t*>(section.dsBm.bmBits);
    int lit = 0;
    // The text is white on black, so one channel is enough to judge brightness. Each comparison
    // adds 0 or 1; dim pixels at the edges of letters, up to 0x80, do not count.
    for (int i = 0; i < shot->width * shot->height; ++i) lit += (pixels[i] & 0xFF) > 0x80;
    // Comes after the counting because shot and pixels point into the cached image.
    UiClearImageCache();
    return lit;
}

}  // namespace

TEST_F(LanguageTable, LoadReplacesAndAddsAndKeepsTheRest) {
    Write(L"en.xml",
          "<Language><Text id=\"*088\" value=\"Tarnvale\"/><Text id=\"*001\" value=\"One\"/></Language>");
    // One file holds the awkward forms together: a UTF-8 byte order mark, upper-case names, a
    // nested group, an entity, a Text without an id and an element that is not a Text.
    Write(L"de.xml",
          "\xEF\xBB\xBF<Language><Group><TEXT ID=\"*088\" VALUE=\"Tarnvale DE\"/></Group>"
          "<Text id=\"*002\" value=\"Zwei &amp; drei\"/><Text value=\"no id\"/><Other id=\"*003\" value=\"x\"/>"
          "</Language>");
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\en.xml"));
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"Tarnvale");
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\de.xml"));
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"Tarnvale DE");   // nested, names in any case
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*001"), L"One");          // kept
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*002"), L"Zwei & drei");  // added
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*003"), L"*003");         // not a Text element
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"plain text"), L"plain text");
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088 "), L"*088 ");       // ids compare exactly

    // An absolute path is used as is.
    EXPECT_TRUE(UiResourceStore::LoadLanguageTable(dir_.Path() + L"Languages\\en.xml"));
    // Loading the first file again brings its value back, so the latest load wins for each id.
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"Tarnvale");
}

TEST_F(LanguageTable, FailedLoadsLeaveTheTableAsItWas) {
    Write(L"en.xml", "<Language><Text id=\"*088\" value=\"Tarnvale\"/></Language>");
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\en.xml"));
    // The body is well formed and grows until it passes 8 MiB, leaving its size as the reason to
    // refuse it.
    std::string huge = "<Language>";
    while (huge.size() <= 8u * 1024u * 1024u) huge += "<Text id=\"*088\" value=\"overwritten\"/>";
    huge += "</Language>";
    struct Case { const wchar_t* what; std::string body; };
    // The truncated, unclosed and huge bodies hold complete entries for *088. A loader that stored
    // entries while still parsing would leave "overwritten" in the table.
    const Case cases[] = {
        {L"truncated.xml", "<Language><Text id=\"*088\" value=\"overwritten\"/><Text id="},
        {L"unclosed.xml", "<Language><Text id=\"*088\" value=\"overwritten\"/>"},
        {L"binary.xml", std::string("\x00\x01\x02\xFF\xFE", 5)},
        {L"empty.xml", ""},
        {L"huge.xml", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.what, c.body);
        EXPECT_FALSE(UiResourceStore::LoadLanguageTable(std::wstring(L"Languages\\") + c.what));
        EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"Tarnvale");
    }
    EXPECT_FALSE(UiResourceStore::LoadLanguageTable(L"Languages\\missing.xml"));
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"Tarnvale");
}

TEST_F(LanguageTable, DisplayRule) {
    Write(L"en.xml",
          "<Language><Text id=\"*088\" value=\"Title\"/><Text id=\"%{7}\" value=\"seven\"/>"
          "<Text id=\"%{12}\" value=\"%{7}\"/></Language>");
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\en.xml"));
    struct Case { const wchar_t* raw; const wchar_t* shown; };
    // A text that is an id as a whole is looked up directly; otherwise each known %{number} is
    // replaced in place. In "%%{7}}" the first % is not followed by a brace and is copied, %{7}
    // becomes "seven" and the last brace stays, giving "%seven}".
    const Case cases[] = {
        {L"*088", L"Title"},
        {L"*089", L"*089"},
        {L"%{7}", L"seven"},
        {L"Level %{7}: %{12}!", L"Level seven: %{7}!"},   // replacement text is not rescanned
        {L"%{8} %{7}", L"%{8} seven"},
        {L"%{x} %{} %{7", L"%{x} %{} %{7"},
        {L"%%{7}}", L"%seven}"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(UiResourceStore::ResolveDisplayText(c.raw), c.shown);
    }
}

TEST_F(LanguageTable, LookupsFromOtherThreadsDuringLoads) {
    Write(L"a.xml", "<L><Text id=\"*001\" value=\"A\"/></L>");
    Write(L"b.xml", "<L><Text id=\"*001\" value=\"B\"/></L>");
    // Must be loaded before the reader starts, or its first lookup could return the id itself and
    // count as a wrong value.
    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\a.xml"));
    std::atomic<bool> stop{false}, sawOther{false};
    std::thread reader([&] {
        while (!stop) {
            const UiString text = UiResourceStore::LanguageTextById(L"*001");
            // If a load emptied the table before refilling it, a lookup in between would return
            // "*001" and be caught here.
            if (text != L"A" && text != L"B") sawOther = true;
        }
    });
    // Even rounds load b.xml and odd ones a.xml, so each load changes the value. EXPECT rather
    // than ASSERT matters: returning early would destroy a joinable thread and end the process.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(UiResourceStore::LoadLanguageTable(i % 2 ? L"Languages\\a.xml" : L"Languages\\b.xml"));
    // Has to precede the join, since the reader loops until it sees the flag. The result is read
    // only once the reader has finished.
    stop = true;
    reader.join();
    EXPECT_FALSE(sawOther);
}


TEST_F(LanguageTable, LabelShowsTheTableTextAndKeepsItsId) {
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    const std::wstring layout = dir_.Path() + L"label.xml";
    ASSERT_TRUE(TestSupport::WriteFileBytes(layout,
        "<Window size=\"240,40\"><Font id=\"0\" name=\"Tahoma\" size=\"16\" default=\"true\"/>"
        "<VerticalLayout bkcolor=\"#FF000000\"><Label name=\"title\" text=\"*088\" textcolor=\"#FFFFFFFF\"/>"
        "</VerticalLayout></Window>"));
    // Only written at this point; it is loaded after the first screenshot, so that shot shows the
    // bare id.
    Write(L"en.xml", "<Language><Text id=\"*088\" value=\"Tarnvale Device Centre\"/></Language>");
    LabelWindow window(layout);
    ASSERT_NE(window.CreateNativeWindow(nullptr, L"label", WS_POPUP | WS_VISIBLE, 0, 0, 0, 240, 40), nullptr);
    CControlUI* title = UiTest::Find(window.Handle(), L"title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(UiTest::DisplayedText(title), L"*088");
    const int idPixels = LitPixels(window.Handle(), dir_.Path() + L"id.png");
    // Without lit pixels here, the "more than twice as many" check below would compare with zero.
    EXPECT_GT(idPixels, 0);

    ASSERT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\en.xml"));
    window.Manager().RootControl()->RequestLayout();
    EXPECT_EQ(UiTest::DisplayedText(title), L"Tarnvale Device Centre");
    // The control keeps the id and only its display is resolved, so a later table can change the
    // text again.
    EXPECT_EQ(title->FetchText(), L"*088");
    // The id has 4 characters and the table's text 22, so well over twice the lit pixels are
    // expected.
    EXPECT_GT(LitPixels(window.Handle(), dir_.Path() + L"text.png"), idPixels * 2);   // the table's text is drawn
    DestroyWindow(window.Handle());
}
