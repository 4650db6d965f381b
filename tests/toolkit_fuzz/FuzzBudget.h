#pragma once
// A fuzz loop's time budget. The planned number of cases is the test's contract: the budget only
// turns a run that would hit the test's time-out into a clear failure that says how far it got.
#include <chrono>

#include <gtest/gtest.h>

class FuzzBudget {
public:
    explicit FuzzBudget(std::chrono::seconds budget) : budget_(budget), end_(std::chrono::steady_clock::now() + budget) {}
    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
    // Fails the test unless all `planned` cases ran.
    void ExpectAllRan(const char* what, int cases, int planned) const {
        EXPECT_EQ(cases, planned) << what << ": the time budget of " << budget_.count() << " s ended the run after "
                                  << cases << " of " << planned << " cases";
    }

private:
    std::chrono::seconds budget_;
    std::chrono::steady_clock::time_point end_;
};
