// A kind's sheets draw the puzzle they are handed. Printed from a puzzle of their own while
// the program's puzzle holds another word list, they draw what the program's puzzle draws
// when it holds their words, and the print's preparation changes their puzzle, never the
// program's.

#include "kinds/PuzzleKinds.h"
#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "report/Page.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingPrint.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

using Words = std::vector<std::pair<QString, QString>>;

const Words& zooWords() {
    static const Words w = {
        {QStringLiteral("ELEPHANT"), QStringLiteral("The largest land animal")},
        {QStringLiteral("GIRAFFE"), QStringLiteral("Tallest animal, with a long neck")},
        {QStringLiteral("PENGUIN"), QStringLiteral("A bird that swims but cannot fly")},
        {QStringLiteral("DOLPHIN"), QStringLiteral("A clever sea mammal")},
        {QStringLiteral("TIGER"), QStringLiteral("Big striped cat")},
        {QStringLiteral("ZEBRA"), QStringLiteral("Striped horse of Africa")},
    };
    return w;
}

const Words& kitchenWords() {
    static const Words w = {
        {QStringLiteral("SAUCEPAN"), QStringLiteral("It boils the potatoes")},
        {QStringLiteral("KETTLE"), QStringLiteral("It whistles when the water is hot")},
        {QStringLiteral("LADLE"), QStringLiteral("A deep spoon for soup")},
        {QStringLiteral("OVEN"), QStringLiteral("It bakes the bread")},
        {QStringLiteral("WHISK"), QStringLiteral("It beats the eggs")},
        {QStringLiteral("TOASTER"), QStringLiteral("It browns the bread")},
    };
    return w;
}

void seedDraws() { setRandomSource(std::make_unique<SystemRandom>(1357)); }

// A puzzle of the sheet's kind made from `words` in `g`, set to print its puzzle, lists and
// answer sheet; the same words make the same puzzle in any Globals.
void makePuzzle(Globals& g, SheetKind sheet, const Words& words) {
    seedDraws();
    g.applyStartValues();
    g.applyDefaultColours();
    g.PrintLanguage = QStringLiteral("Default");
    g.Puzzletitle = QStringLiteral("Sheet");
    g.printborder = true;
    g.printfooter = true;
    g.printclues = true;
    g.printwordlist = true;
    g.printsolution = true;
    g.solutiontype = 1;
    g.cluecolumns = 2;
    g.flettercase = 1;
    g.Lines = 2;
    g.worksheet = sheet.kind;
    const int code = kindCode(sheet.kind);
    if (code <= 4 && (code != 3 || sheet.codeCracker)) {
        g.xzone = 15;
        g.yzone = 15;
        for (const auto& [w, c] : words) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.clues(g.wcnt) = c;
            g.Setwords();
        }
        g.Communicative = 3;
        if (code == 3) {
            g.currentclueless = 1;
            g.ftotalwords = g.totalwords;
            g.fxzone = g.xzone;
            g.fyzone = g.yzone;
            g.level = 2;
            g.hints = 2;
        }
    } else if (code == 3) {
        for (const auto& [w, c] : words) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = w;
            g.fclues(g.fwcnt) = c;
        }
        g.xzone = g.fxzone = 15;
        g.yzone = g.fyzone = 15;
        g.SetCWords();
        g.currentclueless = 0;
    } else if (code <= 7) {
        for (const auto& [w, c] : words) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = w;
            g.fclues(g.fwcnt) = c;
        }
        g.wordlisttype = code == 6 ? 4 : 1;
        g.fxzone = code == 5 ? 15 : code == 6 ? 18 : 20;
        g.fyzone = code == 5 ? 15 : code == 6 ? 18 : 8;
        g.direction = 2;
        fillletters(g);
        g.SetFwords();
    } else {
        int k = 0;
        for (const auto& [w, c] : words) {
            ++k;
            g.flist(k) = w;
            g.fclues(k) = c;
        }
        g.ftotalwords = k;
        g.printjumblesolclue = true;
        g.JumbleClue = QStringLiteral("Where it all happens");
        g.Jumbleword = words.front().first;
    }
}

// What the kind's print job draws from `gl`: its preparation, the puzzle sheet, the lists the
// report draws under it (the crossword's clues in two columns) and the answer sheet.
QStringList drawnFrom(Globals& gl, const PuzzleKindDescriptor& kind) {
    seedDraws();
    RecordingJob j;
    Page& page = *j.page;
    page.CurrentLine = 120;
    if (kind.prepare)
        kind.prepare(gl, page.handoff);
    kind.sheet(page, page.g(), gl, 56);
    const SheetListBodies& lists = kind.listBodies;
    if (kind.lists == SheetLists::CrosswordClues) {
        page.AddColumn(QString(), 0.5, 0);
        page.AddColumn(gl.acrosstitle, 3.3, 0.1);
        page.AddColumn(QString(), 0.45, 0);
        page.AddColumn(gl.downtitle, 3.3, 0.1);
        page.CurrentLine = 500;
        page.CurrentLineAcross = page.CurrentLineDown = page.CurrentLine;
        page.PrintAcross = page.PrintDown = true;
    }
    for (const ListBody list : {lists.twoClueColumns, lists.wordListBlock, lists.wordList,
                                gl.wordlisttype == 4 ? lists.numberedClues : lists.clueWords})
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
    for (const SheetKind& sheet : everySheetKind()) {
        const PuzzleKindDescriptor* kind = findPuzzleKind(puzzleKindDescriptors(), sheet.kind);
        ASSERT_TRUE(kind);
        if (!kind->sheet)
            continue; // a kind that is never printed
        const std::string label = std::to_string(kindCode(sheet.kind)) + (sheet.codeCracker ? " codes" : "");
        const FreshGlobals fresh;

        // What the program's puzzle draws with the zoo words, and with the kitchen words.
        makePuzzle(globals(), sheet, zooWords());
        const QStringList zoo = drawnFrom(globals(), *kind);
        resetGlobals();
        makePuzzle(globals(), sheet, kitchenWords());
        const QStringList kitchen = drawnFrom(globals(), *kind);
        ASSERT_NE(zoo, kitchen) << label << ": the two word lists must draw apart for the check to tell";

        // A puzzle of its own with the zoo words, while the program's holds the kitchen words,
        // not yet printed: it draws the zoo, and its print leaves the program's puzzle as it was.
        resetGlobals();
        makePuzzle(globals(), sheet, kitchenWords());
        const QStringList programsPuzzle = puzzleContents(globals());
        auto own = std::make_unique<Globals>();
        makePuzzle(*own, sheet, zooWords());
        EXPECT_EQ(drawnFrom(*own, *kind), zoo) << label;
        EXPECT_EQ(puzzleContents(globals()), programsPuzzle) << label;
    }
}

} // namespace
