// The macro list of the keyboard macro manager: names (new, rename, delete; empty names refused,
// long ones kept to the record's 16 units), export and import of the whole list, and one manager
// at a time.
#include "ManagerFixture.h"
#include "macro/manager/MacroManger.h"
#include "support/TestSupport.h"

namespace KbManager {
namespace {

class MacroListTest : public ManagerTest {
protected:
    static std::function<void(HWND)> Naming(std::wstring name) {
        return [name](HWND dialog) {
            auto* value = static_cast<CEditUI*>(UiTest::Find(dialog, L"result_value")->AsInterface(L"EditUI"));
            ASSERT_TRUE(UiTest::TypeText(value, name));
            ASSERT_TRUE(ClickNamed(dialog, L"btn_ok"));
        };
    }
};

const Bytes kKeys = Macro({0x81, kKeyA, 0x01, kKeyA});
const Bytes kTwo = Concat({Record(L"Alpha", kKeys), Record(L"Beta", Macro({0x82, 0x01, 0x02, 0x01}))});

TEST_F(MacroListTest, NamesAreKeptAsTheRecordHoldsThem) {
    Open(kTwo);
    EXPECT_EQ((std::vector<std::wstring>{L"Alpha", L"Beta"}), Rows(L"listex"));
    // Empty and blank names are refused: nothing is added or written.
    for (const wchar_t* blank : {L"", L"   "}) {
        InDialog(Naming(blank), [&] { ASSERT_TRUE(Click(L"AddMacroButton")); });
        EXPECT_EQ(kTwo, File());
    }
    InDialog(Naming(L"A name of twenty chars"), [&] { ASSERT_TRUE(Click(L"AddMacroButton")); });
    const Bytes added = File();
    ASSERT_EQ(3u * 176, added.size());
    EXPECT_EQ(L"A name of twenty", StoredName(added, 2));
    EXPECT_EQ(L"A name of twenty", Rows(L"listex")[2]);
    EXPECT_TRUE(StoredMacro(added, 2).empty());
    // Rename takes the row the menu was opened on; a blank name is refused there too.
    InDialog(Naming(L"Delta"), [&] { NameMenu(1, L"menu_Name_ChangeName"); });
    InDialog(Naming(L" "), [&] { NameMenu(0, L"menu_Name_ChangeName"); });
    EXPECT_EQ(Concat({Record(L"Alpha", kKeys), Record(L"Delta", Macro({0x82, 0x01, 0x02, 0x01})),
                      Record(L"A name of twenty", {})}),
              File());
    EXPECT_EQ(L"Delta", Rows(L"listex")[1]);
    // Delete asks first; the picked macro goes with its steps.
    ASSERT_TRUE(PickMacro(0));
    InDialog([](HWND d) { ASSERT_TRUE(ClickNamed(d, L"btn_cancel")); }, [&] { ASSERT_TRUE(Click(L"DeleteMacroButton")); });
    EXPECT_EQ(3u * 176, File().size());
    InDialog([](HWND d) { ASSERT_TRUE(ClickNamed(d, L"btn_ok")); }, [&] { ASSERT_TRUE(Click(L"DeleteMacroButton")); });
    EXPECT_EQ(Concat({Record(L"Delta", Macro({0x82, 0x01, 0x02, 0x01})), Record(L"A name of twenty", {})}), File());
    EXPECT_TRUE(Rows(L"listex1").empty());
    EXPECT_EQ(2u, Rows(L"listex").size());
}

TEST_F(MacroListTest, ExportAndImportCarryTheWholeList) {
    TestSupport::ScratchDir folder(L"kbm");
    const std::wstring exported = folder.Path() + L"keyboard.hex", wrong = folder.Path() + L"wrong.hex";
    Open(kTwo);
    {
        ShellHarness::FileDialogAnswer answer(exported);
        NameMenu(0, L"menu_Name_Export");
    }
    const std::string bytes = TestSupport::ReadFileBytes(exported);
    EXPECT_EQ(kTwo, Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(kTwo, File()) << "an export leaves the data file alone";

    ASSERT_TRUE(PickMacro(0));
    InDialog([](HWND d) { ASSERT_TRUE(ClickNamed(d, L"btn_ok")); }, [&] { ASSERT_TRUE(Click(L"DeleteMacroButton")); });
    ASSERT_EQ(176u, File().size());
    // A file that is no whole number of records changes nothing.
    ASSERT_TRUE(TestSupport::WriteFileBytes(wrong, std::string(200, '\x01')));
    {
        ShellHarness::FileDialogAnswer answer(wrong);
        NameMenu(0, L"menu_Name_Import");
    }
    EXPECT_EQ(std::vector<std::wstring>{L"Beta"}, Rows(L"listex"));
    EXPECT_EQ(176u, File().size());
    {
        ShellHarness::FileDialogAnswer answer(exported);
        NameMenu(0, L"menu_Name_Import");
    }
    EXPECT_EQ((std::vector<std::wstring>{L"Alpha", L"Beta"}), Rows(L"listex"));
    EXPECT_EQ(kTwo, File()) << "the imported list is the one kept";
    ASSERT_TRUE(PickMacro(0));
    EXPECT_EQ(2u, Rows(L"listex1").size());
}

BOOL CALLBACK CountManager(HWND window, LPARAM counter) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring(name) == L"MacroManagerPage" && IsWindowVisible(window)) ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// Visible manager windows of this process.
int ManagerWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountManager, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(MacroListTest, ASecondOpenBringsTheOpenManagerForward) {
    Open(kTwo);
    ASSERT_EQ(1, ManagerWindows());
    SetForegroundWindow(Window());
    ASSERT_TRUE(PumpUntil([this] { return GetForegroundWindow() == Window(); }));
    ASSERT_TRUE(UiTest::Click(Find(L"macro_manager")));
    EXPECT_TRUE(PumpUntil([this] { return GetForegroundWindow() == Manager(); }));
    EXPECT_EQ(1, ManagerWindows());
    // Closed, the next click opens a new one.
    ASSERT_TRUE(Click(L"okbtn"));
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(Manager()); }));
    EXPECT_EQ(nullptr, CurrentMacroManager);
    ASSERT_TRUE(UiTest::Click(Find(L"macro_manager")));
    EXPECT_TRUE(PumpUntil([] { return ManagerWindows() == 1; }));
}

}  // namespace
}  // namespace KbManager
