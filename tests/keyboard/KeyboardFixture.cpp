/*
 * Runs the main window against a simulated keyboard whose memory the tests can read and patch as
 * plain bytes. SetUp clears the simulation and the settings kept in the process, a test then
 * patches the image, and Start opens the window and selects the device. After edits on the page,
 * WriteAndWait sends them to the simulation, and DeviceImage shows the result.
 */
#include "KeyboardFixture.h"

#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"
#include "support/TestSupport.h"

namespace Keyboard {

std::vector<BYTE> DeviceImage() { return ShellHarness::SimImage(L"832", kImageSize); }

void SetDeviceImage(const std::vector<BYTE>& image) { ShellHarness::SimSetImage(L"832", image); }

void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes) { ShellHarness::SimPatchImage(L"832", kImageSize, bytes); }

int ComboCode(const std::vector<BYTE>& image, int profile, int slot) {
    const std::size_t at = static_cast<std::size_t>(Keys(profile) + kComboSlots + 2 * slot);
    // The code is stored high byte first: 0x82 followed by 0x04 gives 0x8204.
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
    // The old window must go first: assigning the new one in Start would otherwise build it while
    // the old one still exists.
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
    // The 6 skips the length of "Image\", so a path ending in Image\key_change.png gives
    // key_change. Without either marker the whole string is returned.
    return start == std::wstring::npos || end == std::wstring::npos ? image : image.substr(start + 6, end - start - 6);
}

bool PageTest::WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs) {
    return ShellHarness::PumpUntil([&] { return done(DeviceImage()) && !frame_->Frame().IsBusy(); }, timeoutMs);
}

bool PageTest::WriteAndWait(const std::function<bool(const std::vector<BYTE>&)>& done) {
    // The count is taken before the click, so a reload from an earlier write cannot pass for this
    // one.
    const int reloads = ShellHarness::SimCallCount(L"832", "Device_ReloadDevice");
    if (!UiTest::Click(Find(L"write_data_832"))) return false;
    return ShellHarness::PumpUntil([&] {
        return ShellHarness::SimCallCount(L"832", "Device_ReloadDevice") > reloads && !frame_->Frame().IsBusy();
    }) && WaitDevice(done);
}

}  // namespace Keyboard
