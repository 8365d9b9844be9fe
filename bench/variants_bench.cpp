/*
 * Times two jobs on word puzzles: laying out sixty words without clues, and printing three
 * variants of a puzzle with their answers to a PDF file. Both start from freshState, which resets
 * the shared Globals object and seeds the random source with a fixed number, so that separate runs
 * begin alike. Everything passes through that object: the helpers fill it before the timed loop,
 * and the layout or printing code then works on it. The fill must therefore come after the reset.
 */
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "kinds/Instruct.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// The words (and clues) of the printing test list, in file order.
QStringList listLines() {
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/data/crossword_clues.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList out;
    // A tab must follow at least one character: "TIGER", tab, "Big cat" has it at index 5 and is
    // kept, while a line that begins with a tab (0) or has none (-1) is dropped.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.startsWith(u'#') && line.indexOf(u'\t') > 0)
            out << line;
    return out;
}

void freshState() {
    resetGlobals();
    globals().applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(12345));
}

// Sixty words of the list (taken round again when it is shorter) in the word-puzzle list.
void sixtyWordList() {
    Globals& g = globals();
    const QStringList lines = listLines();
    // An empty list gives a count of 0, so the loop below does not run and its remainder is never
    // taken by zero.
    g.fwcnt = lines.isEmpty() ? 0 : 60;
    // fwords is filled from 1 but lines counts from 0. With a list of 50 lines, k = 51 takes
    // lines[0] again. The section call keeps the word before the tab and leaves the clue out.
    for (int k = 1; k <= g.fwcnt; ++k)
        g.fwords(k) = lines[(k - 1) % lines.size()].section(u'\t', 0, 0);
}

// The clue-less layout of sixty words in a 25 by 20 grid, as a word list for the kind.
void BM_CluelessLayoutSixtyWords(benchmark::State& state) {
    freshState();
    sixtyWordList();
    Globals& g = globals();
    for (auto _ : state) {
        // Set again in every pass so that each layout starts from the same size, even if the one
        // before changed it. The random source is not seeded again here.
        g.oldxzone = 25;
        g.oldyzone = 20;
        g.xzone = g.fxzone = 25;
        g.yzone = g.fyzone = 20;
        g.SetCWords();
        benchmark::DoNotOptimize(g.ftotalwords);
    }
    state.counters["placed"] = g.ftotalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_CluelessLayoutSixtyWords)->Unit(benchmark::kMicrosecond);

void printSettings() {
    Globals& g = globals();
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.puzzlefont = QStringLiteral("Arial");
    g.numbersize = 8;
    g.PrintLanguage = QStringLiteral("Default");
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printpuzzle = true;
    g.printsolution = true;
    g.solutiontype = 1;
}

// The values double as benchmark arguments: they are registered with Arg below and cast back to
// Sheet from state.range(0).
enum Sheet { Communicative = 0, CodeCrackerCurrent = 1, CluelessWordList = 2 };

void setUp(Sheet sheet) {
    freshState();
    Globals& g = globals();
    printSettings();
    g.cmess = QStringLiteral("Meet me by the old oak tree at noon");
    g.level = 2;
    g.hints = 2;
    switch (sheet) {
    case Communicative:
        bench::placeListWords(25); // as typed
        g.worksheet = PuzzleKind::CommunicativeCrossword;
        Instruct(globals());
        g.Communicative = 3;
        break;
    case CodeCrackerCurrent:
        bench::placeListWords(25); // as typed
        g.worksheet = PuzzleKind::CluelessCrossword;
        g.currentclueless = 1;
        // The crossword just placed is presented as the clueless one by copying its word count and
        // size into the f fields.
        g.ftotalwords = g.totalwords;
        g.fxzone = g.xzone;
        g.fyzone = g.yzone;
        Instruct(globals());
        break;
    case CluelessWordList:
        sixtyWordList();
        // The old size has to be saved before the next line overwrites it with 15.
        g.oldxzone = g.xzone;
        g.oldyzone = g.yzone;
        g.xzone = g.yzone = g.fxzone = g.fyzone = 15;
        g.SetCWords();
        g.worksheet = PuzzleKind::CluelessCrossword;
        g.currentclueless = 0;
        g.Wordlistlines = true;
        Instruct(globals());
        break;
    }
}

// Each variant's puzzle sheets and answer sheet printed to a PDF file.
void BM_PrintVariantWithAnswersToPdf(benchmark::State& state) {
    setUp(static_cast<Sheet>(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("variant.pdf"));
    if (!bench::printOnceWithBody(state, file))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file));
    state.counters["words"] = globals().worksheet == PuzzleKind::CommunicativeCrossword ? globals().totalwords : globals().ftotalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintVariantWithAnswersToPdf)
    ->ArgName("sheet")
    ->Arg(Communicative)
    ->Arg(CodeCrackerCurrent)
    ->Arg(CluelessWordList)
    ->Unit(benchmark::kMillisecond);

} // namespace
