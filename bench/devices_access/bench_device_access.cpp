// A full read and a write of every chip through the device wrappers, against the very same export
// calls made straight into the simulated library: the wrappers' calls are taken from the library's
// call log and replayed by name with the same arguments. Prints ratios; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/BenchSupport.h"
#include "core/access/DeviceAccess421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/DeviceAccess832.h"
#include "core/access/KeyboardProfileBlock.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"
#include "tests/access/FullKeyTables832.h"

namespace {

// ---- what one full read and one write of each chip is

void Read832() {
    const DeviceAccess832& a = DeviceAccess_832;
    DeviceMacroList_832.clear();
    a.ReadKeyboardProfile(0), a.ReadKeyboardProfile(1), a.ReadLedData(0), a.ReadLedData(1);
}
// Large input buffers replay as other bytes, so the writes measured carry only values and small
// buffers: what they send equals what was read, and the device image stays as it is.
void Write832() { DeviceAccess_832.WriteLedData(0), DeviceAccess_832.WriteLedData(1); }

template <const auto& access>
void Read58KFamily() {
    access.ReadButtonTables(0, 12), access.ReadButtonTables(1, 12), access.ReadCpiTable();
    access.ReadFireSettings(), access.ReadKeyMode();
}
void Read58K() {
    Read58KFamily<DeviceAccess_58K>();
    FireBlocks_58K.clear();
    for (int i = 0; i < 10; ++i) DeviceAccess_58K.ReadFireBlock(i);
    DeviceAccess_58K.ReadLedSettings(), DeviceAccess_58K.ReadKeyPressTypes();
}
template <const auto& access>
void Write58KFamily() {
    access.WriteButtonTables(12), access.WriteCpiTable(), access.WriteFireSettings(), access.WriteKeyMode();
    access.WriteKeyPressTypes();
}
void Write58K() {
    Write58KFamily<DeviceAccess_58K>();
    DeviceAccess_58K.WriteLedSettings();
}

bool ReadLed(const DeviceAccess4217& a) { return a.ReadLedSettings(); }
bool ReadLed(const DeviceAccess4219& a) { return a.ReadLedSettings(); }
bool ReadLed(const DeviceAccess4230& a) { return a.ReadLedSettings(L"RGB") && a.ReadComboKeys(); }
bool WriteLed(const DeviceAccess4217& a) { return a.WriteLedSettings(); }
bool WriteLed(const DeviceAccess4219& a) { return a.WriteLedSettings(); }
bool WriteLed(const DeviceAccess4230& a) { return a.WriteLedSettings(L"RGB") && a.WriteComboKeys(); }

template <const auto& access>
void Read421x() {
    DeviceSettings421x& r = access.Record();
    for (int t = 0; t < r.buttonTableCount; ++t) access.ReadButtonTables(t, 16);
    access.ReadCpiTable(), access.ReadKeyMode(), access.ReadReportRate(), access.ReadFireKeys();
    r.fireBlocks.clear();
    for (int i = 0; i < (r.buttonTableCount == 2 ? 7 : 10); ++i) access.ReadFireBlock(i);
    ReadLed(access), access.ReadDeviceMacros();
}
// The report rate is left out: writing it makes the device re-enumerate.
template <const auto& access>
void Write421x() {
    DeviceSettings421x& r = access.Record();
    for (int t = 0; t < r.buttonTableCount; ++t)
        for (int i = 0; i < 16; ++i) access.WriteButton(t, i);
    for (int level = 1; level <= 7; ++level) access.WriteCpiTable(level);
    access.WriteKeyMode();
    for (int k = 0; k < 3; ++k) access.WriteFireKey(k);
    WriteLed(access);
}

struct Chip {
    const char* name;
    int library;
    void (*read)();
    void (*write)();
};

const Chip kChips[] = {
    {"832", 0, Read832, Write832},
    {"58K", 1, Read58K, Write58K},
    {"58K_Driver", 2, Read58KFamily<DeviceAccess_58K_Driver>, Write58KFamily<DeviceAccess_58K_Driver>},
    {"4217", 3, Read421x<DeviceAccess_4217>, Write421x<DeviceAccess_4217>},
    {"4219", 4, Read421x<DeviceAccess_4219>, Write421x<DeviceAccess_4219>},
    {"4230", 5, Read421x<DeviceAccess_4230>, Write421x<DeviceAccess_4230>},
};

// ---- the keyboard's read decodes its profile blocks: the decode alone, from blocks and slots read once

struct Slot {
    std::array<std::uint8_t, 32> name{};
    std::array<std::uint8_t, 144> data{};
};

struct KeyboardRead {
    KeyboardProfileBlock blocks[2]{};
    std::map<int, Slot> slots;
};

KeyboardRead CaptureKeyboardRead() {
    const Exports832& dll = DLLFunctionManager::GetInstance()->Keyboard832();
    KeyboardRead read;
    for (int profile = 0; profile < 2; ++profile) dll.Device_GetProFileData(profile, read.blocks[profile].data());
    for (int slot = 0; slot < static_cast<int>(kKeyboardMacroSlots); ++slot) {
        Slot& bytes = read.slots[slot];
        dll.Device_GetMacroData(slot, bytes.name.data(), bytes.data.data());
    }
    return read;
}

void Decode832(const KeyboardRead& read) {
    const KeyboardMacroSlotReader fromCapture = [&read](int slot, std::span<std::uint8_t, 32> name,
                                                        std::span<std::uint8_t, 144> data) {
        const auto found = read.slots.find(slot);
        if (found == read.slots.end()) return false;
        std::copy(found->second.name.begin(), found->second.name.end(), name.begin());
        std::copy(found->second.data.begin(), found->second.data.end(), data.begin());
        return true;
    };
    DeviceMacroList_832.clear();
    DecodeKeyboardProfile(KeyMap1, FnKeyMap1, read.blocks[0], fromCapture);
    DecodeKeyboardProfile(KeyMap2, FnKeyMap2, read.blocks[1], fromCapture);
}

// Median seconds of one decode of both profiles.
double DecodeSeconds832() {
    const KeyboardRead read = CaptureKeyboardRead();
    constexpr int kRounds = 21, kRuns = 10;
    std::vector<double> rounds;
    for (int round = -1; round < kRounds; ++round) {
        const double start = BenchSeconds();
        for (int n = 0; n < kRuns; ++n) Decode832(read);
        if (round >= 0) rounds.push_back((BenchSeconds() - start) / kRuns);
    }
    return BenchMedian(rounds);
}

// ---- the same calls, straight into the library

template <class Fn>
Fn Sim(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

struct Call {
    FARPROC proc = nullptr;
    std::vector<int> args;
};

// Pointers in the log become buffers of their own: outputs and large inputs get a zeroed buffer,
// small inputs the bytes the log shows.
class Replay {
public:
    bool Parse(HMODULE module, const std::string& log) {
        std::istringstream lines(log);
        std::string line;
        while (std::getline(lines, line)) {
            const auto open = line.find('('), close = line.rfind(")=");
            if (open == std::string::npos || close == std::string::npos) continue;
            Call call;
            call.proc = GetProcAddress(module, line.substr(0, open).c_str());
            if (!call.proc) return false;
            std::istringstream args(line.substr(open + 1, close - open - 1));
            std::string arg;
            while (std::getline(args, arg, ',')) call.args.push_back(Argument(arg));
            calls_.push_back(std::move(call));
        }
        return !calls_.empty();
    }

    int Run() const {
        int failures = 0;
        for (const Call& call : calls_) failures += Invoke(call) != 0;
        return failures;
    }

    std::size_t Size() const { return calls_.size(); }

private:
    int Argument(const std::string& text) {
        if (text == "*" || text.front() == '{') {
            buffers_.emplace_back(40960, 0);
            std::istringstream bytes(text.front() == '{' ? text.substr(1, text.size() - 2) : std::string());
            unsigned byte = 0;
            for (std::size_t i = 0; bytes >> std::hex >> byte; ++i) buffers_.back()[i] = static_cast<BYTE>(byte);
            return static_cast<int>(reinterpret_cast<INT_PTR>(buffers_.back().data()));
        }
        return std::stoi(text);
    }

    static int Invoke(const Call& call) {
        const auto& a = call.args;
        const auto fn = reinterpret_cast<void (*)()>(call.proc);
        using I = int;
        switch (a.size()) {
        case 0: return reinterpret_cast<I(__stdcall*)()>(fn)();
        case 1: return reinterpret_cast<I(__stdcall*)(I)>(fn)(a[0]);
        case 2: return reinterpret_cast<I(__stdcall*)(I, I)>(fn)(a[0], a[1]);
        case 3: return reinterpret_cast<I(__stdcall*)(I, I, I)>(fn)(a[0], a[1], a[2]);
        case 4: return reinterpret_cast<I(__stdcall*)(I, I, I, I)>(fn)(a[0], a[1], a[2], a[3]);
        case 5: return reinterpret_cast<I(__stdcall*)(I, I, I, I, I)>(fn)(a[0], a[1], a[2], a[3], a[4]);
        case 6: return reinterpret_cast<I(__stdcall*)(I, I, I, I, I, I)>(fn)(a[0], a[1], a[2], a[3], a[4], a[5]);
        case 7:
            return reinterpret_cast<I(__stdcall*)(I, I, I, I, I, I, I)>(fn)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        default: return -1;
        }
    }

    std::vector<Call> calls_;
    std::vector<std::vector<BYTE>> buffers_;
};

std::string CallLog(HMODULE module) {
    const auto getLog = Sim<decltype(&Sim_GetCallLog)>(module, "Sim_GetCallLog");
    std::string log(static_cast<std::size_t>(getLog(nullptr, 0)), '\0');
    getLog(log.data(), static_cast<int>(log.size()));
    return log;
}

// Median seconds of the wrappers and of the replay, alternating which goes first.
std::pair<double, double> Measure(void (*wrappers)(), const Replay& replay) {
    constexpr int kRounds = 21, kRuns = 10;
    std::vector<double> viaWrappers, straight;
    for (int round = -1; round < kRounds; ++round) {  // round -1 warms both sides up
        for (int side = 0; side < 2; ++side) {
            const bool wrapped = (side == 0) == (round % 2 == 0);
            const double start = BenchSeconds();
            for (int n = 0; n < kRuns; ++n) wrapped ? wrappers() : static_cast<void>(replay.Run());
            if (round >= 0) (wrapped ? viaWrappers : straight).push_back((BenchSeconds() - start) / kRuns);
        }
    }
    return {BenchMedian(viaWrappers), BenchMedian(straight)};
}

}  // namespace

int main() {
    const BenchStateFolder stateFolder(L"access");

    const DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    FillFullKeyTables832();
    std::printf("device access: full read and write of each chip, wrappers vs. the same calls straight into the "
                "library (median)\n");
    for (const Chip& chip : kChips) {
        const HMODULE module = dll.Library(chip.library).Module();
        const auto reset = module ? Sim<decltype(&Sim_Reset)>(module, "Sim_Reset") : nullptr;
        if (!reset) {
            std::printf("  %-10s  library missing, not measured\n", chip.name);
            continue;
        }
        const auto notify = Sim<decltype(&Sim_SetNotifyWindow)>(module, "Sim_SetNotifyWindow");
        // Factory state, an empty call log, and no windows to notify.
        const auto resetDevice = [&] {
            reset();
            notify(reinterpret_cast<HWND>(-1));
        };
        for (const auto& [what, wrappers] : {std::pair{"read", chip.read}, std::pair{"write", chip.write}}) {
            resetDevice();
            if (wrappers == chip.write) {
                chip.read();  // a write sends the values the device holds
                resetDevice();
            }
            wrappers();
            Replay replay;
            if (!replay.Parse(module, CallLog(module))) {
                std::printf("  %-10s  %s  calls not replayable, not measured\n", chip.name, what);
                continue;
            }
            const auto [wrapped, straight] = Measure(wrappers, replay);
            std::printf("  %-10s  %-5s %4zu calls: wrappers %9.2f us, straight %9.2f us, ratio %.3fx\n", chip.name,
                        what, replay.Size(), wrapped * 1e6, straight * 1e6, wrapped / straight);
            std::printf("RATIO\tdevice access %s %s, wrappers vs straight\t%.3f\t-\n", chip.name, what,
                        wrapped / straight);
            if (chip.read == Read832 && wrappers == chip.read) {
                // The straight calls only fetch the bytes; the wrappers also decode them into the key tables.
                const double decode = DecodeSeconds832();
                std::printf("  %-10s    of it, decoding the blocks %9.2f us; the reads less it %9.2f us = %.3fx the "
                            "straight calls\n",
                            chip.name, decode * 1e6, (wrapped - decode) * 1e6, (wrapped - decode) / straight);
                std::printf("RATIO\tdevice access 832 read less decode, wrappers vs straight\t%.3f\t-\n",
                            (wrapped - decode) / straight);
            }
        }
    }
    return 0;
}
