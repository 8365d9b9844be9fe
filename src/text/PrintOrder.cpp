#include "text/PrintOrder.h"

#include "text/Catalogue.h"

#include <algorithm>

namespace qv {

QLocale printLocale(const QString& printLanguage) {
    QString code = printLanguage.isEmpty() ? Catalogue::interfaceLanguage() : printLanguage;
    if (code.isEmpty() || code.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // The dictionaries name Chinese "cn", a country code; the locale wants the language's.
    if (code.compare(QLatin1String("cn"), Qt::CaseInsensitive) == 0)
        code = QStringLiteral("zh");
    const QLocale locale(code.toLower());
    // An unknown code gives the C locale, whose order is the characters' code order.
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QCollator printCollator(const QString& printLanguage) {
    QCollator c(printLocale(printLanguage));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

void sortForPrint(QStringList& texts, const QString& printLanguage) { sortForPrint(texts, printCollator(printLanguage)); }

void sortForPrint(QStringList& texts, const QCollator& order) {
    sortInOrder(
        texts, order, [](const QString& t) { return t; }, [](const QString&, const QString&) { return false; });
}

} // namespace qv
