#pragma once
// The real main window with its keyboard page over the simulated 832: the keyboard's image before
// a start and after a change, and the page's controls by name.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../shell/ShellHarness.h"

namespace Keyboard {

// Where the keyboard image keeps what the page shows: the profile index, the LED record of profile
// p (type, speed, brightness, sync) and the profile blocks (one code per key, 16 two-byte
// combination slots at +152, the FN keys at +184).
constexpr int kProfileIndex = 16;
constexpr int Led(int profile) { return 20 + 4 * profile; }
constexpr int Keys(int profile) { return 80 + 224 * profile; }
constexpr int kComboSlots = 152, kFnKeys = 184;
constexpr int kImageSize = 2048;

std::vector<BYTE> DeviceImage();
void SetDeviceImage(const std::vector<BYTE>& image);
void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes);
// The combination code in slot `slot` of a profile block in the image.
int ComboCode(const std::vector<BYTE>& image, int profile, int slot);
// The program folder's "DefaultData_1.bin".
std::vector<BYTE> ShippedDefaults();

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { frame_.reset(); }

    // Starts the main window, waits for the start-up read and shows the keyboard page.
    void Start(bool expectConnected = true);
    void Restart();
    ShellHarness::RunningFrame& Frame() { return *frame_; }
    HWND Window() const { return frame_->Window(); }

    CControlUI* Find(const std::wstring& name) const;
    template <class T>
    T* FindAs(const std::wstring& name, const wchar_t* kind) const {
        return UiTest::FindAs<T>(frame_->Window(), name, kind);
    }
    bool PageEnabled() const;
    // The normal image file of a key button ("key_change_Spacebar" ...), without folder and options.
    std::wstring KeyImage(int key) const;
    // Clicks the write button and waits until the keyboard reloaded with what `done` wants.
    bool WriteAndWait(const std::function<bool(const std::vector<BYTE>&)>& done);
    bool WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs = 10000);

private:
    std::unique_ptr<ShellHarness::RunningFrame> frame_;
};

}  // namespace Keyboard
