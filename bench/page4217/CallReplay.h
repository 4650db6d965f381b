#pragma once
// The export calls one write made, taken from the simulated library's call log, made again
// straight into the library with the same arguments.
#include <string>
#include <vector>

#include <windows.h>

#include "SimLog.h"

class CallReplay {
public:
    // The last `count` calls of the log; false when one is not an export of `module` taking only integers.
    bool Take(HMODULE module, const SimLog& log, int count);
    // Makes the calls; the number that did not return 0.
    int Run() const;
    std::size_t Size() const { return calls_.size(); }
    // The export the last call went to.
    const std::string& LastExport() const { return lastExport_; }

private:
    struct Call {
        FARPROC proc = nullptr;
        std::vector<int> args;
    };
    std::vector<Call> calls_;
    std::string lastExport_;
};
