#include "wordlists/WordEntry.h"

#include "support/PuzzleFixture.h"
#include "support/RecordingWordListHost.h"
#include "text/App.h"

#include <optional>

namespace qv {
namespace {

class WordEntryTest : public test::PuzzleFixture {
protected:
    bool enter(const QString& text) {
        field = text;
        return WordEntry::enterWord(globals(), host, field);
    }
    test::RecordingWordListHost host;
    QString field;
};

TEST_F(WordEntryTest, RefusalsComeInTheirRankAndWithTheirTexts) {
    addWords({"CAT"});
    // A word refused for a character it holds stays in the field for the teacher to mend.
    const bool kept = true;
    struct Case {
        QString typed;
        QString explanation; // empty: no alert
        bool kept = false;
    } cases[] = {
        {QStringLiteral("c t"), App::kErrorAlert4(), kept},
        // Spaces outrank a word that is also too long and already listed.
        {QStringLiteral("abcdefghij klmnopqrstuvwxyz"), App::kErrorAlert4(), kept},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), App::kErrorAlert2Limit().arg(25).arg(25).arg(20)},
        {QStringLiteral("x"), App::kErrorAlert3()},
        // A control character or a TAB inside is refused like a blank.
        {QStringLiteral("ca\tt"), App::kErrorAlert4(), kept},
        {QStringLiteral("ca\u0001t"), App::kErrorAlert4(), kept},
        // So is a letter of two halves, which no grid cell holds whole, even standing alone;
        // the alert names it, not blanks the word does not have.
        {QString::fromUtf8("banana🍌"), App::kErrorAlertNoSquare(), kept},
        {QString::fromUtf8("𝔸"), App::kErrorAlertNoSquare(), kept},
        {QString::fromUtf8("𠀋山"), App::kErrorAlertNoSquare(), kept},
        {QString::fromUtf8("👍🏽"), App::kErrorAlertNoSquare(), kept},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("enter WORDS here"), QString()},
    };
    for (const Case& c : cases) {
        alerts.shown.clear();
        observer->log.clear();
        EXPECT_TRUE(enter(c.typed)) << c.typed.toStdString();
        EXPECT_EQ(field, c.kept ? c.typed : QString()) << c.typed.toStdString();
        EXPECT_EQ(observer->log.count(QStringLiteral("clearEntry")), c.kept ? 0 : 1) << c.typed.toStdString();
        EXPECT_EQ(g.wcnt, 1) << c.typed.toStdString();
        if (c.explanation.isEmpty()) {
            EXPECT_TRUE(alerts.shown.empty()) << c.typed.toStdString();
        } else {
            ASSERT_EQ(alerts.shown.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(alerts.shown[0].message, App::kErrorAlert());
            EXPECT_EQ(alerts.shown[0].explanation, c.explanation) << c.typed.toStdString();
            EXPECT_FALSE(alerts.shown[0].cancelVisible);
        }
    }
    EXPECT_EQ(observer->log.last(), QStringLiteral("focusEntry"));
}

// A word fits the grid when it fits one way: a 22-letter word goes across the 25 by 20 grid, as
// a list's does; a word longer than both sides is refused.
TEST_F(WordEntryTest, AWordLongerThanBothSidesOfTheGridIsRefused) {
    EXPECT_TRUE(enter(QStringLiteral("electroencephalographs")));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(wordList(), QStringList{"ELECTROENCEPHALOGRAPHS"});
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listd(1), 2); // across: the grid has 20 rows
    g.xzone = 5;
    g.yzone = 4;
    enter(QStringLiteral("abcdef"));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, App::kErrorAlert2Limit().arg(5).arg(5).arg(4));
}

TEST_F(WordEntryTest, AWordIsAddedUpperCasedAndPlaced) {
    EXPECT_TRUE(enter(QStringLiteral("  x-ray's  ")));
    EXPECT_EQ(wordList(), QStringList({"X-RAY'S"}));
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.pick, 1);
    EXPECT_TRUE(g.clist(1).isEmpty());
    EXPECT_TRUE(g.gsavecrossword && g.srego && g.sarego);
    EXPECT_EQ(g.saveaction, 2);
    EXPECT_TRUE(host.puzzleToExport && host.wordsToExport);
    EXPECT_NE(observer->first(QStringLiteral("selectLastPlaced")), -1);
    EXPECT_TRUE(alerts.shown.empty());
}

// Text reaches the field by more ways than the checked paste (the field's own menu, the middle
// button, a drop): whatever way it came, an invisible mark is no square of its own and a letter
// with its accent apart is the one letter.
TEST_F(WordEntryTest, AWordTakesNoInvisibleMarkAndItsAccentsJoined) {
    const struct {
        QString typed;
        QString added;
    } cases[] = {
        {QStringLiteral("hot\u00addog"), QStringLiteral("HOTDOG")},
        {QStringLiteral("\u200bcat\u200d\ufeff"), QStringLiteral("CAT")},
        {QStringLiteral("cafe\u0301"), QStringLiteral("CAF\u00c9")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(enter(c.typed));
        EXPECT_EQ(g.words(g.wcnt), c.added);
    }
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_TRUE(alerts.shown.empty());
    // Nothing but invisible marks is nothing to add.
    enter(QStringLiteral("\u200b\u200b"));
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_TRUE(alerts.shown.empty());
}

// A Hebrew crossword takes an English word into its list, where it waits on the unused list
// with the reason; the Hebrew words typed next are placed as before, and an Arabic word typed
// in its joined shapes comes in as its plain letters.
TEST_F(WordEntryTest, AWordReadingAgainstTheCrosswordWaitsAndIsNamed) {
    EXPECT_TRUE(enter(QStringLiteral("שלום")));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(enter(QStringLiteral("horse")));
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("שלום"), QStringLiteral("HORSE")}));
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("HORSE")});
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, App::kListReadsBothWays());
    EXPECT_EQ(alerts.shown[0].explanation, App::kWordsReadLeftToRight().arg(QStringLiteral("HORSE")));

    alerts.shown.clear();
    EXPECT_TRUE(enter(QStringLiteral("שמש")));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("שלום"), QStringLiteral("שמש")}));

    EXPECT_TRUE(enter(QString::fromUtf16(u"\uFEDB\uFE98\uFE8E\uFE8F")));
    EXPECT_EQ(wordList().last(), QStringLiteral("كتاب"));
}

TEST_F(WordEntryTest, ADuplicateAsksAndTheShortFormAddsIt) {
    enter(QStringLiteral("cat"));
    enter(QStringLiteral("dog"));
    observer->log.clear();
    host.puzzleToExport = false;
    alerts.answer(AlertButton::Cancel);
    enter(QStringLiteral("Cat"));
    EXPECT_EQ(g.wcnt, 2);
    alerts.answer(AlertButton::Action);
    enter(QStringLiteral("CAT"));
    EXPECT_EQ(wordList(), QStringList({"CAT", "DOG", "CAT"}));
    ASSERT_EQ(alerts.shown.size(), 2u);
    const AlertSpec& a = alerts.shown[1];
    EXPECT_EQ(a.message, App::kErrorAlert5());
    EXPECT_EQ(a.explanation, App::kErrorAlert6());
    EXPECT_EQ(a.actionCaption, App::kManualOK());
    EXPECT_TRUE(a.cancelVisible);
    EXPECT_EQ(a.cancelCaption, App::kCancel());
    EXPECT_FALSE(a.alternateVisible);
    // The short form leaves the selection and the export flags alone.
    EXPECT_EQ(observer->first(QStringLiteral("selectLastPlaced")), -1);
    EXPECT_FALSE(host.puzzleToExport);
}

// One Enter empties the field once and puts the focus back in it once, whichever way it ends.
TEST_F(WordEntryTest, OneEnterClearsAndFocusesTheFieldOnce) {
    struct Case {
        const char* name;
        QString typed;
        std::optional<AlertButton> answer; // to the duplicate's question
    } cases[] = {
        {"the first word", QStringLiteral("dog"), std::nullopt},
        {"a later word", QStringLiteral("good"), std::nullopt},
        {"a duplicate taken", QStringLiteral("dog"), AlertButton::Action},
        {"a duplicate declined", QStringLiteral("dog"), AlertButton::Cancel},
        {"a refused word", QStringLiteral("x"), std::nullopt},
        {"blanks only", QStringLiteral("   "), std::nullopt},
    };
    for (const Case& c : cases) {
        observer->log.clear();
        if (c.answer)
            alerts.answer(*c.answer);
        EXPECT_TRUE(enter(c.typed)) << c.name;
        EXPECT_TRUE(field.isEmpty()) << c.name;
        EXPECT_EQ(observer->log.count(QStringLiteral("clearEntry")), 1) << c.name;
        EXPECT_EQ(observer->log.count(QStringLiteral("focusEntry")), 1) << c.name;
        // Emptied before anything is asked or added.
        EXPECT_EQ(observer->first(QStringLiteral("clearEntry")), 0) << c.name;
    }
    EXPECT_EQ(wordList(), QStringList({"DOG", "GOOD", "DOG"}));
}

TEST_F(WordEntryTest, AOneLetterDuplicateGetsTheOneCharacterAlert) {
    addWords({"A"});
    enter(QStringLiteral("a"));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, App::kErrorAlert3());
}

TEST_F(WordEntryTest, TheWordLimitKeepsTheTypedText) {
    for (int i = 0; i < 199; ++i)
        g.words(++g.wcnt) = QStringLiteral("W%1").arg(i);
    EXPECT_FALSE(enter(QStringLiteral("more")));
    EXPECT_EQ(field, QStringLiteral("more"));
    EXPECT_EQ(alerts.plain, std::vector<QString>({QStringLiteral("Word Limit Reached")}));
    EXPECT_EQ(g.wcnt, 199);
}

TEST_F(WordEntryTest, PasteFilter) {
    EXPECT_TRUE(WordEntry::pasteRefused(QStringLiteral("a\rb")));
    EXPECT_TRUE(WordEntry::pasteRefused(QStringLiteral("a") + QChar(3)));
    EXPECT_EQ(alerts.beeps, 2);
    EXPECT_FALSE(WordEntry::pasteRefused(QStringLiteral("a\nb")));
    EXPECT_EQ(WordEntry::pastedText(QStringLiteral("a\nb\u2028c\td\u0002")), QStringLiteral("a b c d"));
    // A letter and its accent pasted apart go in as one letter.
    EXPECT_EQ(WordEntry::pastedText(QStringLiteral("cafe\u0301 nin\u0303o")), QStringLiteral("caf\u00e9 ni\u00f1o"));
}

} // namespace
} // namespace qv
