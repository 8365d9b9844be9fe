// A kind's sheets draw the puzzle they are handed. Printed from a puzzle of their own while
// the program's puzzle holds other words, they draw what the program's puzzle draws when it
// holds their words, and the print's preparation changes their puzzle, never the program's.

#include "kinds/PuzzleKinds.h"
#include "kinds/PuzzleReport.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "report/Page.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingPrint.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>

using namespace qv;
using namespace qv::test;

namespace {

void seedDraws() { setRandomSource(std::make_unique<SystemRandom>(1357)); }

// The sheet's puzzle from the word set in `g`, the same in any Globals.
void makePuzzle(Globals& g, SheetKind sheet, WordSet set) {
    buildSheet(g, sheet, set);
    setRandomSource(nullptr);
}

// What the kind's print job draws from `gl`: its preparation, the puzzle sheet, the lists the
// report draws under it and the answer sheet.
QStringList drawnFrom(Globals& gl, const PuzzleKindDescriptor& kind) {
    seedDraws();
    RecordingJob j(gl);
    Page& page = *j.page;
    page.CurrentLine = 120;
    if (kind.prepare)
        kind.prepare(gl, gl, page.handoff);
    kind.sheet(page, page.g(), gl, 56);
    const SheetListBodies& lists = kind.listBodies;
    ListBody clues = nullptr;
    if (kind.lists == SheetLists::CrosswordClues) {
        // The clue columns as the report lays them out.
        const bool one = gl.cluecolumns == 1;
        page.AddColumn(QString(), 0.5, 0);
        page.AddColumn(gl.acrosstitle, one ? 6.5 : 3.3, 0.1);
        if (!one) {
            page.AddColumn(QString(), 0.45, 0);
            page.AddColumn(gl.downtitle, 3.3, 0.1);
        }
        page.CurrentLine = 500;
        page.CurrentLineAcross = page.CurrentLineDown = page.CurrentLine;
        page.PrintAcross = page.PrintDown = true;
        clues = one ? lists.oneClueColumn : lists.twoClueColumns;
    } else if (kind.lists == SheetLists::ClueFindAWordList) {
        clues = gl.wordlisttype == 4 ? lists.numberedClues : lists.clueWords;
    }
    for (const ListBody list : {clues, lists.wordListBlock, lists.wordList})
        if (list && page.hasSurface())
            list(page, *j.printer, gl);
    gl.solution = 1;
    if (page.hasSurface())
        kind.answer(page, page.g(), gl, 56);
    gl.solution = 0;
    QStringList drawn = describeJob(j.job());
    setRandomSource(nullptr);
    return drawn;
}

// What the whole print report of `gl` draws: its frame, title, the kind's sheets and lists and
// the answer sheet, as File > Print runs it.
QStringList reportedFrom(Globals& gl) {
    seedDraws();
    RecordingPrintPlatform* platform = nullptr;
    PuzzleReport report(
        [&platform] {
            auto p = std::make_unique<RecordingPrintPlatform>();
            platform = p.get();
            return p;
        },
        gl);
    report.Run(false);
    QStringList drawn = platform && platform->job ? describeJob(*platform->job) : QStringList();
    setRandomSource(nullptr);
    return drawn;
}

// What a print reads and its preparation may change in a puzzle: its word tables, grids and
// the values the preparations set, one entry to a line.
QStringList puzzleContents(const Globals& g) {
    QStringList out;
    auto table = [&out](const char* name, const auto& t) {
        for (int i = 0; i <= t.upper(); ++i)
            out << QStringLiteral("%1(%2) %3").arg(QLatin1String(name)).arg(i).arg(t(i));
    };
    auto grid = [&out](const char* name, const auto& t) {
        for (int i = 0; i <= t.upper1(); ++i)
            for (int j = 0; j <= t.upper2(); ++j)
                out << QStringLiteral("%1(%2,%3) %4").arg(QLatin1String(name)).arg(i).arg(j).arg(t(i, j));
    };
    table("list", g.list);
    table("clist", g.clist);
    table("flist", g.flist);
    table("fclues", g.fclues);
    table("anagram", g.anagram);
    table("Jword", g.Jword);
    table("jpos", g.jpos);
    table("jclues", g.jclues);
    table("circlet", g.circlet);
    table("aq", g.aq);
    table("dq", g.dq);
    grid("letter", g.letter);
    grid("clnum", g.clnum);
    grid("fletter", g.fletter);
    grid("fill", g.fill);
    out << QStringLiteral("Jumbleword %1").arg(g.Jumbleword)
        << QStringLiteral("zones %1 %2 %3 %4 %5 %6")
               .arg(g.xzone)
               .arg(g.yzone)
               .arg(g.fxzone)
               .arg(g.fyzone)
               .arg(g.oldxzone)
               .arg(g.oldyzone)
        << QStringLiteral("styles %1 %2 %3").arg(g.wordlisttype).arg(g.blackouts).arg(g.solution)
        << QStringLiteral("scale %1 %2").arg(g.scalecrossx).arg(g.scalecrossy);
    return out;
}

TEST(HandedPuzzle, EachKindsSheetsDrawThePuzzleTheyAreHandedAndLeaveTheProgramsAlone) {
    // The two puzzles differ in their words and in how their clue columns are laid out.
    constexpr WordSet kOwnWords = WordSet::Ordinary;
    constexpr WordSet kProgramsWords = WordSet::Accented;
    for (const SheetKind& sheet : everySheetKind()) {
        const PuzzleKindDescriptor* kind = findPuzzleKind(puzzleKindDescriptors(), sheet.kind);
        ASSERT_TRUE(kind);
        if (!kind->sheet)
            continue; // a kind that is never printed
        const std::string label = std::to_string(kindCode(sheet.kind)) + (sheet.codeCracker ? " codes" : "");
        const FreshGlobals fresh;

        // What the program's puzzle draws with either word set.
        makePuzzle(globals(), sheet, kOwnWords);
        const QStringList ownWordsDrawn = drawnFrom(globals(), *kind);
        resetGlobals();
        makePuzzle(globals(), sheet, kProgramsWords);
        ASSERT_NE(drawnFrom(globals(), *kind), ownWordsDrawn) << label << ": the word sets must draw apart for the check to tell";

        // A puzzle of its own, while the program's holds the other words, not yet printed: it
        // draws its own words, and its print leaves the program's puzzle as it was.
        resetGlobals();
        makePuzzle(globals(), sheet, kProgramsWords);
        const QStringList programsPuzzle = puzzleContents(globals());
        auto own = std::make_unique<Globals>();
        makePuzzle(*own, sheet, kOwnWords);
        EXPECT_EQ(drawnFrom(*own, *kind), ownWordsDrawn) << label;
        EXPECT_EQ(puzzleContents(globals()), programsPuzzle) << label;
    }
}

TEST(HandedPuzzle, TheWholeReportPrintsThePuzzleItIsHandedAndLeavesTheProgramsAlone) {
    for (const SheetKind& sheet : everySheetKind()) {
        const PuzzleKindDescriptor* kind = findPuzzleKind(puzzleKindDescriptors(), sheet.kind);
        ASSERT_TRUE(kind);
        if (!kind->sheet)
            continue;
        const std::string label = std::to_string(kindCode(sheet.kind)) + (sheet.codeCracker ? " codes" : "");
        const FreshGlobals fresh;

        // The puzzle of its own has a title of its own too, which only its report prints.
        const QString ownTitle = QStringLiteral("A puzzle of its own");
        makePuzzle(globals(), sheet, WordSet::Ordinary);
        globals().Puzzletitle = ownTitle;
        const QStringList ownWordsPrinted = reportedFrom(globals());
        resetGlobals();
        makePuzzle(globals(), sheet, WordSet::Accented);
        ASSERT_NE(reportedFrom(globals()), ownWordsPrinted) << label << ": the word sets must print apart for the check to tell";

        resetGlobals();
        makePuzzle(globals(), sheet, WordSet::Accented);
        const QStringList programsPuzzle = puzzleContents(globals());
        auto own = std::make_unique<Globals>();
        makePuzzle(*own, sheet, WordSet::Ordinary);
        own->Puzzletitle = ownTitle;
        EXPECT_EQ(reportedFrom(*own), ownWordsPrinted) << label;
        EXPECT_EQ(puzzleContents(globals()), programsPuzzle) << label;
    }
}

} // namespace
