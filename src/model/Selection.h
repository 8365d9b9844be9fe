#pragma once

namespace qv {

class PuzzleDocument;

// The selection: the placed word the word lists and the grid view show as selected (`pick`),
// the unused row in hand (`upick`), the frame the grid view drew last around a word
// (`oldpick`, `Oldir`, `OldL`), whether the grid was drawn afresh since (`regen` 1: there is no
// old frame to erase, and a new document keeps the picture shown) and the crossing record
// Relocate goes on from (`relnum`). Every change of them outside the engine goes through
// these operations.
enum class SelectionEvent {
    // The grid is drawn afresh: the next highlight erases no old frame, and a new document
    // made next keeps the picture.
    GridRedrawn,
    // The newest placed word is selected (a word placed, the list after a delete).
    NewestPlaced,
    // As NewestPlaced, the grid view's last frame taken to be the newest word's (the grid shown
    // anew from the document: a new size, Undo and Redo).
    NewestPlacedShown,
    // The words were laid out again: the newest placed word is selected and Relocate's
    // crossing record starts from it.
    RebuiltFromNewest,
    // As RebuiltFromNewest, the grid view's last frame taken to be the newest word's.
    RebuiltFromNewestShown,
    // Row `row` (from 0) of the placed-word list is chosen: its word is selected (none for a
    // row outside the tables).
    PlacedRowChosen,
    // Row `row` (from 0) of the unused list is in hand.
    UnusedRowInHand,
};

void noteSelection(PuzzleDocument& doc, SelectionEvent event, int row = 0);

// The grid view framed the selected word, `length` cells long: the frame the next highlight
// erases, and the grid no longer counts as drawn afresh.
void noteFramedWord(PuzzleDocument& doc, int length);

// Lays the words out again within the grid's shape after a change that drops the layout (a
// shape taken off, the current words taken for a new crossword), the grid drawn afresh, and
// selects the newest placed word as a rebuild does.
void relayOutWords(PuzzleDocument& doc);

} // namespace qv
