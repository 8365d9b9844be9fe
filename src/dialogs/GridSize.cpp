#include "dialogs/GridSize.h"

#include "documents/PuzzleFile.h"
#include "model/PuzzleDocument.h"
#include "model/LetterCase.h"
#include "text/App.h"

#include <QHash>

#include <algorithm>

namespace qv {

GridSizeChange setGridSize(PuzzleDocument& doc, const QString& columnsText, const QString& rowsText) {
    return resizeGrid(doc, numberAtStart(columnsText.toLatin1()), numberAtStart(rowsText.toLatin1()));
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
