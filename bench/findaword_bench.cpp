#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "kinds/Instruct.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// The first `count` words of the bench list, each with a clue, in the word-puzzle list.
void wordList(int count) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.applyDefaultColours();
    QFile f(QStringLiteral(QV_BENCH_DATA_DIR "/words200.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString word = line.trimmed();
        if (g.fwcnt >= count || word.size() < 2 || word.size() > 12)
            continue;
        ++g.fwcnt;
        g.fwords(g.fwcnt) = word.toUpper();
        g.fclues(g.fwcnt) = QStringLiteral("A clue for %1").arg(word.toLower());
    }
}

// Sixty words laid out in a 20 by 20 grid in all eight directions, a new layout each time.
void BM_LayOutSixtyWordsEightDirections(benchmark::State& state) {
    wordList(60);
    setRandomSource(std::make_unique<SystemRandom>(2024));
    Globals& g = globals();
    g.worksheet = PuzzleKind::FindAWord;
    g.fxzone = 20;
    g.fyzone = 20;
    g.direction = 2;
    long placed = 0;
    long runs = 0;
    for (auto _ : state) {
        g.SetFwords();
        placed += g.ftotalwords;
        ++runs;
    }
    state.counters["words"] = g.fwcnt;
    state.counters["placed"] = runs ? static_cast<double>(placed) / runs : 0;
    setRandomSource(nullptr);
}
BENCHMARK(BM_LayOutSixtyWordsEightDirections)->Unit(benchmark::kMicrosecond);

// Each find-a-word kind laid out once from a fixed seed and printed with its answer sheet
// to a PDF file through the program's renderers.
void BM_PrintFindAWordKindToPdf(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    wordList(kind == 7 ? 20 : 40);
    setRandomSource(std::make_unique<SystemRandom>(77));
    Globals& g = globals();
    g.worksheet = kindFromCode(kind);
    g.wordlisttype = kind == 6 ? 4 : 1;
    g.fxzone = kind == 7 ? 20 : kind == 6 ? 18 : 20;
    g.fyzone = kind == 7 ? 8 : kind == 6 ? 18 : 20;
    g.direction = 2;
    g.PrintLanguage = QStringLiteral("Default");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.printpuzzle = true;
    g.printclues = true;
    g.printsolution = true;
    g.printborder = true;
    g.printfooter = true;
    g.printcolour = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    fillletters(globals());
    g.SetFwords();
    Instruct(globals());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("findaword.pdf"));
    if (!bench::printOnceWithBody(state, file))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file));
    state.counters["placed"] = g.ftotalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintFindAWordKindToPdf)->ArgName("kind")->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace
