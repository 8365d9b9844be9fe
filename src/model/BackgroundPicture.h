#pragma once

#include "model/PuzzleDocument.h"

#include <QImage>
#include <QString>

namespace qv {

// The grid's background picture as part of the puzzle: the picture itself (`Clipart`),
// whether it is in the grid (`newbmp` 1), stretched over it or not, the block of cells it
// keeps free of words, and whether the empty cells' frames show (`showgrid`): they show
// exactly when no picture is in the grid.

// The block of cells, columns c1..c2 and rows r1..r2, that picture position 1 to 5
// reserves in a grid of the given size; position 0 reserves none (empty block).
struct CellBlock {
    int c1 = 0, c2 = -1, r1 = 0, r2 = -1;
    bool contains(int column, int row) const { return column >= c1 && column <= c2 && row >= r1 && row <= r2; }
};
CellBlock pictureBlock(int position, int xzone, int yzone);

// Puts the picture in `Clipart` into the grid: `newbmp` 1 and the cell states of the
// block of `gposition` (6 draws one of the blocks 1 to 5). Letters stay; an unknown
// position leaves the cells as they are.
void placePictureBlock(PuzzleDocument& g);

// A picture was chosen from `file`: it is the background picture, and the next choice of a
// picture starts in that file's folder.
void pictureChosen(PuzzleDocument& doc, const QString& file, const QImage& picture);

// `picture` goes into the grid as its background, stretched over the grid or not: an
// applied shape comes off first (with the marks of its blocked cells), the empty cells'
// frames hide, and the picture keeps no block of cells free (position 0).
void putPictureInGrid(PuzzleDocument& doc, const QImage& picture, bool stretched);

// The background picture goes: the grid's cells are all free again and their frames show.
void removePicture(PuzzleDocument& doc);

// A new document keeps the picture the old one had: `picture` is its background again and,
// when there is one, in the grid. True when there is one.
bool keepPicture(PuzzleDocument& doc, const QImage& picture);

// After a word was placed by hand, the background picture (with no shape applied) is in the
// grid again in place of the plain grid the click was made on.
void showPictureAgain(PuzzleDocument& doc);

// The grid was laid out anew (a new size, a step through the history, a new window): the
// empty cells' frames show unless a picture is in the grid.
void settleGridFrames(PuzzleDocument& doc);

} // namespace qv
