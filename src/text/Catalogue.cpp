#include "text/Catalogue.h"

#include "text/App.h"
#include "text/FixedText.h"
#include "text/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <optional>

namespace qv {

namespace {

struct State {
    bool interfaceChosen = false;
    QString interfaceLanguage;
    std::map<QString, std::unique_ptr<QTranslator>> tables; // language -> table, null when none
    std::optional<QStringList> complete;                     // the languages the interface can run in
};

State& state() {
    static State s;
    return s;
}

QString translationsDir() { return resourceDir() + QStringLiteral("/translations"); }

// Language codes are plain letters, digits, '-' and '_'; anything else names no table (and
// must never become part of a path).
bool plainCode(const QString& language) {
    bool plain = !language.isEmpty();
    for (QChar c : language)
        plain = plain && ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_');
    return plain;
}

const QTranslator* table(const QString& language) {
    State& s = state();
    auto it = s.tables.find(language);
    if (it == s.tables.end()) {
        std::unique_ptr<QTranslator> t;
        // Only the file of that name: QTranslator, given a name it does not find, goes on to
        // shorter names cut at '_' and '.', which could reach another file.
        const QString file = translationsDir() + QStringLiteral("/quorvane_") + language + QStringLiteral(".qm");
        if (plainCode(language) && QFileInfo(file).isFile()) {
            t = std::make_unique<QTranslator>();
            if (!t->load(file))
                t.reset();
        }
        it = s.tables.emplace(language, std::move(t)).first;
    }
    return it->second.get();
}

// The text of `source` (with `name` telling apart entries of the same English) in the table of
// `language`; null when the table has none. An entry the table leaves untranslated may read as
// another entry of the same English that it translates: Qt's compiled tables keep one text for
// an English that only one of its entries translates.
QString translated(const QString& language, const char* context, const QByteArray& source, const QByteArray& name) {
    const QTranslator* t = table(language);
    if (!t)
        return QString();
    QString text = t->translate(context, source.constData(), name.isEmpty() ? nullptr : name.constData());
    return text.isEmpty() ? QString() : text;
}

} // namespace

namespace {
// Where the resources lie: in share/quorvane beside the program's own bin/ folder, whether
// installed under a prefix or run from the build, which lays itself out the same way. No
// folder of the machine the program was built on is written into it.
QString lookForResourceDir() {
    const QString programDir = QCoreApplication::instance()
                                   ? QCoreApplication::applicationDirPath()
                                   : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    const QDir dir(programDir + QStringLiteral("/../share/quorvane"));
    return dir.exists() ? dir.canonicalPath() : dir.absolutePath();
}
} // namespace

QString resourceDir() {
    const QString env = qEnvironmentVariable("QUORVANE_RESOURCES");
    if (!env.isEmpty())
        return env;
    // Where the program runs from does not change while it runs: once the application exists,
    // the folder is looked for once (every picture and table read asks for it).
    if (QCoreApplication::instance()) {
        static const QString found = lookForResourceDir();
        return found;
    }
    return lookForResourceDir();
}

QStringList Catalogue::parseLanguageList(const QByteArray& data) {
    QStringList out;
    for (const QByteArray& line : data.split('\n')) {
        const QString code = QString::fromUtf8(line).trimmed();
        if (!code.isEmpty() && !code.startsWith(u'#') && plainCode(code) && !out.contains(code))
            out << code;
    }
    return out;
}

QStringList Catalogue::shippedLanguages() {
    QStringList out;
    const QDir dir(translationsDir());
    for (const QString& f : dir.entryList({QStringLiteral("quorvane_*.qm")}, QDir::Files, QDir::Name))
        if (const QString code = f.mid(9).chopped(3); plainCode(code))
            out << code;
    return out;
}

bool Catalogue::coversInterface(const QString& language) {
    State& s = state();
    if (!s.complete) {
        QFile f(translationsDir() + QStringLiteral("/interface-languages.txt"));
        s.complete = f.open(QIODevice::ReadOnly) ? parseLanguageList(f.read(64 * 1024)) : QStringList();
    }
    return s.complete->contains(language) && table(language);
}

QString Catalogue::chooseInterfaceLanguage(const QStringList& preferred) {
    // The translations folder is listed only when a language other than English comes first.
    std::optional<QStringList> shipped;
    for (const QString& ui : preferred) {
        const QString lang = ui.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (lang == QLatin1String("en") || lang == QLatin1String("c"))
            return QString(); // English is the catalogue's own language
        if (!shipped)
            shipped = shippedLanguages();
        if (shipped->contains(lang) && coversInterface(lang))
            return lang;
    }
    return QString();
}

QString Catalogue::interfaceLanguage() {
    State& s = state();
    if (!s.interfaceChosen) {
        s.interfaceChosen = true;
        s.interfaceLanguage = chooseInterfaceLanguage(preferredInterfaceLanguages(systemInterfaceLanguages()));
    }
    return s.interfaceLanguage;
}

void Catalogue::setInterfaceLanguage(const QString& code) {
    State& s = state();
    s.interfaceChosen = true;
    s.interfaceLanguage = code;
}

void Catalogue::reload() {
    State& s = state();
    s.tables.clear();
    s.complete.reset();
}

QString Catalogue::capitalsIn(const QString& language, const QString& text) {
    if (language.isEmpty() || language == QLatin1String("Default"))
        return text.toUpper();
    return QLocale(language).toUpper(text);
}

QString Catalogue::lookup(const QString& key, const QString& englishDefault, const QString& language) {
    const QString lang = language.isEmpty() ? interfaceLanguage() : language;
    if (lang.isEmpty() || lang == QLatin1String("Default"))
        return englishDefault;
    // "App.kFileSave": the context, then the entry's name.
    const qsizetype dot = key.indexOf(u'.');
    const QString text = translated(lang, dot > 0 ? key.left(dot).toLatin1().constData() : "",
                                    englishDefault.toUtf8(), key.mid(dot + 1).toLatin1());
    return text.isNull() ? englishDefault : text;
}

QString Catalogue::lookupFixed(const char* english) {
    const QString lang = interfaceLanguage();
    if (!lang.isEmpty()) {
        const QString text = translated(lang, "FixedText", QByteArray(english), QByteArray());
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(english);
}

QString fixedText(const char* english) { return Catalogue::lookupFixed(english); }

} // namespace qv
