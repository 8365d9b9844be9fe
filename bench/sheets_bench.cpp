#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"

#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// A crossword of some 40 words with long clues, placed by the engine from a fixed seed, set
// to print with its clues in `columns` columns, the word list and the answer sheet in `style`.
void fortyWordCrossword(int columns, int style) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(12345));
    bench::placeListWords(40);
    g.worksheet = PuzzleKind::StandardCrossword;
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.numbersize = 8;
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.PrintLanguage = QStringLiteral("Default");
    g.answerlength = true;
    g.printclues = true;
    g.cluecolumns = columns;
    g.printwordlist = true;
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.PrintDate = true;
    g.printsolution = true;
    g.solutiontype = style;
    g.hints = 1;
}

// The puzzle sheets and the answer sheet printed to a PDF file with the program's renderers.
void BM_PrintFortyWordCrosswordToPdf(benchmark::State& state) {
    fortyWordCrossword(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("crossword.pdf"));
    if (!bench::printOnceWithBody(state, file))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file));
    state.counters["words"] = globals().totalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintFortyWordCrosswordToPdf)
    ->ArgNames({"columns", "answers"})
    ->Args({2, 1})
    ->Args({1, 0})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace
