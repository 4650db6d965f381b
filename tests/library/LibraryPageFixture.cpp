/*
 * Drives a chip's library page through the real window and works out, from the folder files alone,
 * which rows its tree should show. OpenLibrary comes first: it stores the page case from which the
 * folder paths and record layout are derived, then starts the program and waits for the tree. Row
 * indexes count hidden rows too and go stale when a command changes the tree, so tests look rows
 * up again by text.
 */
#include "LibraryPageFixture.h"

#include <algorithm>

#include "../assign/EditorHarness.h"
#include "core/data/AppPaths.h"
#include "support/TestSupport.h"

namespace LibraryPages {

const PageCase k58K{{L"58K", 1, 2048, L"device_Mouse_58k_page"}, L"MacroMouse58kData.hex", 32, 224};
const PageCase k58KDriver{{L"58K_Driver", 2, 40960, L"device_Mouse_58K_Driver_page"}, L"MacroMouse58kDriverData.hex",
                          32, 2016};

Bytes EmptyMacro(const PageCase& page) {
    // Converted to a wstring because comparing the pointers would compare addresses, not text.
    return std::wstring(page.chip.suffix) == L"58K_Driver" ? Bytes{0x00, 0x00, 0x00} : Bytes{0x00, 0x00};
}

namespace {

const wchar_t* LibraryName(const PageCase& page) {
    const std::wstring suffix = page.chip.suffix;
    if (suffix == L"58K") return L"MacroMouse58KData";
    if (suffix == L"58K_Driver") return L"MacroMouse58KDriverData";
    if (suffix == L"4217") return L"MacroMouse4217Data";
    if (suffix == L"4219") return L"MacroMouse4219Data";
    // Any suffix not matched above ends here, so another chip needs its own line.
    return L"MacroMouse4230Data";
}

void RemoveTree(const std::wstring& folder) {
    // Files go first, since RemoveDirectoryW only removes empty directories. A trailing backslash
    // marks a directory in the listing.
    for (const auto& [name, bytes] : DirectoryTree(folder))
        if (name.back() != L'\\') DeleteFileW((folder + name).c_str());
    auto all = DirectoryTree(folder);
    // In sorted order a parent such as "a\" comes before "a\b\", so walking backwards removes
    // children first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->first.back() == L'\\') RemoveDirectoryW((folder + it->first).c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

void LibraryPageTest::OpenLibrary(const PageCase& page, bool keep) {
    page_ = page;
    // Must follow the assignment of page_, which LibraryFolder reads, and precede the start, which
    // copies the seed.
    if (!keep) RemoveTree(LibraryFolder());
    Start(page.chip, MacroPages::SkinWithMacroPage(page.chip.suffix, "Folder"));
    // The device chooser names the page shown.
    if (auto* combo = static_cast<CComboUI*>(UiTest::Find(Window(), L"device_combo")->AsInterface(L"ComboUI")))
        combo->PickItemSilently(page.chip.tab);
    ASSERT_TRUE(Click(L"macro_manager_@"));
    ASSERT_TRUE(WaitPage([this] { return Tree() && Tree()->FetchShown(); }));
    UiTest::PumpPending(50);
}

std::wstring LibraryPageTest::LibraryFolder() const {
    return MacroDataDirectory() + L"\\" + LibraryName(page_) + L"\\";
}

std::wstring LibraryPageTest::SeedFolder() const { return TestSupport::DistDir() + LibraryName(page_) + L"\\"; }

std::string LibraryPageTest::FolderFile(const std::wstring& key) const {
    return TestSupport::ReadFileBytes(LibraryFolder() + key);
}

bool LibraryPageTest::HasFolderFile(const std::wstring& key) const {
    return TestSupport::FileExists(LibraryFolder() + key);
}

std::vector<TreeRow> LibraryPageTest::RowsOfFiles(const std::wstring& folder) const {
    std::vector<TreeRow> rows;
    for (const auto& [name, bytes] : DirectoryTree(folder)) {
        // Skips files in subfolders, and names under four characters, for which size() - 4 would
        // wrap around.
        if (name.size() < 4 || name.find(L'\\') != std::wstring::npos) continue;
        std::wstring extension = name.substr(name.size() - 4);
        std::transform(extension.begin(), extension.end(), extension.begin(), ::towlower);
        if (extension != L".hex") continue;
        // The tree shows the file name with every ".hex" taken out.
        std::wstring shown = name;
        // The search goes on from the cut: "a.hexb.hex" becomes "ab.hex", then "ab". The match is
        // case-sensitive, so "Up.HEX" is listed but keeps its ending.
        for (std::size_t at = shown.find(L".hex"); at != std::wstring::npos; at = shown.find(L".hex", at))
            shown.erase(at, 4);
        rows.push_back({shown, 0, true});
        for (const std::wstring& macro : MacroPages::RecordNames(bytes, page_))
            if (!macro.empty()) rows.push_back({macro, 1, false});
    }
    return rows;
}

CTreeViewUI* LibraryPageTest::Tree() const { return As<CTreeViewUI>(L"TreeViewUI", L"Macro_Info_list_@"); }

CTreeNodeUI* LibraryPageTest::NodeAt(int index) const {
    CControlUI* row = Tree() ? Tree()->ItemAt(index) : nullptr;
    return row ? static_cast<CTreeNodeUI*>(row->AsInterface(L"TreeNodeUI")) : nullptr;
}

std::vector<TreeRow> LibraryPageTest::TreeRows() const {
    std::vector<TreeRow> rows;
    for (int i = 0; Tree() && i < Tree()->ItemCount(); ++i) {
        const CTreeNodeUI* node = NodeAt(i);
        rows.push_back({node->FetchItemText(), node->TreeLevel(), node->FetchVisible()});
    }
    return rows;
}

int LibraryPageTest::RowOf(const std::wstring& text) const {
    const auto rows = TreeRows();
    // The first match wins when a folder and a macro share a text.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text == text) return static_cast<int>(i);
    return -1;
}

bool LibraryPageTest::ToggleFolder(int index) const {
    CTreeNodeUI* node = NodeAt(index);
    // The click may rebuild the tree, so node must not be used after it; callers fetch it again
    // with NodeAt.
    if (!node || !UiTest::Click(node->FolderButton())) return false;
    UiTest::PumpPending(30);
    return true;
}

bool LibraryPageTest::Pick(int index) const {
    return PickRow(Window(), Name(L"Macro_Info_list_@"), index) &&
           WaitPage([&] { return Tree()->PickedIndex() == index; });
}

void LibraryPageTest::Named(const std::wstring& name, const std::function<void()>& act) const {
    EXPECT_TRUE(WithDialog([&](HWND dialog) { TypeAndConfirm(dialog, name); }, act));
}

void LibraryPageTest::Confirmed(const std::function<void()>& act) const {
    // Nothing needs typing here, so the name helper is reused with an empty text just to confirm.
    EXPECT_TRUE(WithDialog([&](HWND dialog) { TypeAndConfirm(dialog, L""); }, act));
}

}  // namespace LibraryPages
