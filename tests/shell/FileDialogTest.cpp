// The save and open dialogs, answered by a watcher thread as a user would: type a name, press OK,
// or cancel.
#include "core/system/FileDialogs.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && wcscmp(className, L"#32770") == 0) {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindDialogOfThisProcess() {
    HWND found = nullptr;
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Waits up to ten seconds for the dialog, then answers it: OK with `name`, or Cancel when empty.
class DialogAnswer {
public:
    explicit DialogAnswer(std::wstring name) : thread_([this, name] { Answer(name); }) {}
    ~DialogAnswer() { thread_.join(); }
    std::wstring title;
private:
    void Answer(const std::wstring& name) {
        HWND dialog = nullptr;
        for (int i = 0; i < 1000 && !dialog; ++i) {
            Sleep(10);
            dialog = FindDialogOfThisProcess();
        }
        if (!dialog) return;
        wchar_t text[128] = {};
        GetWindowTextW(dialog, text, 128);
        title = text;
        if (name.empty()) {
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // The explorer-style name box is cmb13 (0x47C), the older one edt1 (0x480).
        SetDlgItemTextW(dialog, 0x47C, name.c_str());
        SetDlgItemTextW(dialog, 0x480, name.c_str());
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }
    std::thread thread_;
};

TEST(FileDialogs, SaveReturnsTheTypedPathWithTheDefaultExtension) {
    TestSupport::ScratchDir dir(L"save");
    std::wstring chosen;
    std::wstring title;
    {
        DialogAnswer answer(dir.Path() + L"profile");
        chosen = SaveFileDialog(nullptr, nullptr, nullptr);
        title = answer.title;
    }
    EXPECT_EQ(title, L"Please Seleted File");
    EXPECT_EQ(chosen, dir.Path() + L"profile.bin");
}

TEST(FileDialogs, OpenReturnsAnExistingFileAndCancelReturnsNothing) {
    TestSupport::ScratchDir dir(L"open");
    const std::wstring file = dir.Path() + L"macros.hex";
    ASSERT_TRUE(TestSupport::WriteFileBytes(file, "x"));
    const wchar_t hexFilter[] = L"Hex File\0*.hex\0";
    {
        DialogAnswer answer(file);
        EXPECT_EQ(OpenFileDialog(hexFilter, nullptr, dir.Path().c_str()), file);
    }
    {
        DialogAnswer answer(L"");
        EXPECT_EQ(OpenFileDialog(hexFilter, nullptr, nullptr), L"");
    }
    {
        DialogAnswer answer(L"");
        EXPECT_EQ(SaveFileDialog(nullptr, nullptr, nullptr), L"");
    }
}

}  // namespace
