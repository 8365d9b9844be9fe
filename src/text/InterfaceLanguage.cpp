/*
 * Keeps the user's choice of interface language in a settings file and works out which languages a
 * start should try, in what order. The kept code goes ahead of the languages read from the
 * environment, and Catalogue picks the first one it can run in. Reading, storing and forgetting
 * share one path and key, and hold no copy in memory, so a stored choice counts the next time the
 * preferences are consulted. Qt's own dialog texts are loaded separately, once the application
 * object exists.
 */
#include "text/InterfaceLanguage.h"

#include "text/App.h"
#include "text/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>

namespace qv {

namespace {
// The slash makes a group: the ini file holds Language under [Interface].
const QString kKey = QStringLiteral("Interface/Language");

QString settingsPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/QVX6Settings.ini");
}

// "C", "POSIX" and "C.UTF-8" stand for the program's own language.
bool plainLocale(const QString& name) {
    const QString base = name.section(u'.', 0, 0);
    return base == QLatin1String("C") || base == QLatin1String("POSIX");
}
} // namespace

QString storedInterfaceLanguage() {
    const QString path = settingsPath();
    if (path.isEmpty())
        return QString();
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(kKey).toString().trimmed();
}

bool storeInterfaceLanguage(const QString& code) {
    const QString lang = code.trimmed().toLower();
    // English is accepted without a table, being the catalogue's own language; " DE " becomes "de"
    // and needs a table of that code. An empty code is refused.
    const bool shipped = lang == QLatin1String("en") || (!lang.isEmpty() && Catalogue::shippedLanguages().contains(lang));
    const QString path = settingsPath();
    if (!shipped || path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kKey, lang);
    // QSettings writes lazily, so without this sync the status below could not yet tell of a
    // failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool forgetInterfaceLanguage() {
    const QString path = settingsPath();
    if (path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(kKey);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QStringList preferredInterfaceLanguages(const QStringList& system) {
    const QString kept = storedInterfaceLanguage();
    if (kept.isEmpty())
        return system;
    // A kept "en" ends the catalogue's search at once; a kept language whose table does not cover
    // the interface is passed over, and the system's get their turn.
    return QStringList{kept} + system;
}

QStringList messageLanguagesFrom(const std::function<QString(const char*)>& variable) {
    QString locale;
    // A variable set to an empty text counts as unset, so the next one is asked.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || plainLocale(locale))
        return {QStringLiteral("C")};
    // LANG=de_DE.UTF-8 with LANGUAGE=fr:es gives fr, es, de_DE: the locale comes last, as the
    // fallback.
    QStringList out;
    for (const QString& l : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        out << l;
    // "de_DE.UTF-8@euro" names the language de_DE.
    out << locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return out;
}

QStringList systemInterfaceLanguages() {
    return messageLanguagesFrom([](const char* name) { return qEnvironmentVariable(name); });
}

QList<InterfaceLanguageChoice> interfaceLanguageChoices() {
    static const struct {
        const char* code;
        const char* name;
    } named[] = {
        {"de", "Deutsch"},    {"es", "Espa\u00f1ol"}, {"fr", "Fran\u00e7ais"}, {"it", "Italiano"},  {"nl", "Nederlands"},
        {"pl", "Polski"},     {"pt", "Portugu\u00eas"}, {"sv", "Svenska"},     {"tr", "T\u00fcrk\u00e7e"},
    };
    QList<InterfaceLanguageChoice> out{{QString(), App::kSystemLanguage()}, {QStringLiteral("en"), QStringLiteral("English")}};
    const QStringList shipped = Catalogue::shippedLanguages();
    for (const auto& row : named) {
        const QString code = QLatin1String(row.code);
        if (shipped.contains(code))
            out.append({code, QString::fromUtf8(row.name)});
    }
    // A language a translator has added since gets its own name from Qt.
    for (const QString& code : shipped)
        if (std::none_of(out.cbegin(), out.cend(), [&code](const InterfaceLanguageChoice& c) { return c.code == code; })) {
            // Qt may give the name in small letters, so "dansk" is shown as "Dansk"; a code Qt has
            // no name for stands for itself.
            const QString name = QLocale(code).nativeLanguageName();
            out.append({code, name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1)});
        }
    return out;
}

QString startInterfaceLanguage(const QString& asked, bool window) {
    // An asked language that does not fit gives English, without trying the kept or system ones.
    if (!asked.isEmpty())
        return Catalogue::chooseInterfaceLanguage({asked});
    return Catalogue::chooseInterfaceLanguage(window ? preferredInterfaceLanguages(systemInterfaceLanguages())
                                                     : systemInterfaceLanguages());
}

QTranslator* installQtTranslations(const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en") || !QCoreApplication::instance())
        return nullptr;
    auto* qt = new QTranslator(QCoreApplication::instance());
    // "qt_de" gathers Qt's modules' files (qtbase_de ...) for that language.
    if (!qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application is already its parent, so an unloaded translator would otherwise stay
        // until the program ends.
        delete qt;
        return nullptr;
    }
    QCoreApplication::installTranslator(qt);
    return qt;
}

} // namespace qv
