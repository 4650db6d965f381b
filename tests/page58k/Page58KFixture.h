#pragma once
// The real main window showing a 58K page (either mode) over its simulated device: the device's
// image, the page's controls by pattern and the simulator's test exports.
#include "../pages421x/ChipPageFixture.h"

namespace Page58K {

using Pages421x::ChipCase;

// Offsets of the 58K-family device image.
constexpr int kKeyMode = 16, kCpiStep = 17, kFireCount = 18, kFireTime = 19;
constexpr int kLedOnOff = 20, kLedLight = 21, kLedMode = 22, kLedStep = 23, kSpecialKeys = 24, kPressTypes = 28;
constexpr int kCurrentStage = 48, kDriverBytes = 160;
constexpr int LevelValue(int level) { return 32 + 2 * level; }       // 0-based level, 16-bit
constexpr int LevelRed(int level) { return 50 + 3 * level; }
constexpr int ButtonOffset(int profile, int button) { return 80 + 36 * profile + 3 * button; }  // 0-based
constexpr int FireBlock(int block) { return 1280 + 32 * block; }

inline const ChipCase kMode58K{L"58K", 1, 2048, L"device_Mouse_58k_page"};
inline const ChipCase kModeDriver{L"58K_Driver", 2, 40960, L"device_Mouse_58K_Driver_page"};

// The library's name suffix of a mode ("58k", "58k_Driver").
const wchar_t* Library(const ChipCase& mode);
int SimCall(const ChipCase& mode, const char* name, int argument);
int SimFailExport(const ChipCase& mode, const char* exportName, int code, int count);
bool IsDriver(const ChipCase& mode);

class PageTest : public Pages421x::ChipPageTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the window over the mode's page; `patch` first goes into the device.
    void StartMode(const ChipCase& mode, const std::vector<std::pair<int, BYTE>>& patch = {});
    int Calls(const char* exportName) const { return ShellHarness::SimCallCount(Library(chip_), exportName); }
    // Unplugs and plugs the device again and waits for the page to be loaded anew.
    void Replug();
    bool Checked(const wchar_t* pattern, int n = 0) const;
    // Replaces the edit's whole text by typing `text` into it, as a user selecting it first would.
    static bool Retype(CEditUI* edit, const std::wstring& text);
    // Answers the next message box with OK and keeps its text.
    void AnswerMessageBox(std::wstring& shown) const;
};

}  // namespace Page58K
