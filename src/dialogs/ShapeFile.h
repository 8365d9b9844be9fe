#pragma once

#include "model/DocumentState.h"
#include "model/Globals.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qv {

// The shape file: the shape mask of the full 25 by 20 grid as text, one number a line,
// every line ended by LF. Line 1 holds "25", line 2 "20", then one line per cell, row by
// row and within a row column by column: "2" for a cell of the shape, "1" for any other.
// 502 lines, 1006 bytes.
constexpr int kShapeRows = ShapeArray<int>::upper1();
constexpr int kShapeColumns = ShapeArray<int>::upper2();

// The bytes of a shape file for `mask` (indexed row, column).
QByteArray shapeFileBytes(const ShapeArray<int>& mask);

// Reads the cells of a shape file: the two count lines are skipped (the file always holds
// the full grid), then 500 cell lines, each the number at its start. Only 0, 1 and 2 are
// kept (any other number counts as 1, outside the shape), so a mask never holds a cell
// state that a puzzle file may not carry. Missing lines read 0; an empty file leaves every
// cell at 1; anything after the 502nd line is not read.
ShapeArray<int> shapeFromBytes(QByteArrayView bytes);

// Reads a shape file; nothing when it cannot be opened or read.
std::optional<ShapeArray<int>> readShapeFile(const QString& path);
// Writes `mask` as a shape file, whole or not at all: a failed write leaves no partial file
// and any earlier file as it was. True when written.
bool writeShapeFile(const QString& path, const ShapeArray<int>& mask);

// The alerts of a shape file that cannot be read or written.
void showShapeLoadingError();
void showShapeSavingError();

// The shared mask routines of the shape editor (rows 1..20, columns 1..25):
// empties the mask (`shapegrid` 1, `GridSelected` false);
void emptyShapeMask(PuzzleDocument& doc);
// takes a read mask into the shared state: `shapegrid` as read, `GridSelected` where it is
// 2, and `Puzzleshape` 1, the sign that the find-a-word layouts may follow it;
void takeShapeMask(PuzzleDocument& doc, const ShapeArray<int>& mask);
// marks the cells of an applied shape as selected (SHOWSHAPE); nothing without one.
void SHOWSHAPE(PuzzleDocument& doc);
// puts back the puzzle's shape as `recorded` (the last step of its history) holds it, for the
// editor's Cancel: the mask with its selected cells and, when the editor's Clear took an
// applied shape off, the shape and its cells in the crossword.
void putBackShape(PuzzleDocument& doc, const DocumentState& recorded);

// The number of shape cells (value 2) in the shared mask.
int shapeCellCount(const PuzzleDocument& doc);

// What the shape editor's OK did with the mask.
enum class ShapeApply {
    Applied,      // more than 100 shape cells: the crossword takes the shape
    Removed,      // no shape cell: any applied shape is taken off
    TooFewCells,  // 1 to 100: nothing changes
};
constexpr int kShapeCellsNeeded = 101;

// The shape editor's OK on the shared state: the grid takes the mask (or is emptied when
// no cell is coloured), the letters go, the grid becomes 25 by 20, the kind the standard
// crossword and the background picture is dropped. The caller closes the editor, lays the
// words out again when some were placed, and repaints. Changes nothing for TooFewCells.
ShapeApply applyShapeMask(PuzzleDocument& doc);

} // namespace qv
