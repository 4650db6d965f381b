// The event thread of the simulator: notifications, re-enumeration and callbacks, delivered in
// order and always without the library lock.
#include <chrono>

#include "devices/core/Notifier.h"
#include "devices/core/Simulator.h"

namespace vq {

void Simulator::EventLoop() {
    for (;;) {
        const DeviceEvent event = events_.Pop();
        switch (event.type) {
            case DeviceEvent::Type::Notify: Notify(event.arrival, event.epoch); break;
            case DeviceEvent::Type::DeviceChanged: DeliverDeviceEvent(event); break;
            case DeviceEvent::Type::Reenumerate: Reenumerate(event); break;
            case DeviceEvent::Type::Reset: DeliverReset(event.epoch); break;
        }
        events_.Done();
    }
}

void Simulator::Notify(bool arrival, unsigned epoch) {
    HWND target = nullptr;
    std::wstring name;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (epoch != epoch_) return;
        target = notifyWindow_;
        name = DeviceInterfaceName(vid_, pid_, chip_.absentToken);
    }
    SendDeviceChange(target, arrival, name);
}

void Simulator::Reenumerate(const DeviceEvent& event) {
    if (event.absentMs != 0) Notify(false, event.epoch);
    bool back = false;
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (event.absentMs > 0)
            absenceEnded_.wait_for(guard, std::chrono::milliseconds(event.absentMs),
                                   [&] { return absenceCut_ || epoch_ != event.epoch; });
        if (epoch_ != event.epoch) return;
        // Cut short by Sim_SetPresent: back only when it plugged the device in.
        back = absenceCut_ ? present_ : event.absentMs >= 0;
        if (back) present_ = true;
        reenumerating_ = false;
        absenceCut_ = false;
    }
    if (!back) return;
    if (event.absentMs != 0) Notify(true, event.epoch);
    if (chip_.resetEvent) DeliverReset(event.epoch);
}

void Simulator::DeliverDeviceEvent(const DeviceEvent& event) {
    VqDeviceEventProc proc = nullptr;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (event.epoch != epoch_) return;
        proc = deviceProc_;
        context = deviceContext_;
    }
    int profile = event.profile, stage = event.stage;
    if (proc) proc(&profile, &stage, context);
}

void Simulator::DeliverReset(unsigned epoch) {
    VqResetProc proc = nullptr;
    void* context = nullptr;
    int status = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (epoch != epoch_) return;
        if (!resetProc_) {
            resetPending_ = true;
            return;
        }
        proc = resetProc_;
        context = resetContext_;
        status = resetStatus_;
    }
    proc(&status, context);
}

}  // namespace vq
