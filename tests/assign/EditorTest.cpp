// The 4217 button editor on real windows: one function of every kind chosen with real clicks, the
// code in the edited button, sent and still on the simulated device after a restart; the modal
// endings; the left-click refusal; what the editor shows for each profile; the macro library tree.
#include "AssignFixture.h"
#include "EditorHarness.h"

#include "assign/ButtonEditing421x.h"
#include "assign/KeyEdit_4217.h"
#include "assign/KeyEdit_4219.h"
#include "assign/KeyEdit_4230.h"
#include "core/data/DeviceSettings.h"
#include "core/access/ButtonCodeText.h"
#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/MainFrame.h"

namespace {

// Runs the editor without the page, so a test that needs the new code on the device has to write
// it there itself.
class EditorTest : public Device4217Test {
protected:
    // Refers to the live table entry, so a test sees what the editor stored. The reference must
    // not be kept across a resize of the table.
    ButtonEntry421x& Button(int table, int index) { return DeviceSettings_4217.buttonTables[table][index]; }
    std::wstring Name(const wchar_t* stem) { return std::wstring(stem) + L"4217"; }

    // Opens the editor on button `index` of the current profile, runs `choose`, then `end`.
    bool Edit(int index, const KeyEditSettings421x& settings, const std::function<void(HWND)>& choose,
              const wchar_t* end = L"btn_ok_4217") {
        const int table = DeviceSettings_4217.keyMode;
        KeyEdit_4217 editor(owner, Button(table, index), settings);
        // The script runs while RunModal is active, so the captured locals are still alive. The
        // end button is clicked after choose returns, even when an assertion inside choose has
        // left it early; without that click the modal editor would stay open.
        return RunEditor(editor, L"KeyEdit_4217", [&](HWND window) {
            choose(window);
            ClickNamed(window, end);
        });
    }

    OwnerWindow owner;
};

// One case of the page test: how the record is prepared, which tab, list and row are clicked, and
// the four bytes the device must hold afterwards.
struct Category {
    const char* what;
    const wchar_t* screen;
    int keyMode, uartLedVariant;
    KeyEditSettings421x settings;
    const wchar_t* tab;
    const wchar_t* list;
    int row;
    ButtonCode421x code;
};

// The 4217 page of the real main window over the test's simulated 4217: a click on one of its
// buttons opens the editor, and OK sends the code with the page's own command 3.
class PageEditorTest : public EditorTest {
protected:
    // Needs the simulated device that SetUp prepared, because the main window works on it from its
    // start. The window must exist and be idle before its tabs are looked up and the 4217 page is
    // selected.
    bool StartPage() {
        page_ = std::make_unique<ShellHarness::RunningFrame>();
        if (!page_->Window() || !page_->WaitIdle()) return false;
        auto* tabs = static_cast<CTabLayoutUI*>(UiTest::Find(page_->Window(), L"tab_switch")->AsInterface(L"TabLayoutUI"));
        if (!tabs) return false;
        tabs->SelectItem(3);
        return Idle();
    }
    // An idle frame alone is not enough, since the page must also be present and enabled to take a
    // click. A page that is not there yet counts as not ready, so the wait goes on until PumpUntil
    // gives up.
    bool Idle() {
        return PumpUntil([this] {
            CControlUI* page = UiTest::Find(page_->Window(), L"device_Mouse_4217_page");
            return !page_->Frame().IsBusy() && page && page->FetchEnabled();
        });
    }
    // Waits first, because the previous step may still be writing to the device or loading the
    // page.
    bool ClickOnPage(const std::wstring& name) { return Idle() && UiTest::Click(UiTest::Find(page_->Window(), name)); }
    void TearDown() override {
        // The frame goes first, so it is no longer working with the device when the base class
        // waits for the simulator to become idle.
        page_.reset();
        EditorTest::TearDown();
    }
    std::unique_ptr<ShellHarness::RunningFrame> page_;
};

// Each case goes the whole way: profile, editor, OK, device, restart. All of them edit the button
// with index 3, so a case overwrites the code of an earlier one in the same profile, and a write
// that did not happen shows up as the old code.
TEST_F(PageEditorTest, OneFunctionOfEveryKindReachesTheDeviceThroughThePage) {
    ASSERT_TRUE(StartPage());
    // The page gives the editor its own settings; the categories' settings are not used here.
    const Category categories[] = {
        {"mouse: right button", L"keyedit_4217_mouse", 0, 0, {}, L"standard_mouse_keys_setting_4217",
         L"result_standard_mouse_keys_value_4217", 1, {1, 2, 0, 0}},
        {"special: DPI up", L"keyedit_4217_special", 0, 0, {}, L"special_keys_setting_4217",
         L"result_special_keys_value_4217", 2, {9, 0, 0, 0}},
        {"special: fire key 2", L"keyedit_4217_firekey", 0, 0, {}, L"special_keys_setting_4217",
         L"result_special_keys_value_4217", 19, {6, 0x93, 0x01, 0xF4}},
        {"multimedia: volume down", L"keyedit_4217_multimedia", 0, 0, {}, L"multimedia_setting_4217",
         L"result_multimedia_value_4217", 6, {3, 0, 234, 0}},
        {"web: home", L"keyedit_4217_web", 0, 0, {}, L"web_setting_4217", L"result_web_value_4217", 1, {3, 2, 35, 0}},
        {"pc: show desktop", L"keyedit_4217_pc", 0, 0, {}, L"pc_setting_4217", L"result_pc_value_4217", 3, {2, 8, 7, 0}},
        // Keep-left is on at program start: the preset number plus 16.
        {"fire macro 7 in profile 2", L"keyedit_4217_firemacro", 1, 0, {}, L"fire_macro_setting_4217",
         L"result_fire_macro_value_4217", 6, {11, 23, 3, 5}},
        {"LED switch on the LED-strip variant", L"keyedit_4217_ledswitch", 0, 1, {}, L"led_switch_setting_4217",
         L"result_led_switch_4217_3", 4, {12, 0, 0, 0}},
    };
    for (const Category& c : categories) {
        SCOPED_TRACE(c.what);
        // Profiles are numbered from 1 on the page and from 0 in the record, so keyMode 1 clicks
        // profile2_4217. The last case returns to profile 1 this way.
        if (DeviceSettings_4217.keyMode != c.keyMode) {
            ASSERT_TRUE(ClickOnPage(L"profile" + std::to_wstring(c.keyMode + 1) + L"_4217"));
        }
        ASSERT_TRUE(Idle());
        ASSERT_EQ(DeviceSettings_4217.keyMode, c.keyMode);
        // What the editor offers follows these parts of the record, as the page's load leaves them.
        DeviceSettings_4217.uartLedVariant = c.uartLedVariant;
        DeviceSettings_4217.fireMacroEnabled = 1;
        // This becomes the expected {6, 0x93, 0x01, 0xF4}: continue flag 0x80, mark 0x10 and count
        // 3 in one byte, then 500 as 0x01F4.
        DeviceSettings_4217.fireKeys[1] = {3, 500, 1};
        // The parameter ends up as the last byte of the fire-macro case: {11, 23, 3, 5} is number
        // 7 plus 16 for keep-left, the 3 used without a seventh preset, and this 5.
        FireMacroParameter_4217 = 5;
        bool chosen = false;
        // The script has to be registered before the click that opens the editor, since the modal
        // window needs it to be closed again. It sets chosen, which is checked as soon as that
        // click returns.
        UiTest::OnWindowShown(L"KeyEdit_4217", [&](HWND window) {
            chosen = ClickNamed(window, c.tab) && PickRow(window, c.list, c.row);
            SaveScreen(window, c.screen);
            ClickNamed(window, L"btn_ok_4217");
        }, 8000);
        ASSERT_TRUE(ClickOnPage(L"profile_key_4217_4"));
        ASSERT_TRUE(chosen);
        // The write follows some time after the editor closes, so the device is polled until the
        // frame is idle and the code has arrived.
        EXPECT_TRUE(PumpUntil([&] { return !page_->Frame().IsBusy() && DeviceButton(c.keyMode, 3) == c.code; }))
            << "command 3 wrote the edited button";
        // The device keeps it as a new process finds it.
        Restart();
        EXPECT_EQ(c.code, DeviceButton(c.keyMode, 3));
    }
    // The LED choice is not part of the button code, which is just {12, 0, 0, 0}. It is kept in
    // these mode bytes: row 4 picked in the third list gives 4 in the third byte, and the lists
    // left alone read 0xFF.
    BYTE modes[8] = {};
    ASSERT_EQ(0, DLLFunctionManager::GetInstance()->Chip4217().Devcie_Get_Led_Mode_Data(modes));
    EXPECT_EQ((std::vector<BYTE>{0xFF, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), std::vector<BYTE>(modes, modes + 8));
}

// The first macro assigned gets slot 1 and the second slot 2, whichever source it comes from, and
// the button code holds that slot. The first settings value picks the source: 0 shows the store
// list, 1 the folder tree.
TEST_F(EditorTest, MacrosFromTheStoreAndFromALibraryFolder) {
    const MacroEntryPtr stored = Macro(L"Store1");
    MacroFileLibrary_4217 = {Macro(L"Store0"), stored};
    ASSERT_TRUE(Edit(3, {0, 0, 0}, [&](HWND window) {
        EXPECT_TRUE(ClickNamed(window, L"base_macro_setting_4217"));
        EXPECT_TRUE(PickRow(window, L"result_macro_file_value_4217", 1));
        SaveScreen(window, L"keyedit_4217_macro_store");
    }));
    EXPECT_EQ((ButtonCode421x{16, 0, 1, 0}), Button(0, 3).code);

    // Folder file names with ".hex" inside: the tree shows them without it, apply finds the folder
    // by its own key.
    const MacroEntryPtr wanted = Macro(L"Combo");
    MacroFolderMap_4217 = {{L"Game.hex", {Macro(L"Jump")}}, {L"My.hex.old.hex", {Macro(L"Dash"), wanted}}};
    ASSERT_TRUE(Edit(4, {1, 0, 0}, [&](HWND window) {
        EXPECT_TRUE(ClickNamed(window, L"base_macro_setting_4217"));
        auto* tree = static_cast<CTreeViewUI*>(UiTest::Find(window, Name(L"result_macro_folder_value_"))->AsInterface(L"TreeViewUI"));
        // Two folders and three macros, collapsed ones included. A failure here leaves only this
        // lambda; Edit still clicks OK and the editor closes.
        ASSERT_EQ(5, tree->ItemCount());
        std::vector<std::wstring> texts;
        for (int i = 0; i < tree->ItemCount(); ++i) {
            auto* node = static_cast<CTreeNodeUI*>(tree->ItemAt(i)->AsInterface(L"TreeNodeUI"));
            texts.push_back(node->FetchItemText());
            if (node->TreeLevel() == 1) {
                EXPECT_FALSE(node->FetchVisible()) << "folders start collapsed";
            }
        }
        // Every ".hex" in a folder name is dropped, not just the last, so My.hex.old.hex shows as
        // My.old. The shown text therefore cannot serve as the key into the folder map.
        EXPECT_EQ((std::vector<std::wstring>{L"Game", L"Jump", L"My.old", L"Dash", L"Combo"}), texts);
        auto* folder = static_cast<CTreeNodeUI*>(tree->ItemAt(2)->AsInterface(L"TreeNodeUI"));
        // The folder must be opened first, because Combo at index 4 is hidden while it is
        // collapsed.
        EXPECT_TRUE(UiTest::Click(folder->FolderButton()));
        EXPECT_TRUE(PickRow(window, Name(L"result_macro_folder_value_"), 4));
        SaveScreen(window, L"keyedit_4217_macro_library");
    }));
    EXPECT_EQ((ButtonCode421x{16, 0, 2, 0}), Button(0, 4).code);
    // Restart fills the record from the device again, so both codes have to be written before it
    // or they would be lost.
    for (int index : {3, 4}) EXPECT_TRUE(DeviceAccess_4217.WriteButton(0, index));
    Restart();
    EXPECT_EQ((std::vector<std::wstring>{L"Store1", L"Combo"}), DeviceMacroNames());
    EXPECT_EQ((ButtonCode421x{16, 0, 2, 0}), DeviceButton(0, 4));
    EXPECT_EQ(L"Combo", ButtonCodeText_4217(16, 0, 2, 0));
}

// A row is chosen before each ending, so there is a change to throw away. Cancel and close must
// leave the loaded code {1, 8, 0, 0} and the simulator's call count as they were, while reset
// stores the chosen row and returns true just as OK does.
TEST_F(EditorTest, CancelAndCloseChangeNothingResetAppliesAsOk) {
    for (const wchar_t* end : {L"btn_cancel_4217", L"btn_colse_4217"}) {
        const int calls = sim.GetCallCount(nullptr);
        EXPECT_FALSE(Edit(3, {}, [&](HWND window) {
            ClickNamed(window, L"multimedia_setting_4217");
            PickRow(window, L"result_multimedia_value_4217", 0);
        }, end));
        EXPECT_EQ((ButtonCode421x{1, 8, 0, 0}), Button(0, 3).code);
        EXPECT_EQ(calls, sim.GetCallCount(nullptr)) << "no device call";
    }
    EXPECT_TRUE(Edit(3, {}, [&](HWND window) {
        ClickNamed(window, L"multimedia_setting_4217");
        PickRow(window, L"result_multimedia_value_4217", 0);
    }, L"btn_reset_4217"));
    EXPECT_EQ((ButtonCode421x{3, 0, 181, 0}), Button(0, 3).code);
}

// Button 0 is the last left click in profile 1, so giving it another function is refused: the
// notice appears and the code stays {1, 1, 0, 0}. Edit still returns true, so the result alone
// does not tell that a code was stored.
TEST_F(EditorTest, TheLastLeftClickIsRefusedWithTheNotice) {
    std::wstring notice;
    EXPECT_TRUE(Edit(0, {}, [&](HWND window) {
        ClickNamed(window, L"multimedia_setting_4217");
        PickRow(window, L"result_multimedia_value_4217", 0);
        // Registered inside the script because the notice appears only when Edit clicks OK after
        // it, and the box has to be answered before the editor can end.
        UiTest::OnWindowShown(L"MessageBox", [&](HWND box) {
            notice = UiTest::DisplayedText(UiTest::Find(box, L"label_display"));
            ClickNamed(box, L"btn_ok");
        });
    }));
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*183"), notice);
    EXPECT_EQ((ButtonCode421x{1, 1, 0, 0}), Button(0, 0).code);
}

TEST_F(EditorTest, ShowsTheCurrentFunctionAndTheProfile) {
    struct Case {
        const char* what;
        int keyMode, fireMacroEnabled;
        bool office, game, fireTab;
    };
    // The office part belongs to profile 2 and the game part to profile 1. The fire-macro tab
    // needs both profile 2 and the enabled section, so the first case has the section on and still
    // expects no tab.
    const Case cases[] = {
        {"profile 1", 0, 1, false, true, false},
        {"profile 2 with the fire-macro section", 1, 1, true, false, true},
        {"profile 2 without it", 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceSettings_4217.keyMode = c.keyMode;
        DeviceSettings_4217.fireMacroEnabled = c.fireMacroEnabled;
        EXPECT_FALSE(Edit(1, {}, [&](HWND window) {
            EXPECT_EQ(UiResourceStore::LanguageTextById(L"*055"), UiTest::DisplayedText(UiTest::Find(window, L"current_value")));
            EXPECT_EQ(c.office, UiTest::Find(window, L"key_office_mode_element")->FetchVisible());
            EXPECT_EQ(c.game, UiTest::Find(window, L"key_game_mode_element")->FetchVisible());
            EXPECT_EQ(c.fireTab, UiTest::Find(window, L"fire_macro_setting_4217")->FetchVisible());
            if (c.fireTab) SaveScreen(window, L"keyedit_4217_profile2");
        }, L"btn_cancel_4217"));
    }
}

// The result carries the new text and the table it belongs to. It is empty after a cancel, so the
// page has nothing to update then.
TEST_F(EditorTest, ThePageGetsTheTextToShowOnlyWhenACodeWasStored) {
    UiTest::OnWindowShown(L"KeyEdit_4217", [&](HWND window) {
        ClickNamed(window, L"web_setting_4217");
        PickRow(window, L"result_web_value_4217", 0);
        ClickNamed(window, L"btn_ok_4217");
    });
    const auto edited = OpenButtonEditor_4217(owner, 4, {});
    ASSERT_TRUE(edited);
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*030"), edited->text);
    EXPECT_EQ(0, edited->table);
    EXPECT_EQ((ButtonCode421x{3, 2, 33, 0}), Button(0, 4).code);
    UiTest::OnWindowShown(L"KeyEdit_4217", [&](HWND window) { ClickNamed(window, L"btn_cancel_4217"); });
    EXPECT_FALSE(OpenButtonEditor_4217(owner, 4, {}));
    // Valid indexes run from 0 to 5, so 6 is refused before a window opens. No script is
    // registered here, so an editor that did open would have nothing to close it.
    EXPECT_FALSE(OpenButtonEditor_4217(owner, kButtons, {})) << "no such button: no editor";
}

TEST_F(EditorTest, ButtonsGoneDuringTheEditorAreNotWritten) {
    EXPECT_FALSE(Edit(3, {}, [&](HWND window) {
        ClickNamed(window, L"multimedia_setting_4217");
        PickRow(window, L"result_multimedia_value_4217", 0);
        // Removes the entry the editor was opened on while it is still running. OK must then
        // return false and store nothing, and the size check shows that the table was not extended
        // to make room for button 3.
        DeviceSettings_4217.buttonTables[0].resize(2);  // a re-plug reloaded a shorter table
    }));
    EXPECT_EQ(2u, DeviceSettings_4217.buttonTables[0].size());
}

// The 4219 shows its fire-macro tab in profile 2 only while the section is enabled, so the same
// editor is opened with the flag off and on. It has no LED switch tab in either case.
TEST_F(EditorTest, The4219EditorNeedsTheFireMacroSection) {
    DeviceSettings_4219.keyMode = 1;
    // The fixture loads only the 4217 record, so this table is filled by hand with a left and a
    // right click.
    DeviceSettings_4219.buttonTables[1] = {{{1, 1, 0, 0}, 0}, {{1, 2, 0, 0}, 1}};
    for (int enabled : {0, 1}) {
        DeviceSettings_4219.fireMacroEnabled = enabled;
        KeyEdit_4219 editor(owner, DeviceSettings_4219.buttonTables[1][1], {});
        EXPECT_FALSE(RunEditor(editor, L"KeyEdit_4219", [&](HWND window) {
            EXPECT_EQ(nullptr, UiTest::Find(window, L"led_switch_setting_4217"));
            EXPECT_EQ(enabled == 1, UiTest::Find(window, L"fire_macro_setting_4219")->FetchVisible());
            ClickNamed(window, L"special_keys_setting_4219");
            if (enabled) SaveScreen(window, L"keyedit_4219_special");
            ClickNamed(window, L"btn_colse_4219");
        }));
    }
}

// Unlike the 4217 and 4219, this editor shows the fire-macro tab in profile 2 even with
// fireMacroEnabled at 0.
TEST_F(EditorTest, The4230EditorHasNoLedSwitchAndKeepsItsFireTab) {
    DeviceSettings_4230.keyMode = 1;
    DeviceSettings_4230.fireMacroEnabled = 0;
    DeviceSettings_4230.buttonTables[1] = {{{1, 1, 0, 0}, 0}, {{1, 2, 0, 0}, 1}};
    KeyEdit_4230 editor(owner, DeviceSettings_4230.buttonTables[1][1], {});
    // The pointer is already set by the constructor, before the window is run.
    EXPECT_EQ(&editor, KeyEdit_4230::CurrentKeyEditWindow);
    EXPECT_FALSE(RunEditor(editor, L"KeyEdit_4230", [&](HWND window) {
        EXPECT_EQ(nullptr, UiTest::Find(window, L"led_switch_setting_4217"));
        EXPECT_EQ(nullptr, UiTest::Find(window, L"result_led_switch_4217_1"));
        EXPECT_TRUE(UiTest::Find(window, L"fire_macro_setting_4230")->FetchVisible());
        ClickNamed(window, L"fire_macro_setting_4230");
        PickRow(window, L"result_fire_macro_value_4230", 2);
        SaveScreen(window, L"keyedit_4230_firemacro");
        ClickNamed(window, L"btn_cancel_4230");
    }));
}

}  // namespace
