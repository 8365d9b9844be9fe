/*
 * Converts a shape mask to and from text bytes in memory, with thin wrappers that read or write
 * those bytes at a path. Failure comes back as an empty optional or false, and the alerts are
 * separate calls left to the caller.
 */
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
    // Each cell line takes two bytes and each count line three, 1006 in all; this reserves 1008,
    // so the loop appends without reallocating.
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
    // Without this return an empty file would have every cell overwritten with 0 below.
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
    // readAll gives no failure sign of its own, and a file cut short would parse with its missing
    // cells as 0.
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

} // namespace qv
