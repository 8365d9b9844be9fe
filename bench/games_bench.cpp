/*
 * Times printing a word game to PDF, once for each kind code from 8 to 13. The setup function
 * fills the shared globals with the word list, the clues and the print settings, and the printing
 * code then reads them from there. It has to run before the first print, and because it resets the
 * globals, no kind inherits the list or settings of the one before. Setup stays outside the timed
 * loop, so only printing is measured.
 */
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "printoptions/JumbleWordTest.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// A word game list of 60 words with long clues (the 50 of the test data and ten more), a
// secret word that every jumble can carry, and both sheets to print in colour with a border.
void sixtyWordGame(int kind) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(4242));
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/data/crossword_clues.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    int k = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // A tab at 0 means an empty word and -1 means no tab, so both are skipped. "CAT", a tab
        // and "A pet" give tab 3: the word is the first three characters, the clue starts at 4.
        if (line.startsWith(u'#') || tab <= 0 || k >= 60)
            continue;
        ++k;
        g.flist(k) = line.left(tab);
        g.fclues(k) = line.mid(tab + 1);
    }
    const char* more[] = {"MEADOW", "CANYON", "LAGOON", "PRAIRIE", "TUNDRA",
                          "MARSH",  "FJORD",  "DELTA",  "RIDGE",   "GEYSER"};
    // Tops the list up to 60 at most: after 50 lines read, these take places 51 to 60.
    for (const char* w : more)
        if (k < 60) {
            ++k;
            g.flist(k) = QString::fromLatin1(w);
            g.fclues(k) = QStringLiteral("A landform: ") + QString::fromLatin1(w).toLower();
        }
    g.ftotalwords = k;
    g.worksheet = kindFromCode(kind);
    g.Puzzletitle = QStringLiteral("Word Game");
    g.instructions = QStringLiteral("Instructions: Solve each word.");
    g.titlefont = QStringLiteral("Arial");
    g.puzzlefont = QStringLiteral("Arial");
    g.cluefont = QStringLiteral("Arial");
    g.titlesize = 28;
    g.cluesize = 12;
    g.PrintLanguage = QStringLiteral("Default");
    g.flettercase = 1;
    g.Lines = 2;
    g.printpuzzcolour = true;
    g.printborder = true;
    g.printsolution = true;
    g.printpuzzle = true;
    g.printjumblesolclue = true;
    g.JumbleClue = QStringLiteral("Where the land meets the sea.");
    g.Caption = QStringLiteral("A day at the coast");
    QImage art(400, 300, QImage::Format_RGB32);
    art.fill(QColor(80, 160, 220));
    g.Jumbleart = art;
    // The candidate is stored before the test because checkJumbleWord receives only the globals.
    // The loop stops at the first word of six or more letters that passes, leaving it in place.
    for (int i = 1; i <= k; ++i) {
        g.Jumbleword = g.flist(i);
        if (g.Jumbleword.size() >= 6 && checkJumbleWord(globals()))
            break;
    }
}

void BM_PrintSixtyWordGameToPdf(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    sixtyWordGame(kind);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("game.pdf"));
    if (!bench::printOnceWithBody(state, file))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file));
    state.counters["words"] = globals().ftotalwords;
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintSixtyWordGameToPdf)
    ->ArgName("kind")
    ->DenseRange(8, 13)
    ->Unit(benchmark::kMillisecond);

} // namespace
