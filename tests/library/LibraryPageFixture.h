#pragma once
// A chip's macro library page in the real main window over its simulated device, whatever macro page
// the program's layout gives the chip: the tree's rows, the library folder's files read apart from
// the program, and the seed library the first start copies.
#include <map>
#include <string>
#include <vector>

#include "../macro_pages/MacroPageFixture.h"
#include "DirectoryTree.h"

namespace LibraryPages {

using MacroPages::Bytes;
using MacroPages::PageCase;

// The 58K pages' cases: device chooser entry, image size and page container as the 58K tests have them.
extern const PageCase k58K, k58KDriver;
// The bytes of a new macro of the chip.
Bytes EmptyMacro(const PageCase& page);

struct TreeRow {
    std::wstring text;
    int level;
    bool shown;
    bool operator==(const TreeRow&) const = default;
};

using LibraryTests::DirectoryTree;

class LibraryPageTest : public MacroPages::MacroPageTest {
protected:
    // Starts the chip's page with its library page and opens the macro section. Without `keep` the
    // user's library folder is removed first, so the start seeds it from the program folder.
    void OpenLibrary(const PageCase& page, bool keep = false);

    std::wstring LibraryFolder() const;   // the user's, with a trailing backslash
    std::wstring SeedFolder() const;      // the program folder's
    std::string FolderFile(const std::wstring& key) const;
    bool HasFolderFile(const std::wstring& key) const;
    // The rows a fresh start shows for the files of `folder`: the "*.hex" files in name order, each
    // followed by the names of its records, every macro row hidden.
    std::vector<TreeRow> RowsOfFiles(const std::wstring& folder) const;

    CTreeViewUI* Tree() const;
    std::vector<TreeRow> TreeRows() const;
    CTreeNodeUI* NodeAt(int index) const;
    int RowOf(const std::wstring& text) const;
    bool ToggleFolder(int index) const;
    bool Pick(int index) const;
    // Runs a name-dialog command: `act` opens it, `name` is typed and confirmed.
    void Named(const std::wstring& name, const std::function<void()>& act) const;
    void Confirmed(const std::function<void()>& act) const;
    bool Menu(const wchar_t* item) const { return MenuCommand(item, L"Macro_Info_list_@"); }
};

}  // namespace LibraryPages
