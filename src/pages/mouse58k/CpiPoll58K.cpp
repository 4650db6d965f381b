/*
 * Runs the poll on a thread of its own, using the timeout of a wait on the stop event as the
 * timer. A signalled event ends the wait early, so Stop does not sit out the interval.
 */
#include "pages/mouse58k/CpiPoll58K.h"

namespace {

constexpr int kMinimumIntervalMs = 100;
constexpr int kDefaultIntervalMs = 1000;

}  // namespace

// For example, -1 gives 1000, 0 and 50 give 100, and 250 stays 250.
int PollIntervalMs(int configured) {
    if (configured < 0) return kDefaultIntervalMs;
    return configured < kMinimumIntervalMs ? kMinimumIntervalMs : configured;
}

void CpiPollThread::Start(int intervalMs) {
    if (running_) return;
    intervalMs_ = static_cast<DWORD>(PollIntervalMs(intervalMs));
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!stopEvent_) return;
    // Set before the thread exists, because Body tests it first and would otherwise end at once.
    running_ = true;
    thread_ = CreateThread(nullptr, 0, &CpiPollThread::Body, this, 0, nullptr);
    if (thread_) return;
    running_ = false;
    CloseHandle(stopEvent_);
    stopEvent_ = nullptr;
}

void CpiPollThread::Stop() {
    if (!running_) return;
    running_ = false;
    SetEvent(stopEvent_);
    // Waits without limit, so Stop must never be called from the poll itself. The handles are
    // closed only after the thread is done with them.
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stopEvent_);
    thread_ = nullptr;
    stopEvent_ = nullptr;
}

DWORD WINAPI CpiPollThread::Body(void* context) {
    auto* self = static_cast<CpiPollThread*>(context);
    while (self->running_) {
        const DWORD woke = WaitForSingleObject(self->stopEvent_, self->intervalMs_);
        if (woke == WAIT_OBJECT_0) break;
        if (woke == WAIT_TIMEOUT && self->running_) self->poll_();
    }
    return 0;
}

// With 3 levels, stage 2 is accepted and stage 3 is not.
bool IsAcceptedDefaultStage(int stage, int levelCount) { return stage >= 0 && stage <= 6 && stage < levelCount; }
