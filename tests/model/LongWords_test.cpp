// Words that cannot fit the grid never take the other words' places with them: whatever
// way the words come in and whatever their order, such a word waits on the unused list with
// its clue and the layout goes on with the next word.

#include "dialogs/GridSize.h"
#include "dialogs/WordListEditor.h"
#include "dictionary/ADictionary.h"
#include "dictionary/FoundWords.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

const QString kTwentyFive = QStringLiteral("UVULOPALATOPHARYNGOPLASTY");
const QString kTwentyNine = QStringLiteral("FLOCCINAUCINIHILIPILIFICATION");
const QStringList kShort{QStringLiteral("STONE"), QStringLiteral("NOTES"), QStringLiteral("TONES"),
                         QStringLiteral("ONSET")};

QString clueOf(const QString& word) { return QStringLiteral("clue of ") + word.toLower(); }

// Each case starts from a fresh shared state (the main window's start values), with a
// recording observer, scripted alerts and a fixed random source.
class LongWords : public ::testing::Test {
protected:
    LongWords() { fresh(); }
    ~LongWords() override {
        observer.reset();
        setRandomSource(nullptr);
        resetGlobals();
    }
    static Globals& st() { return globals(); }
    void fresh() {
        observer.reset();
        resetGlobals();
        st().applyStartValues();
        observer = std::make_unique<test::RecordingObserver>();
        setRandomSource(std::make_unique<SystemRandom>(12345));
    }
    static QStringList table(const WordTable<QString>& t, int n) {
        QStringList out;
        for (int k = 1; k <= n; ++k)
            out << t(k);
        return out;
    }
    static QStringList placedWords() { return table(st().list, st().totalwords); }
    static QStringList unusedWords() { return table(st().ulist, st().ucnt); }
    static void addAll(const QStringList& ws) {
        Globals& g = st();
        for (const QString& w : ws) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.clues(g.wcnt) = clueOf(w);
        }
    }
    static void type(const QString& w) {
        addAll({w});
        st().Setwords();
    }
    // The letters of a run of cells, spaces for empty cells.
    static QString run(int x, int y, int d, int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            const QString& c = st().letter(d == 1 ? x : x + i, d == 1 ? y + i : y);
            s += c.isEmpty() ? QStringLiteral(" ") : c;
        }
        return s;
    }

    std::unique_ptr<test::RecordingObserver> observer;
    test::ScriptedAlerts alerts;

    // Every short word placed; the long word waiting (when it cannot fit the grid) or either
    // placed or waiting (when it fits one way); each word of the list on exactly one of the
    // two lists, the boxes and captions saying the same.
    void expectLayout(const QString& longWord, const QString& where, const QString& longClue) {
        SCOPED_TRACE(where.toStdString());
        const Globals& g = st();
        const bool fits = longWord.size() <= g.xzone || longWord.size() <= g.yzone;
        QStringList placed = placedWords();
        const bool longPlaced = placed.removeAll(longWord) > 0;
        EXPECT_TRUE(fits || !longPlaced);
        placed.sort();
        QStringList shorts = kShort;
        shorts.sort();
        EXPECT_EQ(placed, shorts);
        const QStringList unused = longPlaced ? QStringList{} : QStringList{longWord};
        EXPECT_EQ(unusedWords(), unused);
        EXPECT_EQ(g.totalwords + g.ucnt, g.wcnt);
        // The long word stays in the word list with its clue, placed or not.
        int entries = 0;
        for (int k = 1; k <= g.wcnt; ++k) {
            if (g.words(k) == longWord) {
                ++entries;
                EXPECT_EQ(g.clues(k), longClue);
            }
        }
        EXPECT_EQ(entries, 1);
        EXPECT_EQ(observer->placed.size(), g.totalwords);
        EXPECT_EQ(observer->unused.size(), g.ucnt);
        EXPECT_EQ(observer->placedCaption, QStringLiteral("Wordlist (%1)").arg(g.totalwords));
        if (g.ucnt > 0 || !observer->unusedCaption.isEmpty()) {
            EXPECT_EQ(observer->unusedCaption, QStringLiteral("Unused (%1)").arg(g.ucnt));
        }
        // Each placed word stands in the grid where its entry says.
        for (int k = 1; k <= g.totalwords; ++k)
            EXPECT_EQ(run(g.listx(k), g.listy(k), g.listd(k), static_cast<int>(g.list(k).size())), g.list(k));
    }
};

// Typing the words one by one, the long one at each place in the order.
TEST_F(LongWords, TypedInAnyOrder) {
    for (const QString& longWord : {kTwentyFive, kTwentyNine}) {
        for (int at = 0; at <= kShort.size(); ++at) {
            fresh();
            QStringList order = kShort;
            order.insert(at, longWord);
            for (const QString& w : order)
                type(w);
            expectLayout(longWord, longWord + QStringLiteral(" typed at %1").arg(at), clueOf(longWord));
        }
    }
}

// The layouts of the whole list: every command that lays the words out again.
TEST_F(LongWords, EveryRebuildSetsTheLongWordAside) {
    struct Path {
        const char* name;
        std::function<void(Globals&)> run;
        bool longWordFound = false; // the long word comes from the dictionary window, with no clue
    };
    test::RecordingWindow window;
    const std::vector<Path> paths{
        {"Regenerate", [](Globals& x) { x.resetwordsWithinShape(); }},
        {"import OK", [](Globals& x) { x.resetwords(); }},
        {"longest first", [](Globals& x) { x.wordlength(1); }},
        {"shortest first", [](Globals& x) { x.wordlength(2); }},
        {"A-Z", [](Globals& x) { x.wordalpha(1, x.PrintLanguage); }},
        {"Z-A", [](Globals& x) { x.wordalpha(2, x.PrintLanguage); }},
        {"random order", [](Globals& x) { x.wordrandom(); }},
        {"word-list editor OK",
         [&window](Globals&) {
             WordListEditor editor(globals(), WordListEditorMode::Create);
             editor.Display();
             editor.apply(window);
         }},
        {"dictionary Add, the long word listed",
         [&window](Globals& x) {
             x.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("test"));
             x.worksheet = PuzzleKind::StandardCrossword;
             AddExtraWords(globals(), {}, false, window, [] {});
         }},
        {"dictionary Add of the long word",
         [&window](Globals& x) {
             x.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("test"));
             x.worksheet = PuzzleKind::StandardCrossword;
             AddExtraWords(globals(), {kTwentyFive, kTwentyNine}, false, window, [] {});
         },
         true},
        {"grid size",
         [](Globals& x) {
             setGridSize(x, QStringLiteral("25"), QStringLiteral("20"));
             x.resetwordsWithinShape();
         }},
    };
    for (const Path& path : paths) {
        for (const QString& longWord : {kTwentyFive, kTwentyNine}) {
            for (int at = 0; at <= kShort.size(); ++at) {
                for (int startpos : {0, 1, 2}) {
                    fresh();
                    st().startpos = startpos;
                    QStringList order = kShort;
                    if (!path.longWordFound)
                        order.insert(at, longWord);
                    addAll(order);
                    path.run(st());
                    const QString where = QString::fromLatin1(path.name) + u' ' + longWord +
                                          QStringLiteral(" at %1, start %2").arg(at).arg(startpos);
                    if (path.longWordFound) {
                        // Both came in: each is placed or waits, and the others stay placed.
                        QStringList placed = placedWords();
                        placed.removeAll(kTwentyFive);
                        EXPECT_EQ(placed.size(), kShort.size()) << qPrintable(where);
                        EXPECT_TRUE(unusedWords().contains(kTwentyNine)) << qPrintable(where);
                        EXPECT_EQ(st().totalwords + st().ucnt, st().wcnt) << qPrintable(where);
                        continue;
                    }
                    expectLayout(longWord, where, clueOf(longWord));
                }
            }
        }
    }
}

// A 25-letter first word of a centred-down start goes across the 25-column grid.
TEST_F(LongWords, AFirstWordTooTallGoesAcross) {
    Globals& g = st();
    g.startpos = 1;
    addAll({kTwentyFive, QStringLiteral("PLAY")});
    g.resetwordsWithinShape();
    ASSERT_GE(g.totalwords, 1);
    EXPECT_EQ(g.list(1), kTwentyFive);
    EXPECT_EQ(g.listd(1), 2);
    EXPECT_EQ(g.listx(1), 1);
    EXPECT_EQ(g.listy(1), 10);
    EXPECT_TRUE(alerts.shown.empty());
}

// A grid made smaller than the words: those that no longer fit wait, the rest are laid out.
TEST_F(LongWords, AGridTooSmallForSomeWords) {
    Globals& g = st();
    addAll({QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("STONE"), QStringLiteral("NOTES")});
    g.xzone = 10;
    g.yzone = 10;
    g.resetwordsWithinShape();
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("STONE"), QStringLiteral("NOTES")}));
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("ABCDEFGHIJKL")});
}

// Blank entries are no words: they are neither placed nor waiting, and never block the first
// placement.
TEST_F(LongWords, ABlankFirstEntryIsPassedOver) {
    Globals& g = st();
    addAll({QStringLiteral(" "), QStringLiteral("STONE"), QStringLiteral("NOTES")});
    g.resetwordsWithinShape();
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("STONE"), QStringLiteral("NOTES")}));
    EXPECT_TRUE(unusedWords().isEmpty());
}

} // namespace
} // namespace qv
