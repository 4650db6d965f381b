// Start-up and memory of the toolkit programs against a bare window of the same size, side by side.
// Usage: bench_startup.exe [runs] [program.exe ...]; by default every known program in this folder.
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include <windows.h>

#include "LaunchProbe.h"
#include "bench/BenchSupport.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kSettleMs = 300;   // lets a program finish loading before its memory is read
constexpr double kStartTarget = 1.3, kMemoryTarget = 2.0;
// Fernwickstaff.exe reads every device behind its progress box after the first paint.
const wchar_t* const kKnownPrograms[] = {L"toolkit_demo.exe", L"Fernwickstaff.exe"};
bool ReadsBox(const std::wstring& program) { return program == L"Fernwickstaff.exe"; }

std::wstring OwnFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct Series {
    std::vector<double> firstPaintMs, startMs, peakMb;
    void Add(const LaunchResult& result) {
        if (!result.painted) return;
        firstPaintMs.push_back(result.firstPaintMs);
        startMs.push_back(result.startMs);
        peakMb.push_back(result.peakMb);
    }
};

void BenchProgram(const std::wstring& folder, const std::wstring& program, int runs) {
    const std::wstring exe = folder + program;
    const std::wstring baseline = folder + L"bench_baseline.exe";
    // A warm-up launch (not counted) fills the file cache and tells the window size the baseline copies.
    const bool readsBox = ReadsBox(program);
    const LaunchResult warm = LaunchAndProbe(exe, L"", folder, readsBox, kTimeoutMs, kSettleMs);
    if (!warm.painted) {
        std::wprintf(L"  %ls: no painted window within %lu ms\n", program.c_str(), kTimeoutMs);
        return;
    }
    const std::wstring size = std::to_wstring(warm.windowSize.cx) + L" " + std::to_wstring(warm.windowSize.cy);
    LaunchAndProbe(baseline, size, folder, false, kTimeoutMs, kSettleMs);
    Series base, measured;
    for (int i = 0; i < runs; ++i) {
        base.Add(LaunchAndProbe(baseline, size, folder, false, kTimeoutMs, kSettleMs));
        measured.Add(LaunchAndProbe(exe, L"", folder, readsBox, kTimeoutMs, kSettleMs));
    }
    if (base.startMs.empty() || measured.startMs.empty()) {
        std::wprintf(L"  %ls: too few painted runs to compare\n", program.c_str());
        return;
    }
    const double baseStart = BenchMedian(base.startMs), start = BenchMedian(measured.startMs);
    const double baseMemory = BenchMedian(base.peakMb), memory = BenchMedian(measured.peakMb);
    std::wprintf(L"  %ls (%ldx%ld, %zu/%d runs): start %.1f ms vs baseline %.1f ms = %.2fx (target <= %.1fx)\n",
                 program.c_str(), warm.windowSize.cx, warm.windowSize.cy, measured.startMs.size(), runs, start,
                 baseStart, start / baseStart, kStartTarget);
    if (readsBox) {
        const double firstPaint = BenchMedian(measured.firstPaintMs);
        std::wprintf(L"    of it, first painted alone (before the read box appeared) at %.1f ms = %.2fx the baseline\n",
                     firstPaint, firstPaint / baseStart);
    }
    if (baseMemory > 0) {
        std::wprintf(L"  %ls: peak working set %.1f MB vs baseline %.1f MB = %.2fx (target <= %.1fx)\n",
                     program.c_str(), memory, baseMemory, memory / baseMemory, kMemoryTarget);
    } else {
        std::wprintf(L"  %ls: peak working set not readable here\n", program.c_str());
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = 7;
    std::vector<std::wstring> programs;
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && std::iswdigit(argv[i][0])) runs = std::max(1, _wtoi(argv[i]));
        else programs.push_back(argv[i]);
    }
    const std::wstring folder = OwnFolder();
    if (programs.empty()) {
        for (const wchar_t* known : kKnownPrograms)
            if (Exists(folder + known)) programs.push_back(known);
    }
    std::wprintf(L"start-up: launch to the main window painted (no progress box left), and peak working set;"
                 L" medians of %d runs\n", runs);
    if (!Exists(folder + L"bench_baseline.exe")) {
        std::wprintf(L"  bench_baseline.exe is missing\n");
        return 1;
    }
    if (programs.empty()) std::wprintf(L"  no program to measure in %ls\n", folder.c_str());
    for (const std::wstring& program : programs) BenchProgram(folder, program, runs);
    std::fflush(stdout);
    return 0;
}
