// Start-up and memory of the toolkit programs against a bare window of the same size, side by side.
// Usage: bench_startup.exe [runs] [program.exe ...]; by default every known program in this folder.
// Every ratio is also printed as a "RATIO<TAB>figure<TAB>value<TAB>goal" line for scripts/bench.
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
constexpr double kStartGoal = 1.3, kMemoryGoal = 2.0;
// The 4219 page waits this long before it opens its device, as its chip requires; the read of every page
// is compared with it taken off.
constexpr double kRequiredWaitMs = 500;
// Fernwickstaff.exe reads every device behind its progress box, and opens on the 4217 page; so does another
// build of it given for a side-by-side run, beside it or in a program folder of its own below this one
// ("Fernwickstaff_before.exe", "before\Fernwickstaff.exe").
const wchar_t* const kKnownPrograms[] = {L"toolkit_demo.exe", L"Fernwickstaff.exe"};
bool ReadsBox(const std::wstring& program) {
    return program.rfind(L"Fernwickstaff", 0) == 0 || program.find(L"\\Fernwickstaff") != std::wstring::npos;
}

std::wstring OwnFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Without a window manager, Wine waits about 2 s for one whenever a managed window is destroyed: the
// figures would measure that wait. The prefix must make its windows unmanaged (scripts/setup does).
bool WindowsUnmanaged() {
    wchar_t value[8] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return false;
    return value[0] == L'N' || value[0] == L'n';
}

struct Series {
    std::vector<double> firstPaintMs, valuesMs, readMs, peakMb;
    int valuesOnlyAtEnd = 0;
    void Add(const LaunchResult& result) {
        if (!result.painted) return;
        firstPaintMs.push_back(result.firstPaintMs);
        valuesMs.push_back(result.valuesMs);
        readMs.push_back(result.readMs);
        peakMb.push_back(result.peakMb);
        valuesOnlyAtEnd += result.valuesOnlyAtEnd;
    }
};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Goal 0: a figure shown with no goal.
void PrintRatio(const std::wstring& program, const char* figure, double value, double goal) {
    char goalText[16] = "-";
    if (goal > 0) std::snprintf(goalText, sizeof goalText, "%.1f", goal);
    std::printf("RATIO\t%s %s\t%.3f\t%s\n", Narrow(program).c_str(), figure, value, goalText);
}

void Line(const char* what, double ms, double baseMs, double goal) {
    std::printf("    %-58s %7.1f ms = %.2fx", what, ms, ms / baseMs);
    if (goal > 0) std::printf(" (goal <= %.1fx)", goal);
    std::printf("\n");
}

struct Program {
    std::wstring name;
    bool readsBox = false;
    SIZE windowSize{};
    Series runs;
};

// A warm-up launch (not counted) fills the file cache and tells the window size the baseline copies.
bool WarmUp(const std::wstring& folder, Program& program) {
    const LaunchResult warm = LaunchAndProbe(folder + program.name, L"", folder, program.readsBox, kTimeoutMs, kSettleMs);
    if (!warm.painted) std::printf("  %ls: no painted window within %lu ms\n", program.name.c_str(), kTimeoutMs);
    program.windowSize = warm.windowSize;
    return warm.painted;
}

// The bare window of `size` and each program in turn, `runs` times: side by side, so a load on the machine
// weighs on all of them alike.
Series MeasureSideBySide(const std::wstring& folder, SIZE size, const std::vector<Program*>& programs, int runs) {
    const std::wstring baseline = folder + L"bench_baseline.exe";
    const std::wstring arguments = std::to_wstring(size.cx) + L" " + std::to_wstring(size.cy);
    LaunchAndProbe(baseline, arguments, folder, false, kTimeoutMs, kSettleMs);
    Series base;
    for (int i = 0; i < runs; ++i) {
        base.Add(LaunchAndProbe(baseline, arguments, folder, false, kTimeoutMs, kSettleMs));
        // Each run starts with another of them: a launch right after another program's is slower.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program* program = programs[(i + k) % programs.size()];
            program->runs.Add(LaunchAndProbe(folder + program->name, L"", folder, program->readsBox, kTimeoutMs, kSettleMs));
        }
    }
    return base;
}

// False when a figure could not be measured.
bool Report(const Program& that, const Series& base, int runs) {
    const std::wstring& program = that.name;
    const Series& measured = that.runs;
    const bool readsBox = that.readsBox;
    if (base.firstPaintMs.empty() || measured.firstPaintMs.empty()) {
        std::printf("  %ls: too few painted runs to compare\n", program.c_str());
        return false;
    }
    const double baseMs = BenchMedian(base.firstPaintMs);
    std::printf("  %ls (%ldx%ld, %zu/%d runs); the bare window painted at %.1f ms\n", program.c_str(),
                that.windowSize.cx, that.windowSize.cy, measured.firstPaintMs.size(), runs, baseMs);
    const double firstPaint = BenchMedian(measured.firstPaintMs);
    // A program that reads behind a box has its goals on what follows the first paint.
    Line("launch to the first paint complete", firstPaint, baseMs, readsBox ? 0 : kStartGoal);
    PrintRatio(program, "first paint complete", firstPaint / baseMs, readsBox ? 0 : kStartGoal);
    if (readsBox) {
        const double values = BenchMedian(measured.valuesMs), read = BenchMedian(measured.readMs);
        Line("launch to the current page's device values painted", values, baseMs, kStartGoal);
        if (measured.valuesOnlyAtEnd)
            std::printf("      (%d runs showed the page's final look only once every page was read)\n",
                        measured.valuesOnlyAtEnd);
        Line("launch to every page read and painted, less the 4219's 500 ms", read - kRequiredWaitMs, baseMs,
             kStartGoal);
        std::printf("      (with that wait: %.1f ms)\n", read);
        PrintRatio(program, "current page's values painted", values / baseMs, kStartGoal);
        PrintRatio(program, "every page read less 500 ms", (read - kRequiredWaitMs) / baseMs, kStartGoal);
    }
    const double baseMemory = BenchMedian(base.peakMb), memory = BenchMedian(measured.peakMb);
    if (baseMemory <= 0 || memory <= 0) {
        std::printf("    peak working set not readable here\n");
        return false;
    }
    std::printf("    %-58s %7.1f MB = %.2fx (goal <= %.1fx); the bare window %.1f MB\n", "peak working set", memory,
                memory / baseMemory, kMemoryGoal, baseMemory);
    PrintRatio(program, "peak working set", memory / baseMemory, kMemoryGoal);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // At 7 the medians moved by up to 0.1x from one bench to the next on a loaded machine.
    int runs = 15;
    std::vector<std::wstring> programs;
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && std::iswdigit(argv[i][0])) runs = std::max(1, _wtoi(argv[i]));
        else programs.push_back(argv[i]);
    }
    if (UnderWine() && !WindowsUnmanaged()) {
        std::printf("bench_startup: this Wine prefix lets a window manager own the windows (HKCU\\Software\\Wine\\"
                    "X11 Driver\\Managed is not \"N\"); every close would wait about 2 s for one. Run scripts/setup.\n");
        return 2;
    }
    const std::wstring folder = OwnFolder();
    if (programs.empty()) {
        for (const wchar_t* known : kKnownPrograms)
            if (Exists(folder + known)) programs.push_back(known);
    }
    std::printf("start-up and memory against a bare window of the same size, medians of %d runs\n", runs);
    if (!Exists(folder + L"bench_baseline.exe")) {
        std::printf("  bench_baseline.exe is missing\n");
        return 1;
    }
    if (programs.empty()) {
        std::printf("  no program to measure in %ls\n", folder.c_str());
        return 1;
    }
    bool measuredAll = true;
    std::vector<Program> all;
    for (const std::wstring& name : programs) {
        Program program;
        program.name = name;
        program.readsBox = ReadsBox(name);
        if (WarmUp(folder, program)) all.push_back(std::move(program));
        else measuredAll = false;
    }
    // Programs of one window size share their baseline runs.
    std::vector<bool> done(all.size(), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (done[i]) continue;
        std::vector<Program*> group;
        for (std::size_t j = i; j < all.size(); ++j) {
            if (done[j] || all[j].windowSize.cx != all[i].windowSize.cx || all[j].windowSize.cy != all[i].windowSize.cy)
                continue;
            done[j] = true;
            group.push_back(&all[j]);
        }
        const Series base = MeasureSideBySide(folder, all[i].windowSize, group, runs);
        for (const Program* program : group) measuredAll = Report(*program, base, runs) && measuredAll;
    }
    std::fflush(stdout);
    return measuredAll ? 0 : 1;
}
