#pragma once
// The step menu, the insert combo and the step dialogs of a macro file page holding one macro "Base".
#include "MacroPageFixture.h"

#include "../assign/EditorHarness.h"
#include "support/TestSupport.h"

namespace MacroPages {

// The insert combo's items.
enum Combo { kKeyPress, kKeyRelease, kDelay, kLeftClick, kRightClick, kMiddleClick, kMove };

class StepPageTest : public MacroPageTest {
protected:
    // Starts the page over a store of the one macro "Base" and picks it; it shows `rows` steps.
    void OpenWith(const PageCase& page, const Bytes& base, int rows) {
        ASSERT_NO_FATAL_FAILURE(Open(page, Record(L"Base", base, page)));
        ASSERT_TRUE(PickName(0));
        ASSERT_EQ(StepList()->ItemCount(), rows);
    }
    CComboUI* InsertCombo() const { return As<CComboUI>(L"ComboUI", L"macro_insert_combo_@"); }
    // Chooses a combo item, the dialog it opens answered by `script` (none: no dialog expected).
    void Insert(Combo item, const std::function<void(HWND)>& script = {}) {
        auto choose = [&] { EXPECT_TRUE(UiTest::ClickComboItem(InsertCombo(), item)); };
        if (script) {
            EXPECT_TRUE(WithDialog(script, choose)) << "no dialog for item " << item;
        } else {
            choose();
            UiTest::PumpPending(100);
        }
    }
    void EditStep(int row, const std::function<void(HWND)>& script) {
        ASSERT_TRUE(PickStep(row));
        EXPECT_TRUE(WithDialog(script, [&] { EXPECT_TRUE(MenuCommand(L"menu_Content_Edit", L"Macro_Content_list_@", row)); }));
    }
    // "menu_Content_Edit" on a step kind without an edit: no dialog shows.
    void EditWithoutDialog(int row) {
        ASSERT_TRUE(PickStep(row));
        EXPECT_TRUE(MenuCommand(L"menu_Content_Edit", L"Macro_Content_list_@", row));
        UiTest::PumpPending(200);
        EXPECT_FALSE(FindWindowW((L"MacroEdit" + Suffix()).c_str(), nullptr)) << "row " << row << " has an edit";
    }
    // In the open button dialog: the combo's item (0 left, 1 right, 2 middle), then OK.
    void ChooseButton(HWND dialog, int item) const {
        auto* combo = static_cast<CComboUI*>(UiTest::Find(dialog, L"result_mouse_combo" + Suffix())->AsInterface(L"ComboUI"));
        EXPECT_TRUE(UiTest::ClickComboItem(combo, item));
        EXPECT_TRUE(ClickNamed(dialog, L"btn_ok" + Suffix()));
    }
    // Deletes the step through the step menu: first cancelled (nothing written), then confirmed.
    void DeleteStep(int row) {
        ASSERT_TRUE(PickStep(row));
        auto deleteRow = [&] { EXPECT_TRUE(MenuCommand(L"menu_Content_Delete", L"Macro_Content_list_@", row)); };
        ExpectNoRewrite([&] { EXPECT_TRUE(WithDialog([&](HWND d) { Cancel(d); }, deleteRow)); });
        EXPECT_TRUE(WithDialog([&](HWND d) { TypeAndConfirm(d, L""); }, deleteRow));
    }
    // A dialog answer must leave the store as it was and not write it again.
    void ExpectNoRewrite(const std::function<void()>& act) {
        const std::string before = StoreBytes();
        ASSERT_TRUE(DeleteFileW(StorePath().c_str()));
        act();
        EXPECT_FALSE(TestSupport::FileExists(StorePath())) << "the store file was written again";
        ASSERT_TRUE(TestSupport::WriteFileBytes(StorePath(), before));
    }
    std::wstring Suffix() const { return L"_" + std::wstring(page_.chip.suffix); }
};

}  // namespace MacroPages
