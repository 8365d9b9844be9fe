#include "report/Instruct.h"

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
// instructions stay as they were).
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
            g.worksheet = c.kind;
            g.wordlisttype = c.style;
            g.instructions = QStringLiteral("before");
            Instruct();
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
    g.worksheet = 1;
    g.wordlisttype = 2;
    Instruct();
    // The anagram instructions end in a line feed and have no full stop.
    EXPECT_EQ(g.instructions, "Instructions: Unscramble each anagram clue to find the answers\n");
    g.worksheet = 15;
    g.PrintLanguage = QStringLiteral("de");
    Instruct();
    EXPECT_EQ(g.Puzzletitle, "Clue Word Scramble");
    EXPECT_EQ(g.instructions, "Instructions: Unscramble each word in the puzzle using the clues to help.");
}

TEST_F(InstructTest, TheClueLessCrosswordFollowsTheMessageSwitchAtTheCall) {
    Globals& g = globals();
    g.worksheet = 3;
    g.message = true;
    Instruct();
    EXPECT_EQ(g.Puzzletitle, "Clueless Crossword");
    EXPECT_EQ(g.instructions, App::kInstruct4(QString()));
    g.message = false;
    EXPECT_EQ(g.instructions, App::kInstruct4(QString()));
    Instruct();
    EXPECT_EQ(g.instructions, App::kInstruct5(QString()));
}

TEST_F(InstructTest, OnlyTheStandardCrosswordKeepsItsOwnCopies) {
    Globals& g = globals();
    g.worksheet = 1;
    g.wordlisttype = 4;
    g.instructions = QStringLiteral("from before");
    Instruct();
    EXPECT_EQ(g.saveinstructions, "from before");
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");

    g.worksheet = 5;
    g.wordlisttype = 1;
    Instruct();
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.saveinstructions, "from before");
}

TEST_F(InstructTest, KindsWithoutDefaultsChangeNothing) {
    for (int kind : {0, 14, 16, -1}) {
        Globals& g = globals();
        g.worksheet = kind;
        g.Puzzletitle = QStringLiteral("T");
        g.instructions = QStringLiteral("I");
        Instruct();
        EXPECT_EQ(g.Puzzletitle, "T");
        EXPECT_EQ(g.instructions, "I");
    }
}

} // namespace
