#pragma once

#include "platform/Random.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace qv {

// Replays a fixed list of values, cycling when it runs out, so a layout or a shuffle can be
// fixed in advance.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {
        if (values_.empty())
            values_.push_back(0.0);
    }
    double next() override {
        const double v = values_[static_cast<size_t>(drawn_) % values_.size()];
        ++drawn_;
        return v;
    }
    int drawn() const { return drawn_; }

private:
    std::vector<double> values_;
    int drawn_ = 0;
};

} // namespace qv

namespace qv::test {

// Every test process starts from the same random sequence, so a layout that fails a test
// fails it on every run and can be followed; QV_TEST_SEED picks another sequence to try.
inline void startFromKnownSeed() {
    bool ok = false;
    const unsigned long long chosen = qEnvironmentVariable("QV_TEST_SEED").toULongLong(&ok);
    setRandomSource(std::make_unique<SystemRandom>(ok ? chosen : 20261216ULL));
}

} // namespace qv::test
