#include "model/SheetChoices.h"

#include "model/Globals.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class SheetChoicesTest : public PuzzleFixture {};

TEST_F(SheetChoicesTest, RetitleGivesTheSheetsBothTexts) {
    g.Puzzletitle = QStringLiteral("Old");
    g.instructions = QStringLiteral("Old instructions.");
    g.savepuzzletitle = QStringLiteral("Saved");
    retitle(g, QStringLiteral("Farm Animals"), QStringLiteral("Find every animal."));
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Farm Animals"));
    EXPECT_EQ(g.instructions, QStringLiteral("Find every animal."));
    // The crossword's own saved copy is the crossword window's to keep.
    EXPECT_EQ(g.savepuzzletitle, QStringLiteral("Saved"));
}

TEST_F(SheetChoicesTest, TheSecretWordComesWithItsOwnClue) {
    g.ftotalwords = 3;
    const char* words[] = {"CAT", "HORSE", "EMU"};
    const char* clues[] = {"Purrs", "Neighs", "Runs fast"};
    for (int i = 1; i <= 3; ++i) {
        g.flist(i) = QLatin1String(words[i - 1]);
        g.fclues(i) = QLatin1String(clues[i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        chooseSecretWord(g, i, SecretClue::Taken);
        EXPECT_EQ(g.Jumbleword, QLatin1String(words[i - 1])) << i;
        EXPECT_EQ(g.JumbleClue, QLatin1String(clues[i - 1])) << i;
    }
    // The window shows the clue in its field, and OK prints what the field holds then.
    g.JumbleClue = QStringLiteral("Typed by the teacher");
    chooseSecretWord(g, 2, SecretClue::Untouched);
    EXPECT_EQ(g.Jumbleword, QStringLiteral("HORSE"));
    EXPECT_EQ(g.JumbleClue, QStringLiteral("Typed by the teacher"));
    takeJumbleTexts(g, QStringLiteral("Neighs in a field"));
    EXPECT_EQ(g.JumbleClue, QStringLiteral("Neighs in a field"));
    g.Caption = QStringLiteral("Old caption");
    takeJumbleTexts(g, QStringLiteral("Neighs"), QStringLiteral("A horse in the rain"));
    EXPECT_EQ(g.JumbleClue, QStringLiteral("Neighs"));
    EXPECT_EQ(g.Caption, QStringLiteral("A horse in the rain"));
}

TEST_F(SheetChoicesTest, ALetterCaseChoiceChangesTheWordsItShows) {
    const struct {
        CaseOf of;
        int sheet, crossword;
    } cases[] = {{CaseOf::Sheet, 1, 0}, {CaseOf::Crossword, 0, 1}, {CaseOf::SheetAndCrossword, 1, 1}};
    for (const auto& c : cases) {
        g.flettercase = 0;
        g.lettercase = 0;
        showWordsInCase(g, 1, c.of);
        EXPECT_EQ(g.flettercase, c.sheet) << static_cast<int>(c.of);
        EXPECT_EQ(g.lettercase, c.crossword) << static_cast<int>(c.of);
    }
}

// A chooser that knows no language for what it shows prints in English, whatever was chosen
// before; one that knows the language prints in it.
TEST_F(SheetChoicesTest, APrintLanguageNoChooserKnowsIsTheDefault) {
    const struct {
        const char* before;
        std::optional<QString> chosen;
        const char* after;
    } cases[] = {
        {"fr", QStringLiteral("de"), "de"},
        {"Default", QStringLiteral("nl"), "nl"},
        {"de", QStringLiteral("Default"), "Default"},
        {"fr", std::nullopt, "Default"},
        {"", std::nullopt, "Default"},
    };
    for (const auto& c : cases) {
        g.PrintLanguage = QLatin1String(c.before);
        choosePrintLanguage(g, c.chosen);
        EXPECT_EQ(g.PrintLanguage, QLatin1String(c.after)) << c.before << " / " << c.chosen.value_or("none").toStdString();
    }
}

TEST_F(SheetChoicesTest, AnExportTakesUpTheCrosswordUnderTheTitleGiven) {
    const struct {
        std::optional<QString> title;
        QString expected;
    } cases[] = {
        {QStringLiteral("Named on the command line"), QStringLiteral("Named on the command line")},
        {std::nullopt, QStringLiteral("Its own")},
        {QString(), QString()}, // an empty title given is the title
    };
    for (const auto& c : cases) {
        g.worksheet = PuzzleKind::WordJumble;
        g.Puzzletitle = QStringLiteral("Its own");
        g.instructions = QStringLiteral("Kept.");
        takeUpCrosswordForExport(g, c.title);
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        EXPECT_EQ(g.Puzzletitle, c.expected);
        EXPECT_EQ(g.instructions, QStringLiteral("Kept."));
    }
}

// A puzzle read from a file prints its own texts again once another kind printed others; a
// puzzle made here, or one whose texts are the crossword's already, keeps what it has.
TEST_F(SheetChoicesTest, PrintingTheCrosswordTakesBackItsOwnSavedTexts) {
    const struct {
        int loadpuzzle;
        PuzzleKind textsOf;
        bool takesSaved;
    } cases[] = {
        {1, PuzzleKind::WordJumble, true},
        {1, PuzzleKind::StandardCrossword, false},
        {0, PuzzleKind::WordJumble, false},
    };
    for (const auto& c : cases) {
        g.worksheet = PuzzleKind::WordJumble;
        g.loadpuzzle = c.loadpuzzle;
        g.instructionsKind = c.textsOf;
        g.Puzzletitle = QStringLiteral("Jumble title");
        g.instructions = QStringLiteral("Jumble instructions.");
        g.savepuzzletitle = QStringLiteral("Saved title");
        g.saveinstructions = QStringLiteral("Saved instructions.");
        takeUpCrosswordForPrint(g);
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        EXPECT_EQ(g.Puzzletitle, c.takesSaved ? QStringLiteral("Saved title") : QStringLiteral("Jumble title"));
        EXPECT_EQ(g.instructions,
                  c.takesSaved ? QStringLiteral("Saved instructions.") : QStringLiteral("Jumble instructions."));
        EXPECT_EQ(g.instructionsKind, c.takesSaved ? PuzzleKind::StandardCrossword : c.textsOf);
    }
}

// A layout that borrows the grid's size gives the crossword's back, however it changed it.
TEST_F(SheetChoicesTest, TheCrosswordGetsItsGridSizeBack) {
    g.xzone = 21;
    g.yzone = 17;
    keepCrosswordGridSize(g);
    EXPECT_EQ(g.oldxzone, 21);
    EXPECT_EQ(g.oldyzone, 17);
    g.xzone = 15;
    g.yzone = 15;
    restoreCrosswordGridSize(g);
    EXPECT_EQ(g.xzone, 21);
    EXPECT_EQ(g.yzone, 17);
}

// Drawn from the crossword, the sheet takes the crossword's grid; made from a list, it is laid
// out on 15 by 15 and the crossword keeps its own size.
TEST_F(SheetChoicesTest, TheSheetsGridIsTheCrosswordsOrFifteenSquare) {
    for (const bool fromCrossword : {true, false}) {
        g.xzone = 21;
        g.yzone = 17;
        g.fwcnt = 0;
        layOutCluelessSheet(g, fromCrossword);
        EXPECT_EQ(g.fxzone, fromCrossword ? 21 : 15) << fromCrossword;
        EXPECT_EQ(g.fyzone, fromCrossword ? 17 : 15) << fromCrossword;
        EXPECT_EQ(g.oldxzone, 21) << fromCrossword;
        EXPECT_EQ(g.oldyzone, 17) << fromCrossword;
        restoreCrosswordGridSize(g);
        EXPECT_EQ(g.xzone, 21) << fromCrossword;
        EXPECT_EQ(g.yzone, 17) << fromCrossword;
    }
}

} // namespace
