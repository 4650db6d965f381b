#pragma once
// Deterministic mutations of a seed document: byte flips, cuts, splices of XML fragments, growth, nesting.
#include <cstdint>
#include <random>
#include <string>

class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}
    // A mutated copy of `seed`: one to four mutations, sizes bounded by `maxBytes` (more only on purpose
    // for the size limit).
    std::string Mutate(const std::string& seed, size_t maxBytes);

private:
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    void MutateOnce(std::string& text, size_t maxBytes);

    std::mt19937 random_;
};
