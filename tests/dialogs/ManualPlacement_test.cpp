/*
 * Follows a word placed by hand through its three steps: the check of the entered text, the arming
 * that makes it the current word at the end of the word list, and the giving up that undoes the
 * arming. A dragged word is known by manualtext and its row upick; other text counts as typed. All
 * steps share the globals, so each test resets them before and after.
 */
#include "dialogs/ManualPlacement.h"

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
        {"a", 0, ManualWordCheck::OneLetter},
        {"horse", 199, ManualWordCheck::ListFull},
        {"horse", 198, ManualWordCheck::Accepted},
    };
    for (const Case& c : cases) {
        resetGlobals();
        // Only the count matters here: at 198 one more word fits as entry 199, at 199 none does.
        globals().wcnt = c.words;
        EXPECT_EQ(checkManualWord(globals(), QString::fromLatin1(c.text)), c.want) << c.text;
    }
    EXPECT_EQ(manualWord(" horse "), "HORSE");
    resetGlobals();
}

TEST(ManualPlacement, ADraggedWordNeverFillsTheList) {
    resetGlobals();
    Globals& g = globals();
    g.wcnt = 199;
    g.words(199) = "JAZZ";
    g.ucnt = 1;
    g.ulist(1) = "JAZZ";
    g.manualtext = "JAZZ";
    // upick counts from 0 and ulist from 1, so 0 means ulist(1). The word is already one of the
    // 199 and only moves, so it needs no free entry.
    g.upick = 0;
    EXPECT_EQ(checkManualWord(g, "JAZZ"), ManualWordCheck::Accepted);
    g.upick = 1; // its row is gone
    EXPECT_EQ(checkManualWord(g, "JAZZ"), ManualWordCheck::ListFull);
    resetGlobals();
}

TEST(ManualPlacement, GivingUpPutsTheListsBackAsTheyWere) {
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

    // A dragged word: out of both lists, to the end of the word list with its clue.
    g.manualtext = "JAZZ";
    g.upick = 0;
    g.manualmode = 1;
    armManualPlacement(g, "jazz");
    EXPECT_EQ(g.currword, "JAZZ");
    EXPECT_EQ(g.currentclue, "Music style");
    // JAZZ left entry 2, LYNX moved up, and JAZZ was added again at the end: 3 - 1 + 1.
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_EQ(g.words(2), "LYNX");
    EXPECT_EQ(g.words(3), "JAZZ");
    EXPECT_EQ(g.clues(3), "Music style");
    EXPECT_EQ(g.ucnt, 1);
    EXPECT_EQ(g.upick, -1);
    EXPECT_TRUE(g.manualtext.isEmpty());
    EXPECT_EQ(g.manualmode, 1);

    // Giving up has to restore positions too: JAZZ returns ahead of LYNX in both lists.
    giveUpManualPlacement(g);
    EXPECT_EQ(g.wcnt, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.words(k + 1), words[k]);
        EXPECT_EQ(g.clues(k + 1), clues[k]);
    }
    EXPECT_EQ(g.ucnt, 2);
    EXPECT_EQ(g.ulist(1), "JAZZ");
    EXPECT_EQ(g.ulist(2), "LYNX");

    // A typed word: appended, then gone again; a second give-up changes nothing.
    armManualPlacement(g, "zebra");
    EXPECT_EQ(g.wcnt, 4);
    EXPECT_EQ(g.currentclue, "");
    giveUpManualPlacement(g);
    giveUpManualPlacement(g);
    EXPECT_EQ(g.wcnt, 3);
    // The entry above the lowered count is emptied as well.
    EXPECT_EQ(g.words(4), "");
    EXPECT_EQ(g.ucnt, 2);
    resetGlobals();
}

} // namespace
} // namespace qv::test
