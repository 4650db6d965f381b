#pragma once
// The thread that polls the 58K's DPI stage at a fixed interval: started with a fresh manual-reset
// stop event, woken at once by it, and waited for on stop. The poll itself is the caller's; it
// must hand control updates to the user-interface thread, never wait for that thread and never
// take a lock the stopping thread may hold.
#include <atomic>
#include <functional>

#include <windows.h>

// The interval the layout gives, kept from spinning: below 100 ms becomes 100, a negative one the
// default 1000 ms.
int PollIntervalMs(int configured);

class CpiPollThread {
public:
    explicit CpiPollThread(std::function<void()> poll) : poll_(std::move(poll)) {}
    ~CpiPollThread() { Stop(); }
    CpiPollThread(const CpiPollThread&) = delete;
    CpiPollThread& operator=(const CpiPollThread&) = delete;

    // Nothing when the thread runs already.
    void Start(int intervalMs);
    // Signals the stop event, waits for the thread to end and closes the event; nothing when the
    // thread is not running.
    void Stop();

private:
    static DWORD WINAPI Body(void* self);

    std::function<void()> poll_;
    HANDLE thread_ = nullptr;
    HANDLE stopEvent_ = nullptr;
    std::atomic<bool> running_{false};
    DWORD intervalMs_ = 1000;
};

// The layout's default stage when it names a level in use (0 to 6 and below the level count).
bool IsAcceptedDefaultStage(int stage, int levelCount);
