#pragma once
// The simulated device behind one library: its image and state file, presence, ids, faults,
// latency, call log, overlap counter, callbacks and the event thread that delivers them.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "devices/core/CallLog.h"
#include "devices/core/Chip.h"
#include "devices/core/DeviceSide.h"
#include "devices/core/EventQueue.h"
#include "devices/core/Image.h"
#include "devices/include/VasqornixSim.h"

namespace vq {

enum class CallKind {
    Plain,          // needs the device present
    Reenumerates,   // on result 0 the device drops off and comes back
    Registration,   // callback registration: works while the device is absent
};

class Simulator;

// What an export body may touch; it runs under the library lock.
class Session {
public:
    Image& image;
    const ChipInfo& chip;
    bool IdsMatch(int vid, int pid) const;
    void SetDeviceCallback(VqDeviceEventProc proc, void* context);
    void SetResetCallback(VqResetProc proc, void* context);

private:
    friend class Simulator;
    Session(Image& img, Simulator& sim);
    Simulator& sim_;
};

class Simulator {
public:
    // The library's one simulator, created with its state at the first call.
    static Simulator& Get();

    // Runs one export: counts and logs it, detects overlap, sleeps the latency, applies a
    // fault, checks presence, then runs `body` under the lock and persists a changed image.
    template <class Body>
    int Call(const char* name, std::initializer_list<LogArg> args, CallKind kind, Body&& body) {
        using B = std::remove_reference_t<Body>;
        return Invoke(name, args, kind,
                      [](void* b, Session& s) { return (*static_cast<B*>(b))(s); }, &body);
    }

    int Reset();
    int SetStateDir(const wchar_t* dir);
    int SetPresent(int present);
    int MoveStage(int stage);   // stage < 0: the next one
    int SwitchProfile(int profile);
    int SetReenumeration(int absentMs, int resetStatus);
    int GetImage(BYTE* buffer, int size);
    int SetImage(const BYTE* buffer, int size);
    int CallCount(const char* exportName);
    int OverlapCount() const { return overlaps_.load(); }
    int CopyCallLog(char* buffer, int size);
    int FailNext(int code);
    int FailExport(const char* exportName, int code, int count);
    int SetLatency(int ms);
    int SetIds(int vid, int pid);
    int SetNotifyWindow(HWND hwnd);
    int WaitIdle(int timeoutMs);

private:
    friend class Session;
    struct Fault {
        int code;
        int count;   // -1: every call
    };

    Simulator();
    int Invoke(const char* name, std::initializer_list<LogArg> args, CallKind kind,
               int (*run)(void*, Session&), void* body);
    std::optional<int> TakeFault(const std::string& name);   // lock held
    std::wstring DefaultStateFolder() const;
    void LoadState(const std::wstring& folder);              // lock held
    void ResetRuntime();                                     // lock held
    void Persist();                                          // lock held
    std::vector<std::uint8_t> FactoryState() const;
    void StartReenumeration();                               // lock held
    void QueueDeviceEvent();                                 // lock held
    // A change the user makes on the device itself, persisted and reported as a device event.
    int DeviceAction(int (*action)(Image&, const ChipInfo&, int), int value);

    // Queues an event for the event thread, which starts with the first event: most runs of a library have
    // none, and an idle thread costs its stack in every process that loads the library.
    void QueueEvent(const DeviceEvent& event);
    void EventLoop();
    void Notify(bool arrival, unsigned epoch);
    void Reenumerate(const DeviceEvent& event);
    void DeliverDeviceEvent(const DeviceEvent& event);
    void DeliverReset(unsigned epoch);

    const ChipInfo& chip_;
    const DeviceSide& side_;
    const std::wstring moduleFolder_;

    std::mutex lock_;
    std::condition_variable absenceEnded_;
    std::vector<std::uint8_t> image_;
    std::wstring statePath_;
    bool present_ = true;
    int vid_ = 0, pid_ = 0;
    int latencyMs_ = 0;
    int absentMs_ = 1000, resetStatus_ = 0;
    HWND notifyWindow_ = nullptr;
    std::optional<int> failNext_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> callCounts_;
    int totalCalls_ = 0;
    CallLog log_;
    VqDeviceEventProc deviceProc_ = nullptr;
    void* deviceContext_ = nullptr;
    VqResetProc resetProc_ = nullptr;
    void* resetContext_ = nullptr;
    bool resetPending_ = false;    // a re-enumeration ended before a reset callback was there
    bool reenumerating_ = false;
    bool absenceCut_ = false;      // Sim_SetPresent ended a re-enumeration's absence
    unsigned epoch_ = 0;

    std::atomic<int> active_{0};
    std::atomic<int> overlaps_{0};
    EventQueue events_;
    std::once_flag eventThreadStarted_;
};

}  // namespace vq
