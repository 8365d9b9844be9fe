#include "text/Catalogue.h"

#include "text/App.h"
#include "text/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>

#include <optional>

namespace qv {

namespace {

struct State {
    bool interfaceChosen = false;
    QString interfaceLanguage;
    QHash<QString, QHash<QString, QString>> tables; // language -> key -> text
    QHash<QString, bool> tried;                      // language -> table looked for
};

State& state() {
    static State s;
    return s;
}

QString unescape(QStringView v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        if (c == u'\\' && i + 1 < v.size()) {
            QChar n = v[++i];
            if (n == u'n')
                out += u'\n';
            else if (n == u't')
                out += u'\t';
            else if (n == u'r')
                out += u'\r';
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

const QHash<QString, QString>* table(const QString& language) {
    State& s = state();
    if (!s.tried.value(language)) {
        s.tried.insert(language, true);
        // Language codes are plain letters, digits, '-' and '_'; anything else names no table
        // (and must never become part of a path).
        bool plain = !language.isEmpty();
        for (QChar c : language)
            plain = plain && ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_');
        if (plain) {
            QFile f(resourceDir() + QStringLiteral("/translations/") + language + QStringLiteral(".tsv"));
            if (f.open(QIODevice::ReadOnly))
                s.tables.insert(language, Catalogue::parseTable(f.readAll()));
        }
    }
    auto it = s.tables.constFind(language);
    return it == s.tables.constEnd() ? nullptr : &it.value();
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

QHash<QString, QString> Catalogue::parseTable(const QByteArray& data) {
    QHash<QString, QString> out;
    const QString text = QString::fromUtf8(data);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        out.insert(line.left(tab).toString(), unescape(line.mid(tab + 1)));
    }
    return out;
}

QStringList Catalogue::shippedLanguages() {
    QStringList out;
    const QDir dir(resourceDir() + QStringLiteral("/translations"));
    for (const QString& f : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        out << f.chopped(4);
    return out;
}

bool Catalogue::coversInterface(const QString& language) {
    const auto* t = table(language);
    if (!t)
        return false;
    int count = 0;
    const App::Entry* entries = App::entries(&count);
    for (int i = 0; i < count; ++i) {
        if (!t->contains(QStringLiteral("App.") + QLatin1String(entries[i].name)))
            return false;
    }
    return true;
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
        s.interfaceLanguage = chooseInterfaceLanguage(preferredInterfaceLanguages(QLocale::system().uiLanguages()));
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
    s.tried.clear();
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
    if (const auto* t = table(lang)) {
        auto it = t->constFind(key);
        if (it != t->constEnd())
            return it.value();
    }
    return englishDefault;
}

} // namespace qv
