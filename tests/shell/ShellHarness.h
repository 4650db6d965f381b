#pragma once
// Runs the real main window in the test process over the real skin (or a fixture skin), the real
// workers and the simulated device libraries, and records what the window's manager delivers.
#include "core/shell/MainFrame.h"

#include <functional>
#include <string>
#include <vector>

namespace ShellHarness {

// Pumps the UI thread until `done` holds or `timeoutMs` passes; the final value of `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

// Every notification type the manager delivers, in order.
class NoticeLog : public INotifyUI {
public:
    void ReceiveNotification(UiNotification& notification) override { types.push_back(notification.type); }
    int Count(const std::wstring& type) const;
    std::vector<std::wstring> types;
};

// A main window over the skin folder `skin` (the program's when empty), its log listening from
// before "windowinit". The destructor closes it and waits for its destruction.
class RunningFrame {
public:
    explicit RunningFrame(const std::wstring& skin = L"");
    ~RunningFrame();
    RunningFrame(const RunningFrame&) = delete;
    RunningFrame& operator=(const RunningFrame&) = delete;

    MainFrame& Frame() { return *frame_; }
    HWND Window() const { return window_; }
    NoticeLog& Log() { return log_; }
    // Waits until the read worker started by "windowinit" has ended.
    bool WaitIdle(DWORD timeoutMs = 15000);
    // Closes the window and waits for its destruction (the frame deletes itself).
    bool Close(DWORD timeoutMs = 15000);

private:
    MainFrame* frame_ = nullptr;
    HWND window_ = nullptr;
    NoticeLog log_;
};

// One test-only simulator export of a chip library ("4217", "58k", "58k_Driver", "832", ...).
FARPROC SimExport(const wchar_t* chip, const char* name);
int SimCallCount(const wchar_t* chip, const char* exportName);
void SimSetPresent(const wchar_t* chip, int present);
void SimSetLatency(int ms);   // every library
void SimResetAll();
int SimOverlapTotal();   // overlapping calls, summed over the six libraries

// The window's title bar text.
std::wstring TitleOf(HWND window);

// The six chips' library suffixes.
extern const wchar_t* const kChips[6];

}  // namespace ShellHarness
