#pragma once

#include <memory>
#include <random>
#include <vector>

namespace qv {

// One source of randomness for the whole program, so a fixed sequence can reproduce every layout.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double next() = 0;
    // An integer from 1 to n, drawn as trunc(R * n + 1).
    int upTo(int n) { return static_cast<int>(next() * n + 1); }
};

// Production source: a Mersenne Twister seeded once from the system.
class SystemRandom : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(unsigned long long seed);
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

RandomSource& rng();
// Replaces the process-wide source; passing nullptr restores a fresh system source.
void setRandomSource(std::unique_ptr<RandomSource> source);
// Puts `source` in place for a while and hands back the one it replaces, to be put back.
std::unique_ptr<RandomSource> exchangeRandomSource(std::unique_ptr<RandomSource> source);

} // namespace qv
