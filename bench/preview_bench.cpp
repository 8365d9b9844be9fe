#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "kinds/PuzzleReport.h"
#include "kinds/ui/PrintPreview.h"
#include "model/Globals.h"
#include "support/EverydayLists.h"
#include "platform/Random.h"
#include "report/ui/QtPrintPlatform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPrintPreviewWidget>

#include <memory>

using namespace qv;

namespace {

// The largest crossword, 25 by 20, laid out from a list of 200 words with a clue each, set to
// print its answer sheet too.
void largestCrosswordWithAnswers() {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(2468));
    g.xzone = 25;
    g.yzone = 20;
    g.scalecrossy = 1.0;
    g.startpos = 1;
    for (const QString& word : test::everydayWords()) {
        ++g.wcnt;
        g.words(g.wcnt) = word;
        g.clues(g.wcnt) = QStringLiteral("A clue for %1, as a teacher might write it for the class").arg(word.toLower());
        g.Setwords();
    }
    bench::crosswordPrintSettings();
}

// File > Print Preview from the command to the window showing every page: the window made,
// shown (which lays the pages out through the print report) and its events handled.
void BM_PrintPreviewOfTheLargestCrosswordWithAnswers(benchmark::State& state) {
    largestCrosswordWithAnswers();
    int pages = 0;
    QtPrintPlatform::setDialogRunner([&pages](QDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        if (auto* preview = d.findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        d.hide();
        return false;
    });
    for (auto _ : state)
        showPrintPreview(globals(), nullptr, currentPrintJob(globals()));
    QtPrintPlatform::setDialogRunner(nullptr);
    if (pages < 2)
        state.SkipWithError("the preview did not show the puzzle and its answer sheet");
    state.counters["pages"] = pages;
    state.counters["placed words"] = globals().totalwords;
    state.counters["list words"] = globals().wcnt;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintPreviewOfTheLargestCrosswordWithAnswers)->Unit(benchmark::kMillisecond);

} // namespace
