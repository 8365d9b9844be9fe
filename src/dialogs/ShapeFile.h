#pragma once

#include "model/GridShape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qv {

// The shape file: the shape mask of the full 25 by 20 grid as text, one number a line,
// every line ended by LF. Line 1 holds "25", line 2 "20", then one line per cell, row by
// row and within a row column by column: "2" for a cell of the shape, "1" for any other.
// 502 lines, 1006 bytes. The mask routines of the shape editor are the puzzle's own
// (model/GridShape.h).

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

} // namespace qv
