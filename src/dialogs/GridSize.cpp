/*
 * Passes two typed sizes to the document's resize and formats the document's size as text.
 */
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
    return resizeGrid(doc, numberAtStart(columnsText.toLatin1()), numberAtStart(rowsText.toLatin1()));
}

QString gridSizeText(const PuzzleDocument& doc) {
    // xzone counts columns and yzone rows, so 15 columns by 12 rows gives "15 x 12".
    return QString::number(doc.xzone) + QStringLiteral(" x ") + QString::number(doc.yzone);
}

} // namespace qv
