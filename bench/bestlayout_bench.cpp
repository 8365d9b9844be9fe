// Best Layout against the layouts the regenerate commands give today, on the same random
// lists of everyday words: how many words each places, how many crossings, how long it
// takes, and whether every layout is sound (judged by the layout checker the tests use).

#include <benchmark/benchmark.h>

#include "model/BestLayoutApply.h"
#include "model/Globals.h"
#include "model/WordOrders.h"
#include "platform/Random.h"
#include "support/EverydayLists.h"
#include "support/LayoutChecker.h"
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <vector>

using namespace qv;

namespace {

// How many lists each run lays out: 60, or one in a smoke run.
int listCount() { return bench::smokeRun() ? 1 : 60; }

struct Size {
    int words, columns, rows;
};
constexpr Size kSizes[] = {{20, 25, 20}, {30, 25, 20}, {50, 25, 20}, {20, 15, 15}};

enum Method { kListOrder, kBestOfSix, kBestLayout, kBestLayoutUntimed };

struct Outcome {
    int placed = 0;
    int crossings = 0;
    int invalid = 0; // problems the checker found
};

std::vector<test::CheckedWord> placedWords(const Globals& g) {
    std::vector<test::CheckedWord> out;
    for (int k = 1; k <= g.totalwords; ++k)
        out.push_back({g.list(k), g.listx(k), g.listy(k), g.listd(k)});
    return out;
}

int crossingsOf(const Globals& g) {
    int letters = 0, cells = 0;
    for (int k = 1; k <= g.totalwords; ++k)
        letters += static_cast<int>(g.list(k).size());
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            cells += g.letter(x, y).isEmpty() ? 0 : 1;
    return letters - cells;
}

Globals& puzzleFor(const Size& size, const QStringList& list, std::uint64_t seed) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.startpos = 1;
    g.xzone = size.columns;
    g.yzone = size.rows;
    setRandomSource(std::make_unique<SystemRandom>(seed));
    g.wcnt = 0;
    for (const QString& w : list) {
        ++g.wcnt;
        g.words(g.wcnt) = w;
        g.clues(g.wcnt) = QStringLiteral("Clue for ") + w;
    }
    return g;
}

Outcome judged(const Globals& g) {
    Outcome o;
    o.placed = g.totalwords;
    o.crossings = crossingsOf(g);
    o.invalid = static_cast<int>(test::layoutProblems({g.xzone, g.yzone, {}}, placedWords(g)).size());
    return o;
}

// The regenerate commands' six orders, each laid out by the engine as the command does;
// the best of them by words placed, then crossings.
Outcome bestOfSix(const Size& size, const QStringList& list, std::uint64_t seed) {
    Outcome best;
    bool have = false;
    for (int which = 0; which < 6; ++which) {
        Globals& g = puzzleFor(size, list, seed);
        switch (which) {
        case 1: shuffleWords(g); break;
        case 2: sortWordsByLength(g, 1); break;
        case 3: sortWordsByLength(g, 2); break;
        case 4: sortWordsAlphabetically(g, 1); break;
        case 5: sortWordsAlphabetically(g, 2); break;
        default: break;
        }
        g.resetwords();
        const Outcome o = judged(g);
        if (!have || o.placed > best.placed || (o.placed == best.placed && o.crossings > best.crossings))
            best = o;
        have = true;
    }
    return best;
}

void BM_LayoutQuality(benchmark::State& s) {
    const Size size = kSizes[s.range(0)];
    const Method method = static_cast<Method>(s.range(1));
    std::vector<double> placedShare, times;
    long long placed = 0, crossings = 0, invalid = 0, layouts = 0;
    for (auto _ : s) {
        placedShare.clear();
        times.clear();
        placed = crossings = invalid = layouts = 0;
        for (int i = 0; i < listCount(); ++i) {
            const std::uint64_t seed = 1000u + static_cast<std::uint64_t>(i);
            const QStringList list = test::everydayList(size.words, seed);
            Outcome o;
            const auto start = std::chrono::steady_clock::now();
            if (method == kListOrder) {
                Globals& g = puzzleFor(size, list, seed);
                g.resetwords();
                times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                o = judged(g);
            } else if (method == kBestOfSix) {
                o = bestOfSix(size, list, seed);
                times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            } else {
                Globals& g = puzzleFor(size, list, seed);
                const LayoutProblem problem = layoutProblemOf(g);
                LayoutSearchLimits limits;
                limits.seed = seed;
                limits.layouts = kBestLayoutLayouts;
                limits.time = method == kBestLayout ? kBestLayoutTime : std::chrono::milliseconds{0};
                int tried = 0;
                limits.progress = [&tried](int n, const LayoutPlan&) { tried = n; };
                const LayoutPlan plan = findBestLayout(problem, limits);
                layouts += tried;
                times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                applyLayout(g, plan);
                o = judged(g);
            }
            placedShare.push_back(100.0 * o.placed / size.words);
            placed += o.placed;
            crossings += o.crossings;
            invalid += o.invalid;
        }
    }
    double mean = 0;
    for (double p : placedShare)
        mean += p;
    s.counters["placed%"] = mean / static_cast<double>(placedShare.size());
    s.counters["worst%"] = *std::min_element(placedShare.begin(), placedShare.end());
    s.counters["cross/word"] = placed > 0 ? static_cast<double>(crossings) / static_cast<double>(placed) : 0.0;
    double total = 0;
    for (double t : times)
        total += t;
    s.counters["ms/list"] = total / static_cast<double>(times.size());
    s.counters["ms max"] = *std::max_element(times.begin(), times.end());
    if (method == kBestLayout || method == kBestLayoutUntimed)
        s.counters["layouts/s"] = total > 0 ? 1000.0 * static_cast<double>(layouts) / total : 0.0;
    s.counters["invalid"] = static_cast<double>(invalid);
    if (invalid > 0)
        s.SkipWithError("a layout broke the placement rules");
}

void sizesAndMethods(benchmark::internal::Benchmark* b) {
    b->ArgNames({"size", "method"});
    for (int size = 0; size < 4; ++size)
        for (int method : {kListOrder, kBestOfSix, kBestLayout, kBestLayoutUntimed})
            b->Args({size, method});
}

// size 0: 20 words in 25 x 20, 1: 30 words, 2: 50 words, 3: 20 words in 15 x 15.
// method 0: list order (what a rebuild gives), 1: the best of the six regenerate orders,
// 2: Best Layout with its default bounds, 3: Best Layout with its layout bound only (no time
// bound, so a busy machine still makes every layout). Each run lays out the same 60 lists
// (the first of them in a smoke run).
BENCHMARK(BM_LayoutQuality)->Apply(sizesAndMethods)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
