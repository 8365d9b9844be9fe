/*
 * Holds the process-wide random source, made on first use and replaceable at run time, with a
 * fresh system source standing in for null.
 */
#include "platform/Random.h"

#include <cmath>

namespace qv {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}
SystemRandom::SystemRandom(unsigned long long seed) : engine_(seed) {}

double SystemRandom::next() {
    double r = dist_(engine_);
    // uniform_real_distribution may, through rounding, return the upper bound.
    return r >= 1.0 ? std::nextafter(1.0, 0.0) : r;
}

namespace {
std::unique_ptr<RandomSource>& slot() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SystemRandom>();
    return source;
}
} // namespace

// The reference dies with the source, so do not keep it across a replacement.
RandomSource& rng() { return *slot(); }

void setRandomSource(std::unique_ptr<RandomSource> source) {
    slot() = source ? std::move(source) : std::make_unique<SystemRandom>();
}

std::unique_ptr<RandomSource> exchangeRandomSource(std::unique_ptr<RandomSource> source) {
    // Leaves the slot empty until the next line fills it.
    std::unique_ptr<RandomSource> before = std::move(slot());
    setRandomSource(std::move(source));
    return before;
}

} // namespace qv
