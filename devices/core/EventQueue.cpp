/*
 * Passes events from any thread to the event thread and tracks when all are handled. Pop marks the
 * queue busy and Done must follow it, or the idle event stays unset. One lock covers the deque,
 * the busy flag and changes of the idle event.
 */
#include "devices/core/EventQueue.h"

namespace vq {

// Manual reset, so one signal releases all waiters; it starts set because a new queue is idle.
EventQueue::EventQueue() : idle_(CreateEventW(nullptr, TRUE, TRUE, nullptr)) {}

EventQueue::~EventQueue() { CloseHandle(idle_); }

void EventQueue::Push(const DeviceEvent& event) {
    std::lock_guard<std::mutex> guard(lock_);
    events_.push_back(event);
    ResetEvent(idle_);
    ready_.notify_one();
}

DeviceEvent EventQueue::Pop() {
    std::unique_lock<std::mutex> guard(lock_);
    ready_.wait(guard, [this] { return !events_.empty(); });
    DeviceEvent event = events_.front();
    events_.pop_front();
    busy_ = true;
    return event;
}

void EventQueue::Done() {
    std::lock_guard<std::mutex> guard(lock_);
    busy_ = false;
    SignalIfIdle();
}

void EventQueue::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    events_.clear();
    SignalIfIdle();
}

void EventQueue::SignalIfIdle() {
    if (!busy_ && events_.empty()) SetEvent(idle_);
}

bool EventQueue::WaitIdle(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        const DWORD woke = MsgWaitForMultipleObjects(1, &idle_, FALSE, left, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        // Only sent messages are delivered by this peek; posted ones stay queued.
        MSG msg;
        // A handler may be blocked in SendMessage to this thread; without this the wait would hold
        // it up until the timeout.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace vq
