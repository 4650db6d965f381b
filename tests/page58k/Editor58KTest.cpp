// The 58K button editor in both modes, run from the page over the simulated device: every kind of
// function gives its three bytes (from the code table of the 58K family), live key capture, macros
// from the store and from a library folder, and a macro that no longer fits after the release.
#include "Page58KFixture.h"

#include "../assign/EditorHarness.h"
#include "assign/keyedit58k/KeyEditChip58K.h"
#include "core/data/MacroBytes.h"
#include "core/data/MacroChips.h"
#include "support/TestSupport.h"

namespace Page58K {
namespace {

using Pages421x::Narrow;

// Each TEST_P below runs once per mode, and chip_ decides which editor window and which device
// library the helpers address.
class Editor : public PageTest, public ::testing::WithParamInterface<ChipCase> {
protected:
    // Opens the editor on button `n` (1-based) of profile 1, lets `choose` work in it, confirms.
    void Edit(int n, const std::function<void(HWND)>& choose) {
        bool ran = false;
        // The callback is registered before the click that opens the editor. It writes to the
        // local ran, which is checked right after the click without further pumping, so the click
        // has to return only once the editor has been worked and closed.
        UiTest::OnWindowShown((L"KeyEdit_" + std::wstring(chip_.suffix)).c_str(), [&](HWND window) {
            ran = true;
            choose(window);
            UiTest::Click(UiTest::Find(window, Name(L"btn_ok_@")));
        }, 8000);
        ASSERT_TRUE(Click(L"profile_key_@_#", n));
        ASSERT_TRUE(ran);
    }
    // The tab is clicked before the row so that its list is showing; item counts from 0. A failed
    // assertion leaves only Pick, and Edit then still confirms the editor.
    void Pick(HWND window, const wchar_t* tab, const wchar_t* list, int item) {
        UiTest::Click(UiTest::Find(window, Name(tab)));
        auto* rows = static_cast<CListUI*>(UiTest::Find(window, Name(list))->AsInterface(L"ListUI"));
        ASSERT_TRUE(rows && rows->ItemAt(item));
        UiTest::Click(rows->ItemAt(item));
    }
    // Reads the button's three bytes straight from the device image. Button 3 gives
    // ButtonOffset(0, 2) = 80 + 6, so bytes 86 to 88.
    std::array<BYTE, 3> Button(int n) const {
        const std::vector<BYTE> image = Image();
        const int at = ButtonOffset(0, n - 1);
        return {image[at], image[at + 1], image[at + 2]};
    }
    bool WaitButton(int n, std::array<BYTE, 3> code) {
        return WaitPage([&] { return Button(n) == code; });
    }
};

TEST_P(Editor, EveryListedFunctionGivesItsCode) {
    StartMode(GetParam(), {{kKeyMode, 0}, {ButtonOffset(0, 0), 1}, {ButtonOffset(0, 0) + 1, 1}});
    struct Case {
        const wchar_t* tab;
        const wchar_t* list;
        int item;
        std::array<BYTE, 3> code;
    };
    // Button 3 of profile 1 takes each in turn; button 1 keeps the left click.
    const Case cases[] = {
        {L"standard_mouse_keys_setting_@", L"result_standard_mouse_keys_value_@", 1, {1, 2, 0}},     // right
        {L"multimedia_setting_@", L"result_multimedia_value_@", 0, {3, 0x00, 0xB5}},                 // next track
        {L"web_setting_@", L"result_web_value_@", 1, {3, 0x02, 0x23}},                               // browser home
        {L"pc_setting_@", L"result_pc_value_@", 0, {3, 0x01, 0x8A}},                                 // mail
        {L"pc_setting_@", L"result_pc_value_@", 3, {2, 0x08, 0x07}},                                 // Win+D
        {L"special_keys_setting_@", L"result_special_keys_value_@", 1, {5, 0, 0}},
        {L"special_keys_setting_@", L"result_special_keys_value_@", 0, {0, 0, 0}},
        {L"fire_macro_setting_@", L"result_fire_macro_value_@", 6, {12, 8, 0}},
    };
    for (const Case& c : cases) {
        Edit(3, [&](HWND window) { Pick(window, c.tab, c.list, c.item); });
        EXPECT_TRUE(WaitButton(3, c.code)) << Narrow(Name(c.tab)) << " item " << c.item;
        // An empty label is accepted only for a code whose first byte is 0, the entry without a
        // function; every other code must put some text on the page's button.
        EXPECT_FALSE(Find(L"profile_key_@_#", 3)->FetchText().empty() && c.code[0] != 0);
    }
    // The only left click cannot go; the first mouse function always passes.
    std::wstring shown;
    // Armed before the edit, because the message box has to be answered when it appears. The text
    // lands in shown, which therefore must outlive the wait below.
    AnswerMessageBox(shown);
    Edit(1, [&](HWND window) { Pick(window, L"multimedia_setting_@", L"result_multimedia_value_@", 0); });
    EXPECT_TRUE(WaitPage([&] { return !shown.empty(); }, 8000));
    // The refused choice must leave the old code in place: the box has been shown and button 1
    // still holds the left click.
    EXPECT_EQ((std::array<BYTE, 3>{1, 1, 0}), Button(1));
    Edit(1, [&](HWND window) { Pick(window, L"standard_mouse_keys_setting_@", L"result_standard_mouse_keys_value_@", 0); });
    EXPECT_TRUE(WaitButton(1, {1, 1, 0}));
}

TEST_P(Editor, AKeyCapturedLiveWithModifiers) {
    StartMode(GetParam(), {{kKeyMode, 0}});
    Edit(4, [&](HWND window) {
        UiTest::Click(UiTest::Find(window, Name(L"user_defined_setting_@")));
        UiTest::Click(UiTest::Find(window, Name(L"ctrl_check_@")));
        UiTest::Click(UiTest::Find(window, Name(L"shift_check_@")));
        // A press followed by its release, with 0x1E as the scan code of A. The modifiers come
        // from the two check boxes, not from held keys.
        SendKey('A', 0x1E, false, false);
        SendKey('A', 0x1E, false, true);
        CControlUI* label = UiTest::Find(window, Name(L"result_key_value_@"));
        // The label changes only once the key messages have been handled, so the text is waited
        // for. A timeout is not reported here but by the comparison that follows, which also fixes
        // the order: Shift stands before Ctrl although Ctrl was ticked first.
        ShellHarness::PumpUntil([&] { return label->FetchText().find(L"A") != std::wstring::npos; }, 3000);
        EXPECT_EQ(L"Shift+Ctrl+A", label->FetchText());
    });
    // The second byte is the HID modifier mask, Ctrl 1 + Shift 2 = 3, and the third the HID usage
    // of A, 4. Win+D in the table above follows the same scheme with 8 and 7.
    EXPECT_TRUE(WaitButton(4, {2, 0x03, 0x04}));
}

// Where the button editor takes its macros from (the store file's list or the library's tree) for one
// test, whichever macro page the chip's layout holds; put back afterwards.
class MacroSource {
public:
    // Members are initialised in the order of their declaration, so flag_ is bound to the mode's
    // global before kept_ copies the old value from it. Swapping the two declarations would make
    // kept_ read through an unbound reference.
    MacroSource(const ChipCase& mode, int usesFolders)
        : flag_(IsDriver(mode) ? UsesMacroFolders_58K_Driver : UsesMacroFolders_58K), kept_(flag_) {
        flag_ = usesFolders;
    }
    ~MacroSource() { flag_ = kept_; }
    // A copy would hold the same global and write its kept value back a second time when it ends.
    MacroSource(const MacroSource&) = delete;
    MacroSource& operator=(const MacroSource&) = delete;
    void Use(int usesFolders) { flag_ = usesFolders; }

private:
    // Refers to the program's own variable, so a change made here is what the program reads.
    int& flag_;
    int kept_;
};

// The name the device holds at `address`, as the library gives it back.
std::wstring DeviceMacroName(const ChipCase& mode, int address) {
    const bool driver = IsDriver(mode);
    using Get = int __stdcall(int, BYTE*, BYTE*);
    // The export's signature and calling convention must match Get exactly, since the cast
    // switches off any check by the compiler. The step through void (*)() is the usual way to
    // convert between unrelated function pointer types without a warning.
    auto* get = reinterpret_cast<Get*>(reinterpret_cast<void (*)()>(
        ShellHarness::SimExport(Library(mode), driver ? "Device_Get_Macro_Buffer_58K_Driver" : "Device_Get_Macro_Buffer_58K")));
    // The name buffer starts zeroed and has 34 bytes: 32 for sixteen UTF-16 units, and two beyond
    // the swapped range to end the string.
    std::vector<BYTE> name(34), data(2016);
    // A missing export or a failed read gives a text that differs from the expected macro name, so
    // the comparison fails with a readable message.
    if (!get || get(address, name.data(), data.data()) != 0) return L"<none>";
    // The pairs are swapped so that the bytes can be read as little-endian wchar_t: 00 41 becomes
    // 41 00, the letter A.
    SwapBytePairs(std::span(name.data(), 32));
    return std::wstring(reinterpret_cast<const wchar_t*>(name.data())).substr(0, 16);
}

TEST_P(Editor, MacrosFromTheStoreAndFromALibraryFolder) {
    const ChipCase mode = GetParam();
    StartMode(mode, {{kKeyMode, 0}});
    MacroSource source(mode, 0);
    const ChipMacroStore& store = MacroStoreOf(IsDriver(mode) ? MacroChip::Mouse58KDriver : MacroChip::Mouse58K);
    ASSERT_FALSE(store.library.empty());
    ASSERT_FALSE(store.folders.empty());
    const MacroEntryPtr fromStore = store.library[0];
    Edit(5, [&](HWND window) { Pick(window, L"base_macro_setting_@", L"result_macro_file_value_@", 0); });
    ASSERT_TRUE(WaitPage([&] { return Button(5)[0] == 6 || Button(5)[0] == 14; }));
    std::array<BYTE, 3> code = Button(5);
    // The macro's first byte decides the function type: 1 gives 14, any other value 6. An empty
    // macro would make at(0) throw and fail the test.
    EXPECT_EQ(fromStore->bytes.at(0) == 1 ? 14 : 6, code[0]);
    // The two bytes after the type hold the macro's address, high byte first: 1 and 0x20 give 256
    // + 32 = 288. Names are compared over sixteen characters, as many as the device's name field
    // holds.
    EXPECT_EQ(fromStore->name.substr(0, 16), DeviceMacroName(mode, code[1] * 256 + code[2]));

    // The same button from the library: the folder tree, its first macro node.
    source.Use(1);
    // Takes the first macro of the first folder, the entry that the tree shows as item 1 below its
    // folder node, item 0.
    const MacroEntryPtr fromFolder = store.folders.begin()->second.at(0);
    Edit(6, [&](HWND window) {
        UiTest::Click(UiTest::Find(window, Name(L"base_macro_setting_@")));
        auto* tree = static_cast<CTreeViewUI*>(UiTest::Find(window, Name(L"result_macro_folder_value_@"))->AsInterface(L"TreeViewUI"));
        ASSERT_TRUE(tree && tree->ItemCount() >= 2);
        // The folder is expanded and the messages pumped before the click, so that the macro's
        // node is laid out and can be hit.
        tree->PutNodeExpanded(true, static_cast<CTreeNodeUI*>(tree->ItemAt(0)->AsInterface(L"TreeNodeUI")));
        UiTest::PumpPending(50);
        UiTest::Click(tree->ItemAt(1));
    });
    ASSERT_TRUE(WaitPage([&] { return Button(6)[0] == 6 || Button(6)[0] == 14; }));
    code = Button(6);
    EXPECT_EQ(fromFolder->name.substr(0, 16), DeviceMacroName(mode, code[1] * 256 + code[2]));
}

TEST_P(Editor, AMacroThatNoLongerFitsAfterTheReleaseLeavesNoFunction) {
    const ChipCase mode = GetParam();
    StartMode(mode, {{kKeyMode, 0}});
    MacroSource source(mode, 0);
    ChipMacroStore& store = MacroStoreOf(IsDriver(mode) ? MacroChip::Mouse58KDriver : MacroChip::Mouse58K);
    Edit(5, [&](HWND window) { Pick(window, L"base_macro_setting_@", L"result_macro_file_value_@", 0); });
    // The button first receives a macro that fits. Without this, the zeros expected at the end
    // could be there from the start.
    ASSERT_TRUE(WaitPage([&] { return Button(5)[0] == 6 || Button(5)[0] == 14; }));
    // A macro larger than the whole device macro area.
    auto huge = std::make_shared<MacroEntry>();
    huge->name = L"huge";
    // For the driver mode, 41000 bytes exceed even the complete image of 40960.
    huge->bytes.assign(IsDriver(mode) ? 41000 : 1400, 0x21);
    // The store is held by reference, so the entry joins the list the editor reads and becomes its
    // last row, at index size - 1.
    store.library.push_back(huge);
    std::wstring shown;
    AnswerMessageBox(shown);
    Edit(5, [&](HWND window) {
        Pick(window, L"base_macro_setting_@", L"result_macro_file_value_@", static_cast<int>(store.library.size()) - 1);
    });
    // Removed as soon as the editor has closed, because the store is shared and later tests pick
    // from the same list.
    store.library.pop_back();
    EXPECT_TRUE(WaitPage([&] { return !shown.empty(); }, 8000)) << "the user is told";
    EXPECT_TRUE(WaitButton(5, {0, 0, 0}));
    Screenshot(IsDriver(mode) ? L"page_58k_driver_after_editor" : L"page_58k_after_editor");
}

TEST_F(PageTest, TheEditorAsTheUserSeesIt) {
    StartMode(kMode58K, {{kKeyMode, 0}});
    UiTest::OnWindowShown(L"KeyEdit_58K", [&](HWND window) {
        UiTest::Click(UiTest::Find(window, Name(L"multimedia_setting_@")));
        UiTest::PumpPending(100);
        UiTest::SaveScreenshot(window, TestSupport::ScreensDir() + L"page_58k_editor.png");
        // Cancel closes the editor without confirming a choice; this test only takes a picture.
        UiTest::Click(UiTest::Find(window, Name(L"btn_cancel_@")));
    }, 8000);
    ASSERT_TRUE(Click(L"profile_key_@_#", 2));
}

// The generator yields Mode58K and Mode58K_Driver. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, Editor, ::testing::Values(kMode58K, kModeDriver),
                         [](const ::testing::TestParamInfo<ChipCase>& info) { return "Mode" + Narrow(info.param.suffix); });

}  // namespace
}  // namespace Page58K
