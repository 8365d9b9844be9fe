#include "model/Selection.h"

#include "model/PuzzleDocument.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The selection as one value: selected word, last frame, drawn afresh, crossing record, unused row.
struct Picked {
    int pick, oldpick, regen, relnum, upick;
    bool operator==(const Picked&) const = default;
};

Picked pickedOf(const PuzzleDocument& d) { return {d.pick, d.oldpick, d.regen, d.relnum, d.upick}; }

std::ostream& operator<<(std::ostream& os, const Picked& p) {
    return os << "pick " << p.pick << " oldpick " << p.oldpick << " regen " << p.regen << " relnum " << p.relnum
              << " upick " << p.upick;
}

TEST(Selection, EachEventSetsWhatItSaysAndKeepsTheRest) {
    // Seven placed words; every field starts at a value no event gives it.
    const Picked start{3, 4, 0, 5, 6};
    struct Case {
        SelectionEvent event;
        int row;
        const char* name;
        Picked want;
    };
    const Case cases[] = {
        {SelectionEvent::GridRedrawn, 0, "GridRedrawn", {3, 4, 1, 5, 6}},
        {SelectionEvent::NewestPlaced, 0, "NewestPlaced", {7, 4, 0, 5, 6}},
        {SelectionEvent::NewestPlacedShown, 0, "NewestPlacedShown", {7, 7, 0, 5, 6}},
        {SelectionEvent::RebuiltFromNewest, 0, "RebuiltFromNewest", {7, 4, 0, 7, 6}},
        {SelectionEvent::RebuiltFromNewestShown, 0, "RebuiltFromNewestShown", {7, 7, 0, 7, 6}},
        // A list row counts from 0, a placed word from 1; a row outside the tables selects none.
        {SelectionEvent::PlacedRowChosen, 0, "first row", {1, 4, 0, 5, 6}},
        {SelectionEvent::PlacedRowChosen, 199, "last row the tables hold", {200, 4, 0, 5, 6}},
        {SelectionEvent::PlacedRowChosen, 200, "row past the tables", {0, 4, 0, 5, 6}},
        {SelectionEvent::PlacedRowChosen, -1, "no row", {0, 4, 0, 5, 6}},
        {SelectionEvent::UnusedRowInHand, 2, "unused row", {3, 4, 0, 5, 2}},
        {SelectionEvent::UnusedRowInHand, -1, "no unused row", {3, 4, 0, 5, -1}},
    };
    for (const Case& c : cases) {
        PuzzleDocument doc;
        doc.totalwords = 7;
        doc.pick = start.pick;
        doc.oldpick = start.oldpick;
        doc.regen = start.regen;
        doc.relnum = start.relnum;
        doc.upick = start.upick;
        noteSelection(doc, c.event, c.row);
        EXPECT_EQ(pickedOf(doc), c.want) << c.name;
    }
}

TEST(Selection, AFramedWordIsTheFrameTheNextHighlightErases) {
    PuzzleDocument doc;
    doc.totalwords = 2;
    doc.listd(2) = 1;
    doc.pick = 2;
    doc.regen = 1;
    noteFramedWord(doc, 5);
    EXPECT_EQ(doc.regen, 0);
    EXPECT_EQ(doc.oldpick, 2);
    EXPECT_EQ(doc.Oldir, 1);
    EXPECT_EQ(doc.OldL, 5);
}

class RelayOut : public PuzzleFixture {};

// The layout taken afresh selects the newest placed word and starts Relocate's record from it,
// as every rebuild does, and the grid counts as drawn afresh (no grid view highlights here).
TEST_F(RelayOut, SelectsTheNewestWordOfTheNewLayout) {
    addWords({"HORSE", "HOUSE", "ROSE"});
    g.pick = 1;
    g.relnum = 1;
    relayOutWords(g);
    ASSERT_GT(g.totalwords, 1);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(g.relnum, g.totalwords);
    EXPECT_EQ(g.regen, 1);
}

} // namespace
} // namespace qv::test
