#pragma once

#include "model/DocumentState.h"
#include "model/PuzzleDocument.h"

namespace qv {

// The grid's size and its shape: what the grid size window, the shape editor, a shape file
// and the Options menu's shape commands do to the puzzle.

// The grid size window's limits.
constexpr int kMinGridSide = 5;
constexpr int kMaxGridColumns = 25;
constexpr int kMaxGridRows = 20;

// What a new grid size did besides the size itself.
struct GridSizeChange {
    bool adjusted = false;      // a word was longer than the smaller side: sides were raised
    bool shapeRemoved = false;  // an applied shape went, the size no longer being 25 by 20
};

// The grid takes a new size: `columns` by `rows`, held within 5..25 columns and 5..20 rows;
// each side is raised to the longest word of the word list, though never past those limits
// (a longer word is left to the unused list when the words are laid out again), and the
// first word no longer starts centred when a word was longer than the smaller side; an
// applied shape is taken off when the size is not 25 by 20. The words are laid out again
// afterwards by the caller (`regen` is set for it).
GridSizeChange resizeGrid(PuzzleDocument& doc, int columns, int rows);

// The applied shape comes off the grid: no cell is blocked or inside a shape any more.
void takeShapeOff(PuzzleDocument& doc);
// The shape editor's Clear: the mask is emptied and no shape is applied; an applied shape
// comes off the grid. True when one came off, so that the grid shows it.
bool clearShape(PuzzleDocument& doc);

// Lays the second data set out afresh on a grid of 20 by 20, as the clue-less crossword
// (`clueless`, SetCWords) or as the clue find-a-word (SetFwords); the crossword's own grid
// size is kept aside in oldxzone and oldyzone meanwhile and is the grid's size again after.
void layOutSecondSetOn20By20(PuzzleDocument& doc, bool clueless);

// The shape mask covers the full 25 by 20 grid, indexed (row, column).
constexpr int kShapeRows = ShapeArray<int>::upper1();
constexpr int kShapeColumns = ShapeArray<int>::upper2();

// The shape editor's mask (rows 1..20, columns 1..25):
// empties the mask (`shapegrid` 1, `GridSelected` false);
void emptyShapeMask(PuzzleDocument& doc);
// takes a read mask into the puzzle: `shapegrid` as read, `GridSelected` where it is 2, and
// `Puzzleshape` 1, the sign that the find-a-word layouts may follow it;
void takeShapeMask(PuzzleDocument& doc, const ShapeArray<int>& mask);
// a cell of the mask is coloured in (part of the shape) or cleared;
void markShapeCell(PuzzleDocument& doc, int row, int column, bool inShape);
// marks the cells of an applied shape as selected (SHOWSHAPE); nothing without one.
void SHOWSHAPE(PuzzleDocument& doc);
// puts back the puzzle's shape as `recorded` (the last step of its history) holds it, for the
// editor's Cancel: the mask with its selected cells and, when the editor's Clear took an
// applied shape off, the shape and its cells in the crossword.
void putBackShape(PuzzleDocument& doc, const DocumentState& recorded);
// The number of shape cells (value 2) in the mask.
int shapeCellCount(const PuzzleDocument& doc);

// What the shape editor's OK did with the mask.
enum class ShapeApply {
    Applied,      // more than 100 shape cells: the crossword takes the shape
    Removed,      // no shape cell: any applied shape is taken off
    TooFewCells,  // 1 to 100: nothing changes
};
constexpr int kShapeCellsNeeded = 101;
// The shape editor's OK: the grid takes the mask (or is emptied when no cell is coloured),
// the letters go, the grid becomes 25 by 20, the kind the standard crossword and the
// background picture is dropped. The caller closes the editor, lays the words out again
// when some were placed, and repaints. Changes nothing for TooFewCells.
ShapeApply applyShapeMask(PuzzleDocument& doc);

} // namespace qv
