#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Translation tables of the text catalogue: one compiled Qt translation per language under the
// resource folder's translations/, named "quorvane_<code>.qm" (built from the translators'
// files in resources-src/translations/). An entry is the message of the context "App" whose
// source is its English default and whose disambiguation is its name; a fixed text is the
// message of the context "FixedText" whose source is its English. The list
// "interface-languages.txt" beside them names the languages whose table translates every text.
// Tables are read once, on first use.
class Catalogue {
public:
    // The text for `key` in `language`: empty = interface language, "Default" = English,
    // anything else a language code. Falls back to `englishDefault`, returned as stored.
    static QString lookup(const QString& key, const QString& englishDefault, const QString& language);
    // A fixed text (see text/FixedText.h) in the interface language, else as written.
    static QString lookupFixed(const char* english);

    // The interface language chosen at start from the language the user asked for (kept in
    // the settings) and then the system's preferred languages, among the tables that cover
    // the interface texts ("" when English or none fits).
    static QString interfaceLanguage();
    // The first of `preferred` (system language names such as "de-DE") whose table covers
    // the interface texts; "" when English comes first or no table fits. A table that holds
    // only some texts (the shipped ones translate what is printed) would mix two languages
    // in one window, so the interface stays English until a table covers every text.
    static QString chooseInterfaceLanguage(const QStringList& preferred);
    // Whether the table of `language` translates every text of the interface: the catalogue
    // and the fixed texts.
    static bool coversInterface(const QString& language);
    static void setInterfaceLanguage(const QString& code); // set once at start-up
    // The languages with a table, by code ("de"); English, the program's own, has none.
    static QStringList shippedLanguages();

    // The codes of a list of languages: one a line, '#' starting a remark.
    static QStringList parseLanguageList(const QByteArray& data);

    // `text` in capitals as `language` writes them (Turkish gives i a dot: İ); English and any
    // language that has no rules of its own upper-case as plain text does.
    static QString capitalsIn(const QString& language, const QString& text);

    // Drops loaded tables, so the next lookup reads them again.
    static void reload();
};

// The folder holding translations, pictures, manuals and dictionaries.
QString resourceDir();

} // namespace qv
