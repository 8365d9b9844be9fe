/*
 * Sets up a crossword and its print settings in the shared globals, then proves that printing it
 * yields more than a frame. The word list has to be placed before a print, since both the PDF and
 * the recorded reports read the puzzle from those same globals. The proof compares counts of
 * recorded drawing calls, not the PDF itself.
 */
#include "BuildPaths.h"
#include "BenchSupport.h"

#include "kinds/PuzzleReport.h"
#include "model/Globals.h"
#include "report/PdfPrinting.h"
#include "support/RecordingPrint.h"
#include "support/ReportHarness.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace qv::bench {

namespace {

// The number of drawing calls on every sheet of the current puzzle's report through `table`.
size_t drawingCalls(PuzzleKindTable table) {
    // Non-owning: the factory below hands the platform itself away, so this is read while the
    // report is still in scope. It stays null if the factory is never called, and the count is
    // then 0.
    test::RecordingPrintPlatform* platform = nullptr;
    PuzzleReport report(
        [&platform] {
            auto p = std::make_unique<test::RecordingPrintPlatform>();
            platform = p.get();
            return p;
        },
        globals(), table);
    report.Run(false);
    size_t calls = 0;
    if (platform && platform->job)
        for (const auto& sheet : platform->job->sheets)
            calls += sheet->ops.size();
    return calls;
}

} // namespace

void placeListWords(int most) {
    Globals& g = globals();
    g.startpos = 1;
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/data/crossword_clues.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // The limit is on placed words, not typed ones, so wcnt can end above `most`.
        if (g.totalwords >= most)
            break;
        // A tab at -1 means no clue column, and at 0 an empty word. "CAT\tA pet" has its tab at 3,
        // giving "CAT" and "A pet".
        if (line.startsWith(u'#') || tab <= 0)
            continue;
        ++g.wcnt;
        g.words(g.wcnt) = line.left(tab);
        g.clues(g.wcnt) = line.mid(tab + 1);
        g.Setwords();
    }
}

void crosswordPrintSettings() {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 24;
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 10;
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.printborder = true;
    g.PrintDate = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printclues = true;
    g.cluecolumns = 2;
    g.printsolution = true;
    g.solutiontype = 1;
}

bool printOnceWithBody(benchmark::State& state, const QString& file, PuzzleKindTable table) {
    if (!printPuzzleToPdf(globals(), file, defaultPdfLayout(), table)) {
        state.SkipWithError("the PDF file could not be written");
        return false;
    }
    // Equality fails too, so two empty recordings (0 and 0) are not taken for a printed body.
    if (drawingCalls(table) <= drawingCalls(test::kindsWithoutBodies())) {
        state.SkipWithError("the printed sheets hold no puzzle body: do the kinds have their bodies?");
        return false;
    }
    return true;
}

// Any non-empty value counts, even "0"; unset and empty both mean a full run.
bool smokeRun() { return !qEnvironmentVariableIsEmpty("QV_BENCH_SMOKE"); }

} // namespace qv::bench
