/*
 * Changes the document's picture fields and grid cells together, so that callers need not keep
 * them in step by hand. A grid cell of 1 is reserved for the picture and 0 is free.
 * putPictureInGrid ends in placePictureBlock, which gets its cells from pictureBlock.
 */
#include "model/BackgroundPicture.h"

#include "platform/Random.h"

#include <QLatin1String>

#include <algorithm>

namespace qv {

CellBlock pictureBlock(int position, int xzone, int yzone) {
    // Half the columns missing from 25, to shift the middle block: with 15 columns c is 5, so it
    // covers columns 5 to 11 instead of 10 to 16.
    const int c = (25 - xzone) / 2;
    const int d = (20 - yzone) / 2;
    switch (position) {
    case 1:
        return {1, 7, 1, 8};
    case 2:
        return {xzone - 6, xzone, 1, 8};
    case 3:
        return {10 - c, 16 - c, 7 - d, 14 - d};
    case 4:
        return {1, 7, yzone - 7, yzone};
    case 5:
        return {xzone - 6, xzone, yzone - 7, yzone};
    default:
        return {};
    }
}

void placePictureBlock(PuzzleDocument& g) {
    int position = g.gposition;
    if (position == 6)
        position = rng().upTo(5);
    g.newbmp = 1;
    // Position 0 passes this test and gets the empty block, so the loop frees every cell it
    // visits.
    if (position < 0 || position > 6)
        return;
    const CellBlock block = pictureBlock(position, g.xzone, g.yzone);
    const int columns = std::min(g.xzone, 25);
    const int rows = std::min(g.yzone, 20);
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            g.grid(c, r) = block.contains(c, r) ? 1 : 0;
}

void pictureChosen(PuzzleDocument& doc, const QString& file, const QImage& picture) {
    doc.currentgdir = file;
    doc.Clipart = picture;
}

void putPictureInGrid(PuzzleDocument& doc, const QImage& picture, bool stretched) {
    doc.stretch = stretched;
    if (doc.applyshape == 1) {
        doc.applyshape = 0;
        // Only the "~" marks are cleared along with the shape; other letters stay.
        for (int c = 0; c <= 25; ++c) {
            for (int r = 0; r <= 20; ++r) {
                doc.grid(c, r) = 0;
                if (doc.letter(c, r) == QLatin1String("~"))
                    doc.letter(c, r).clear();
            }
        }
    }
    doc.Clipart = picture;
    doc.showgrid = false;
    doc.newbmp = 1;
    doc.gposition = 0;
    placePictureBlock(doc);
}

void removePicture(PuzzleDocument& doc) {
    doc.grid.setAll(0);
    doc.Clipart = QImage();
    doc.newbmp = 0;
    doc.showgrid = true;
}

bool keepPicture(PuzzleDocument& doc, const QImage& picture) {
    doc.Clipart = picture;
    if (picture.isNull())
        return false;
    doc.newbmp = 1;
    return true;
}

void showPictureAgain(PuzzleDocument& doc) {
    // An applied shape keeps the picture out.
    if (doc.applyshape == 0 && !doc.Clipart.isNull()) {
        doc.newbmp = 1;
        doc.showgrid = false;
    }
}

void settleGridFrames(PuzzleDocument& doc) { doc.showgrid = doc.newbmp != 1; }

} // namespace qv
