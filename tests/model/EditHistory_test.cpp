// The undo history: putting a captured state back gives the very puzzle file it was taken
// from; Undo and Redo walk the states with their captions; the unsaved mark follows the saved
// state; and the memory cap drops the oldest states but never the guaranteed hundred edits.

#include "model/EditHistory.h"

#include "documents/PuzzleFile.h"

#include "support/EverydayLists.h"
#include "support/FullCrossword.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class EditHistoryTest : public PuzzleFixture {
protected:
    std::unique_ptr<DocumentState> now() { return DocumentState::capture(g); }
    void regenerate(unsigned seed) {
        setRandomSource(std::make_unique<SystemRandom>(seed));
        g.wordrandom();
    }
    void restore(const DocumentState* s) {
        ASSERT_NE(s, nullptr);
        s->restoreInto(g);
    }
};

TEST_F(EditHistoryTest, PuttingAStateBackGivesTheSameFileAndUndoRedoWalkTheEdits) {
    layOut(g, manyWords().mid(0, 12), {});
    const QByteArray start = writePuzzleFile(g);
    EditHistory history;
    history.reset(now(), true);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.unsaved());

    regenerate(11);
    const QByteArray afterRegenerate = writePuzzleFile(g);
    ASSERT_NE(afterRegenerate, start);
    EXPECT_TRUE(history.record(QStringLiteral("Regenerate"), now()));
    g.Puzzletitle = QStringLiteral("Pond Life");
    EXPECT_TRUE(history.record(QStringLiteral("Title"), now()));
    const QByteArray end = writePuzzleFile(g);
    // An edit that changes nothing is no step.
    EXPECT_FALSE(history.record(QStringLiteral("Regenerate"), now()));
    EXPECT_EQ(history.steps(), 2u);
    EXPECT_TRUE(history.unsaved());
    EXPECT_EQ(history.undoCaption(), QStringLiteral("Title"));

    restore(history.undo());
    EXPECT_EQ(writePuzzleFile(g), afterRegenerate);
    EXPECT_EQ(history.undoCaption(), QStringLiteral("Regenerate"));
    EXPECT_EQ(history.redoCaption(), QStringLiteral("Title"));
    restore(history.undo());
    EXPECT_EQ(writePuzzleFile(g), start);
    EXPECT_FALSE(history.unsaved()) << "back at the saved state";
    EXPECT_EQ(history.undo(), nullptr);

    restore(history.redo());
    restore(history.redo());
    EXPECT_EQ(writePuzzleFile(g), end);
    EXPECT_EQ(history.redo(), nullptr);
    EXPECT_TRUE(history.unsaved());
}

TEST_F(EditHistoryTest, TheSavedMarkFollowsTheSavedStateAndANewEditDropsTheRedos) {
    layOut(g, manyWords().mid(0, 8), {});
    EditHistory history;
    history.reset(now(), false);
    EXPECT_TRUE(history.unsaved()) << "a puzzle never saved";
    g.Puzzletitle = QStringLiteral("One");
    history.record(QStringLiteral("One"), now());
    history.markSaved();
    EXPECT_FALSE(history.unsaved());
    g.Puzzletitle = QStringLiteral("Two");
    history.record(QStringLiteral("Two"), now());
    EXPECT_TRUE(history.unsaved());
    restore(history.undo());
    EXPECT_FALSE(history.unsaved());
    restore(history.undo());
    EXPECT_TRUE(history.unsaved()) << "before the saved state";

    // A new edit from here drops "One" and "Two", the saved state with them: no way back to
    // what the file holds means the document stays unsaved.
    g.Puzzletitle = QStringLiteral("Three");
    history.record(QStringLiteral("Three"), now());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.steps(), 1u);
    EXPECT_TRUE(history.unsaved());
    restore(history.undo());
    EXPECT_TRUE(history.unsaved());
}

// A copy keeps each table only up to its last entry; what it puts back and what counts as
// the same puzzle must still be the whole table.
TEST_F(EditHistoryTest, TablesComeBackWholeAndCompareAsWholeTables) {
    const auto full = [&] {
        g.fill(50, 50) = QStringLiteral("Q"); // the very last entry of the largest table
        g.letter(1, 1) = QStringLiteral("A");
        g.words(200) = QStringLiteral("LAST");
        g.listx(3) = 7;
    };
    full();
    const std::unique_ptr<DocumentState> filled = now();
    g.fill(50, 50).clear();
    g.letter(1, 1).clear();
    g.words(200).clear();
    g.listx(3) = 0;
    const std::unique_ptr<DocumentState> cleared = now();
    EXPECT_FALSE(*filled == *cleared);

    // Putting the short copy back over a full table empties what lies past its end.
    full();
    cleared->restoreInto(g);
    EXPECT_TRUE(g.fill(50, 50).isNull());
    EXPECT_TRUE(g.letter(1, 1).isNull());
    EXPECT_TRUE(g.words(200).isNull());
    EXPECT_EQ(g.listx(3), 0);
    EXPECT_TRUE(*now() == *cleared);

    filled->restoreInto(g);
    EXPECT_EQ(g.fill(50, 50), QStringLiteral("Q"));
    EXPECT_EQ(g.words(200), QStringLiteral("LAST"));
    EXPECT_EQ(g.listx(3), 7);
    EXPECT_TRUE(*now() == *filled);

    // An empty text where there was none is no change, as it was never one for the tables
    // themselves; the text keeps what it was.
    cleared->restoreInto(g);
    g.clues(150) = QStringLiteral("");
    const std::unique_ptr<DocumentState> emptyText = now();
    EXPECT_TRUE(*emptyText == *cleared);
    EXPECT_TRUE(*cleared == *emptyText);
    g.clues(150) = QString();
    emptyText->restoreInto(g);
    EXPECT_FALSE(g.clues(150).isNull());
    EXPECT_TRUE(g.clues(150).isEmpty());
}

TEST_F(EditHistoryTest, TheCapDropsTheOldestStatesButKeepsTheGuaranteedEdits) {
    layOut(g, manyWords().mid(0, 6), {});
    const std::size_t one = now()->ownBytes();
    struct Case {
        std::size_t minimum;
        std::size_t cap;
        int edits;
    };
    // Room for about 10 states: the cap rules above the minimum, the minimum above the cap,
    // and a cap never reached.
    const Case cases[] = {{3, one * 10, 30}, {20, one * 10, 30}, {3, one * 1000, 30}};
    const QString firstTitle = g.Puzzletitle;
    for (const Case& c : cases) {
        g.Puzzletitle = firstTitle;
        EditHistory history(c.minimum, c.cap);
        history.reset(now(), true);
        for (int i = 1; i <= c.edits; ++i) {
            g.Puzzletitle = QStringLiteral("Title %1").arg(i);
            history.record(QStringLiteral("Edit %1").arg(i), now());
        }
        const std::size_t kept = history.steps();
        const std::string where = std::to_string(c.minimum) + " steps, cap " + std::to_string(c.cap);
        EXPECT_GE(kept, c.minimum) << where;
        // Above the guaranteed edits the cap rules: what is kept fits under it...
        if (kept > c.minimum) {
            EXPECT_LE(history.memoryBytes(), c.cap) << where;
        }
        // ...and no more is dropped than it takes: one state more would pass the cap.
        if (kept > c.minimum && kept < static_cast<std::size_t>(c.edits)) {
            EXPECT_GT(history.memoryBytes() + one + one / 10, c.cap) << where;
        }
        if (c.cap > one * 100) {
            EXPECT_EQ(kept, static_cast<std::size_t>(c.edits)) << where;
        }
        EXPECT_TRUE(history.unsaved()) << where;

        std::size_t undone = 0;
        while (const DocumentState* s = history.undo()) {
            s->restoreInto(g);
            ++undone;
        }
        EXPECT_EQ(undone, kept) << where;
        const int oldest = c.edits - static_cast<int>(kept);
        EXPECT_EQ(g.Puzzletitle, oldest == 0 ? firstTitle : QStringLiteral("Title %1").arg(oldest)) << where;
        EXPECT_TRUE(history.undoCaption().isEmpty());
        // Back at the start of what is kept: the file's state was dropped unless nothing was.
        EXPECT_EQ(history.unsaved(), oldest != 0) << where;
    }
}

TEST_F(EditHistoryTest, FiveHundredRegeneratesOfTwoHundredWordsStayUnderTheCap) {
    const QStringList words = everydayList(200, 99);
    layOut(g, words, {});
    EditHistory history;
    history.reset(now(), true);
    std::size_t recorded = 0;
    for (unsigned i = 0; i < 500; ++i) {
        regenerate(1000 + i);
        recorded += history.record(QStringLiteral("Regenerate"), now()) ? 1 : 0;
        ASSERT_LE(history.memoryBytes(), EditHistory::kMemoryCap);
    }
    EXPECT_GT(recorded, 400u);
    EXPECT_GE(history.steps(), EditHistory::kMinimumSteps);
}

} // namespace
