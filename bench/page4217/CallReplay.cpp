#include "CallReplay.h"

#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

std::optional<int> Integer(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

bool CallReplay::Take(HMODULE module, const SimLog& simLog, int count) {
    calls_.clear();
    lastExport_.clear();
    std::vector<std::string> all;
    std::istringstream log(simLog.Text());
    for (std::string line; std::getline(log, line);) {
        if (!line.empty()) all.push_back(line);
    }
    if (count <= 0 || static_cast<std::size_t>(count) > all.size()) return false;
    for (auto line = all.end() - count; line != all.end(); ++line) {
        const auto open = line->find('('), close = line->rfind(")=");
        if (open == std::string::npos || close == std::string::npos || close < open) return false;
        Call call;
        call.proc = GetProcAddress(module, line->substr(0, open).c_str());
        if (!call.proc) return false;
        std::istringstream args(line->substr(open + 1, close - open - 1));
        for (std::string arg; std::getline(args, arg, ',');) {
            const std::optional<int> value = Integer(arg);
            if (!value) return false;
            call.args.push_back(*value);
        }
        calls_.push_back(std::move(call));
        lastExport_ = line->substr(0, open);
    }
    return true;
}

int CallReplay::Run() const {
    int failures = 0;
    for (const Call& call : calls_) {
        const auto& a = call.args;
        const auto fn = reinterpret_cast<void (*)()>(call.proc);
        using I = int;
        int result = -1;
        switch (a.size()) {
        case 0: result = reinterpret_cast<I(__stdcall*)()>(fn)(); break;
        case 1: result = reinterpret_cast<I(__stdcall*)(I)>(fn)(a[0]); break;
        case 2: result = reinterpret_cast<I(__stdcall*)(I, I)>(fn)(a[0], a[1]); break;
        case 3: result = reinterpret_cast<I(__stdcall*)(I, I, I)>(fn)(a[0], a[1], a[2]); break;
        case 4: result = reinterpret_cast<I(__stdcall*)(I, I, I, I)>(fn)(a[0], a[1], a[2], a[3]); break;
        default: break;
        }
        failures += result != 0;
    }
    return failures;
}
