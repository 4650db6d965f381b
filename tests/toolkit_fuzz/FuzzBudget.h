#pragma once
// A fuzz loop's time budget: on a slow or loaded machine the loop runs fewer cases of its fixed
// sequence instead of running into the test's time-out, and says so.
#include <chrono>
#include <cstdio>

class FuzzBudget {
public:
    explicit FuzzBudget(std::chrono::seconds budget) : budget_(budget), end_(std::chrono::steady_clock::now() + budget) {}
    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
    // Prints a note when the budget ended the loop before its `planned` cases.
    void NoteIfCut(const char* what, int cases, int planned) const {
        if (cases < planned)
            std::printf("%s: time budget of %d s spent, stopped after %d of %d cases\n", what,
                        static_cast<int>(budget_.count()), cases, planned);
    }

private:
    std::chrono::seconds budget_;
    std::chrono::steady_clock::time_point end_;
};
