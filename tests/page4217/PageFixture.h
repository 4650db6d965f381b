#pragma once
// The real main window with its 4217 page over the simulated 4217: image patches before a start,
// the device's bytes after a change, and the page's controls by name.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../shell/ShellHarness.h"

namespace Page4217 {

// Offsets of the 4217 image the page's settings live at.
constexpr int kKeyMode = 16, kLevelCount = 17, kCurrentLevel = 18, kReportRate = 19, kStripVariant = 24;
constexpr int LevelValue(int level) { return 32 + 2 * (level - 1); }   // 1-based level, 16-bit
constexpr int LevelRed(int level) { return 46 + 3 * (level - 1); }
constexpr int kImageSize = 2048;

std::vector<BYTE> DeviceImage();
void PatchDevice(const std::vector<std::pair<int, BYTE>>& bytes);
int SimCall(const char* name, int argument);             // a Sim_* export taking one int
int SimCall2(const char* name, int first, int second);   // ... taking two

class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { frame_.reset(); }

    // Starts the main window over `skin` (the program's when empty), waits for the start-up read
    // and shows the 4217 page.
    void Start(const std::wstring& skin = L"");
    void Restart();
    ShellHarness::RunningFrame& Frame() { return *frame_; }

    CControlUI* Find(const std::wstring& name) const;
    template <class T>
    T* FindAs(const std::wstring& name, const wchar_t* kind) const {
        return UiTest::FindAs<T>(frame_->Window(), name, kind);
    }
    bool PageEnabled() const;
    // Pumps until the device's image satisfies `done` and no worker runs.
    bool WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs = 10000);
    bool WaitPage(const std::function<bool()>& done, DWORD timeoutMs = 10000) {
        return ShellHarness::PumpUntil(done, timeoutMs);
    }
    bool Selected(const std::wstring& option) const;
    bool LabelSelected(const std::wstring& label) const;   // shows its pushed image as normal image

private:
    std::unique_ptr<ShellHarness::RunningFrame> frame_;
};

}  // namespace Page4217
