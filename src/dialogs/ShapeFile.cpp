#include "dialogs/ShapeFile.h"
#include "text/App.h"

#include "documents/LineReader.h"
#include "documents/PuzzleFile.h"
#include "model/SaveMarks.h"
#include "text/Messages.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QIODevice>

namespace qv {

QByteArray shapeFileBytes(const ShapeArray<int>& mask) {
    QByteArray out;
    out.reserve(2 * (2 + kShapeRows * kShapeColumns) + 4);
    out += QByteArray::number(kShapeColumns) + '\n';
    out += QByteArray::number(kShapeRows) + '\n';
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            out += mask(row, column) == 2 ? "2\n" : "1\n";
    return out;
}

ShapeArray<int> shapeFromBytes(QByteArrayView bytes) {
    ShapeArray<int> mask;
    mask.setAll(0);
    for (int row = 1; row <= kShapeRows; ++row)
        for (int column = 1; column <= kShapeColumns; ++column)
            mask(row, column) = 1;
    LineReader lines(bytes);
    if (lines.atEnd())
        return mask;
    QByteArrayView line;
    for (int k = 0; k < 2; ++k)
        if (!lines.next(line))
            line = {};
    for (int row = 1; row <= kShapeRows; ++row) {
        for (int column = 1; column <= kShapeColumns; ++column) {
            const int n = lines.next(line) ? numberAtStart(line) : 0;
            mask(row, column) = (n == 0 || n == 2) ? n : 1;
        }
    }
    return mask;
}

std::optional<ShapeArray<int>> readShapeFile(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!openToRead(f))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return shapeFromBytes(bytes);
}

bool writeShapeFile(const QString& path, const ShapeArray<int>& mask) {
    return writeFileWhole(path, shapeFileBytes(mask));
}

void showShapeLoadingError() {
    MessageOk(App::kFileLoadingError(), App::kProblemLoadingTheShape());
}

void showShapeSavingError() {
    MessageOk(App::kFileSavingError(),
              App::kProblemSavingTheShape());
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
