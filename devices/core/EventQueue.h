#pragma once
// The events one library delivers on its event thread, in order, and the idle signal that
// Sim_WaitIdle waits for.
#include <condition_variable>
#include <deque>
#include <mutex>

#include <windows.h>

namespace vq {

struct DeviceEvent {
    enum class Type { Notify, DeviceChanged, Reenumerate, Reset };
    Type type;
    unsigned epoch;       // events of an earlier Sim_Reset are dropped
    bool arrival = false;                   // Notify
    int profile = 0, stage = 0;             // DeviceChanged
    int absentMs = 0;                       // Reenumerate
};

class EventQueue {
public:
    EventQueue();
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void Push(const DeviceEvent& event);
    DeviceEvent Pop();   // waits for the next event; the queue counts as busy until Done
    void Done();
    void Clear();        // drops what is queued; the running event finishes
    // True when the queue became idle within the time; lets messages sent to this thread in.
    bool WaitIdle(int timeoutMs);

private:
    void SignalIfIdle();   // caller holds lock_

    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<DeviceEvent> events_;
    bool busy_ = false;
    HANDLE idle_;
};

}  // namespace vq
