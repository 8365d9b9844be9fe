#include <benchmark/benchmark.h>

#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "model/Globals.h"
#include "support/FullCrossword.h"

using namespace qv;

namespace {

// A full 25 by 20 crossword laid out by the engine from a hundred words with clues, as the
// open formats' exports take it and their imports give it back. Goal: each at most 5 ms.
void fullCrossword() {
    resetGlobals();
    const QStringList words = test::manyWords();
    QStringList clues;
    for (const QString& w : words)
        clues << QStringLiteral("A clue for %1, long enough to be a typical clue").arg(w);
    test::layOut(globals(), words, clues);
}

void BM_ExportIpuzCrossword(benchmark::State& state) {
    fullCrossword();
    for (auto _ : state)
        benchmark::DoNotOptimize(ipuzCrosswordBytes(openCrosswordFromState(globals())));
    state.counters["placed"] = globals().totalwords;
}
BENCHMARK(BM_ExportIpuzCrossword)->Unit(benchmark::kMillisecond);

void BM_ExportPuz(benchmark::State& state) {
    fullCrossword();
    for (auto _ : state)
        benchmark::DoNotOptimize(puzBytes(openCrosswordFromState(globals())));
    state.counters["placed"] = globals().totalwords;
}
BENCHMARK(BM_ExportPuz)->Unit(benchmark::kMillisecond);

void BM_ImportIpuzCrossword(benchmark::State& state) {
    fullCrossword();
    const QByteArray file = ipuzCrosswordBytes(openCrosswordFromState(globals()));
    for (auto _ : state)
        benchmark::DoNotOptimize(readIpuz(file));
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ImportIpuzCrossword)->Unit(benchmark::kMillisecond);

void BM_ImportPuz(benchmark::State& state) {
    fullCrossword();
    const QByteArray file = puzBytes(openCrosswordFromState(globals())).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(readPuz(file));
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ImportPuz)->Unit(benchmark::kMillisecond);

// A crossword whose answers have several words goes out in a grid laid out again for the file:
// the same hundred words with every fifth answer joined to the next by a blank.
void BM_ExportIpuzCrosswordOfSeveralWordAnswers(benchmark::State& state) {
    resetGlobals();
    const QStringList animals = test::manyWords();
    QStringList words;
    QStringList clues;
    for (qsizetype i = 0; i < animals.size(); ++i) {
        const bool joined = i % 5 == 0 && i + 1 < animals.size() && animals[i].size() + animals[i + 1].size() < 20;
        words << (joined ? animals[i] + u' ' + animals[i + 1] : animals[i]);
        if (joined)
            ++i;
        clues << QStringLiteral("A clue for %1, long enough to be a typical clue").arg(words.last());
    }
    test::layOut(globals(), words, clues);
    for (auto _ : state)
        benchmark::DoNotOptimize(ipuzCrosswordBytes(openCrosswordFromState(globals())));
    state.counters["placed"] = globals().totalwords;
}
BENCHMARK(BM_ExportIpuzCrosswordOfSeveralWordAnswers)->Unit(benchmark::kMillisecond);

// The import as the user gets it: the file read, and its words laid out afresh by the engine.
void BM_ImportPuzAndLayOut(benchmark::State& state) {
    fullCrossword();
    const QByteArray file = puzBytes(openCrosswordFromState(globals())).bytes;
    for (auto _ : state) {
        const ImportRead read = readPuz(file);
        test::layOut(globals(), read.puzzle->words, read.puzzle->clues);
    }
}
BENCHMARK(BM_ImportPuzAndLayOut)->Unit(benchmark::kMillisecond);

} // namespace
