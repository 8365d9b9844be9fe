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

void keepUnplacedWords(PuzzleDocument& doc) {
    // How often each word stands on the two lists, letter case ignored.
    QHash<QString, int> listed;
    for (int k = 1; k <= doc.totalwords; ++k)
        ++listed[doc.list(k).toUpper()];
    for (int k = 1; k <= doc.ucnt; ++k)
        ++listed[doc.ulist(k).toUpper()];
    bool added = false;
    for (int k = 1; k <= doc.wcnt && doc.ucnt < WordTable<QString>::upper(); ++k) {
        const QString word = doc.words(k).toUpper();
        if (word.trimmed().isEmpty())
            continue;
        if (listed.value(word) > 0) {
            --listed[word];
            continue;
        }
        ++doc.ucnt;
        doc.ulist(doc.ucnt) = wordInLetterCase(doc.words(k), doc.lettercase);
        added = true;
    }
    if (!added)
        return;
    PuzzleObserver& o = doc.observer();
    o.clearUnusedRows();
    for (int k = 1; k <= doc.ucnt; ++k)
        o.appendUnusedRow(doc.ulist(k));
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(doc.ucnt) + u')');
}

QString gridSizeText(const PuzzleDocument& doc) {
    return QString::number(doc.xzone) + QStringLiteral(" x ") + QString::number(doc.yzone);
}

} // namespace qv
