#include "render/games/JumblePicker.h"
#include "render/PrintPreparation.h"

#include "printoptions/JumbleWordTest.h"
#include "render/games/GameFixture.h"

using namespace qv;
using namespace qv::test;

namespace {

class JumblePickerTest : public GameFixture {};

struct Entry {
    const char* word;
    int pos;
};

TEST_F(JumblePickerTest, WorkedCasesPickTheFirstUsableWordFromTheEntriesMadeSoFarGoingRound) {
    const struct {
        const char* secret;
        QStringList list;
        std::vector<Entry> entries; // an empty word marks a letter left without an entry
        bool complete;
    } cases[] = {
        {"CAT", {"CAT", "ACE", "TOT"}, {{"ACE", 2}, {"ACE", 1}, {"TOT", 1}}, true},
        {"cat", {"CAT", "ACE", "TOT"}, {{"ACE", 2}, {"ACE", 1}, {"TOT", 1}}, true},
        {"NOON", {"NOON", "ONE", "NO"}, {{"ONE", 2}, {"ONE", 1}, {"NO", 2}, {"NO", 1}}, true},
        {"ALL", {"ALL", "BALL", "LAD"}, {{"BALL", 2}, {"BALL", 3}, {"LAD", 1}}, true},
        {"ALL", {"ALL", "BALL"}, {{"BALL", 2}, {"BALL", 3}, {"", 0}}, false},
        // The scan for C starts at index 2, past XC, and goes round to it.
        {"ABC", {"XC", "AX", "BX", "ABC"}, {{"AX", 1}, {"BX", 1}, {"XC", 2}}, true},
        // More entries than list words: the scan for D starts past the end and goes round.
        {"ABCD", {"ABCD", "DCBA"}, {{"DCBA", 4}, {"DCBA", 3}, {"DCBA", 2}, {"DCBA", 1}}, true},
        // The second C has no second word to go to.
        {"CC", {"XC", "AX"}, {{"XC", 2}, {"", 0}}, false},
    };
    for (const auto& c : cases) {
        setWords(c.list);
        g.Jumbleword = QString::fromLatin1(c.secret);
        // Stale entries of an earlier pick must not survive.
        for (int i = 0; i <= g.Jword.upper(); ++i) {
            g.Jword(i) = QStringLiteral("OLD");
            g.jpos(i) = 9;
        }
        const int made = pickJumbleEntries(globals(), true);
        EXPECT_EQ(made == static_cast<int>(c.entries.size()), c.complete) << c.secret;
        for (size_t e = 0; e < c.entries.size(); ++e) {
            const int k = static_cast<int>(e) + 1;
            EXPECT_EQ(g.Jword(k), QString::fromLatin1(c.entries[e].word)) << c.secret << " entry " << k;
            EXPECT_EQ(g.jpos(k), c.entries[e].pos) << c.secret << " entry " << k;
        }
    }
}

TEST_F(JumblePickerTest, CluesAreCopiedOrReplacedAndTheWordTestLeavesThemAlone) {
    setList({{"CAT", "Pet"}, {"ACE", "Top card"}, {"TOT", ""}});
    g.Jumbleword = QStringLiteral("CAT");
    g.jclues(3) = QStringLiteral("kept");
    EXPECT_TRUE(checkJumbleWord(globals()));
    EXPECT_EQ(g.jclues(3), "kept");
    Jumble(globals());
    EXPECT_EQ(g.jclues(1), "Top card");
    EXPECT_EQ(g.jclues(2), "Top card");
    EXPECT_EQ(g.jclues(3), "No clue available");
}

TEST_F(JumblePickerTest, WordTestAcceptsCompletePicksAndRefusesMoreThanTwentyFiveLetters) {
    setWords({"CAT", "ACE", "TOT"});
    g.Jumbleword = QStringLiteral("CAT");
    EXPECT_TRUE(checkJumbleWord(globals()));
    EXPECT_EQ(jumbleTestAnswer(true), "Word accepted for Jumble");
    g.Jumbleword.clear();
    EXPECT_TRUE(checkJumbleWord(globals())); // no letter to carry
    setWords({"XC", "AX", "BX", "ABC"});
    g.Jumbleword = QStringLiteral("ABC");
    EXPECT_TRUE(checkJumbleWord(globals()));
    g.Jumbleword = QStringLiteral("ABCQ");
    EXPECT_FALSE(checkJumbleWord(globals()));
    EXPECT_EQ(jumbleTestAnswer(false), "Insufficient common letters to complete");
    // The last word of a list as long as its secret word: its later letters are carried by
    // words early in the list.
    setWords({"SUN", "MOON", "STAR", "COMET", "ORBIT", "PLANET", "GALAXY", "ROCKET", "ASTRONAUT"});
    g.Jumbleword = QStringLiteral("ASTRONAUT");
    EXPECT_TRUE(checkJumbleWord(globals()));

    // Word k carries letter k, so every letter finds a word; only the length decides.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList carriers;
    for (QChar c : alphabet)
        carriers << QString(c) + QStringLiteral("#");
    setWords(carriers);
    g.Jumbleword = alphabet.left(25);
    EXPECT_TRUE(checkJumbleWord(globals()));
    g.Jumbleword = alphabet;
    g.Jword(26) = QStringLiteral("UNTOUCHED");
    EXPECT_FALSE(checkJumbleWord(globals()));
    EXPECT_EQ(g.Jword(26), "UNTOUCHED");
}

// Every letter, of whatever alphabet, can be given a code; any other character cannot, and
// the test names it with the word that holds it (the secret word first).
TEST_F(JumblePickerTest, CodeWordsNameTheFirstCharacterThatCannotBeCoded) {
    const struct {
        const char* secret;
        QStringList list;
        const char* word; // nullptr: every character can be coded
        char16_t character;
    } cases[] = {
        {"cat", {"CAT", "ace", "TOT"}, nullptr, 0},
        {"CAT", {"CAT", "ACÉ", "TÜT"}, nullptr, 0}, // accented letters are letters
        {"ÑØ", {"ÑØ", "AÑO", "ØRE"}, nullptr, 0},
        {"CAT", {"CAT", "ACE", "T-OT"}, "T-OT", u'-'}, // a picked word with a hyphen
        {"C@T", {"C@T", "ACE", "@B", "TOT"}, "C@T", u'@'},
        {"CAT", {"CAT", "AC E", "TOT"}, "AC E", u' '},
        {"CA7", {"CA7", "ACE", "A7"}, "CA7", u'7'},
    };
    for (const auto& c : cases) {
        setWords(c.list);
        g.Jumbleword = QString::fromUtf8(c.secret);
        ASSERT_TRUE(checkJumbleWord(globals())) << c.secret;
        const std::optional<UncodableCharacter> u = codeWordsUncodable(globals());
        ASSERT_EQ(u.has_value(), c.word != nullptr) << c.secret;
        if (u) {
            EXPECT_EQ(u->word, QString::fromUtf8(c.word));
            EXPECT_EQ(u->character, QChar(c.character));
        }
    }
    EXPECT_EQ(uncodableExplanation({QStringLiteral("T-OT"), u'-'}),
              "The word \u201CT-OT\u201D holds the character \u201C-\u201D, which cannot be given a code number. "
              "Choose another secret word, or take the character out of the word in the word list.");
    EXPECT_EQ(uncodableExplanation({QStringLiteral("AC E"), u' '}),
              "The word \u201CAC E\u201D holds a blank, which cannot be given a code number. "
              "Choose another secret word, or take the character out of the word in the word list.");
}

} // namespace
