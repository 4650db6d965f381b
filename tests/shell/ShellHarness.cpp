/*
 * Drives the main window and the simulated chip libraries from the test's own thread. A global
 * googletest environment prepares folders, resource path and device manager before the first test;
 * RunningFrame then creates a window and relies on PumpUntil to deliver its messages, because
 * nothing moves while the test thread is not pumping. The Sim functions look their export up in
 * the loaded library on each call and fall back to a fixed value or do nothing when it is missing.
 * FileDialogAnswer needs a second thread, since a modal dialog holds the thread that opened it.
 */
#include "ShellHarness.h"

#include "app/AppPages.h"
#include "core/device/DLLFunctionManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace ShellHarness {

const wchar_t* const kChips[6] = {L"832", L"58k", L"58k_Driver", L"4217", L"4219", L"4230"};

namespace {

// Temporary folder, macro data directory and simulator state of the whole run live in scratch.
class ShellEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        scratch_ = std::make_unique<TestSupport::ScratchDir>(L"shell");
        CreateDirectoryW((scratch_->Path() + L"Temp").c_str(), nullptr);
        TestSupport::RedirectTempPath(scratch_->Path() + L"Temp\\");
        CreateDirectoryW((scratch_->Path() + L"Sim").c_str(), nullptr);
        SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", (scratch_->Path() + L"Sim").c_str());
        CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
        CPaintManagerUI::PutResourcePath(ProgramSkinFolder());
        // Comes last, so that the device manager starts with the temporary folder and the
        // simulator folder already pointing into scratch.
        DLLFunctionManager::GetInstance();
    }
    void TearDown() override {
        // The toolkit is shut down while the scratch folder still exists; the folder is released
        // only afterwards.
        CPaintManagerUI::ShutdownToolkit();
        scratch_.reset();
    }

private:
    std::unique_ptr<TestSupport::ScratchDir> scratch_;
};

// The initialiser runs before main, which is how linking this file is enough to register the
// environment. googletest owns and deletes the object; the pointer exists only to make the call
// happen.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShellEnvironment);

// A WM_QUIT left in the queue would end the next message loop run on this thread, which may belong
// to another test.
void DrainQuitMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

}  // namespace

std::wstring ProgramSkinFolder() { return TestSupport::DistDir() + L"res\\Skin\\"; }

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // The unsigned difference stays right when the tick count wraps. The condition is asked
        // once more after the time is up, because the last pumping may have fulfilled it; `done`
        // must therefore stand being called repeatedly.
        if (GetTickCount() - start > timeoutMs) return done();
        UiTest::PumpPending(10);
    }
    return true;
}

int NoticeLog::Count(const std::wstring& type) const {
    int count = 0;
    // Case is ignored, so "write_4217data" and "WRITE_4217DATA" count as the same notice.
    for (const auto& t : types) count += UiEqualsNoCase(t, type) ? 1 : 0;
    return count;
}

RunningFrame::RunningFrame(const std::wstring& skin) {
    // The resource path is shared by the whole process, so it is set each time, even for the
    // program's skin; a fixture skin from the previous window would otherwise remain in force.
    CPaintManagerUI::PutResourcePath(skin.empty() ? ProgramSkinFolder() : skin);
    frame_ = new MainFrame(AppPageCatalog());
    window_ = frame_->CreateNativeWindow(nullptr, L"Tarnvale", WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                         WS_EX_APPWINDOW | WS_EX_STATICEDGE, 0, 0, 1310, 749);
    if (window_) frame_->Manager().AddNotificationListener(&log_);
}

// Closing in the body keeps log_ alive until the window that reports to it is gone, as members are
// destroyed only afterwards.
RunningFrame::~RunningFrame() {
    Close();
    DrainQuitMessages();
}

bool RunningFrame::WaitIdle(DWORD timeoutMs) {
    // Not being busy is no proof by itself: before "windowinit" is pumped no worker has started
    // yet. Once the first "Update_Profile" is logged, later calls depend on the busy state alone.
    return PumpUntil([this] { return log_.Count(L"Update_Profile") > 0 && !frame_->IsBusy(); }, timeoutMs);
}

bool RunningFrame::Close(DWORD timeoutMs) {
    // Makes a second call harmless, so a test may close the window itself before the destructor
    // does. After a successful close the frame no longer exists and Frame() must not be used.
    if (!window_ || !IsWindow(window_)) return true;
    PostMessageW(window_, WM_CLOSE, 1, 0);
    const bool closed = PumpUntil([this] { return !IsWindow(window_); }, timeoutMs);
    DrainQuitMessages();
    return closed;
}

namespace {

// Returning TRUE goes on with the next window and FALSE ends the search. "#32770" is the window
// class of system dialogs; the process check keeps dialogs of other programs out.
BOOL CALLBACK MatchDialogOfThisProcess(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || wcscmp(className, L"#32770") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

FileDialogAnswer::FileDialogAnswer(std::wstring name)
    : thread_([this, name] {
          Answer(name);
          // Set after title_ is written, so a caller that sees Answered() can read the title
          // without racing the thread. The thread may start this early because thread_ is declared
          // last and the other members already exist.
          answered_ = true;
      }) {}

FileDialogAnswer::~FileDialogAnswer() { thread_.join(); }

void FileDialogAnswer::Answer(const std::wstring& name) {
    HWND dialog = nullptr;
    // 1000 rounds of 10 ms make the ten seconds; the destructor's join can take that long when no
    // dialog appears.
    for (int i = 0; i < 1000 && !dialog; ++i) {
        Sleep(10);
        EnumWindows(MatchDialogOfThisProcess, reinterpret_cast<LPARAM>(&dialog));
    }
    if (!dialog) return;
    title_ = TitleOf(dialog);
    if (name.empty()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // The explorer-style name box is cmb13 (0x47C), the older one edt1 (0x480).
    SetDlgItemTextW(dialog, 0x47C, name.c_str());
    // Only the box that the dialog really has takes the text; the call for the other identifier
    // just fails.
    SetDlgItemTextW(dialog, 0x480, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

std::wstring TitleOf(HWND window) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

FARPROC SimExport(const wchar_t* chip, const char* name) {
    // Finds only a library that is already loaded and never loads one.
    HMODULE module = GetModuleHandleW((std::wstring(L"Vasqornix_") + chip + L".dll").c_str());
    return module ? GetProcAddress(module, name) : nullptr;
}

int SimCall(const wchar_t* chip, const char* name, int argument) {
    auto* call = SimFunction<int __stdcall(int)>(chip, name);
    return call ? call(argument) : -100;
}

int SimCall2(const wchar_t* chip, const char* name, int first, int second) {
    auto* call = SimFunction<int __stdcall(int, int)>(chip, name);
    return call ? call(first, second) : -100;
}

int SimFailExport(const wchar_t* chip, const char* exportName, int code, int count) {
    auto* fail = SimFunction<int __stdcall(const char*, int, int)>(chip, "Sim_FailExport");
    return fail ? fail(exportName, code, count) : -100;
}

std::vector<BYTE> SimImage(const wchar_t* chip, int size) {
    std::vector<BYTE> image(static_cast<std::size_t>(size));
    if (auto* get = SimFunction<int __stdcall(BYTE*, int)>(chip, "Sim_GetImage")) get(image.data(), size);
    return image;
}

void SimSetImage(const wchar_t* chip, const std::vector<BYTE>& image) {
    if (auto* set = SimFunction<int __stdcall(const BYTE*, int)>(chip, "Sim_SetImage"))
        set(image.data(), static_cast<int>(image.size()));
}

void SimPatchImage(const wchar_t* chip, int size, const std::vector<std::pair<int, BYTE>>& bytes) {
    // The whole image is read, changed and written back, so `size` must cover every offset in
    // `bytes`.
    std::vector<BYTE> image = SimImage(chip, size);
    for (const auto& [offset, value] : bytes) image[static_cast<std::size_t>(offset)] = value;
    SimSetImage(chip, image);
}

int SimCallCount(const wchar_t* chip, const char* exportName) {
    auto* count = SimFunction<int __stdcall(const char*)>(chip, "Sim_GetCallCount");
    return count ? count(exportName) : -1;
}

void SimSetPresent(const wchar_t* chip, int present) {
    if (auto* set = SimFunction<int __stdcall(int)>(chip, "Sim_SetPresent")) set(present);
}

void SimSetLatency(int ms) {
    for (const wchar_t* chip : kChips)
        if (auto* set = SimFunction<int __stdcall(int)>(chip, "Sim_SetLatencyMs")) set(ms);
}

int SimOverlapTotal() {
    int total = 0;
    for (const wchar_t* chip : kChips)
        if (auto* count = SimFunction<int __stdcall()>(chip, "Sim_GetOverlapCount")) total += count();
    return total;
}

void SimResetAll() {
    for (const wchar_t* chip : kChips)
        if (auto* reset = SimFunction<int __stdcall()>(chip, "Sim_Reset")) reset();
}

}  // namespace ShellHarness
