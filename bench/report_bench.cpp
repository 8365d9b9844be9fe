#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "report/ClueFlow.h"
#include "report/CrosswordReport.h"
#include "report/Page.h"
#include "report/PdfPrinting.h"

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace qv;

namespace {

// Printing needs fonts, so a headless application.
void ensureApplication() {
    if (qGuiApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorvane_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// A 15 by 15 standard crossword with frame, name line, footer, two clue columns and the
// small answer sheet.
void crosswordSettings() {
    resetGlobals();
    Globals& g = globals();
    g.worksheet = 1;
    g.xzone = 15;
    g.yzone = 15;
    g.scalecrossy = 1.0;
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

// A simple grid in place of the crossword renderers, and 20 clues in each list.
Renderers stubCrossword() {
    Renderers r;
    r.DrawCrossword = [](Page& page, PrintSurface& s, int x) {
        for (int row = 0; row < globals().yzone; ++row)
            for (int col = 0; col < globals().xzone; ++col)
                s.drawRect(x + 20 * col, page.CurrentLine + 10 + 20 * row, 21, 21);
    };
    r.printcrossclues21 = [](Page& page, Printer&) {
        std::vector<ClueLine> across, down;
        for (int i = 1; i <= 20; ++i) {
            across.push_back({QStringLiteral("%1)").arg(i), QStringLiteral("A clue of a few words for entry %1").arg(i)});
            down.push_back({QStringLiteral("%1)").arg(i), QStringLiteral("Another clue, entry %1").arg(i)});
        }
        flowClueLists(page, across, down, ClueColours{});
    };
    r.DrawCrosswordSolSmall = [](PrintSurface& s, int x) {
        s.textStyle = TextStyle{QStringLiteral("Arial"), 12};
        for (int row = 0; row < globals().yzone; ++row)
            for (int col = 0; col < globals().xzone; ++col) {
                s.drawRect(x + 20 * col, 150 + 20 * row, 21, 21);
                s.drawString(QStringLiteral("A"), x + 20 * col + 6, 150 + 20 * row + 15);
            }
    };
    return r;
}

// The puzzle sheet and its answer sheet printed to a PDF file, through the whole report.
void BM_PrintCrosswordWithAnswerSheetToPdf(benchmark::State& state) {
    ensureApplication();
    crosswordSettings();
    const Renderers table = stubCrossword();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    printPuzzleToPdf(file, table); // fonts load outside the timed loop
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(file, table));
}
BENCHMARK(BM_PrintCrosswordWithAnswerSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
