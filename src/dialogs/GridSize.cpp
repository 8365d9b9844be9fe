#include "dialogs/GridSize.h"

#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "model/LetterCase.h"
#include "text/App.h"

#include <QHash>

#include <algorithm>

namespace qv {

GridSizeChange setGridSize(Globals& g, const QString& columnsText, const QString& rowsText) {
    GridSizeChange change;
    g.regen = 1;
    int columns = numberAtStart(columnsText.toLatin1());
    int rows = numberAtStart(rowsText.toLatin1());
    columns = std::clamp(columns, kMinGridSide, kMaxGridColumns);
    rows = std::clamp(rows, kMinGridSide, kMaxGridRows);

    int fit = std::min(columns, rows);
    for (int k = 1; k <= g.wcnt; ++k) {
        const int length = static_cast<int>(g.words(k).size());
        if (length > fit) {
            fit = length;
            g.startpos = 0;
            change.adjusted = true;
        }
    }
    // Both sides hold the longest word, as far as the cell tables reach.
    columns = std::max(columns, std::min(fit, kMaxGridColumns));
    rows = std::max(rows, std::min(fit, kMaxGridRows));
    g.xzone = columns;
    g.yzone = rows;

    if (g.applyshape == 1 && !(columns == kMaxGridColumns && rows == kMaxGridRows)) {
        g.applyshape = 0;
        g.grid.setAll(0);
        change.shapeRemoved = true;
    }
    return change;
}

void keepUnplacedWords(Globals& g) {
    // How often each word stands on the two lists, letter case ignored.
    QHash<QString, int> listed;
    for (int k = 1; k <= g.totalwords; ++k)
        ++listed[g.list(k).toUpper()];
    for (int k = 1; k <= g.ucnt; ++k)
        ++listed[g.ulist(k).toUpper()];
    bool added = false;
    for (int k = 1; k <= g.wcnt && g.ucnt < WordTable<QString>::upper(); ++k) {
        const QString word = g.words(k).toUpper();
        if (word.trimmed().isEmpty())
            continue;
        if (listed.value(word) > 0) {
            --listed[word];
            continue;
        }
        ++g.ucnt;
        g.ulist(g.ucnt) = wordInLetterCase(g.words(k), g.lettercase);
        added = true;
    }
    if (!added)
        return;
    PuzzleObserver& o = g.observer();
    o.clearUnusedRows();
    for (int k = 1; k <= g.ucnt; ++k)
        o.appendUnusedRow(g.ulist(k));
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + u')');
}

QString gridSizeText(const Globals& g) {
    return QString::number(g.xzone) + QStringLiteral(" x ") + QString::number(g.yzone);
}

} // namespace qv
