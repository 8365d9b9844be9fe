/*
 * Compares the table of puzzle kind descriptors with expectations written out by hand: which codes
 * exist, the titles and instructions, the chooser and source texts, and the grid size and web
 * export flags. Expected texts come from catalogue entries named here, so a wrong entry in the
 * table shows as a difference. Instructions are checked along two paths, directly from the
 * descriptor and through Instruct, which reads and writes the shared globals; both must agree for
 * the same style, message flag and language.
 */
#include "kinds/PuzzleKinds.h"

#include "model/Globals.h"
#include "kinds/Instruct.h"
#include "text/App.h"
#include "text/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace qv;

namespace {

using Entry = QString (*)(const QString&);

// The globals are shared by the whole process, so they are reset before each test and again after
// it; a later test without this fixture then does not inherit its values.
class PuzzleKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        Catalogue::setInterfaceLanguage(QString());
    }
    void TearDown() override { resetGlobals(); }
};

TEST_F(PuzzleKindsTest, EveryKindCodeHasOneDescriptorAndNoOtherCodeHasAny) {
    std::set<int> codes;
    for (const PuzzleKindDescriptor& d : puzzleKindDescriptors()) {
        // The second member of insert's result is false for a value already in the set, which
        // catches two descriptors with the same code.
        EXPECT_TRUE(codes.insert(kindCode(d.kind)).second) << d.name;
        // Addresses are compared, not contents: both lookups must return the table's own entry,
        // not an equal copy.
        EXPECT_EQ(puzzleKindDescriptor(kindCode(d.kind)), &d) << d.name;
        EXPECT_EQ(&puzzleKindDescriptor(d.kind), &d) << d.name;
    }
    // The codes are not contiguous: 14 is a gap between 13 and 15, so a loop over the numbers has
    // to allow for a code without a descriptor.
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}));
    // These are the values just outside both ends, the gap at 14, and two further off; each must
    // give a null descriptor and no kind.
    for (int code : {-1, 0, 14, 16, 99}) {
        EXPECT_EQ(puzzleKindDescriptor(code), nullptr) << code;
        EXPECT_FALSE(puzzleKindOf(code)) << code;
    }
    for (PuzzleKind kind : kAllPuzzleKinds)
        EXPECT_EQ(puzzleKindOf(kindCode(kind)), kind);
}

// What Instruct gives each kind: its title, and the catalogue entry of the instructions by
// word-list style 1 to 5 (nullptr: the instructions stay as they were); the clue-less
// crossword by whether it carries a secret message.
struct InstructionCase {
    int code;
    const char* title;
    // Indexed by style minus one, so style 1 is at 0 and style 5 at 4.
    std::array<Entry, 5> byStyle;
    // A null entry here falls back to the one in byStyle, so a kind without a separate text for
    // messages leaves the whole array empty.
    std::array<Entry, 5> withSecretMessage;
};

// Shared by codes 5, 6 and 7; style 5 has no text of its own.
const Entry kFindAWord[5] = {&App::kInstruct9, &App::kInstruct10, &App::kInstruct11, &App::kInstruct12, nullptr};

std::array<Entry, 5> same(Entry e) { return {e, e, e, e, e}; }
// Copied element by element, because a std::array cannot be initialised from a built-in array.
std::array<Entry, 5> findAWord() { return {kFindAWord[0], kFindAWord[1], kFindAWord[2], kFindAWord[3], nullptr}; }

// Runs 2 languages, 14 kinds, 2 message settings and 5 styles, 280 combinations in all; the trace
// names the one that failed.
TEST_F(PuzzleKindsTest, TitlesAndInstructionsAreWhatInstructGives) {
    const InstructionCase cases[] = {
        {1, "Crossword Puzzle", {&App::kInstruct, &App::kInstruct1, &App::kInstruct2, nullptr, nullptr}, {}},
        {2, "Communicative Crossword Puzzle", same(&App::kInstruct3), {}},
        {3, "Clueless Crossword", same(&App::kInstruct5), same(&App::kInstruct4)},
        {4, "No Peeky Crossword Puzzle", {&App::kInstruct6, &App::kInstruct7, &App::kInstruct8, nullptr, nullptr}, {}},
        {5, "Find-A-Word Puzzle", findAWord(), {}},
        {6, "Clue Find-A-Word Puzzle", findAWord(), {}},
        {7, "Circle Find-A-Word Puzzle", findAWord(), {}},
        {8, "Word Jumble", same(&App::kInstruct13), {}},
        {9, "Clue Jumble", same(&App::kInstruct13), {}},
        {10, "Cartoon Jumble", same(&App::kInstruct13), {}},
        {11, "Word Match", same(&App::kInstruct14), {}},
        {12, "Code Words", same(&App::kInstruct15), {}},
        {13, "Word Definitions", same(&App::kInstruct16), {}},
        {15, "Clue Word Scramble", {}, {}},
    };
    // Kind 15 is expected to give this fixed English text in both languages, so it is compared
    // with a literal and not with a catalogue entry.
    const QString scramble = QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.");
    for (const QString& lang : {QString(), QStringLiteral("de")}) {
        for (const InstructionCase& c : cases) {
            const PuzzleKindDescriptor* d = puzzleKindDescriptor(c.code);
            ASSERT_NE(d, nullptr) << c.code;
            EXPECT_STREQ(d->defaultTitle, c.title);
            for (bool message : {false, true}) {
                for (int style = 1; style <= 5; ++style) {
                    SCOPED_TRACE(QStringLiteral("kind %1 style %2 message %3 language '%4'")
                                     .arg(c.code)
                                     .arg(style)
                                     .arg(message)
                                     .arg(lang)
                                     .toStdString());
                    const std::size_t at = static_cast<std::size_t>(style - 1);
                    // With a message, code 3 takes kInstruct4 where it otherwise takes kInstruct5;
                    // code 1 has an empty second array and so keeps its usual text.
                    Entry entry = message && c.withSecretMessage[at] ? c.withSecretMessage[at] : c.byStyle[at];
                    // A null entry means that the earlier text stays. Code 1 with style 4, for
                    // example, expects the marker "before".
                    const QString expected = c.code == 15 ? scramble : entry ? entry(lang) : QStringLiteral("before");

                    const std::optional<QString> fromDescriptor = d->instructions.text(style, message, lang);
                    // An empty optional is the descriptor's way of saying that it has no text for
                    // the style; the marker stands in for it so that both paths share one expected
                    // value.
                    EXPECT_EQ(fromDescriptor.value_or(QStringLiteral("before")), expected);

                    // Instruct writes titles, instructions and saved copies, so each combination
                    // starts from reset globals.
                    resetGlobals();
                    Globals& g = globals();
                    g.worksheet = kindFromCode(c.code);
                    g.wordlisttype = style;
                    g.message = message;
                    g.PrintLanguage = lang;
                    g.instructions = QStringLiteral("before");
                    // The kind's own instructions stay for a style it has no text for.
                    g.instructionsKind = kindFromCode(c.code);
                    // Markers that differ from what Instruct would write, so a copy saved for the
                    // wrong kind is noticed.
                    g.savepuzzletitle = QStringLiteral("saved title");
                    g.saveinstructions = QStringLiteral("saved instructions");
                    Instruct(globals());
                    EXPECT_EQ(g.Puzzletitle, QString::fromLatin1(c.title));
                    EXPECT_EQ(g.instructions, expected);
                    // Only the standard crossword keeps its own copies.
                    EXPECT_EQ(d->savesTitleAndInstructions, c.code == 1);
                    EXPECT_EQ(g.savepuzzletitle, c.code == 1 ? g.Puzzletitle : QStringLiteral("saved title"));
                    EXPECT_EQ(g.saveinstructions, c.code == 1 ? g.instructions : QStringLiteral("saved instructions"));
                }
            }
        }
    }
}

TEST_F(PuzzleKindsTest, ChooserTextsAndSourcePromptsFollowTheCatalogueNumbering) {
    // Kind k (2..13) takes chooser title kWorksheetMsgPT<2(k-2)> (none for 0) and the
    // description numbered one higher; the word source prompt is kWorksheetMsg<k-2>, the
    // standard crossword's kWorksheetMsg12.
    auto entry = [](const QString& name) {
        // The flag tells a name the catalogue lacks from one that has a text, so a wrongly built
        // name fails by itself.
        bool found = false;
        const QString text = App::entry(name, QString(), &found);
        EXPECT_TRUE(found) << name.toStdString();
        return text;
    };
    // Zero gives the bare stem: kind 2 looks up kWorksheetMsg, not kWorksheetMsg0.
    auto numbered = [](const char* stem, int n) {
        return QString::fromLatin1(stem) + (n == 0 ? QString() : QString::number(n));
    };
    for (const PuzzleKindDescriptor& d : puzzleKindDescriptors()) {
        const int k = kindCode(d.kind);
        SCOPED_TRACE(d.name);
        if (k >= 2 && k <= 13) {
            // Stops the test before a null function pointer could be called below.
            ASSERT_TRUE(d.chooserTitle && d.chooserDescription && d.sourcePrompt);
            // Kind 5, for example, takes title kWorksheetMsgPT6, description kWorksheetMsgPT7 and
            // source prompt kWorksheetMsg3.
            EXPECT_EQ(d.chooserTitle(QString()), entry(numbered("kWorksheetMsgPT", 2 * (k - 2))));
            EXPECT_EQ(d.chooserDescription(QString()), entry(numbered("kWorksheetMsgPT", 2 * (k - 2) + 1)));
            EXPECT_EQ(d.sourcePrompt(QString()), entry(numbered("kWorksheetMsg", k - 2)));
        } else {
            // Kinds 1 and 15 come here; their source prompts are checked after the loop, since
            // each follows a rule of its own.
            EXPECT_FALSE(d.chooserTitle);
            EXPECT_FALSE(d.chooserDescription);
        }
    }
    // One literal text, trailing blank included, so the check does not rest on the catalogue
    // numbering alone.
    EXPECT_EQ(puzzleKindDescriptor(PuzzleKind::CommunicativeCrossword).chooserTitle(QString()),
              QStringLiteral("Communicative Crossword "));
    EXPECT_EQ(puzzleKindDescriptor(PuzzleKind::StandardCrossword).sourcePrompt(QString()), entry("kWorksheetMsg12"));
    const PuzzleKindDescriptor& scramble = puzzleKindDescriptor(PuzzleKind::ClueWordScramble);
    EXPECT_FALSE(scramble.sourcePrompt);
    EXPECT_STREQ(scramble.untranslatedSourcePrompt,
                 "Create Word Scramble Puzzle - Use the Current wordlist, Open a New wordlist or create a Dictionary "
                 "wordlist for this Word Scramble Puzzle.");
}

TEST_F(PuzzleKindsTest, GridSizeAndWebExportByKind) {
    struct Case {
        PuzzleKind kind;
        bool gridSize;
        bool web;
    } cases[] = {
        {PuzzleKind::StandardCrossword, true, true},
        {PuzzleKind::CommunicativeCrossword, false, false},
        {PuzzleKind::CluelessCrossword, false, false},
        {PuzzleKind::NoPeekyCrossword, false, false},
        {PuzzleKind::FindAWord, false, false},
        {PuzzleKind::ClueFindAWord, false, false},
        {PuzzleKind::CircleFindAWord, false, false},
        {PuzzleKind::WordJumble, false, false},
        {PuzzleKind::ClueJumble, false, false},
        {PuzzleKind::CartoonJumble, false, false},
        {PuzzleKind::WordMatch, false, false},
        {PuzzleKind::CodeWords, false, false},
        {PuzzleKind::WordDefinitions, false, false},
        {PuzzleKind::ClueWordScramble, false, false},
    };
    // The loop follows this table and not the descriptors, so a new kind is checked only once it
    // has a row here.
    for (const Case& c : cases) {
        const PuzzleKindDescriptor& d = puzzleKindDescriptor(c.kind);
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.gridSizeChangeable, c.gridSize);
        EXPECT_EQ(d.webExport, c.web);
    }
}

} // namespace
