#pragma once
// What the benchmarks share: a clock, the median of the rounds, and a state folder of the run for
// the simulated devices.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

inline double BenchSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double BenchMedian(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A folder "fws-bench-<tag>-<process id>" in the temporary folder, named in VASQORNIX_SIM_DIR before
// the device libraries load, so the simulated devices keep their state there and not in the program
// folder; removed with its files at the end.
class BenchStateFolder {
public:
    explicit BenchStateFolder(const wchar_t* tag) {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"fws-bench-" + tag + L"-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(path_.c_str(), nullptr);
        SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", path_.c_str());
    }
    ~BenchStateFolder() {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileW((path_ + L"\\" + found.cFileName).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path_.c_str());
    }
    BenchStateFolder(const BenchStateFolder&) = delete;
    BenchStateFolder& operator=(const BenchStateFolder&) = delete;

private:
    std::wstring path_;
};
