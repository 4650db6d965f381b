// Mutated, truncated and huge layouts and language files: nothing crashes or hangs, and what loads is consistent.
#include <chrono>
#include <cstdio>
#include <map>

#include <windows.h>

#include <gtest/gtest.h>

#include "../toolkit_resources/TestDib.h"
#include "FuzzBudget.h"
#include "Mutator.h"
#include "support/TestSupport.h"
#include "toolkit/core/CContainerUI.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiLayoutBuilder.h"
#include "toolkit/resources/UiResourceStore.h"
#include "toolkit/resources/UiXml.h"

namespace {

// A fixed seed makes each run produce the same sequence of documents, so a case number in a
// failure message can be reached again.
constexpr uint32_t kSeed = 20261231;
constexpr int kCases = 3000;
// Per loop, far above the few seconds one takes: the two together stay below the test's time-out.
constexpr auto kBudget = std::chrono::seconds(100);
// Wine's xmllite faults inside its own parsing on some malformed documents of some ten KB or more (an
// element with a thousand duplicate attributes holding entities), so mutated documents stay below that;
// the huge-document test covers the size limits with well-formed content.
constexpr size_t kMaxMutatedBytes = 12 * 1024;

// Covers many tags in one small document: fonts, defaults, nested lists, a tree, markup in texts
// and the tag "Custom", which only the callback can create. Mutations of it therefore reach many
// parsers, not just the XML reader.
const char kLayoutSeed[] =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"400,300\" caption=\"0,0,0,30\" roundcorner=\"4,4\">\n"
    "  <Font id=\"0\" name=\"Tahoma\" size=\"12\" default=\"true\"/>\n"
    "  <Font id=\"1\" name=\"Tahoma\" size=\"14\" bold=\"true\"/>\n"
    "  <Default name=\"Button\" value=\"textcolor=&quot;#FF000000&quot; align=&quot;left&quot;\"/>\n"
    "  <VerticalLayout bkcolor=\"#FFEEEEEE\" bkcolor2=\"#FFCCCCCC\" inset=\"4,4,4,4\" childpadding=\"2\">\n"
    "    <Label name=\"title\" text=\"*088\" font=\"1\" height=\"24\" showhtml=\"true\"/>\n"
    "    <HorizontalLayout height=\"30\">\n"
    "      <Button name=\"ok\" text=\"OK\" width=\"60\" normalimage=\"file='Image\\btn.png' corner='4,4,4,4'\"/>\n"
    "      <Option name=\"o1\" group=\"g\" selected=\"true\"/><CheckBox name=\"c1\"/>\n"
    "      <Edit name=\"e\" maxchar=\"7\" usernumberonly=\"true\"/>\n"
    "    </HorizontalLayout>\n"
    "    <Combo name=\"combo\" dropboxsize=\"0,100\">\n"
    "      <ListLabelElement text=\"a\"/><ListLabelElement text=\"b\"/>\n"
    "    </Combo>\n"
    "    <Slider name=\"s\" min=\"0\" max=\"100\" value=\"40\" thumbsize=\"10,10\"/>\n"
    "    <TabLayout name=\"tabs\" selectedid=\"1\"><Control/><Container/></TabLayout>\n"
    "    <List name=\"list\" itemshowhtml=\"true\" itemheight=\"20\">\n"
    "      <ListLabelElement text=\"{x 4}row{i Image\\icons.png 18 2}\"/>\n"
    "      <ListContainerElement><Text text=\"cell\"/></ListContainerElement>\n"
    "    </List>\n"
    "    <TreeView name=\"tree\" visiblecheckbtn=\"true\">\n"
    "      <TreeNode text=\"folder\" folderattr=\"width=&quot;16&quot;\" itemattr=\"align=&quot;left&quot;\">\n"
    "        <TreeNode text=\"leaf\"/>\n"
    "      </TreeNode>\n"
    "    </TreeView>\n"
    "    <GifAnim bkimage=\"Image\\busy.gif\" autoplay=\"false\"/><Progress value=\"3\"/><Custom name=\"page\"/>\n"
    "  </VerticalLayout>\n"
    "</Window>\n";

// Holds the cases the table has to get right: an id given twice, a Text inside a Group, an entity,
// a character reference and an id in the %{3} form.
const char kLanguageSeed[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n"
    "  <Text id=\"*088\" value=\"Tarnvale &amp; friends\"/>\n"
    "  <Text id=\"*001\" value=\"One\"/><Text id=\"*002\" value=\"Two &#x4E2D;\"/>\n"
    "  <Group><Text id=\"%{3}\" value=\"three\"/></Group>\n"
    "  <Text id=\"*001\" value=\"One again\"/>\n"
    "</Language>\n";

// The skin's own files join the seeds when they exist.
std::vector<std::string> Seeds(const char* inlineSeed, const wchar_t* skinFolder) {
    // The inline seed goes in first, so the list is never empty and the loops can take the case
    // number modulo its size.
    std::vector<std::string> seeds{inlineSeed};
    const std::wstring folder = TestSupport::SourceDir() + L"skin\\" + skinFolder + L"\\";
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*.xml").c_str(), &found);
    // Without the folder, or without XML files in it, the tests run on the inline seed alone.
    if (search == INVALID_HANDLE_VALUE) return seeds;
    do {
        std::string bytes = TestSupport::ReadFileBytes(folder + found.cFileName);
        // Files that are empty or have reached the mutation limit are left out, and the search
        // stops at 40 seeds, the inline one included.
        if (!bytes.empty() && bytes.size() < kMaxMutatedBytes) seeds.push_back(std::move(bytes));
    } while (FindNextFileW(search, &found) && seeds.size() < 40);
    FindClose(search);
    return seeds;
}

// Every Text id and value of a parsed language document, the later one winning, as the table must hold them.
void ExpectedTexts(const UiXmlElement& element, std::map<UiString, UiString>& texts) {
    // The element itself is handled before its children, so entries are written in document order
    // and a later one replaces an earlier one: "*001" first holds "One" and ends as "One again".
    if (UiEqualsNoCase(element.name, L"Text")) {
        const UiString* id = element.Attribute(L"id");
        const UiString* value = element.Attribute(L"value");
        // A Text without an id has no entry at all, while one without a value has an empty text.
        if (id) texts[*id] = value ? *value : UiString();
    }
    for (const UiXmlElement& child : element.children) ExpectedTexts(child, texts);
}

// Makes a container for the tag "Custom" and refuses every other unknown tag.
struct CustomTags : IDialogBuilderCallback {
    CControlUI* MakeCustomControl(const wchar_t* tag) override {
        // Null refuses the tag. "Custom" gets a container rather than a plain control because a
        // mutated document may put children in it.
        return UiEqualsNoCase(tag, L"Custom") ? new CContainerUI : nullptr;
    }
};

}  // namespace

// Each document is read twice: parsed from memory to work out what the table must hold, then
// loaded from the file. The two must agree on whether it is valid and on each text in it.
TEST(ToolkitFuzz, LanguageFilesLoadExactlyWhenTheyParse) {
    TestSupport::ScratchDir dir;
    const std::wstring path = dir.Path() + L"lang.xml";
    const std::vector<std::string> seeds = Seeds(kLanguageSeed, L"Languages");
    Mutator mutator(kSeed);
    FuzzBudget budget(kBudget);
    int cases = 0, loaded = 0;
    // The counter is declared outside the loop because it is reported afterwards. The budget is
    // checked between cases, so a case that has begun is finished.
    for (; cases < kCases && !budget.Passed(); ++cases) {
        const std::string bytes = mutator.Mutate(seeds[static_cast<size_t>(cases) % seeds.size()], kMaxMutatedBytes);
        ASSERT_TRUE(TestSupport::WriteFileBytes(path, bytes));
        // Texts left from the case before could hide a load that stored nothing.
        UiResourceStore::ClearLanguageTable();
        const std::optional<UiXmlElement> root = UiParseXmlBytes(bytes.data(), bytes.size());
        const bool ok = UiResourceStore::LoadLanguageTable(path);
        ASSERT_EQ(ok, root.has_value()) << "case " << cases;
        if (!ok) {
            // After a refused document the table is still empty from the clearing above, so the id
            // comes back as its own text.
            EXPECT_EQ(UiResourceStore::LanguageTextById(L"*088"), L"*088");
            continue;
        }
        ++loaded;
        std::map<UiString, UiString> texts;
        ExpectedTexts(*root, texts);
        for (const auto& [id, value] : texts)
            ASSERT_EQ(UiResourceStore::LanguageTextById(id), value) << "case " << cases;
        // The result is not looked at: the call only has to return, even for the "%{" that is
        // never closed.
        UiResourceStore::ResolveDisplayText(L"%{3} *088 %{");
    }
    UiResourceStore::ClearLanguageTable();
    std::printf("language files: %d cases, %d loaded\n", cases, loaded);
    budget.ExpectAllRan("language files", cases, kCases);
    // If every document were refused, the comparison of the texts would never have run and the
    // test would pass without proving much.
    EXPECT_GT(loaded, 0);
}

TEST(ToolkitFuzz, HugeDocumentsAreRefusedOrReadWithinLimits) {
    TestSupport::ScratchDir dir;
    std::string texts = "<Language>";
    // The ids count up from 0, so this document also defines "*1", with the value "v".
    for (int i = 0; texts.size() < 4u * 1024u * 1024u; ++i)
        texts += "<Text id=\"*" + std::to_string(i) + "\" value=\"v\"/>";
    texts += "</Language>";
    // "<e/>" takes four bytes, but five are counted per element, so the text is sure to pass the
    // limit. With a limit of 100 it would grow to at least 505 bytes and hold 126 elements.
    std::string tooMany = "<r>";
    while (tooMany.size() < 5u * (kUiXmlMaxElements + 1)) tooMany += "<e/>";
    tooMany += "</r>";
    struct Case { const char* what; std::string bytes; bool loads; };
    const Case cases[] = {
        {"4 MB of texts", texts, true},
        {"over the size limit", std::string(kUiXmlMaxFileBytes + 1, ' '), false},
        {"too many elements", tooMany, false},
        {"one huge attribute",
         "<Language><Text id=\"*1\" value=\"" + std::string(6u << 20, 'x') + "\"/></Language>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestSupport::WriteFileBytes(dir.Path() + L"big.xml", c.bytes));
        EXPECT_EQ(UiResourceStore::LoadLanguageTable(dir.Path() + L"big.xml"), c.loads);
    }
    // Depends on the order of the cases: the first document set "*1" to "v", and the last one must
    // have replaced that with its 6 MB value.
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*1").size(), 6u << 20);
    UiResourceStore::ClearLanguageTable();
}

TEST(ToolkitFuzz, MutatedLayoutsBuildLayOutAndPaint) {
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    TestSupport::ScratchDir dir;
    const std::wstring path = dir.Path() + L"layout.xml";
    const std::vector<std::string> seeds = Seeds(kLayoutSeed, L"XML");
    // A seed different from the language loop's gives this loop its own sequence of edits.
    Mutator mutator(kSeed + 1);
    FuzzBudget budget(kBudget);
    CustomTags callback;
    TestDib canvas(400, 300);
    int cases = 0, built = 0;
    for (; cases < kCases && !budget.Passed(); ++cases) {
        const std::string bytes = mutator.Mutate(seeds[static_cast<size_t>(cases) % seeds.size()], kMaxMutatedBytes);
        ASSERT_TRUE(TestSupport::WriteFileBytes(path, bytes));
        // A new manager for each case keeps fonts, defaults and names of one document from
        // affecting the next.
        CPaintManagerUI manager;
        CControlUI* root = UiLayoutBuilder().Build(path, nullptr, &callback, &manager);
        // A document that cannot be built is an accepted outcome. The case still counts towards
        // the planned number, since continue goes through the loop's increment.
        if (!root) continue;
        ++built;
        ASSERT_TRUE(manager.AttachRoot(root));
        // Paints into a memory bitmap of the same 400 x 300 size, so laying out and painting are
        // exercised without any window.
        manager.RenderTo(canvas.Dc(), RECT{0, 0, 400, 300});
        // The results of this lookup and of the hit test in the middle of the canvas are ignored,
        // as a mutation may have removed or moved anything. They only have to get through the
        // tree.
        manager.LookupControlByName(L"title");
        manager.ControlAtPoint(POINT{200, 150});
    }
    std::printf("layouts: %d cases, %d built\n", cases, built);
    budget.ExpectAllRan("layouts", cases, kCases);
    EXPECT_GT(built, 0);
}
