#include "KeyboardFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"
#include "support/TestSupport.h"

namespace Keyboard {

namespace {

template <class Signature>
Signature* Sim(const char* name) {
    return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(ShellHarness::SimExport(L"832", name)));
}

}  // namespace

std::vector<BYTE> DeviceImage() {
    std::vector<BYTE> image(kImageSize);
    if (auto* get = Sim<int __stdcall(BYTE*, int)>("Sim_GetImage")) get(image.data(), kImageSize);
    return image;
}

void SetDeviceImage(const std::vector<BYTE>& image) {
    if (auto* set = Sim<int __stdcall(const BYTE*, int)>("Sim_SetImage")) set(image.data(), static_cast<int>(image.size()));
}

void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes) {
    std::vector<BYTE> image = DeviceImage();
    for (const auto& [offset, value] : bytes) image[static_cast<std::size_t>(offset)] = value;
    SetDeviceImage(image);
}

int ComboCode(const std::vector<BYTE>& image, int profile, int slot) {
    const std::size_t at = static_cast<std::size_t>(Keys(profile) + kComboSlots + 2 * slot);
    return image[at] << 8 | image[at + 1];
}

std::vector<BYTE> ShippedDefaults() {
    const std::string bytes = TestSupport::ReadFileBytes(TestSupport::DistDir() + L"\\DefaultData_1.bin");
    return {bytes.begin(), bytes.end()};
}

void PageTest::SetUp() {
    ShellHarness::SimResetAll();
    // The keyboard's record outlives a main window in this process, as it does in the program.
    DeviceSettings_832 = DeviceSettings832{};
    KeyboardMacroList.clear();
}

void PageTest::Start(bool expectConnected) {
    frame_ = std::make_unique<ShellHarness::RunningFrame>();
    ASSERT_TRUE(frame_->Window());
    ASSERT_TRUE(frame_->WaitIdle());
    auto* devices = FindAs<CComboUI>(L"device_combo", L"ComboUI");
    ASSERT_TRUE(devices);
    devices->PickItem(0);
    if (expectConnected) {
        ASSERT_TRUE(ShellHarness::PumpUntil([this] { return PageEnabled(); }));
    }
    UiTest::PumpPending(50);
}

void PageTest::Restart() {
    frame_.reset();
    Start();
}

CControlUI* PageTest::Find(const std::wstring& name) const { return UiTest::Find(frame_->Window(), name); }

bool PageTest::PageEnabled() const {
    CControlUI* page = Find(L"device_keyboard_page");
    return page && page->FetchEnabled();
}

std::wstring PageTest::KeyImage(int key) const {
    wchar_t name[8];
    swprintf(name, 8, L"KB_%02X", key);
    auto* button = FindAs<CButtonUI>(name, L"ButtonUI");
    if (!button) return L"";
    const std::wstring image = button->FetchNormalImage();
    const std::size_t start = image.find(L"Image\\"), end = image.find(L".png");
    return start == std::wstring::npos || end == std::wstring::npos ? image : image.substr(start + 6, end - start - 6);
}

bool PageTest::WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs) {
    return ShellHarness::PumpUntil([&] { return done(DeviceImage()) && !frame_->Frame().IsBusy(); }, timeoutMs);
}

bool PageTest::WriteAndWait(const std::function<bool(const std::vector<BYTE>&)>& done) {
    const int reloads = ShellHarness::SimCallCount(L"832", "Device_ReloadDevice");
    if (!UiTest::Click(Find(L"write_data_832"))) return false;
    return ShellHarness::PumpUntil([&] {
        return ShellHarness::SimCallCount(L"832", "Device_ReloadDevice") > reloads && !frame_->Frame().IsBusy();
    }) && WaitDevice(done);
}

}  // namespace Keyboard
