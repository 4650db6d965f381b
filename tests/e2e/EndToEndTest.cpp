// Fernwickstaff.exe started from the program folder as a user starts it: the main window, the
// single-instance rule, a clean exit, and the crash dump of a forced fault (test build only).
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A child process with its own temporary folder and simulator state; killed if a test leaves it.
class Program {
public:
    // Builds the child's environment from this process's own, leaving out the three variables it
    // sets itself so that each appears once. An extra entry must be a complete NAME=value string
    // and is added as it stands.
    Program(const std::wstring& exe, const std::wstring& temp, const std::wstring& simDir,
            const std::vector<std::wstring>& extraEnvironment = {}) {
        std::wstring block;
        wchar_t* environment = GetEnvironmentStringsW();
        // The block is a run of null-terminated strings closed by an empty one. With "A=1" and
        // "B=2", p moves on by 3 + 1 characters twice and then stands on the closing null.
        for (const wchar_t* p = environment; *p; p += wcslen(p) + 1) {
            const std::wstring entry = p;
            // _wcsnicmp gives 0 on a match, so an entry is kept only when it matches none of the
            // three. The lengths include the equals sign, so a variable such as TMPDIR is not
            // taken for TMP.
            if (_wcsnicmp(p, L"TMP=", 4) && _wcsnicmp(p, L"TEMP=", 5) && _wcsnicmp(p, L"VASQORNIX_SIM_DIR=", 18)) {
                block += entry + L'\0';
            }
        }
        FreeEnvironmentStringsW(environment);
        // The nulls are added as characters; as a string literal L"\0" they would add nothing,
        // because the literal would count as empty.
        block += L"TMP=" + temp + L'\0' + L"TEMP=" + temp + L'\0' + L"VASQORNIX_SIM_DIR=" + simDir + L'\0';
        for (const auto& entry : extraEnvironment) block += entry + L'\0';
        block += L'\0';
        std::wstring command = L"\"" + TestSupport::DistDir() + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // CreateProcessW may write to the command line, hence the writable buffer. The flag is
        // needed because the block holds wide characters.
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                                  block.data(), TestSupport::DistDir().c_str(), &startup, &info_);
    }
    ~Program() {
        if (!started_) return;
        // A wait of 0 only asks whether the process has ended, so one that has already finished
        // keeps its own exit code.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    bool Started() const { return started_; }
    DWORD Id() const { return info_.dwProcessId; }
    // The exit code, or nothing when the process is still running after `timeoutMs`.
    std::optional<DWORD> WaitExit(DWORD timeoutMs) const {
        if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// The lower-cased file names of the modules loaded in a process.
std::vector<std::wstring> LoadedModules(DWORD processId) {
    std::vector<std::wstring> names;
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!process) return names;
    HMODULE modules[512];
    DWORD bytes = 0;
    if (EnumProcessModules(process, modules, sizeof(modules), &bytes)) {
        // EnumProcessModules reports the bytes it would need, which can be more than the array
        // holds, so the count is also capped at 512.
        for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
            wchar_t name[MAX_PATH] = {};
            if (!GetModuleBaseNameW(process, modules[i], name, MAX_PATH)) continue;
            // The tests compare with lower-case names by plain equality.
            CharLowerW(name);
            names.push_back(name);
        }
    }
    CloseHandle(process);
    return names;
}

// Polls every 50 ms until the process shows a visible window of the class, and returns null on
// timeout.
HWND WaitForMainWindow(DWORD processId, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    while (GetTickCount() - start < timeoutMs) {
        HWND window = FindWindowW(L"Tarnvale", nullptr);
        DWORD owner = 0;
        if (window) GetWindowThreadProcessId(window, &owner);
        // The class name is searched across the whole desktop, so the owner tells this process's
        // window from one of another process.
        if (window && owner == processId && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        CreateDirectoryW(temp().c_str(), nullptr);
        CreateDirectoryW(sim().c_str(), nullptr);
    }
    // This path ends in a backslash and sim() does not, so callers append a file name directly
    // here but add the separator there.
    std::wstring temp() const { return scratch_.Path() + L"Temp\\"; }
    std::wstring sim() const { return scratch_.Path() + L"Sim"; }
    TestSupport::ScratchDir scratch_{L"e2e"};
};

TEST_F(EndToEnd, OneInstanceRunsItsMainWindowAndExitsWithZero) {
    Program first(L"Fernwickstaff.exe", temp(), sim());
    ASSERT_TRUE(first.Started());
    HWND window = WaitForMainWindow(first.Id(), 30000);
    ASSERT_NE(window, nullptr) << "no main window of class Tarnvale";
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    EXPECT_STREQ(className, L"Tarnvale");
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 1310);
    EXPECT_EQ(client.bottom, 749);
    // The first read ends with its progress box closed.
    const DWORD start = GetTickCount();
    while (FindWindowW(L"ReadProgress", nullptr) && GetTickCount() - start < 20000) Sleep(50);
    EXPECT_EQ(FindWindowW(L"ReadProgress", nullptr), nullptr);
    EXPECT_TRUE(TestSupport::FileExists(scratch_.Path() + L"Vasqorn_MacroBin\\")) << "beside the temporary folder";
    // Libraries that only some actions need (subclassing, file dialogs, web links) wait for them: loading them
    // would cost start-up time and memory.
    const std::vector<std::wstring> modules = LoadedModules(first.Id());
    // An empty list would let the checks below pass without proof, so a library that must be
    // loaded is looked for first.
    ASSERT_NE(std::find(modules.begin(), modules.end(), L"vasqornix_4217.dll"), modules.end()) << "modules not read";
    for (const wchar_t* onDemand : {L"comctl32.dll", L"comdlg32.dll", L"shell32.dll"})
        EXPECT_EQ(std::find(modules.begin(), modules.end(), onDemand), modules.end()) << "loaded at start: " << onDemand;
    RECT before{};
    GetWindowRect(window, &before);
    const HWND foreground = GetForegroundWindow();

    Program second(L"Fernwickstaff.exe", temp(), sim());
    ASSERT_TRUE(second.Started());
    // A timeout gives an empty optional, which is not equal to 0, so one comparison covers both a
    // late end and a wrong exit code.
    EXPECT_EQ(second.WaitExit(15000), std::optional<DWORD>(0)) << "a second start ends at once with 0";
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the first window keeps its place";
    EXPECT_EQ(GetForegroundWindow(), foreground);

    // Posted rather than sent, so a program that hangs while closing runs into the time limit
    // below instead of blocking the test.
    PostMessageW(window, WM_CLOSE, 1, 0);
    EXPECT_EQ(first.WaitExit(15000), std::optional<DWORD>(0));
}

TEST_F(EndToEnd, DevicesHoldingMacroRecordsLongerThanTheChipTakesLoadAndCloseCleanly) {
    // A damaged or imported state: one macro record of 1200 bytes first in each 421x store (800).
    for (const wchar_t* chip : {L"4217", L"4219", L"4230"}) {
        const std::wstring defaults = std::wstring(chip) == L"4230" ? L"KLTM421x005AData_Cfg1.bin"
                                                                     : L"KLTM" + std::wstring(chip) + L"BData_Cfg1.bin";
        std::string image = TestSupport::ReadFileBytes(TestSupport::DistDir() + defaults);
        ASSERT_EQ(image.size(), 2048u);
        // The length goes in low byte first: 1200 is 0x04B0, so byte 800 becomes 0xB0 and byte 801
        // becomes 0x04.
        image[800] = static_cast<char>(1200 & 0xFF);
        image[801] = static_cast<char>(1200 >> 8);
        // Bytes 802 to 817 stay as they were in the default image. The fill runs from 818 up to
        // 2018, which still lies inside the 2048 bytes checked above.
        std::fill(image.begin() + 818, image.begin() + 818 + 1200, '\x5A');
        ASSERT_TRUE(TestSupport::WriteFileBytes(sim() + L"\\Vasqornix_" + chip + L".img", image));
    }
    Program program(L"Fernwickstaff.exe", temp(), sim());
    ASSERT_TRUE(program.Started());
    HWND window = WaitForMainWindow(program.Id(), 30000);
    ASSERT_NE(window, nullptr);
    // The start-up read shows its progress box until every page has read its device.
    for (const DWORD start = GetTickCount(); !FindWindowW(L"ReadProgress", nullptr) && GetTickCount() - start < 5000;)
        Sleep(10);
    // The loop before this one gives the box up to 5 seconds to appear; without it this wait could
    // end at once on a box that is not there yet. No box within that time is not a failure by
    // itself.
    for (const DWORD start = GetTickCount(); FindWindowW(L"ReadProgress", nullptr) && GetTickCount() - start < 20000;)
        Sleep(50);
    EXPECT_EQ(FindWindowW(L"ReadProgress", nullptr), nullptr) << "the read ends";
    // A wait of 0 returns nothing while the process is alive, so an exit during the read is told
    // apart from the close requested next.
    EXPECT_FALSE(program.WaitExit(0).has_value()) << "the program still runs after reading the macros";
    PostMessageW(window, WM_CLOSE, 1, 0);
    EXPECT_EQ(program.WaitExit(15000), std::optional<DWORD>(0));
}

TEST_F(EndToEnd, AForcedFaultWritesTheDumpAndEndsWithoutADialog) {
    // A plain fault, and one after a heap overrun has damaged the heap the filter could use.
    for (const wchar_t* fault : {L"FWS_FORCE_FAULT=1", L"FWS_FORCE_FAULT=heap"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(fault)));
        const std::wstring dump = temp() + L"Vasqornix_4217.dmp";
        // Written anew for each fault, so neither this text nor the dump of the first round can
        // pass for the second one: its first four characters are not "MDMP".
        ASSERT_TRUE(TestSupport::WriteFileBytes(dump, "an older dump"));
        Program probe(L"FernwickstaffFaultProbe.exe", temp(), sim(), {fault});
        ASSERT_TRUE(probe.Started());
        const auto code = probe.WaitExit(30000);
        // The limited wait turns a process stuck behind a dialog into a failed test, and the
        // destructor of the probe then ends it.
        ASSERT_TRUE(code.has_value()) << "the faulting process did not end (a dialog?)";
        EXPECT_NE(*code, 0u);
        const std::string bytes = TestSupport::ReadFileBytes(dump);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(bytes.substr(0, 4), "MDMP") << "the older dump is replaced";
    }
}

TEST_F(EndToEnd, AFaultWithATooLongTemporaryPathStillEnds) {
    // The 280 characters alone exceed MAX_PATH, which is 260, and the folder is not created. The
    // test asks only that the process ends, whatever its exit code, and that no dump lands in the
    // ordinary temporary folder.
    const std::wstring longTemp = temp() + std::wstring(280, L'x') + L"\\";
    Program probe(L"FernwickstaffFaultProbe.exe", longTemp, sim(), {L"FWS_FORCE_FAULT=1"});
    ASSERT_TRUE(probe.Started());
    EXPECT_TRUE(probe.WaitExit(30000).has_value());
    EXPECT_FALSE(TestSupport::FileExists(temp() + L"Vasqornix_4217.dmp"));
}

}  // namespace
