#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "platform/Random.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <cstddef>

using namespace qv;

// Counts every heap allocation of the process (Qt's containers call malloc and realloc
// directly), so the benchmarks can show what the engine allocates while it searches.
namespace {
std::atomic<long long> gAllocations{0};
}

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

namespace {

const QStringList& benchWords() {
    static const QStringList words = [] {
        QStringList out;
        QFile f(QStringLiteral(QV_BENCH_DATA_DIR "/words200.txt"));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    out << QString::fromUtf8(line.trimmed()).toUpper();
        return out;
    }();
    return words;
}

// A fresh 25 x 20 puzzle, first word centred down, no observer (the silent default).
Globals& freshPuzzle() {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.startpos = 1;
    setRandomSource(std::make_unique<SystemRandom>(42));
    return g;
}

void loadList(Globals& g) {
    const QStringList& ws = benchWords();
    g.wcnt = 0;
    for (const QString& w : ws) {
        ++g.wcnt;
        g.words(g.wcnt) = w;
        g.clues(g.wcnt) = QStringLiteral("Clue for ") + w;
    }
}

void report(benchmark::State& s, const Globals& g) {
    s.counters["words"] = g.wcnt;
    s.counters["placed"] = g.totalwords;
    s.counters["unused"] = g.ucnt;
    // Time per word of the list (every word is tried) and per word that ends in the grid,
    // from the same run.
    const auto perWord = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
    s.counters["time/word tried"] = benchmark::Counter(g.wcnt, perWord);
    s.counters["time/word placed"] = benchmark::Counter(g.totalwords, perWord);
}

// The 200 words typed one after another: each goes through Setwords into a 25 x 20 grid.
void BM_TypeWordsThroughSetwords(benchmark::State& s) {
    const QStringList& ws = benchWords();
    for (auto _ : s) {
        s.PauseTiming();
        Globals& g = freshPuzzle();
        s.ResumeTiming();
        for (const QString& w : ws) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.Setwords();
        }
        benchmark::DoNotOptimize(g.totalwords);
    }
    report(s, globals());
}
BENCHMARK(BM_TypeWordsThroughSetwords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The list put into one of the orders once, then laid out again with resetwordsWithinShape.
enum Order { kRandom, kAlphaAZ, kAlphaZA, kLengthBigSmall, kLengthSmallBig };

void order(Globals& g, int which) {
    switch (which) {
    case kRandom:
        g.wordrandom();
        break;
    case kAlphaAZ:
        g.wordalpha(1, g.PrintLanguage);
        break;
    case kAlphaZA:
        g.wordalpha(2, g.PrintLanguage);
        break;
    case kLengthBigSmall:
        g.wordlength(1);
        break;
    default:
        g.wordlength(2);
        break;
    }
}

void BM_ResetwordsWithinShape(benchmark::State& s) {
    Globals& g = freshPuzzle();
    loadList(g);
    order(g, static_cast<int>(s.range(0)));
    long long allocations = 0;
    for (auto _ : s) {
        const long long before = gAllocations.load(std::memory_order_relaxed);
        g.resetwordsWithinShape();
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(g.totalwords);
    }
    report(s, g);
    s.counters["allocs/regen"] = static_cast<double>(allocations) / static_cast<double>(s.iterations());
}
BENCHMARK(BM_ResetwordsWithinShape)
    ->ArgName("order")
    ->DenseRange(kRandom, kLengthSmallBig)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The word-order command itself: reorder the list, then resetwords.
void BM_WordOrderCommand(benchmark::State& s) {
    Globals& g = freshPuzzle();
    loadList(g);
    for (auto _ : s) {
        order(g, static_cast<int>(s.range(0)));
        benchmark::DoNotOptimize(g.totalwords);
    }
    report(s, g);
}
BENCHMARK(BM_WordOrderCommand)
    ->ArgName("order")
    ->DenseRange(kRandom, kLengthSmallBig)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The fit test over every cell and both directions of a filled grid: no allocation at all.
void BM_CheckfitEveryCell(benchmark::State& s) {
    Globals& g = freshPuzzle();
    loadList(g);
    g.resetwordsWithinShape();
    g.currword = QStringLiteral("TREASURE");
    long long allocations = 0;
    long long tests = 0;
    for (auto _ : s) {
        const long long before = gAllocations.load(std::memory_order_relaxed);
        for (int d = 1; d <= 2; ++d) {
            g.pdir = d;
            for (int x = 1; x <= g.xzone; ++x)
                for (int y = 1; y <= g.yzone; ++y) {
                    g.checkfit(x, y);
                    ++tests;
                }
        }
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(g.check);
    }
    s.counters["allocs/test"] = static_cast<double>(allocations) / static_cast<double>(tests);
    s.SetItemsProcessed(tests);
}
BENCHMARK(BM_CheckfitEveryCell);

} // namespace
