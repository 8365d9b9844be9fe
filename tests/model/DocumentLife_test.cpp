#include "model/DocumentLife.h"
#include "model/Globals.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingObserver.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A 5 by 4 crossword as a file holds it: CAT and DOG placed, EMU unused, a second letter in
// the corner.
PuzzleFileContent smallPuzzle() {
    PuzzleFileContent c;
    c.layout = PuzzleLayout::Version6;
    c.xzone = 5;
    c.yzone = 4;
    c.worksheet = PuzzleKind::StandardCrossword;
    c.totalwords = 2;
    c.author = QStringLiteral("Reader");
    c.Puzzletitle = QStringLiteral("Animals");
    c.instructions = QStringLiteral("Fill it in.");
    const QString placed[] = {QStringLiteral("CAT"), QStringLiteral("DOG")};
    for (int k = 1; k <= 2; ++k) {
        c.list(k) = placed[k - 1];
        c.words(k) = placed[k - 1];
        c.clues(k) = QStringLiteral("clue %1").arg(k);
        c.clist(k) = c.clues(k);
        c.listx(k) = 1;
        c.listy(k) = 2 * k - 1;
        c.listd(k) = 1;
    }
    c.ucnt = 1;
    c.ulist(1) = QStringLiteral("EMU");
    c.words(3) = QStringLiteral("EMU");
    c.wcnt = 3;
    for (int x = 1; x <= 3; ++x) {
        c.letter(x, 1) = placed[0].mid(x - 1, 1);
        c.letter(x, 3) = placed[1].mid(x - 1, 1);
    }
    c.pletter(1, 1) = QStringLiteral("Z");
    return c;
}

struct ArrivalCase {
    const char* name;
    PuzzleArrival how;
    // What the document holds afterwards.
    const char* author;
    const char* cornerSecondLetter; // nullptr: not looked at
    int ucnt;
    int wcnt;
    const char* unusedRows; // the observer's unused rows afterwards, by commas
    bool srego;
    int relnum;
    int loadpuzzle;
};

// A fresh document at its start values, its observer recording what it is told.
template <typename Case>
class DocumentCase : public ::testing::TestWithParam<Case> {
protected:
    DocumentCase() { g.applyStartValues(); }

    FreshGlobals fresh;
    Globals& g = globals();
    RecordingObserver observer;
};

using TakeReadPuzzle = DocumentCase<ArrivalCase>;

TEST_P(TakeReadPuzzle, EachArrivalKeepsAndResetsItsOwnThings) {
    const ArrivalCase& t = GetParam();
    // The puzzle shown before, with changes of its own and print choices away from the first.
    g.author = QStringLiteral("Before");
    g.pletter(1, 1) = QStringLiteral("Q");
    g.gsavecrossword = true;
    g.srego = true;
    g.sarego = false;
    g.relnum = 7;
    g.reolet = 0;
    g.wordlisttype = 3;
    g.level = 2;
    g.newbmp = 1;
    observer.unused = QStringList{QStringLiteral("SHOWN")};

    takeReadPuzzle(g, smallPuzzle(), t.how);

    EXPECT_EQ(g.xzone, 5);
    EXPECT_EQ(g.yzone, 4);
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.list(2), QStringLiteral("DOG"));
    EXPECT_EQ(g.letter(3, 3), QStringLiteral("G"));
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Animals"));
    EXPECT_EQ(g.savepuzzletitle, QStringLiteral("Animals"));
    EXPECT_EQ(g.saveinstructions, QStringLiteral("Fill it in."));
    EXPECT_EQ(g.author, QString::fromLatin1(t.author));
    if (t.cornerSecondLetter) {
        EXPECT_EQ(g.pletter(1, 1), QString::fromLatin1(t.cornerSecondLetter));
    }
    EXPECT_EQ(g.ucnt, t.ucnt);
    EXPECT_EQ(g.wcnt, t.wcnt);
    // The print choices go back to the first word-list style and level.
    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_EQ(g.level, 1);
    // No picture came: the plain grid shows.
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_TRUE(g.showgrid);
    // Nothing is unsaved; Save As is enabled, Save as each arrival says; the last placed word
    // is the one picked.
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(g.srego, t.srego);
    EXPECT_TRUE(g.sarego);
    EXPECT_EQ(g.pick, 2);
    EXPECT_EQ(g.relnum, t.relnum);
    EXPECT_EQ(g.loadpuzzle, t.loadpuzzle);

    EXPECT_EQ(observer.placed, (QStringList{QStringLiteral("CAT"), QStringLiteral("DOG")}));
    EXPECT_EQ(observer.placedCaption, QStringLiteral("Wordlist (2)"));
    EXPECT_EQ(observer.unused.join(u','), QString::fromLatin1(t.unusedRows));
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, TakeReadPuzzle,
    ::testing::Values(
        // name, how, nameSays, oldBefore, author, corner, ucnt, wcnt, unused rows, srego, relnum, loadpuzzle, old
        ArrivalCase{"Opened", PuzzleArrival::Opened, "Reader", "", 1, 3, "EMU", false, 1, 1},
        ArrivalCase{"HandedOver", PuzzleArrival::HandedOver, "Reader", "Z", 1, 3, "EMU", false, 1, 1},
        // A legacy body holds no unused words: its list is emptied with the words before.
        ArrivalCase{"Body", PuzzleArrival::Body, "Reader", "", 1, 3, "", false, 1, 1},
        // The import keeps the words before until its caller starts a new puzzle.
        ArrivalCase{"OldImport", PuzzleArrival::OldImport, "Before", nullptr, 0, 2, "SHOWN", true, 7, 0}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

struct NewPuzzleCase {
    const char* name;
    int newbmp;
    bool dropPicture;
    bool dropped;
};

using StartNewPuzzle = DocumentCase<NewPuzzleCase>;

TEST_P(StartNewPuzzle, DropsAShownPictureOnlyWhenAsked) {
    const NewPuzzleCase& t = GetParam();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    g.Clipart = picture;
    g.newbmp = t.newbmp;
    g.gposition = 3;
    g.totalwords = 1;
    g.list(1) = QStringLiteral("CAT");
    g.gsavecrossword = true;
    g.srego = true;
    g.sarego = true;

    EXPECT_EQ(startNewPuzzle(g, t.dropPicture), t.dropped);

    EXPECT_EQ(g.Clipart.isNull(), t.dropped);
    EXPECT_EQ(g.gposition, t.dropped ? 0 : 3);
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_EQ(g.regen, 1);
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_TRUE(g.list(1).isEmpty());
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Crossword Puzzle"));
    EXPECT_FALSE(g.gsavecrossword || g.srego || g.sarego);
    EXPECT_TRUE(observer.placed.isEmpty());
    EXPECT_EQ(observer.placedCaption, QStringLiteral("Wordlist (0)"));
}

INSTANTIATE_TEST_SUITE_P(GridPictures, StartNewPuzzle,
                         ::testing::Values(NewPuzzleCase{"ShownAndDropped", 1, true, true},
                                           NewPuzzleCase{"ShownAndKept", 1, false, false},
                                           NewPuzzleCase{"NoneToDrop", 2, true, false}),
                         [](const ::testing::TestParamInfo<NewPuzzleCase>& info) { return std::string(info.param.name); });

} // namespace
