#include "PageFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/DeviceRecordNames.h"

namespace Page4217 {

namespace {

template <class Signature>
Signature* Sim(const char* name) {
    return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(ShellHarness::SimExport(L"4217", name)));
}

}  // namespace

std::vector<BYTE> DeviceImage() {
    std::vector<BYTE> image(2048);
    if (auto* get = Sim<int __stdcall(BYTE*, int)>("Sim_GetImage")) get(image.data(), static_cast<int>(image.size()));
    return image;
}

void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes) {
    std::vector<BYTE> image = DeviceImage();
    for (const auto& [offset, value] : bytes) image[static_cast<std::size_t>(offset)] = value;
    if (auto* set = Sim<int __stdcall(const BYTE*, int)>("Sim_SetImage")) set(image.data(), static_cast<int>(image.size()));
}

int SimCall(const char* name, int argument) {
    auto* call = Sim<int __stdcall(int)>(name);
    return call ? call(argument) : -100;
}

int SimCall2(const char* name, int first, int second) {
    auto* call = Sim<int __stdcall(int, int)>(name);
    return call ? call(first, second) : -100;
}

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
