#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qv::test {

// Seeded runs of the placement engine (typing, rebuilds in every order, Remove and Relocate
// chains, shapes, lower-case letters, odd, even and shrunk grids) whose outcomes are
// recorded once in tests/data/engine_scenarios.txt and compared on every later run.
//
// After every step of a scenario each aspect of the state is written out as text and
// folded into that aspect's running hash, so a change anywhere along the way shows; the
// recorded line holds the final counts in plain figures and one hash per aspect.
struct EngineScenario {
    enum Aspect { Placed, Unused, WordList, Grid, Record, State, Clues, Alerts, Observer, AspectCount };
    static const char* aspectName(int aspect);

    QString name;
    QString counts; // totals, crossing record and result of the last step, in plain figures
    std::array<std::uint64_t, AspectCount> hashes{};
    QStringList steps; // every step's aspect texts, when asked for

    // The line recorded in the fixture file.
    QString line() const;
};

// The number of recorded scenarios and one of them, run from a fresh shared state.
// `keepSteps` keeps the text of every step (for the generator's --dump).
int engineScenarioCount();
EngineScenario runEngineScenario(int index, bool keepSteps = false);

} // namespace qv::test
