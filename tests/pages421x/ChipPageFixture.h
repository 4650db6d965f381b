#pragma once
// The real main window showing one 421x page over its simulated device: the device's image, the
// page's controls by pattern ("@" the chip suffix, "#" a number) and real clicks and typing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../shell/ShellHarness.h"

namespace Pages421x {

// Offsets of the 421x device image.
constexpr int kKeyMode = 16, kLevelCount = 17, kCurrentLevel = 18, kReportRate = 19, kLedMode = 20;
constexpr int kRandomTime = 29, kComboSlot2 = 88, kComboSlot4 = 92, kFireKeys = 96;
constexpr int LevelValue(int level) { return 32 + 2 * (level - 1); }
constexpr int ButtonOffset(int profile, int button) { return 112 + 64 * (profile - 1) + 4 * (button - 1); }

struct ChipCase {
    const wchar_t* suffix;
    int tab;  // of the page in "tab_switch"
    int imageSize = 2048;
    const wchar_t* pageContainer = L"device_Mouse_@_page";
};
inline const ChipCase kChip4217{L"4217", 3}, kChip4219{L"4219", 4}, kChip4230{L"4230", 5};

std::string Narrow(const std::wstring& text);

using ShellHarness::FileDialogAnswer;

class ChipPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { frame_.reset(); }

    // Starts the main window and shows the chip's page once it is loaded; with a skin folder, over
    // that skin instead of the program's (kept for restarts).
    void Start(const ChipCase& chip, const std::wstring& skin = L"");
    void Restart() {
        frame_.reset();
        Start(chip_, skin_);
    }

    std::vector<BYTE> Image() const;
    void Patch(const std::vector<std::pair<int, BYTE>>& bytes) const;

    std::wstring Name(const wchar_t* pattern, int n = 0) const;
    CControlUI* Find(const wchar_t* pattern, int n = 0) const;
    template <class T>
    T* As(const wchar_t* kind, const wchar_t* pattern, int n = 0) const {
        return UiTest::FindAs<T>(Window(), Name(pattern, n), kind);
    }
    bool Selected(const wchar_t* pattern, int n = 0) const;
    bool Click(const wchar_t* pattern, int n = 0) const;
    bool PageEnabled() const;
    // Pumps until the device's image satisfies `done`.
    bool WaitDevice(const std::function<bool(const std::vector<BYTE>&)>& done, DWORD timeoutMs = 10000) const;
    bool WaitPage(const std::function<bool()>& done, DWORD timeoutMs = 10000) const {
        return ShellHarness::PumpUntil(done, timeoutMs);
    }
    void Screenshot(const std::wstring& name) const;
    // In the chip's open button editor: the right mouse button {1, 2, 0, 0}, then OK.
    void ChooseRightButton(HWND editor) const;
    HWND Window() const { return frame_->Window(); }

    ChipCase chip_ = kChip4217;
    std::wstring skin_;
    std::unique_ptr<ShellHarness::RunningFrame> frame_;
};

}  // namespace Pages421x
