#include "model/ManualPlacement.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(ManualPlacement, TheWordEntryFieldsRulesTable) {
    struct Case {
        const char* text;
        int words;
        ManualWordCheck want;
    };
    const Case cases[] = {
        {"horse", 0, ManualWordCheck::Accepted},
        {"  horse ", 0, ManualWordCheck::Accepted},
        {"", 0, ManualWordCheck::Empty},
        {"   ", 0, ManualWordCheck::Empty},
        {"two words", 0, ManualWordCheck::BlanksOrControl},
        {"tab\tword", 0, ManualWordCheck::BlanksOrControl},
        {"nul\x01word", 0, ManualWordCheck::BlanksOrControl},
        // A letter of two halves (an emoji, a mathematical letter) is refused for itself.
        {"banana\xF0\x9F\x8D\x8C", 0, ManualWordCheck::NoSquare},
        {"\xF0\x9D\x94\xB8", 0, ManualWordCheck::NoSquare},
        {"two \xF0\x9F\x8D\x8C", 0, ManualWordCheck::NoSquare},
        {"a", 0, ManualWordCheck::OneLetter},
        {"horse", 199, ManualWordCheck::ListFull},
        {"horse", 198, ManualWordCheck::Accepted},
    };
    for (const Case& c : cases) {
        resetGlobals();
        globals().wcnt = c.words;
        EXPECT_EQ(checkManualWord(globals(), QString::fromUtf8(c.text)), c.want) << c.text;
    }
    EXPECT_EQ(manualWord(" horse "), "HORSE");
    resetGlobals();
}

// The field takes text by its own menu, the middle button and a drop as well as by typing: a
// soft hyphen or zero-width space from a web page, or an accent typed apart from its letter,
// would each take a square of the grid.
TEST(ManualPlacement, TheWordLosesInvisibleMarksAndKeepsAccentsWithTheirLetters) {
    const struct {
        const char* text;
        const char* word;
    } cases[] = {
        {"hot\u00ADdog", "HOTDOG"},
        {"\u200Bjazz\u200B", "JAZZ"},
        {"cafe\u0301", "CAF\u00C9"},
        {"U\u0308ber", "\u00DCBER"},
        {"\u00A0horse\u00A0", "HORSE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manualWord(QString::fromUtf8(c.text)), QString::fromUtf8(c.word)) << c.text;
    // A one-letter word with an invisible mark is still one letter.
    resetGlobals();
    EXPECT_EQ(checkManualWord(globals(), QString::fromUtf8("a\u00AD")), ManualWordCheck::OneLetter);
}

TEST(ManualPlacement, ADraggedWordNeverFillsTheList) {
    resetGlobals();
    Globals& g = globals();
    g.wcnt = 199;
    g.words(199) = "JAZZ";
    g.ucnt = 1;
    g.ulist(1) = "JAZZ";
    g.manualtext = "JAZZ";
    g.upick = 0;
    EXPECT_EQ(checkManualWord(g, "JAZZ"), ManualWordCheck::Accepted);
    g.upick = 1; // its row is gone
    EXPECT_EQ(checkManualWord(g, "JAZZ"), ManualWordCheck::ListFull);
    resetGlobals();
}

// Ending a wait without a placement keeps the word: its entry and clue stay in the word
// list, and it becomes unused again (a dragged word in its old row with its entry back in its
// place, a typed one last).
TEST(ManualPlacement, EndingAWaitKeepsTheWordUnused) {
    resetGlobals();
    Globals& g = globals();
    const QStringList words = {"HORSE", "JAZZ", "LYNX"};
    const QStringList clues = {"Steed", "Music style", "Wild cat"};
    for (int k = 0; k < 3; ++k) {
        g.words(k + 1) = words[k];
        g.clues(k + 1) = clues[k];
    }
    g.wcnt = 3;
    g.ulist(1) = "JAZZ";
    g.ulist(2) = "LYNX";
    g.ucnt = 2;
    auto table = [&g] {
        QStringList out;
        for (int k = 1; k <= g.wcnt; ++k)
            out << g.words(k) + u'=' + g.clues(k);
        return out;
    };
    auto unused = [&g] {
        QStringList out;
        for (int k = 1; k <= g.ucnt; ++k)
            out << g.ulist(k);
        return out;
    };

    // A dragged word: out of the unused list, to the end of the word list with its clue.
    g.manualtext = "JAZZ";
    g.upick = 0;
    g.manualmode = 1;
    armManualPlacement(g, "jazz");
    EXPECT_EQ(g.currword, "JAZZ");
    EXPECT_EQ(g.currentclue, "Music style");
    EXPECT_EQ(table(), QStringList({"HORSE=Steed", "LYNX=Wild cat", "JAZZ=Music style"}));
    EXPECT_EQ(unused(), QStringList({"LYNX"}));
    EXPECT_EQ(g.upick, -1);
    EXPECT_TRUE(g.manualtext.isEmpty());
    EXPECT_EQ(g.manualmode, 1);
    EXPECT_FALSE(waitingWordLaidOut(g));

    // Its wait ended, it is back in its place in the word list, as before the drag.
    cancelManualPlacement(g);
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_FALSE(g.waitingword.armed);
    EXPECT_EQ(table(), QStringList({"HORSE=Steed", "JAZZ=Music style", "LYNX=Wild cat"}));
    EXPECT_EQ(unused(), QStringList({"JAZZ", "LYNX"}));

    // A typed word: appended, then unused; a second cancel changes nothing.
    armManualPlacement(g, "zebra");
    EXPECT_EQ(g.wcnt, 4);
    EXPECT_EQ(g.currentclue, "");
    cancelManualPlacement(g);
    cancelManualPlacement(g);
    EXPECT_EQ(table(), QStringList({"HORSE=Steed", "JAZZ=Music style", "LYNX=Wild cat", "ZEBRA="}));
    EXPECT_EQ(unused(), QStringList({"JAZZ", "LYNX", "ZEBRA"}));

    // Dropping every unused word while a dragged word waits leaves that word in the word list,
    // and the end of the wait makes it the one unused word.
    g.manualtext = "LYNX";
    g.upick = 1;
    armManualPlacement(g, "LYNX");
    g.deleteunused();
    EXPECT_EQ(table(), QStringList({"HORSE=Steed", "LYNX=Wild cat"}));
    cancelManualPlacement(g);
    EXPECT_EQ(table(), QStringList({"HORSE=Steed", "LYNX=Wild cat"}));
    EXPECT_EQ(unused(), QStringList({"LYNX"}));
    resetGlobals();
}

// The fourth failed click says the word has been deleted: typed or dragged, it is on no list
// afterwards, and the other words stay as they were.
TEST(ManualPlacement, GivingUpDeletesTheWord) {
    for (bool dragged : {false, true}) {
        resetGlobals();
        Globals& g = globals();
        const QStringList words = {"HORSE", "JAZZ", "LYNX"};
        for (int k = 0; k < 3; ++k) {
            g.words(k + 1) = words[k];
            g.clues(k + 1) = words[k].toLower();
        }
        g.wcnt = 3;
        g.ulist(1) = "JAZZ";
        g.ulist(2) = "LYNX";
        g.ucnt = 2;
        g.manualtext = dragged ? "JAZZ" : "";
        g.upick = 0;
        g.manualmode = 1;
        armManualPlacement(g, dragged ? "jazz" : "zebra");
        giveUpManualPlacement(g);
        EXPECT_EQ(g.manualmode, 0);
        QStringList list;
        for (int k = 1; k <= g.wcnt; ++k)
            list << g.words(k) + u'=' + g.clues(k);
        QStringList unused;
        for (int k = 1; k <= g.ucnt; ++k)
            unused << g.ulist(k);
        if (dragged) {
            EXPECT_EQ(list, QStringList({"HORSE=horse", "LYNX=lynx"}));
            EXPECT_EQ(unused, QStringList({"LYNX"}));
        } else {
            EXPECT_EQ(list, QStringList({"HORSE=horse", "JAZZ=jazz", "LYNX=lynx"}));
            EXPECT_EQ(unused, QStringList({"JAZZ", "LYNX"}));
        }
    }
    resetGlobals();
}

} // namespace
} // namespace qv::test
