#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTranslator;

namespace qv {

// The interface language the user asked for, kept as "Interface/Language" in QVX6Settings.ini
// in the per-user configuration folder. At start it comes before the system's own preferred
// languages when the catalogue chooses the interface language.

// The kept language code; empty when none is kept.
QString storedInterfaceLanguage();

// Keeps `code` when it names a language the program ships ("en", or one with a translation
// table), in lower case. False, keeping nothing, for any other code or when the settings
// file cannot be written.
bool storeInterfaceLanguage(const QString& code);
// Keeps no language: the next start follows the system's. False when the settings file
// cannot be written.
bool forgetInterfaceLanguage();

// The languages to choose the interface language from: the kept one first, then `system`.
QStringList preferredInterfaceLanguages(const QStringList& system);

// The system's preferred languages for messages, as the usual variables give them: LANGUAGE
// (a list separated by ':'), unless the messages' locale is C or POSIX, then LC_ALL,
// LC_MESSAGES and LANG, the first one set; "C" when none is. `variable` reads one variable.
QStringList messageLanguagesFrom(const std::function<QString(const char*)>& variable);
// The same from the program's own environment.
QStringList systemInterfaceLanguages();

// The interface languages the preferences offer: the system's language (code "") first,
// then English and the languages with a table, each named in itself ("Deutsch").
struct InterfaceLanguageChoice {
    QString code;
    QString name;
};
QList<InterfaceLanguageChoice> interfaceLanguageChoices();

// The interface language a start runs in: the one `asked` for on the command line (--lang),
// else, for the window, the one kept in the preferences and then the system's; the command
// line's own messages take the system's, so a script's output does not change with a choice
// made in the window. "" for English.
QString startInterfaceLanguage(const QString& asked, bool window);

// Loads Qt's own translations for `language` (the print dialog, the file dialog, the buttons of
// message boxes) from Qt's translations folder and installs them in the application, which
// owns them. Null when Qt has none for it; English needs none.
QTranslator* installQtTranslations(const QString& language);

} // namespace qv
