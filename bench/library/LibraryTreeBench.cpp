// The 4230 library page of the real main window: its folder tree rebuilt from a library of 50 folders of
// 20 macros each and painted, against the same tree control given the same nodes (texts, node styles,
// colours, every folder collapsed) by a plain loop and painted the same way; side by side in one run,
// medians. Prints a ratio; fails on none.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/BenchPaint.h"
#include "bench/BenchSupport.h"
#include "core/data/MacroChips.h"
#include "library/pages/MacroFolderPage.h"
#include "tests/pages421x/ChipPageFixture.h"

namespace {

constexpr int kRounds = 15;
constexpr int kFolders = 50, kMacros = 20;
constexpr double kTarget = 1.3;

class LibraryBench : public Pages421x::ChipPageTest {};

TEST_F(LibraryBench, FolderTreeOfFiftyFoldersToPainted) {
    Start(Pages421x::kChip4230);
    ASSERT_TRUE(Click(L"macro_manager_@"));
    auto* page = dynamic_cast<MacroFolderPage*>(Find(L"macro_page_@"));
    auto* tree = As<CTreeViewUI>(L"TreeViewUI", L"Macro_Info_list_@");
    CPaintManagerUI* manager = CPaintManagerUI::ManagerOfWindow(Window());
    ASSERT_TRUE(page && tree && manager);

    MacroFolderMap& library = MacroFolderMap_4230;
    library.clear();
    for (int f = 0; f < kFolders; ++f) {
        MacroList& folder = library[L"Folder " + std::to_wstring(100 + f) + L".hex"];
        for (int m = 0; m < kMacros; ++m) {
            auto entry = std::make_shared<MacroEntry>();
            entry->name = L"M" + std::to_wstring(f) + L"-" + std::to_wstring(m);
            entry->bytes = {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00};
            folder.push_back(entry);
        }
    }
    const UiString folderStyle = manager->DefaultAttributesFor(L"filename_folder_style");
    const UiString macroStyle = manager->DefaultAttributesFor(L"macroname_folder_style");
    auto* sample = As<CTreeNodeUI>(L"TreeNodeUI", L"Macro_Info_list_sample_@");
    ASSERT_TRUE(sample);
    const auto plainNode = [&](const UiString& style, const UiString& text) {
        auto* node = new CTreeNodeUI();
        node->PutAttribute(L"folderattr", style);
        node->PutItemTextColor(sample->FetchItemTextColor());
        node->PutItemHotTextColor(sample->FetchItemHotTextColor());
        node->PutSelectedItemTextColor(sample->FetchSelectedItemTextColor());
        node->PutItemText(text);
        return node;
    };

    // Emptying is not timed, so each build starts from the same empty tree.
    const auto timePage = [&] {
        tree->DeleteAllItems();
        BenchPaint(Window(), *manager);
        const double start = BenchSeconds();
        page->FillFolderTree();
        BenchPaint(Window(), *manager);
        return (BenchSeconds() - start) * 1000.0;
    };
    const UiString treeName = tree->FetchName();
    const auto timePlain = [&] {
        // Under another name the page takes the tree's toggles for another control's.
        tree->PutName(L"plain_tree_bench");
        tree->DeleteAllItems();
        BenchPaint(Window(), *manager);
        const double start = BenchSeconds();
        for (const auto& [key, macros] : library) {
            CTreeNodeUI* folder = plainNode(folderStyle, key.substr(0, key.size() - 4));
            for (const MacroEntryPtr& macro : macros) {
                CTreeNodeUI* node = plainNode(macroStyle, macro->name);
                node->PutAttribute(L"itemattr", L"align=&quot;left&quot;");
                folder->AttachChildNode(node);
            }
            tree->AppendNode(folder);
        }
        tree->PutNodeExpanded(false);
        BenchPaint(Window(), *manager);
        const double ms = (BenchSeconds() - start) * 1000.0;
        tree->PutName(treeName);
        return ms;
    };
    std::vector<double> pageMs, plainMs;
    for (int round = 0; round < kRounds + 1; ++round) {
        // The order alternates so that neither side always runs on the other's freed memory.
        double built = 0, plain = 0;
        if (round % 2) {
            built = timePage();
            plain = timePlain();
        } else {
            plain = timePlain();
            built = timePage();
        }
        ASSERT_EQ(tree->ItemCount(), kFolders * (kMacros + 1));
        if (round == 0) continue;  // warm-up: image cache, fonts
        pageMs.push_back(built);
        plainMs.push_back(plain);
    }
    const double built = BenchMedian(pageMs), plain = BenchMedian(plainMs);
    std::printf("library page: a tree of %d folders x %d macros built from the library and painted %.2f ms vs the "
                "same nodes in a plain toolkit tree %.2f ms = %.2fx (target <= %.1fx); medians of %d rounds\n",
                kFolders, kMacros, built, plain, built / plain, kTarget, kRounds);
    std::printf("RATIO\tlibrary tree of %d x %d to painted, page vs plain tree\t%.3f\t%.1f\n", kFolders, kMacros,
                built / plain, kTarget);
    std::fflush(stdout);
    library.clear();
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
