/*
 * Keeps the document's selection fields in step by turning each event into a fixed set of
 * assignments, mostly taken from totalwords. The events that select the newest word therefore have
 * to be noted after the placed count is up to date.
 */
#include "model/Selection.h"

#include "model/PuzzleDocument.h"

namespace qv {

void noteSelection(PuzzleDocument& doc, SelectionEvent event, int row) {
    switch (event) {
    case SelectionEvent::GridRedrawn:
        doc.regen = 1;
        return;
    case SelectionEvent::NewestPlaced:
        doc.pick = doc.totalwords;
        return;
    case SelectionEvent::NewestPlacedShown:
        doc.pick = doc.totalwords;
        doc.oldpick = doc.totalwords;
        return;
    case SelectionEvent::RebuiltFromNewest:
        doc.relnum = doc.totalwords;
        doc.pick = doc.totalwords;
        return;
    case SelectionEvent::RebuiltFromNewestShown:
        doc.relnum = doc.totalwords;
        doc.pick = doc.totalwords;
        doc.oldpick = doc.totalwords;
        return;
    case SelectionEvent::PlacedRowChosen:
        // Rows count from 0 and words from 1, so row 0 selects word 1; a row outside the range
        // selects 0, no word.
        doc.pick = row >= 0 && row < WordTable<QString>::upper() ? row + 1 : 0;
        return;
    case SelectionEvent::UnusedRowInHand:
        doc.upick = row;
        return;
    }
}

void noteFramedWord(PuzzleDocument& doc, int length) {
    doc.regen = 0;
    doc.oldpick = doc.pick;
    doc.Oldir = doc.listd(doc.pick);
    doc.OldL = length;
}

void relayOutWords(PuzzleDocument& doc) {
    // regen is set before the layout runs; the second event follows it to pick up the count it
    // leaves.
    noteSelection(doc, SelectionEvent::GridRedrawn);
    doc.resetwordsWithinShape();
    noteSelection(doc, SelectionEvent::RebuiltFromNewest);
}

} // namespace qv
