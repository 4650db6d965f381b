// The test-only controls of the simulator behind the Sim_* exports.
#include <algorithm>

#include "devices/core/Simulator.h"

namespace vq {

int Simulator::Reset() {
    std::lock_guard<std::mutex> guard(lock_);
    image_ = FactoryState();
    Persist();
    ResetRuntime();
    return 0;
}

int Simulator::SetStateDir(const wchar_t* dir) {
    std::lock_guard<std::mutex> guard(lock_);
    LoadState(dir && *dir ? std::wstring(dir) : DefaultStateFolder());
    ResetRuntime();
    return 0;
}

int Simulator::SetPresent(int present) {
    if (present != 0 && present != 1) return -1;
    std::lock_guard<std::mutex> guard(lock_);
    const bool changed = present_ != (present == 1);
    present_ = present == 1;
    if (reenumerating_) {
        absenceCut_ = true;
        absenceEnded_.notify_all();
    } else if (changed) {
        DeviceEvent event{DeviceEvent::Type::Notify, epoch_};
        event.arrival = present_;
        QueueEvent(event);
    }
    return 0;
}

int Simulator::MoveStage(int stage) { return DeviceAction(side_.moveStage, stage); }

int Simulator::SwitchProfile(int profile) { return DeviceAction(side_.switchProfile, profile); }

int Simulator::DeviceAction(int (*action)(Image&, const ChipInfo&, int), int value) {
    if (!action) return -1;
    std::lock_guard<std::mutex> guard(lock_);
    Image image(image_);
    if (action(image, chip_, value) != 0) return -1;
    if (image.Changed()) Persist();
    QueueDeviceEvent();
    return 0;
}

int Simulator::SetReenumeration(int absentMs, int resetStatus) {
    std::lock_guard<std::mutex> guard(lock_);
    absentMs_ = absentMs;
    resetStatus_ = resetStatus;
    return 0;
}

int Simulator::GetImage(BYTE* buffer, int size) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!buffer || size < chip_.imageSize) return -1;
    std::copy(image_.begin(), image_.end(), buffer);
    return chip_.imageSize;
}

int Simulator::SetImage(const BYTE* buffer, int size) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!buffer || size != chip_.imageSize) return -1;
    image_.assign(buffer, buffer + size);
    Persist();
    return 0;
}

int Simulator::CallCount(const char* exportName) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!exportName) return totalCalls_;
    const auto found = callCounts_.find(exportName);
    return found == callCounts_.end() ? 0 : found->second;
}

int Simulator::CopyCallLog(char* buffer, int size) {
    std::lock_guard<std::mutex> guard(lock_);
    return log_.CopyTo(buffer, size);
}

int Simulator::FailNext(int code) {
    std::lock_guard<std::mutex> guard(lock_);
    failNext_ = code;
    return 0;
}

int Simulator::FailExport(const char* exportName, int code, int count) {
    if (!exportName || count < -1) return -1;
    std::lock_guard<std::mutex> guard(lock_);
    if (count == 0)
        faults_.erase(exportName);
    else
        faults_[exportName] = Fault{code, count};
    return 0;
}

int Simulator::SetLatency(int ms) {
    if (ms < 0) return -1;
    std::lock_guard<std::mutex> guard(lock_);
    latencyMs_ = ms;
    return 0;
}

int Simulator::SetIds(int vid, int pid) {
    std::lock_guard<std::mutex> guard(lock_);
    vid_ = vid;
    pid_ = pid;
    return 0;
}

int Simulator::SetNotifyWindow(HWND hwnd) {
    std::lock_guard<std::mutex> guard(lock_);
    notifyWindow_ = hwnd;
    return 0;
}

int Simulator::WaitIdle(int timeoutMs) { return events_.WaitIdle(timeoutMs) ? 0 : 1; }

}  // namespace vq
