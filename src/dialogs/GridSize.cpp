#include "dialogs/GridSize.h"

#include "documents/PuzzleFile.h"
#include "model/PuzzleDocument.h"
#include "model/LetterCase.h"
#include "model/Selection.h"
#include "text/App.h"

#include <QHash>

#include <algorithm>

namespace qv {

GridSizeChange setGridSize(PuzzleDocument& doc, const QString& columnsText, const QString& rowsText) {
    GridSizeChange change;
    noteSelection(doc, SelectionEvent::GridRedrawn);
    int columns = numberAtStart(columnsText.toLatin1());
    int rows = numberAtStart(rowsText.toLatin1());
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
        doc.applyshape = 0;
        doc.grid.setAll(0);
        change.shapeRemoved = true;
    }
    return change;
}

QString gridSizeText(const PuzzleDocument& doc) {
    return QString::number(doc.xzone) + QStringLiteral(" x ") + QString::number(doc.yzone);
}

} // namespace qv
