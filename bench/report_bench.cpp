#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"

#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// A 15 by 15 standard crossword of some 20 words placed by the engine from a fixed seed, with
// frame, name line, footer, two clue columns and the small answer sheet.
void crosswordSettings() {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(2468));
    g.xzone = 15;
    g.yzone = 15;
    g.scalecrossy = 1.0;
    bench::placeListWords(20);
    bench::crosswordPrintSettings();
}

// The puzzle sheet and its answer sheet printed to a PDF file, through the whole report and
// the program's renderers.
void BM_PrintCrosswordWithAnswerSheetToPdf(benchmark::State& state) {
    crosswordSettings();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    if (!bench::printOnceWithBody(state, file))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file));
    state.counters["words"] = globals().totalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintCrosswordWithAnswerSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
