#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace qv {

// The locale whose rules a printed sheet follows: that of the print language (a catalogue
// language code such as "fr"; "Default" is English; empty is the interface language).
QLocale printLocale(const QString& printLanguage);

// Compares texts the way a reader of the print language orders them: an accented letter
// sorts with its plain letter (ÉCLAIR before TEA), and letter case makes no difference.
QCollator printCollator(const QString& printLanguage);

// Sorts a printed list ascending in the print language's order; texts that compare equal
// keep their order.
void sortForPrint(QStringList& texts, const QString& printLanguage);

} // namespace qv
