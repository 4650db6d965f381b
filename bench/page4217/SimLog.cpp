#include "SimLog.h"

namespace {

template <class Fn>
Fn Export(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

SimLog::SimLog(HMODULE module)
    : count_(Export<decltype(&Sim_GetCallCount)>(module, "Sim_GetCallCount")),
      log_(Export<decltype(&Sim_GetCallLog)>(module, "Sim_GetCallLog")) {}

std::string SimLog::Text() const {
    std::string log(static_cast<std::size_t>(Size()), '\0');
    log_(log.data(), static_cast<int>(log.size()));
    if (!log.empty() && log.back() == '\0') log.pop_back();
    return log;
}
