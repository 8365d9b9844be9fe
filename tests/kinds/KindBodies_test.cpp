/*
 * Checks the table of puzzle kinds against the drawing routines: which kinds have sheet, answer
 * and list bodies, and whether drawSheetBody draws the same as those routines called directly.
 * Both sides of a comparison are recorded and turned into lists of strings. The puzzle, the kind
 * and the settings all live in the globals, so every recording first rebuilds the puzzle, then
 * applies the settings, then draws.
 */
#include "kinds/PuzzleReport.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "render/PrintPreparation.h"
#include "render/crossword/AnswerSheets.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/findaword/CircleFindAWord.h"
#include "render/findaword/ClueFindAWord.h"
#include "render/findaword/FindAWordSheet.h"
#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "render/variants/CodeCracker.h"
#include "render/findaword/FindAWordFixture.h"
#include "support/RecordingPrint.h"
#include "text/Catalogue.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

using Draw = std::function<void(Page&, PrintSurface&, int x)>;

// Gives both sides of a comparison the same start, so that a difference between two recordings can
// only come from the drawing calls themselves.
class KindBodiesTest : public FindAWordFixture {
protected:
    // The same puzzle before every drawing: a small crossword, a find-a-word grid of 20 by 8
    // with three placed words, in English, black and white, and the same random draws.
    void preparePuzzle() {
        resetGlobals(); // the fixture's `g` is gone from here on
        Globals& gl = globals();
        gl.applyStartValues();
        // Seeded anew before each recording: a routine that draws random numbers gets the same
        // sequence on both sides. With one source running on, the second drawing would continue
        // where the first stopped and differ.
        setRandomSource(std::make_unique<SystemRandom>(4242));
        Catalogue::setInterfaceLanguage(QString());
        gl.PrintLanguage = QStringLiteral("Default");
        gl.Puzzletitle = QStringLiteral("Sheet");
        gl.xzone = 12;
        gl.yzone = 8;
        put(QStringLiteral("TIGER"), 2, 2, 2, QStringLiteral("Big striped cat"));
        put(QStringLiteral("TOAST"), 2, 2, 1, QStringLiteral("Browned bread"));
        put(QStringLiteral("OWL"), 2, 3, 2, QStringLiteral("Night bird"));
        gl.fxzone = 20;
        gl.fyzone = 8;
        // Covers y 0 to 20 and x 0 to 25, more than the 20 by 8 grid set above, so cells past its
        // edges hold a letter too. Q occurs in none of the three placed words.
        for (int y = 0; y <= 20; ++y)
            for (int x = 0; x <= 25; ++x)
                gl.fill(x, y) = QStringLiteral("Q");
        place(QStringLiteral("HORSE"), 1, 1, 1, QStringLiteral("It gallops"));
        place(QStringLiteral("GOAT"), 3, 4, 1, QStringLiteral("It climbs"));
        place(QStringLiteral("DUCK"), 10, 2, 2, QStringLiteral("It quacks"));
    }

    // Everything a drawing puts on the sheets of a fresh recording job, the line cursor at 120.
    QStringList record(const std::function<void()>& settings, const Draw& draw) {
        preparePuzzle();
        // Must follow preparePuzzle, whose reset would wipe out what the settings wrote, and come
        // before the drawing that reads them.
        settings();
        RecordingJob j;
        j.page->CurrentLine = 120;
        draw(*j.page, j.page->g(), 56);
        return describeJob(j.job());
    }
};

TEST_F(KindBodiesTest, EveryKindThatPrintsHasItsBodiesAndItsListsAreSet) {
    const PuzzleKindTable r = puzzleKindDescriptors();
    for (const PuzzleKind kind : kAllPuzzleKinds) {
        // The clue word scramble is edited in the word match's window and never printed.
        const bool prints = kind != PuzzleKind::ClueWordScramble;
        const PuzzleKindDescriptor* k = findPuzzleKind(r, kind);
        // Stops the test here when a kind has no descriptor, because the checks below dereference
        // k.
        ASSERT_TRUE(k) << kindCode(kind);
        EXPECT_EQ(k->sheet != nullptr, prints) << kindCode(kind);
        EXPECT_EQ(k->answer != nullptr, prints) << kindCode(kind);
        // Each list the report body draws for the kind is there, and no other.
        const SheetListBodies& l = k->listBodies;
        // Comparing each pointer with the lists value that calls for it catches a missing body and
        // a surplus one alike. A kind with FindAWordList, for example, must have wordList set and
        // the other five null.
        const bool crossword = k->lists == SheetLists::CrosswordClues;
        EXPECT_EQ(l.oneClueColumn != nullptr, crossword) << kindCode(kind);
        EXPECT_EQ(l.twoClueColumns != nullptr, crossword) << kindCode(kind);
        EXPECT_EQ(l.wordListBlock != nullptr, crossword) << kindCode(kind);
        EXPECT_EQ(l.wordList != nullptr, k->lists == SheetLists::FindAWordList) << kindCode(kind);
        EXPECT_EQ(l.clueWords != nullptr, k->lists == SheetLists::ClueFindAWordList) << kindCode(kind);
        EXPECT_EQ(l.numberedClues != nullptr, k->lists == SheetLists::ClueFindAWordList) << kindCode(kind);
    }
    // None has no row, so the lookup gives a null pointer that callers have to expect.
    EXPECT_EQ(findPuzzleKind(r, PuzzleKind::None), nullptr);
}

// Each kind's sheet and answer, reached through the print dispatch, draw what the kind's
// drawing routines draw called in the kind's order.
TEST_F(KindBodiesTest, EachKindsSheetsDrawItsRoutinesInOrder) {
    // One sheet or answer to compare: settings runs before both recordings, and expected holds the
    // direct calls that the dispatch has to match.
    struct Case {
        PuzzleKind kind;
        int solution;
        std::function<void()> settings;
        Draw expected;
        const char* label;
        bool blank = false; // the answer style without answers
    };
    const auto none = [] {};
    // These helpers only return a function that writes the global later. Writing it while the
    // table is built would be lost, as record resets the globals first. The value is captured by
    // copy because the parameter is gone by then.
    const auto style = [](int s) { return [s] { globals().solutiontype = s; }; };
    const auto clueless = [](int c) { return [c] { globals().currentclueless = c; }; };
    const auto clues = [](bool on) { return [on] { globals().printclues = on; }; };
    // The crossword answer depends on solutiontype: 0 draws the solved grid and the text, 1 the
    // small grid, 2 the text alone and 3 nothing.
    const Draw fullAnswer = [](Page&, PrintSurface& g, int x) {
        DrawCrosswordSol(g, globals(), x);
        DrawCrosswordSolText(g, globals());
    };
    const Draw smallAnswer = [](Page&, PrintSurface& g, int x) { DrawCrosswordSolSmall(g, globals(), x); };
    const Draw textAnswer = [](Page&, PrintSurface& g, int) { DrawCrosswordSolText(g, globals()); };
    const Draw nothing = [](Page&, PrintSurface&, int) {};
    // Wraps a routine that takes no x as a Draw and drops the x. The globals are fetched inside
    // the lambda, at drawing time, because each recording resets them after this table is built.
    auto page = [](void (*f)(Page&, PrintSurface&, const Globals&)) {
        return Draw([f](Page& p, PrintSurface& g, int) { f(p, g, globals()); });
    };
    // The same wrapping for routines that need the x, which record passes as 56.
    auto band = [](void (*f)(Page&, PrintSurface&, const Globals&, int)) {
        return Draw([f](Page& p, PrintSurface& g, int x) { f(p, g, globals(), x); });
    };
    using K = PuzzleKind;
    // Kinds with several forms have a case for each setting that picks one. The clue-less kind,
    // for instance, uses DrawCurrentClueless when currentclueless is 1, and DrawClueless with the
    // page's handoff when it is 0.
    const Case cases[] = {
        {K::StandardCrossword, 0, none, [](Page& p, PrintSurface& g, int x) { DrawCrossword(p, g, globals(), x); }, "crossword"},
        {K::StandardCrossword, 1, style(0), fullAnswer, "crossword answer 0"},
        {K::StandardCrossword, 1, style(1), smallAnswer, "crossword answer 1"},
        {K::StandardCrossword, 1, style(2), textAnswer, "crossword answer 2"},
        {K::StandardCrossword, 1, style(3), nothing, "crossword answer 3", true},
        {K::NoPeekyCrossword, 0, none, [](Page& p, PrintSurface& g, int x) { DrawCrosswordNoPeeky(p, g, globals(), x); }, "no-peeky"},
        {K::NoPeekyCrossword, 1, style(0), fullAnswer, "no-peeky answer 0"},
        {K::NoPeekyCrossword, 1, style(1), smallAnswer, "no-peeky answer 1"},
        {K::CommunicativeCrossword, 1, style(0), fullAnswer, "communicative answer 0"},
        {K::CommunicativeCrossword, 1, style(1), smallAnswer, "communicative answer 1"},
        {K::CommunicativeCrossword, 1, style(2), textAnswer, "communicative answer 2"},
        {K::CluelessCrossword, 0, clueless(1), [](Page& p, PrintSurface& g, int) { DrawCurrentClueless(p, g, globals()); }, "clue-less from the crossword"},
        {K::CluelessCrossword, 1, clueless(1), [](Page& p, PrintSurface& g, int) { DrawCurrentCluelessSol(p, g, globals()); }, "clue-less answer from the crossword"},
        {K::CluelessCrossword, 0, clueless(0), [](Page& p, PrintSurface& g, int) { DrawClueless(g, globals(), p.handoff, 0); }, "clue-less"},
        {K::CluelessCrossword, 1, clueless(0), [](Page& p, PrintSurface& g, int) { DrawCluelessSol(g, globals(), p.handoff); }, "clue-less answer"},
        {K::FindAWord, 0, none, band(DrawStandard), "find-a-word"},
        {K::FindAWord, 1, none,
         [](Page& p, PrintSurface& g, int x) {
             DrawStandardSol(p, g, globals(), x);
             WordlistFSol(p, globals(), x);
         },
         "find-a-word answer"},
        {K::ClueFindAWord, 0, none, band(DrawClueFword), "clue find-a-word"},
        {K::ClueFindAWord, 1, none,
         [](Page& p, PrintSurface& g, int x) {
             DrawClueFwordSol(g, globals(), x);
             WordlistFSol(p, globals(), x);
         },
         "clue find-a-word answer"},
        {K::CircleFindAWord, 0, clues(false),
         band(DrawPCircle),
         "circle"},
        {K::CircleFindAWord, 0, clues(true),
         [](Page& p, PrintSurface& g, int x) {
             DrawPCircle(p, g, globals(), x);
             p.CurrentLine = 520;
             WordlistF(p, globals());
         },
         "circle with its word list"},
        {K::CircleFindAWord, 1, clues(false),
         [](Page& p, PrintSurface& g, int x) {
             DrawPCircleSol(p, g, globals(), x);
             // The 20 is a row count: the list is placed as if under a grid of 20 rows, although
             // fyzone is 8 here.
             WordlistFSolUnder(p, globals(), x, 20);
         },
         "circle answer"},
        {K::WordJumble, 0, none, page(DrawJumbleWord), "word jumble"},
        {K::WordJumble, 1, none, page(DrawJumbleWordSol), "word jumble answer"},
        {K::ClueJumble, 0, none, page(DrawJumbleClue), "clue jumble"},
        {K::ClueJumble, 1, none, page(DrawJumbleClueSol), "clue jumble answer"},
        {K::CartoonJumble, 0, none, page(DrawJumbleCartoon), "cartoon jumble"},
        {K::CartoonJumble, 1, none, page(DrawJumbleCartoonSol), "cartoon jumble answer"},
        {K::WordMatch, 0, none, page(DrawWordmatch), "word match"},
        {K::WordMatch, 1, none, page(DrawWordmatchSol), "word match answer"},
        {K::CodeWords, 0, none, [](Page& p, PrintSurface& g, int) { DrawCodeWords(p, g, globals()); }, "code words"},
        {K::CodeWords, 1, none, [](Page& p, PrintSurface& g, int) { DrawCodeWordsSol(p, g, globals()); }, "code words answer"},
        {K::WordDefinitions, 0, none, page(DrawDefinitions), "word definitions"},
        {K::WordDefinitions, 1, none, page(DrawDefinitionsSol), "word definitions answer"},
    };
    for (const Case& c : cases) {
        // Shared by both recordings. worksheet and solution choose the body that the dispatch
        // reaches, and the case adds its own setting last.
        const auto settings = [&c] {
            globals().worksheet = c.kind;
            globals().solution = c.solution;
            c.settings();
        };
        // The print job is built from the globals inside the lambda, after record has applied the
        // settings; built earlier, it would describe the previous case.
        const QStringList drawn = record(settings, [](Page& p, PrintSurface&, int x) { drawSheetBody(globals(), p, currentPrintJob(globals()), x); });
        const QStringList expected = record(settings, c.expected);
        EXPECT_EQ(drawn, expected) << c.label;
        // Guards against two recordings that match only because neither drew anything. A real
        // drawing gives more than one entry; answer style 3 must not.
        EXPECT_EQ(drawn.size() > 1, !c.blank) << c.label;
    }
}

// Both the sheet and the answer are drawn with word lists on, and the grid size in the globals
// must read 20 by 8 after each.
TEST_F(KindBodiesTest, TheCircleWordListsGiveTheCircleItsGridBackAfterwards) {
    preparePuzzle();
    Globals& gl = globals();
    gl.worksheet = PuzzleKind::CircleFindAWord;
    gl.printclues = true;
    for (const int solution : {0, 1}) {
        gl.solution = solution;
        // Set again on each pass, so a size left wrong by the sheet does not carry over into the
        // answer's check.
        gl.fxzone = 20;
        gl.fyzone = 8;
        RecordingJob j;
        drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 56);
        EXPECT_EQ(gl.fxzone, 20) << solution;
        EXPECT_EQ(gl.fyzone, 8) << solution;
    }
    // The print job leaves the circle's 20 by 8 grid, whatever it was before.
    gl.fxzone = 3;
    // Starting from 3 by 3 shows that the 20 by 8 below comes from the preparation and not from
    // the earlier passes.
    gl.fyzone = 3;
    prepareCircleFindAWordPrint(gl);
    EXPECT_EQ(gl.fxzone, 20);
    EXPECT_EQ(gl.fyzone, 8);
    // The answer's word list stands as under a 20-row grid.
    gl.solution = 1;
    RecordingJob a, b;
    // Drawn while fyzone is still 8, as is the circle on the other page. Only then is fyzone
    // raised to 20 for the plain WordlistFSol, so equal end cursors show that the dispatch placed
    // its list as for 20 rows without the caller changing the grid.
    drawSheetBody(globals(), *a.page, currentPrintJob(globals()), 56);
    DrawPCircleSol(*b.page, b.page->g(), gl, 56);
    gl.fyzone = 20;
    WordlistFSol(*b.page, gl, 56);
    EXPECT_EQ(a.page->CurrentLine, b.page->CurrentLine);
}

} // namespace
