/*
 * Quotes and escapes text so that tabs, line breaks and empty strings show up in a failed
 * comparison; the list printer hands its elements to the string printer.
 */
#pragma once

// Readable GoogleTest failure messages for Qt text types (found by argument-dependent lookup).

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"';
    for (QChar c : s) {
        // A letter, a tab and a letter print as "a\tb".
        if (c == u'\n')
            *os << "\\n";
        else if (c == u'\t')
            *os << "\\t";
        else if (c == u'"' || c == u'\\')
            *os << '\\' << static_cast<char>(c.unicode());
        else
            *os << QString(c).toStdString();
    }
    *os << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}
