/*
 * Drives the real main window for the 421x page tests and reads the results back from the
 * simulated device. Start() opens the window, selects the chip's tab and returns once the page is
 * loaded. Find(), Selected() and Click() turn a name pattern into the chip's control, while
 * Image() and Patch() go straight to the device. All of them depend on chip_, so a test that
 * patches before Start() sets chip_ itself. Changes travel through worker threads, which is why
 * the waits pump messages until a condition holds.
 */
#include "ChipPageFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DeviceRecordNames.h"
#include "pages/mouse421x/PageLayoutValues.h"
#include "support/TestSupport.h"

namespace Pages421x {

// Copies character by character, which is right only for ASCII text such as suffixes and control
// names.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void ChipPageTest::SetUp() {
    // The simulated devices and the pending-reset flag outlive a test, so both are cleared before
    // each one.
    ShellHarness::SimResetAll();
    DeviceResetPending_4217 = 0;
}

void ChipPageTest::Start(const ChipCase& chip, const std::wstring& skin) {
    // Restart() passes chip_ and skin_ themselves; assigning them to themselves leaves them
    // unchanged.
    chip_ = chip;
    skin_ = skin;
    frame_ = std::make_unique<ShellHarness::RunningFrame>(skin);
    ASSERT_TRUE(frame_->Window());
    ASSERT_TRUE(frame_->WaitIdle());
    auto* tabs = static_cast<CTabLayoutUI*>(UiTest::Find(Window(), L"tab_switch")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(tabs);
    tabs->SelectItem(chip.tab);
    // The device chooser names the page shown, as the user's choice would.
    if (auto* combo = static_cast<CComboUI*>(UiTest::Find(Window(), L"device_combo")->AsInterface(L"ComboUI")))
        combo->PickItemSilently(chip.tab);
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); })) << Narrow(chip.suffix) << " page never loaded";
    UiTest::PumpPending(50);
}

std::vector<BYTE> ChipPageTest::Image() const { return ShellHarness::SimImage(chip_.suffix, chip_.imageSize); }

void ChipPageTest::Patch(const std::vector<std::pair<int, BYTE>>& bytes) const {
    ShellHarness::SimPatchImage(chip_.suffix, chip_.imageSize, bytes);
}

std::wstring ChipPageTest::Name(const wchar_t* pattern, int n) const { return ChipControlName(pattern, chip_.suffix, n); }

CControlUI* ChipPageTest::Find(const wchar_t* pattern, int n) const { return UiTest::Find(Window(), Name(pattern, n)); }

bool ChipPageTest::Selected(const wchar_t* pattern, int n) const {
    auto* option = As<COptionUI>(L"OptionUI", pattern, n);
    return option && option->FetchSelected();
}

bool ChipPageTest::Click(const wchar_t* pattern, int n) const {
    CControlUI* control = Find(pattern, n);
    EXPECT_TRUE(control) << "no control " << Narrow(Name(pattern, n));
    return control && UiTest::Click(control);
}

bool ChipPageTest::PageEnabled() const {
    // A page is enabled once the read worker has read it, and takes input once that worker has ended.
    CControlUI* page = Find(chip_.pageContainer);
    return page && page->FetchEnabled() && !frame_->Frame().IsBusy();
}

bool ChipPageTest::WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs) const {
    // Each poll fetches a new image, so the condition sees the device as it is now.
    return WaitPage([&] { return done(Image()); }, timeoutMs);
}

void ChipPageTest::Screenshot(const std::wstring& name) const {
    // The result is ignored because the call also fails when the folder already exists.
    CreateDirectoryW(TestSupport::ScreensDir().c_str(), nullptr);
    EXPECT_TRUE(UiTest::SaveScreenshot(Window(), TestSupport::ScreensDir() + name + L".png"));
}

void ChipPageTest::ChooseRightButton(HWND editor) const {
    UiTest::Click(UiTest::Find(editor, Name(L"standard_mouse_keys_setting_@")));
    CControlUI* found = UiTest::Find(editor, Name(L"result_standard_mouse_keys_value_@"));
    auto* list = found ? static_cast<CListUI*>(found->AsInterface(L"ListUI")) : nullptr;
    // Items count from 0, so item 1 is the second in the list, the right button. The section is
    // opened first and OK comes last to accept the choice.
    if (list && list->ItemAt(1)) UiTest::Click(list->ItemAt(1));
    UiTest::Click(UiTest::Find(editor, Name(L"btn_ok_@")));
}

}  // namespace Pages421x
