/*
 * Adds to the shared chip page fixture what the two 58K modes need: the library name for each
 * mode, a clean start, replugging, text entry and answers to message boxes. StartMode records the
 * mode in chip_, and the later helpers take their library from it. Globals changed by a test are
 * put back around each run.
 */
#include "Page58KFixture.h"

#include <filesystem>

#include "core/data/AppPaths.h"
#include "core/data/DriverTempData.h"
#include "core/shell/HiddenConfig.h"
#include "support/TestSupport.h"

namespace Page58K {

const wchar_t* Library(const ChipCase& mode) { return IsDriver(mode) ? L"58k_Driver" : L"58k"; }

// Turning the suffix into a wstring makes this a comparison of text, not of addresses.
bool IsDriver(const ChipCase& mode) { return std::wstring(mode.suffix) == L"58K_Driver"; }

int SimCall(const ChipCase& mode, const char* name, int argument) { return ShellHarness::SimCall(Library(mode), name, argument); }

int SimFailExport(const ChipCase& mode, const char* exportName, int code, int count) {
    return ShellHarness::SimFailExport(Library(mode), exportName, code, count);
}

void PageTest::SetUp() {
    ChipPageTest::SetUp();
    // Every test starts without a driver-mode file, from the built-in bytes.
    DriverTempData = kDefaultDriverTempData;
    // A file that does not exist is no error for remove; it just returns false.
    std::filesystem::remove(MacroDataDirectory() + L"\\" + kDriverTempFile);
}

void PageTest::TearDown() {
    ChipPageTest::TearDown();
    PollEnabled_58K = 0;
    PollInterval_58K = 1000;
    PollDefaultStage_58K = 2;
}

void PageTest::StartMode(const ChipCase& mode, const std::vector<std::pair<int, BYTE>>& patch) {
    // Set before Patch, which is given no mode of its own.
    chip_ = mode;
    if (!patch.empty()) Patch(patch);
    Start(mode);
}

void PageTest::Replug() {
    ShellHarness::SimSetPresent(Library(chip_), 0);
    // Without this wait, the old page, still enabled, could satisfy the second wait before any
    // reload.
    ASSERT_TRUE(WaitPage([this] { return !PageEnabled(); })) << "the page stayed enabled after the unplug";
    ShellHarness::SimSetPresent(Library(chip_), 1);
    ASSERT_TRUE(WaitPage([this] { return PageEnabled(); })) << "the page did not load after the plug";
    UiTest::PumpPending(50);
}

bool PageTest::Checked(const wchar_t* pattern, int n) const {
    auto* box = As<CCheckBoxUI>(L"CheckBoxUI", pattern, n);
    return box && box->FetchChecked();
}

bool PageTest::Retype(CEditUI* edit, const std::wstring& text) {
    // The native edit window may not exist until a click opens it; a null edit or a failed click
    // gives false.
    if (!edit || (!edit->NativeEditWindow() && !UiTest::Click(edit))) return false;
    SendMessageW(edit->NativeEditWindow(), EM_SETSEL, 0, -1);
    return UiTest::TypeText(edit, text);
}

void PageTest::AnswerMessageBox(std::wstring& shown) const {
    // The callback keeps a reference to shown, so the caller's string must live until the box has
    // been answered.
    UiTest::OnWindowShown(L"MessageBox", [&shown](HWND box) {
        shown = UiTest::DisplayedText(UiTest::Find(box, L"label_display"));
        UiTest::Click(UiTest::Find(box, L"btn_ok"));
    }, 8000);
}

}  // namespace Page58K
