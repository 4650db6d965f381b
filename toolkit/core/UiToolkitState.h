#pragma once
// Process-wide state of the toolkit, shared by the paint manager's source files (not a public header).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include <windows.h>

#include "toolkit/resources/UiString.h"

class CControlUI;
class CPaintManagerUI;

struct UiToolkitGlobals {
    std::atomic<HINSTANCE> instance{nullptr};   // read by threads that start before PutInstance
    DWORD uiThread = 0;
    HWND messageWindow = nullptr;
    std::atomic<int> dpiPercent{100};

    std::mutex lock;   // guards resourcePath, the instance's folder and closures
    UiString resourcePath;
    UiString instancePath;   // empty: not asked yet, or not found
    HINSTANCE instancePathOf = nullptr;
    std::deque<std::function<void()>> closures;
    std::condition_variable closureQueued;   // wakes UiAwaitClosures
    // Closures run ahead of their messages (UiRunPendingClosures): that many of the message window's
    // messages find their closure gone and do nothing.
    std::size_t closuresRunAhead = 0;

    // UI thread only.
    std::vector<CPaintManagerUI*> managers;
    std::map<HWND, CPaintManagerUI*> windows;
    std::map<unsigned, CPaintManagerUI*> bySerial;
    unsigned nextSerial = 1;
    int handlingDepth = 0;
    std::vector<CControlUI*> pendingDelete;

    static UiToolkitGlobals& Get();
    static void FlushPendingDeletes();
    static void DropPendingDeletesOf(CPaintManagerUI* manager);
};

// Runs, in their order, the closures posted so far, ahead of their messages; UI thread.
void UiRunPendingClosures();
// Waits at most `maxMs` for a closure to be posted (none pending), taking no message meanwhile; UI thread.
void UiAwaitClosures(DWORD maxMs);

// Names compared without regard to case are kept upper-cased.
UiString UiUpperCase(const UiString& text);

// Debug builds trace a call that belongs to the UI thread made from another thread.
void UiExpectUiThread(const wchar_t* call);

// Counts the toolkit's handling of a message; controls removed meanwhile are deleted when it ends.
class UiHandlingScope {
public:
    UiHandlingScope() { ++UiToolkitGlobals::Get().handlingDepth; }
    ~UiHandlingScope() {
        if (--UiToolkitGlobals::Get().handlingDepth == 0) UiToolkitGlobals::FlushPendingDeletes();
    }
    UiHandlingScope(const UiHandlingScope&) = delete;
    UiHandlingScope& operator=(const UiHandlingScope&) = delete;
};
