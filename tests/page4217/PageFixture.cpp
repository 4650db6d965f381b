/*
 * Runs the main window in-process and reaches the simulated 4217 beneath it, so a test can act on
 * a control and check the bytes that arrive. The free functions add the 4217's name and image size
 * to the harness calls, while the fixture owns the running frame and finds controls in its window.
 * Start has to come before any lookup or wait that goes through frame_, because these dereference
 * it unchecked.
 */
#include "PageFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DeviceRecordNames.h"

namespace Page4217 {

std::vector<BYTE> DeviceImage() { return ShellHarness::SimImage(L"4217", kImageSize); }

void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes) { ShellHarness::SimPatchImage(L"4217", kImageSize, bytes); }

int SimCall(const char* name, int argument) { return ShellHarness::SimCall(L"4217", name, argument); }

int SimCall2(const char* name, int first, int second) { return ShellHarness::SimCall2(L"4217", name, first, second); }

void PageTest::SetUp() {
    ShellHarness::SimResetAll();
    DeviceResetPending_4217 = 0;
}

void PageTest::Start(const std::wstring& skin) {
    frame_ = std::make_unique<ShellHarness::RunningFrame>(skin);
    ASSERT_TRUE(frame_->Window());
    ASSERT_TRUE(frame_->WaitIdle());
    auto* tabs = static_cast<CTabLayoutUI*>(Find(L"tab_switch")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(tabs);
    tabs->SelectItem(3);
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); }));
    UiTest::PumpPending(50);
}

void PageTest::Restart() {
    // The old frame goes first: assigning a new one over it inside Start would build the second
    // window while the first still exists.
    frame_.reset();
    Start();
}

CControlUI* PageTest::Find(const std::wstring& name) const { return UiTest::Find(frame_->Window(), name); }

bool PageTest::PageEnabled() const {
    // A page is enabled once the read worker has read it, and takes input once that worker has ended.
    CControlUI* page = Find(L"device_Mouse_4217_page");
    return page && page->FetchEnabled() && !frame_->Frame().IsBusy();
}

bool PageTest::WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs) {
    // The image is fetched anew on each pass, and bytes that already match do not end the wait
    // while a worker is busy.
    return ShellHarness::PumpUntil([&] { return done(DeviceImage()) && !frame_->Frame().IsBusy(); }, timeoutMs);
}

bool PageTest::Selected(const std::wstring& option) const {
    auto* control = FindAs<COptionUI>(option, L"OptionUI");
    return control && control->FetchSelected();
}

bool PageTest::LabelSelected(const std::wstring& label) const {
    auto* button = FindAs<CButtonUI>(label, L"ButtonUI");
    return button && button->FetchNormalImage() == button->FetchPushedImage() && button->FetchFont() == 4;
}

}  // namespace Page4217
