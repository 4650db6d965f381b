#include "devices/core/Simulator.h"

#include <thread>

#include "devices/core/FactoryImage.h"
#include "devices/core/StateFile.h"

namespace vq {
namespace {

std::wstring ModuleFolder() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleFolder), &module);
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring folder(path, length < MAX_PATH ? length : 0);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring EnvironmentValue(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::wstring WithSlash(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return folder;
}

// VASQORNIX_SIM_ABSENT: comma-separated chip names or "all", letter case ignored.
bool NamedAbsent(const char* token) {
    const std::wstring list = EnvironmentValue(L"VASQORNIX_SIM_ABSENT");
    const std::wstring chip(token, token + std::char_traits<char>::length(token));
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(L',', start);
        if (end == std::wstring::npos) end = list.size();
        std::wstring item = list.substr(start, end - start);
        while (!item.empty() && item.front() == L' ') item.erase(item.begin());
        while (!item.empty() && item.back() == L' ') item.pop_back();
        if (_wcsicmp(item.c_str(), L"all") == 0 || _wcsicmp(item.c_str(), chip.c_str()) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

Session::Session(Image& img, Simulator& sim) : image(img), chip(sim.chip_), sim_(sim) {}

bool Session::IdsMatch(int vid, int pid) const { return vid == sim_.vid_ && pid == sim_.pid_; }

void Session::SetDeviceCallback(VqDeviceEventProc proc, void* context) {
    sim_.deviceProc_ = proc;
    sim_.deviceContext_ = context;
}

void Session::SetResetCallback(VqResetProc proc, void* context) {
    sim_.resetProc_ = proc;
    sim_.resetContext_ = context;
    if (proc && sim_.resetPending_) {
        sim_.resetPending_ = false;
        sim_.QueueEvent({DeviceEvent::Type::Reset, sim_.epoch_});
    }
}

Simulator& Simulator::Get() {
    // Never destroyed: the event thread may outlive the library's static destructors.
    static Simulator* instance = new Simulator();
    return *instance;
}

Simulator::Simulator()
    : chip_(ThisChip()), side_(DeviceSideOf(chip_.family)), moduleFolder_(ModuleFolder()) {
    std::lock_guard<std::mutex> guard(lock_);
    ResetRuntime();
    LoadState(DefaultStateFolder());
    present_ = !NamedAbsent(chip_.absentToken);
}

void Simulator::QueueEvent(const DeviceEvent& event) {
    std::call_once(eventThreadStarted_, [this] { std::thread([this] { EventLoop(); }).detach(); });
    events_.Push(event);
}

int Simulator::Invoke(const char* name, std::initializer_list<LogArg> args, CallKind kind,
                      int (*run)(void*, Session&), void* body) {
    std::string line = FormatCall(name, args);
    int latency = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++callCounts_[name];
        ++totalCalls_;
        latency = latencyMs_;
    }
    if (active_.fetch_add(1) > 0) overlaps_.fetch_add(1);
    if (latency > 0) Sleep(static_cast<DWORD>(latency));
    int result = -1;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (const std::optional<int> fault = TakeFault(name)) {
            result = *fault;
        } else if (present_ || kind == CallKind::Registration) {
            Image image(image_);
            Session session(image, *this);
            result = run(body, session);
            if (image.Changed()) Persist();
            if (result == 0 && kind == CallKind::Reenumerates) StartReenumeration();
        }
        log_.Add(line + "=" + std::to_string(result));
    }
    active_.fetch_sub(1);
    return result;
}

std::optional<int> Simulator::TakeFault(const std::string& name) {
    if (failNext_) {
        const int code = *failNext_;
        failNext_.reset();
        return code;
    }
    const auto found = faults_.find(name);
    if (found == faults_.end()) return std::nullopt;
    const int code = found->second.code;
    if (found->second.count > 0 && --found->second.count == 0) faults_.erase(found);
    return code;
}

std::vector<std::uint8_t> Simulator::FactoryState() const {
    const std::wstring shipped = moduleFolder_ + DefaultImageFileName(chip_.chip, 1);
    if (auto bytes = ReadExactFile(shipped, chip_.imageSize)) return *bytes;
    return MakeFactoryImage(chip_.chip, 1);
}

std::wstring Simulator::DefaultStateFolder() const {
    const std::wstring folder = EnvironmentValue(L"VASQORNIX_SIM_DIR");
    return folder.empty() ? moduleFolder_ + L"SimDevices" : folder;
}

void Simulator::LoadState(const std::wstring& folder) {
    if (!CreateFolderTree(folder)) Trace(L"cannot create the state folder " + folder);
    statePath_ = WithSlash(folder) + chip_.dllBaseName + L".img";
    if (auto bytes = ReadExactFile(statePath_, chip_.imageSize)) {
        image_ = std::move(*bytes);
        return;
    }
    image_ = FactoryState();
    Persist();
}

void Simulator::Persist() {
    if (!WriteFileAtomic(statePath_, image_)) Trace(L"state kept in memory only: " + statePath_);
}

void Simulator::ResetRuntime() {
    present_ = true;
    vid_ = chip_.vid;
    pid_ = chip_.pid;
    latencyMs_ = 0;
    absentMs_ = 1000;
    resetStatus_ = 0;
    notifyWindow_ = nullptr;
    failNext_.reset();
    faults_.clear();
    callCounts_.clear();
    totalCalls_ = 0;
    overlaps_ = 0;
    log_.Clear();
    deviceProc_ = nullptr;
    deviceContext_ = nullptr;
    resetProc_ = nullptr;
    resetContext_ = nullptr;
    resetPending_ = false;
    reenumerating_ = false;
    absenceCut_ = false;
    ++epoch_;
    absenceEnded_.notify_all();
    events_.Clear();
}

void Simulator::StartReenumeration() {
    if (absentMs_ != 0) present_ = false;
    reenumerating_ = true;
    absenceCut_ = false;
    DeviceEvent event{DeviceEvent::Type::Reenumerate, epoch_};
    event.absentMs = absentMs_;
    QueueEvent(event);
}

void Simulator::QueueDeviceEvent() {
    if (!chip_.deviceEvents) return;
    DeviceEvent event{DeviceEvent::Type::DeviceChanged, epoch_};
    side_.current(Image(image_), chip_, event.profile, event.stage);
    QueueEvent(event);
}

}  // namespace vq
