// Best Layout against the layouts the regenerate commands give today, on the same random
// lists of everyday words: how many words each places, how many crossings, how long it
// takes, whether every layout is sound (judged by the layout checker the tests use), and
// whether Best Layout gives the same layout again while the machine is busy.

#include <benchmark/benchmark.h>

#include "mainwindow/ui/BestLayoutRun.h"
#include "model/BestLayoutApply.h"
#include "model/Globals.h"
#include "model/WordOrders.h"
#include "platform/Random.h"
#include "support/EverydayLists.h"
#include "support/LayoutChecker.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace qv;

namespace {

// How many lists each run lays out: 60, or one in a smoke run.
int listCount() { return bench::smokeRun() ? 1 : 60; }

struct Size {
    int words, columns, rows;
};
constexpr Size kSizes[] = {{20, 25, 20}, {30, 25, 20}, {50, 25, 20}, {20, 15, 15}};

enum Method { kListOrder, kBestOfSix, kWindow, kCommandLine };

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

// The placed words as the tables hold them, to tell two layouts apart.
QStringList layoutOf(const Globals& g) {
    QStringList out;
    for (int k = 1; k <= g.totalwords; ++k)
        out << QStringLiteral("%1 %2,%3 %4").arg(g.list(k)).arg(g.listx(k)).arg(g.listy(k)).arg(g.listd(k));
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
        case 4: sortWordsAlphabetically(g, 1, g.PrintLanguage); break;
        case 5: sortWordsAlphabetically(g, 2, g.PrintLanguage); break;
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

double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Keeps two more threads busy while it lives, as other programs would.
class Load {
public:
    Load() {
        for (int k = 0; k < 2; ++k)
            threads_.emplace_back([this] {
                volatile std::uint64_t spin = 0;
                while (busy_.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~Load() {
        busy_ = false;
        for (std::thread& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> busy_{true};
    std::vector<std::thread> threads_;
};

// Puzzles > Best Layout as the window runs it: the strip's search on its own thread, the
// puzzle taking the layout when it ends. `leaping` gives the strip a clock that leaps a
// second at each look.
void bestLayoutInTheWindow(bool leaping) {
    // Inside a window never shown, as the strip sits inside the main window.
    QWidget window;
    BestLayoutRun strip(globals(), &window);
    std::chrono::steady_clock::time_point leapt{};
    if (leaping)
        strip.clock = [&leapt] { return leapt += std::chrono::seconds(1); };
    if (!strip.start(false))
        return;
    while (strip.running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// --best-layout as the command line runs it.
void bestLayoutOnTheCommandLine(Globals& g) {
    const LayoutProblem problem = layoutProblemOf(g);
    applyLayout(g, findBestLayout(problem, bestLayoutLimits(problem, SearchLength::Ordinary)));
}

void BM_LayoutQuality(benchmark::State& s) {
    const Size size = kSizes[s.range(0)];
    const Method method = static_cast<Method>(s.range(1));
    std::vector<double> placedShare, times, processor;
    long long placed = 0, crossings = 0, invalid = 0, same = 0;
    for (auto _ : s) {
        placedShare.clear();
        times.clear();
        processor.clear();
        placed = crossings = invalid = same = 0;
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
                // Once as the machine is, timed; then again with two more threads busy (and
                // in the window with a clock that leaps): the layout must be the same.
                auto layOut = [&](bool busy) {
                    Globals& g = puzzleFor(size, list, seed);
                    if (method == kWindow)
                        bestLayoutInTheWindow(busy);
                    else
                        bestLayoutOnTheCommandLine(g);
                    return layoutOf(g);
                };
                const double cpu = processorMs();
                const QStringList first = layOut(false);
                times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                processor.push_back(processorMs() - cpu);
                o = judged(globals());
                // A smoke run only checks that the bench runs to its end: one layout a list.
                if (!bench::smokeRun()) {
                    const Load load;
                    same += layOut(true) == first ? 1 : 0;
                }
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
    if (method == kWindow || method == kCommandLine) {
        double cpu = 0;
        for (double t : processor)
            cpu += t;
        s.counters["cpu ms/list"] = cpu / static_cast<double>(processor.size());
        s.counters["cpu ms max"] = *std::max_element(processor.begin(), processor.end());
        if (!bench::smokeRun())
            s.counters["same%"] = 100.0 * static_cast<double>(same) / static_cast<double>(placedShare.size());
    }
    s.counters["invalid"] = static_cast<double>(invalid);
    if (invalid > 0)
        s.SkipWithError("a layout broke the placement rules");
}

void sizesAndMethods(benchmark::internal::Benchmark* b) {
    b->ArgNames({"size", "method"});
    for (int size = 0; size < 4; ++size)
        for (int method : {kListOrder, kBestOfSix, kWindow, kCommandLine})
            b->Args({size, method});
}

// size 0: 20 words in 25 x 20, 1: 30 words, 2: 50 words, 3: 20 words in 15 x 15.
// method 0: list order (what a rebuild gives), 1: the best of the six regenerate orders,
// 2: Best Layout as the window runs it, 3: as the command line runs it (both with the same
// bound; same% is the share of lists laid out the same again with two more threads busy).
// Each run lays out the same 60 lists (the first of them in a smoke run).
BENCHMARK(BM_LayoutQuality)->Apply(sizesAndMethods)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
