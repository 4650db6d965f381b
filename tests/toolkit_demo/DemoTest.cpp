// The demo window in this process (a screenshot through the normal painting), and toolkit_demo.exe started
// as a user would, closed by its window, exiting cleanly.
#include <gtest/gtest.h>

#include "DemoWindow.h"
#include "support/TestSupport.h"
#include "toolkit/UiToolkit.h"

namespace {

// Polls every 50 ms, because the window belongs to another process that is still starting. Returns
// null when the time is up.
HWND WaitForShownWindow(const wchar_t* className, DWORD timeoutMs) {
    const DWORD deadline = GetTickCount() + timeoutMs;
    // The signed difference keeps working when GetTickCount wraps to 0. With the deadline at 5 and
    // the count at 0xFFFFFFFB, the difference is -10, so the wait goes on; a plain comparison
    // would end it at once.
    while (static_cast<int>(GetTickCount() - deadline) < 0) {
        HWND window = FindWindowW(className, nullptr);
        // A window exists before it is first shown, so finding the class alone is not enough for a
        // screenshot.
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

uint32_t PngSide(const std::string& png, size_t offset) {
    // A missing or cut file gives 0, which fails the size check instead of reading past the end.
    if (png.size() < offset + 4) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(png.data() + offset);
    // PNG stores its numbers with the high byte first: 00 00 03 5C gives 3 * 256 + 92 = 860. The
    // unsigned bytes keep values from 0x80 up from turning negative.
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

// The demo window over its skin, shown and painted.
bool OpenDemo(DemoWindow& window) {
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    // The skin folder must be set before the window is created, since creation already loads the
    // layout from it.
    CPaintManagerUI::PutResourcePath(TestSupport::DistDir() + L"demo_skin\\");
    if (!window.CreateNativeWindow(nullptr, L"demo", WS_POPUP, 0, 0, 0, 860, 560)) return false;
    ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
    UiTest::PumpPending(300);
    return true;
}

}  // namespace

TEST(ToolkitDemo, PaintsEveryControlIntoAScreenshot) {
    DemoWindow window;
    ASSERT_TRUE(OpenDemo(window));
    for (const wchar_t* name : {L"link", L"dpislider", L"dpiedit", L"rate", L"snap", L"battery", L"setups",
                                L"macros", L"profile", L"apply", L"pages"}) {
        EXPECT_NE(window.Manager().LookupControlByName(name), nullptr) << std::string(name, name + wcslen(name));
    }
    const std::wstring png = TestSupport::ScreensDir() + L"toolkit_demo.png";
    EXPECT_TRUE(UiTest::SaveScreenshot(window.Handle(), png));
    const std::string bytes = TestSupport::ReadFileBytes(png);
    // The 8 byte signature, the chunk length and the chunk type take 16 bytes, so the width starts
    // at 16 and the height at 20.
    EXPECT_EQ(PngSide(bytes, 16), 860u);
    EXPECT_EQ(PngSide(bytes, 20), 560u);
    DestroyWindow(window.Handle());
    // Destroying the demo window posts a quit message, and this pump lets the queue empty before
    // the next test.
    UiTest::PumpPending();
}

TEST(ToolkitDemo, DrawsTheSamePixelsDirectlyAsThroughGdi) {
    DemoWindow window;
    ASSERT_TRUE(OpenDemo(window));
    const std::vector<uint32_t> gdi = UiTest::RenderedPixels(window.Handle(), false);
    const std::vector<uint32_t> direct = UiTest::RenderedPixels(window.Handle(), true);
    ASSERT_EQ(gdi.size(), 860u * 560u);
    // The loop indexes both buffers by the size of the first, so a mismatch must stop the test
    // here.
    ASSERT_EQ(direct.size(), gdi.size());
    size_t differing = 0;
    for (size_t i = 0; i < gdi.size(); ++i) differing += gdi[i] != direct[i];
    EXPECT_EQ(differing, 0u);
    DestroyWindow(window.Handle());
    UiTest::PumpPending();
}

TEST(ToolkitDemo, StartsAsAProgramAndClosesCleanly) {
    const std::wstring exe = TestSupport::DistDir() + L"toolkit_demo.exe";
    ASSERT_TRUE(TestSupport::FileExists(exe));
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it needs a buffer of its own. The quotes
    // keep a path with spaces together as one argument.
    std::wstring command = L"\"" + exe + L"\"";
    ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               TestSupport::DistDir().c_str(), &si, &pi));
    HWND window = WaitForShownWindow(L"FwsToolkitDemo", 10000);
    // Only an EXPECT, so that the process is still waited for and its handles closed when no
    // window appears.
    EXPECT_NE(window, nullptr);
    if (window) {
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, 860);
        EXPECT_EQ(client.bottom, 560);
        Sleep(300);
        EXPECT_TRUE(UiTest::SaveScreenshot(window, TestSupport::ScreensDir() + L"toolkit_demo_program.png"));
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    const DWORD waited = WaitForSingleObject(pi.hProcess, 10000);
    EXPECT_EQ(waited, WAIT_OBJECT_0);
    // A program that hangs must not outlive the test. Its exit code of 99 then fails the check
    // below as well.
    if (waited != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
    DWORD code = 99;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}
