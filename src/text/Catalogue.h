#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qv {

// Translation tables of the text catalogue: one file per language under the resource
// folder's translations/, named "<code>.tsv", each line "App.kName<TAB>text" with \n, \t
// and \\ escaped. Tables are read once, on first use.
class Catalogue {
public:
    // The text for `key` in `language`: empty = interface language, "Default" = English,
    // anything else a language code. Falls back to `englishDefault`, returned as stored.
    static QString lookup(const QString& key, const QString& englishDefault, const QString& language);

    // The interface language chosen at start from the language the user asked for (kept in
    // the settings) and then the system's preferred languages, among the tables that cover
    // the interface texts ("" when English or none fits).
    static QString interfaceLanguage();
    // The first of `preferred` (system language names such as "de-DE") whose table covers
    // the interface texts; "" when English comes first or no table fits. A table that holds
    // only some texts (the shipped ones translate what is printed) would mix two languages
    // in one window, so the interface stays English until a table covers every text.
    static QString chooseInterfaceLanguage(const QStringList& preferred);
    // Whether the table of `language` translates every text of the catalogue.
    static bool coversInterface(const QString& language);
    static void setInterfaceLanguage(const QString& code); // set once at start-up
    static QStringList shippedLanguages();

    // Parses one table's text.
    static QHash<QString, QString> parseTable(const QByteArray& data);

    // `text` in capitals as `language` writes them (Turkish gives i a dot: İ); English and any
    // language that has no rules of its own upper-case as plain text does.
    static QString capitalsIn(const QString& language, const QString& text);

    // Drops loaded tables, so the next lookup reads them again.
    static void reload();
};

// The folder holding translations, pictures, manuals and dictionaries.
QString resourceDir();

} // namespace qv
