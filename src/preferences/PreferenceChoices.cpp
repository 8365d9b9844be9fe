#include "preferences/PreferenceChoices.h"

#include "text/App.h"
#include "documents/PuzzleFile.h"
#include "preferences/PrefsFile.h"

namespace qv {

NumberRows clueSizeRows() {
    return {{QStringLiteral("16"), QStringLiteral("14"), QStringLiteral("12"), QStringLiteral("11"),
             QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6")},
            12};
}

NumberRows clueNumberRows() { return {{QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("6")}, 8}; }

NumberRows titleSizeRows() {
    return {{QStringLiteral("32"), QStringLiteral("28"), QStringLiteral("24"), QStringLiteral("20"),
             QStringLiteral("18"), QStringLiteral("16")},
            32};
}

NumberRows borderThicknessRows() {
    return {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 2};
}

QStringList titleStyleRows() {
    return {QStringLiteral("Bold/Underline"), QStringLiteral("Bold"), QStringLiteral("Plain/Underline"),
            QStringLiteral("Plain")};
}

QStringList searchTimeRows() { return {QStringLiteral("Quick"), QStringLiteral("Medium"), QStringLiteral("Long")}; }

int rowForNumber(const NumberRows& popup, int value) {
    const qsizetype row = popup.rows.indexOf(QString::number(value));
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

void substituteEmptyTexts(Globals& g) {
    if (g.acrosstitle.isEmpty())
        g.acrosstitle = App::kAcross(g.PrintLanguage);
    if (g.downtitle.isEmpty())
        g.downtitle = App::kDown(g.PrintLanguage);
    if (g.footer.isEmpty())
        g.footer = defaultCreditLine();
}

void applyHeadingsAndFooter(Globals& g, const QString& across, const QString& down, const QString& footer,
                            const QString& emptyFooter) {
    // A pasted line break would split the value across two lines of the preferences file.
    g.acrosstitle = oneLine(across);
    g.downtitle = oneLine(down);
    g.footer = oneLine(footer);
    if (g.acrosstitle.isEmpty())
        g.acrosstitle = App::kAcross(g.PrintLanguage);
    if (g.downtitle.isEmpty())
        g.downtitle = App::kDown(g.PrintLanguage);
    if (g.footer.isEmpty())
        g.footer = emptyFooter;
}

int searchTimeOf(const QString& word, int current) {
    if (word == QLatin1String("Quick"))
        return 2;
    if (word == QLatin1String("Medium"))
        return 20;
    if (word == QLatin1String("Long"))
        return 100;
    return current;
}

} // namespace qv
