#pragma once
// The call counters and the call log of one simulated library, bound once: binding takes the
// loader lock, which a thread polling these must not contend for.
#include <string>

#include <windows.h>

#include "devices/include/VasqornixSim.h"

class SimLog {
public:
    explicit SimLog(HMODULE module);
    bool Bound() const { return count_ && log_; }
    int Count(const char* exportName = nullptr) const { return count_(exportName); }   // nullptr: every export
    int Size() const { return log_(nullptr, 0); }   // bytes, with the final NUL
    std::string Text() const;

private:
    decltype(&Sim_GetCallCount) count_ = nullptr;
    decltype(&Sim_GetCallLog) log_ = nullptr;
};
