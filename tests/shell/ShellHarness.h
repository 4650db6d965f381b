#pragma once
// Runs the real main window in the test process over the real skin (or a fixture skin), the real
// workers and the simulated device libraries, and records what the window's manager delivers.
// Linked into a test, it also sets up the whole run: a scratch temporary folder (so the macro data
// directory), a scratch simulator state folder, the program skin and the device manager.
#include "core/shell/MainFrame.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ShellHarness {

// The program's own skin folder in the program folder; every test run starts with it as resource path.
std::wstring ProgramSkinFolder();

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
// The same as a function of `Signature`; null when the library or the export is missing.
template <class Signature>
Signature* SimFunction(const wchar_t* chip, const char* name) {
    return reinterpret_cast<Signature*>(reinterpret_cast<void (*)()>(SimExport(chip, name)));
}
// A Sim_* export taking one int, or two; -100 when it is missing.
int SimCall(const wchar_t* chip, const char* name, int argument);
int SimCall2(const wchar_t* chip, const char* name, int first, int second);
// Sim_FailExport: the next `count` calls of `exportName` give `code` (-1: every call); -100 when missing.
int SimFailExport(const wchar_t* chip, const char* exportName, int code, int count);
// The first `size` bytes of the chip's device image (zeros when the library is missing), and
// writing a whole image or single bytes of it back.
std::vector<BYTE> SimImage(const wchar_t* chip, int size);
void SimSetImage(const wchar_t* chip, const std::vector<BYTE>& image);
void SimPatchImage(const wchar_t* chip, int size, const std::vector<std::pair<int, BYTE>>& bytes);
int SimCallCount(const wchar_t* chip, const char* exportName);
void SimSetPresent(const wchar_t* chip, int present);
void SimSetLatency(int ms);   // every library
void SimResetAll();
int SimOverlapTotal();   // overlapping calls, summed over the six libraries

// Waits up to ten seconds on a thread of its own for a file dialog of this process, keeps its
// title and answers it as a user would: OK with `name` typed in, or Cancel when `name` is empty.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(std::wstring name);
    ~FileDialogAnswer();
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
    // The dialog's title; read it after the dialog has returned.
    const std::wstring& Title() const { return title_; }
    // The dialog was answered, or none showed in time.
    bool Answered() const { return answered_; }

private:
    void Answer(const std::wstring& name);
    std::wstring title_;
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

// The window's title bar text.
std::wstring TitleOf(HWND window);

// The six chips' library suffixes.
extern const wchar_t* const kChips[6];

}  // namespace ShellHarness
