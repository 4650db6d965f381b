/*
 * Gathers timed lines from several threads in one process-wide string and appends them to a text
 * file in batches. StartTrace formats its line before taking the lock, then adds it and writes the
 * batch out once it passes 3000 bytes. The log's destructor writes what is left, followed by a
 * dashed line that separates runs.
 */
#pragma once
#include <windows.h>
#include <cstdio>
#include <mutex>
#include <string>
// TEMPORARY start-up trace: not for commit.
inline double StartTraceNowMs() {
    FILETIME creation, a, b, c, now;
    GetProcessTimes(GetCurrentProcess(), &creation, &a, &b, &c);
    GetSystemTimePreciseAsFileTime(&now);
    ULARGE_INTEGER x{{creation.dwLowDateTime, creation.dwHighDateTime}}, y{{now.dwLowDateTime, now.dwHighDateTime}};
    // FILETIME counts 100 ns units, so 25000 of them since process creation are 2.5 ms.
    return double(y.QuadPart - x.QuadPart) / 10000.0;
}
struct StartTraceLog {
    std::mutex lock;
    std::string text;
    ~StartTraceLog() {
        std::string file = "C:\\fws_trace.txt";
        if (FILE* f = std::fopen(file.c_str(), "a")) { std::fputs(text.c_str(), f); std::fputs("----\n", f); std::fclose(f); }
    }
};
inline StartTraceLog& TheStartTrace() { static StartTraceLog log; return log; }
inline void StartTrace(const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, "%8.2f %5lu %s\n", StartTraceNowMs(), GetCurrentThreadId() % 100000, what);
    std::lock_guard<std::mutex> hold(TheStartTrace().lock);
    TheStartTrace().text += line;
    if (TheStartTrace().text.size() > 3000) {
        if (FILE* f = std::fopen("C:\\fws_trace.txt", "a")) { std::fputs(TheStartTrace().text.c_str(), f); std::fclose(f); }
        TheStartTrace().text.clear();
    }
}
