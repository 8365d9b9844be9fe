#include "model/GridShape.h"

#include "model/PuzzleKind.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"

#include <algorithm>

namespace qv {

GridSizeChange resizeGrid(PuzzleDocument& doc, int columns, int rows) {
    GridSizeChange change;
    noteSelection(doc, SelectionEvent::GridRedrawn);
    columns = std::clamp(columns, kMinGridSide, kMaxGridColumns);
    rows = std::clamp(rows, kMinGridSide, kMaxGridRows);

    int fit = std::min(columns, rows);
    for (int k = 1; k <= doc.wcnt; ++k) {
        const int length = static_cast<int>(doc.words(k).size());
        if (length > fit) {
            fit = length;
            doc.startpos = 0;
            change.adjusted = true;
        }
    }
    // Both sides hold the longest word, as far as the cell tables reach.
    columns = std::max(columns, std::min(fit, kMaxGridColumns));
    rows = std::max(rows, std::min(fit, kMaxGridRows));
    doc.xzone = columns;
    doc.yzone = rows;

    if (doc.applyshape == 1 && !(columns == kMaxGridColumns && rows == kMaxGridRows)) {
        takeShapeOff(doc);
        change.shapeRemoved = true;
    }
    return change;
}

void takeShapeOff(PuzzleDocument& doc) {
    doc.applyshape = 0;
    doc.grid.setAll(0);
}

void layOutSecondSetOn20By20(PuzzleDocument& doc, bool clueless) {
    doc.oldxzone = doc.xzone;
    doc.oldyzone = doc.yzone;
    doc.xzone = doc.yzone = doc.fxzone = doc.fyzone = 20;
    if (clueless)
        doc.SetCWords();
    else
        doc.SetFwords();
    doc.xzone = doc.oldxzone;
    doc.yzone = doc.oldyzone;
}

bool clearShape(PuzzleDocument& doc) {
    const bool applied = doc.applyshape == 1;
    // The shape no longer holds the words, so its cells leave the crossword too, as when a
    // shape is taken off any other way: left there, the cells outside it stood as blocked
    // cells under the next words, drawn grey and dropped from the saved file.
    if (applied)
        doc.grid.setAll(0);
    doc.applyshape = 0;
    emptyShapeMask(doc);
    return applied;
}

void emptyShapeMask(PuzzleDocument& doc) { doc.clearShapeMask(); }

void takeShapeMask(PuzzleDocument& doc, const ShapeArray<int>& mask) {
    for (int row = 1; row <= kShapeRows; ++row) {
        for (int column = 1; column <= kShapeColumns; ++column) {
            // Any number but 2 in a file is outside the shape.
            doc.shapegrid(row, column) = mask(row, column) == 2 ? 2 : 1;
            doc.GridSelected(row, column) = mask(row, column) == 2;
        }
    }
    doc.Puzzleshape = 1;
}

void markShapeCell(PuzzleDocument& doc, int row, int column, bool inShape) {
    doc.GridSelected(row, column) = inShape;
    doc.shapegrid(row, column) = inShape ? 2 : 1;
}

void SHOWSHAPE(PuzzleDocument& doc) {
    // A cell of no shape data is outside the shape, whatever left it so.
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            if (doc.shapegrid(row, column) != 2)
                doc.shapegrid(row, column) = 1;
    if (doc.applyshape != 1)
        return;
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            if (doc.shapegrid(row, column) == 2)
                doc.GridSelected(row, column) = true;
}

void putBackShape(PuzzleDocument& doc, const DocumentState& recorded) {
    recorded.shapegrid.unpackInto(doc.shapegrid);
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            doc.GridSelected(row, column) = doc.shapegrid(row, column) == 2;
    if (doc.applyshape != recorded.applyshape) {
        doc.applyshape = recorded.applyshape;
        recorded.grid.unpackInto(doc.grid);
    }
}

int shapeCellCount(const PuzzleDocument& doc) {
    int n = 0;
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            n += doc.shapegrid(row, column) == 2 ? 1 : 0;
    return n;
}

ShapeApply applyShapeMask(PuzzleDocument& doc) {
    const int cells = shapeCellCount(doc);
    if (cells > 0 && cells < kShapeCellsNeeded)
        return ShapeApply::TooFewCells;
    const bool apply = cells >= kShapeCellsNeeded;
    // Crossword cell (x, y) takes mask cell (y, x); every letter goes.
    for (int y = 1; y <= kShapeRows; ++y) {
        for (int x = 1; x <= kShapeColumns; ++x) {
            doc.grid(x, y) = !apply ? 0 : doc.shapegrid(y, x) == 2 ? 2 : 1;
            doc.letter(x, y).clear();
        }
    }
    doc.applyshape = apply ? 1 : 0;
    doc.Puzzleshape = apply ? 1 : 0;
    doc.worksheet = PuzzleKind::StandardCrossword;
    doc.xzone = kShapeColumns;
    doc.yzone = kShapeRows;
    doc.Clipart = QImage();
    doc.newbmp = 0;
    doc.showgrid = true;
    noteForSaving(doc, apply ? SaveEvent::PuzzleEdited : SaveEvent::LayoutRedone);
    return apply ? ShapeApply::Applied : ShapeApply::Removed;
}

} // namespace qv
