#pragma once
// Random numbers that are the same on every platform for a given seed: the
// engine's output is fixed by the standard, and the distributions are ours.

#include <cstdint>
#include <random>

namespace edumetra::demo {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    double unit();                   // uniform in [0, 1)
    int between(int low, int high);  // uniform in [low, high]
    bool chance(double probability);
    double around(double centre, double spread);  // uniform in centre * (1 ± spread)

private:
    std::mt19937_64 engine_;
};

}  // namespace edumetra::demo
