#include "kinds/Instruct.h"

#include "model/Globals.h"
#include "text/App.h"
#include "text/Catalogue.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

using Entry = QString (*)(const QString&);

class InstructTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        Catalogue::setInterfaceLanguage(QString());
    }
    void TearDown() override { resetGlobals(); }
};

// Every kind by word-list style: the title and the catalogue entry chosen (nullptr = the
// kind's own instructions stay as they were).
TEST_F(InstructTest, TitleAndInstructionsByKindStyleAndLanguage) {
    struct Case {
        int kind;
        int style;
        const char* title;
        Entry entry;
    };
    const Case cases[] = {
        {1, 1, "Crossword Puzzle", &App::kInstruct},
        {1, 2, "Crossword Puzzle", &App::kInstruct1},
        {1, 3, "Crossword Puzzle", &App::kInstruct2},
        {1, 4, "Crossword Puzzle", nullptr},
        {1, 5, "Crossword Puzzle", nullptr},
        {2, 1, "Communicative Crossword Puzzle", &App::kInstruct3},
        {4, 1, "No Peeky Crossword Puzzle", &App::kInstruct6},
        {4, 2, "No Peeky Crossword Puzzle", &App::kInstruct7},
        {4, 3, "No Peeky Crossword Puzzle", &App::kInstruct8},
        {4, 4, "No Peeky Crossword Puzzle", nullptr},
        {5, 1, "Find-A-Word Puzzle", &App::kInstruct9},
        {5, 2, "Find-A-Word Puzzle", &App::kInstruct10},
        {5, 3, "Find-A-Word Puzzle", &App::kInstruct11},
        {5, 4, "Find-A-Word Puzzle", &App::kInstruct12},
        {5, 5, "Find-A-Word Puzzle", nullptr},
        {6, 2, "Clue Find-A-Word Puzzle", &App::kInstruct10},
        {6, 5, "Clue Find-A-Word Puzzle", nullptr},
        {7, 4, "Circle Find-A-Word Puzzle", &App::kInstruct12},
        {8, 3, "Word Jumble", &App::kInstruct13},
        {9, 1, "Clue Jumble", &App::kInstruct13},
        {10, 1, "Cartoon Jumble", &App::kInstruct13},
        {11, 1, "Word Match", &App::kInstruct14},
        {12, 1, "Code Words", &App::kInstruct15},
        {13, 1, "Word Definitions", &App::kInstruct16},
    };
    for (const QString& lang : {QString(), QStringLiteral("de"), QStringLiteral("fr")}) {
        for (const Case& c : cases) {
            resetGlobals();
            Globals& g = globals();
            g.PrintLanguage = lang;
            g.worksheet = kindFromCode(c.kind);
            g.wordlisttype = c.style;
            g.instructions = QStringLiteral("before");
            g.instructionsKind = kindFromCode(c.kind);
            Instruct(globals());
            SCOPED_TRACE(QStringLiteral("kind %1 style %2 language '%3'").arg(c.kind).arg(c.style).arg(lang).toStdString());
            EXPECT_EQ(g.Puzzletitle, QString::fromLatin1(c.title)); // titles stay English
            EXPECT_EQ(g.instructions, c.entry ? c.entry(lang) : QStringLiteral("before"));
        }
    }
    // The lookups really are translated.
    EXPECT_NE(App::kInstruct(QStringLiteral("de")), App::kInstruct(QString()));
}

TEST_F(InstructTest, EnglishTextsAsTheSheetsPrintThem) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.wordlisttype = 2;
    Instruct(globals());
    // The anagram instructions end in a line feed and have no full stop.
    EXPECT_EQ(g.instructions, "Instructions: Unscramble each anagram clue to find the answers\n");
    g.worksheet = PuzzleKind::ClueWordScramble;
    g.PrintLanguage = QStringLiteral("de");
    Instruct(globals());
    EXPECT_EQ(g.Puzzletitle, "Clue Word Scramble");
    EXPECT_EQ(g.instructions, "Instructions: Unscramble each word in the puzzle using the clues to help.");
}

TEST_F(InstructTest, TheClueLessCrosswordFollowsTheMessageSwitchAtTheCall) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CluelessCrossword;
    g.message = true;
    Instruct(globals());
    EXPECT_EQ(g.Puzzletitle, "Clueless Crossword");
    EXPECT_EQ(g.instructions, App::kInstruct4(QString()));
    g.message = false;
    EXPECT_EQ(g.instructions, App::kInstruct4(QString()));
    Instruct(globals());
    EXPECT_EQ(g.instructions, App::kInstruct5(QString()));
}

TEST_F(InstructTest, OnlyTheStandardCrosswordKeepsItsOwnCopies) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.wordlisttype = 4;
    g.instructions = QStringLiteral("from before");
    g.instructionsKind = PuzzleKind::StandardCrossword;
    Instruct(globals());
    EXPECT_EQ(g.saveinstructions, "from before");
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");

    g.worksheet = PuzzleKind::FindAWord;
    g.wordlisttype = 1;
    Instruct(globals());
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.saveinstructions, "from before");
}

// A kind that becomes current after another one never keeps that kind's instructions, also
// with a word-list style it has none of its own for (the word games leave 5, the clue
// find-a-word 4); its own text, typed or given, stays for such a style.
TEST_F(InstructTest, AKindNeverStartsWithTheInstructionsOfTheKindBefore) {
    struct Case {
        int before;      // the kind the instructions were given or typed for
        int kind;        // the kind that becomes current
        int style;       // the word-list style left in place
        Entry entry;     // nullptr: the instructions stay
    };
    const Case cases[] = {
        {8, 5, 5, &App::kInstruct9},  // a find-a-word after a word jumble
        {12, 7, 5, &App::kInstruct9}, // a circle after code words
        {8, 1, 5, &App::kInstruct},   // the crossword after a jumble
        {6, 1, 4, &App::kInstruct},   // the crossword after the clue find-a-word
        {11, 4, 2, &App::kInstruct7}, // an anagram no-peeky after a word match: its own style
        {9, 4, 5, &App::kInstruct6},
        {1, 1, 4, nullptr},           // the crossword's own text stays
        {5, 5, 5, nullptr},
        {6, 6, 5, nullptr},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.instructionsKind = kindFromCode(c.before);
        g.instructions = QStringLiteral("Typed for kind %1").arg(c.before);
        g.worksheet = kindFromCode(c.kind);
        g.wordlisttype = c.style;
        Instruct(globals());
        SCOPED_TRACE(QStringLiteral("kind %1 after %2, style %3").arg(c.kind).arg(c.before).arg(c.style).toStdString());
        EXPECT_EQ(g.instructions, c.entry ? c.entry(QString()) : QStringLiteral("Typed for kind %1").arg(c.before));
        EXPECT_EQ(kindCode(g.instructionsKind), c.kind);
    }
}

TEST_F(InstructTest, KindsWithoutDefaultsChangeNothing) {
    for (int kind : {0, 14, 16, -1}) {
        Globals& g = globals();
        g.worksheet = kindFromCode(kind);
        g.Puzzletitle = QStringLiteral("T");
        g.instructions = QStringLiteral("I");
        Instruct(globals());
        EXPECT_EQ(g.Puzzletitle, "T");
        EXPECT_EQ(g.instructions, "I");
    }
}

} // namespace
