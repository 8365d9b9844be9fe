/*
 * Converts between setting values and pop-up rows, and works out where the preferences window
 * goes. For numbers the row text is the link: numberRows() writes decimal text, rowForNumber()
 * searches for it and numberOfRow() parses it back, so all three must agree on the format.
 */
#include "preferences/PreferenceChoices.h"
#include "text/FixedText.h"

#include "text/App.h"
#include "documents/PuzzleFile.h"
#include "preferences/PrefsFile.h"

namespace qv {

NumberRows numberRows(const Preference& p) {
    NumberRows popup{{}, p.numberDefault};
    if (!p.offered.empty()) {
        for (int v : p.offered)
            popup.rows << QString::number(v);
        return popup;
    }
    // Low 1 and high 4 give rows "1" to "4", so row 0 stands for 1, not 0.
    for (int v = p.low; v <= p.high; ++v)
        popup.rows << QString::number(v);
    return popup;
}

QStringList titleStyleRows() {
    return {fixedText("Bold/Underline"), fixedText("Bold"), fixedText("Plain/Underline"), fixedText("Plain")};
}

QStringList searchTimeRows() {
    QStringList rows;
    for (const SearchTimeWord& s : kSearchTimes)
        rows << QLatin1String(s.word);
    return rows;
}

int rowForNumber(const NumberRows& popup, int value) {
    const qsizetype row = popup.rows.indexOf(QString::number(value));
    // With rows 10, 8, 6 and fallback 8, the value 9 gives row 1; a fallback without a row gives
    // -1.
    return row >= 0 ? int(row) : int(popup.rows.indexOf(QString::number(popup.fallback)));
}

int numberOfRow(const NumberRows& popup, int row) {
    return row >= 0 && row < popup.rows.size() ? popup.rows[row].toInt() : popup.fallback;
}

int rowForIndex(int value, int rowCount, int fallback) { return value >= 0 && value < rowCount ? value : fallback; }

QRectF preferencesWindowFrame(const QRect& mainContent, const QSize& content) {
    const double width = content.width() + 20;
    const double height = content.height() + 40;
    return QRectF(mainContent.left() + (mainContent.width() - width) * 0.5, mainContent.top() + 50, width, height);
}

QString madeWithFooter() { return QStringLiteral("Made with Quorvane"); }

} // namespace qv
