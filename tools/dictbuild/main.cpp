// Builds the enciphered default clue dictionaries from packaged lexical data: English from
// WordNet (each single-word lemma with the first gloss of its first sense) and nine other
// languages from the FreeDict dictionaries into English (each headword with its English
// translation). Every line is "WORD:definition", enciphered with the program's list cipher.
// The same entries also go into each language's encrypted database (table MyDict), written
// with the passphrase the program is built with. No entry whose word is on its language's
// block list goes into either, and no definition keeps a part that holds a word of the
// English list; an entry left with no definition is left out.
//
//   qv_dictbuild --wordnet DIR --freedict DIR --blocklists DIR --out DIR [--plain]
//
// A language whose source or block list is missing is reported and skipped; the others are
// still built.

#include "BlockList.h"
#include "DictionaryLanguages.h"

#include "dictionary/DictionaryDatabase.h"
#include "wordlists/ListCipher.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <zlib.h>

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using qv::ListCipher;

std::mutex printLock;
void report(const QString& s) {
    std::lock_guard<std::mutex> l(printLock);
    std::fprintf(stderr, "%s\n", qPrintable(s));
}

// A word is kept when it has 2 to 25 letters and nothing else.
bool keepWord(const QString& w) {
    if (w.size() < 2 || w.size() > 25)
        return false;
    for (QChar c : w)
        if (!c.isLetter())
            return false;
    return true;
}

// One line of text: line ends and separators become blanks, other control characters go,
// runs of blanks shrink to one.
QString oneLine(QString s) {
    for (QChar& c : s)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return s.simplified();
}

struct Entries {
    Entries(const qv::BlockList& ownList, const qv::BlockList& definitionList)
        : words(ownList), definitions(definitionList) {}
    // The language's own list for its words; the list of the definitions' language (English
    // for every dictionary built here) for what a definition says.
    const qv::BlockList& words;
    const qv::BlockList& definitions;
    QStringList lines;
    std::vector<qv::DictionaryRow> rows;
    QSet<QString> seen;
    int blocked = 0;
    void add(const QString& word, const QString& definition) {
        const QString w = word.toUpper();
        const QString full = oneLine(definition);
        if (!keepWord(w) || full.isEmpty() || seen.contains(w))
            return;
        // A definition is offered as a clue: it loses any part that holds a listed word, and a
        // word with nothing else to say is left out (a later entry of it may say more).
        const QString d = definitions.withoutBlockedParts(full);
        if (words.blocksWord(w) || d.isEmpty()) {
            ++blocked;
            return;
        }
        seen.insert(w);
        lines << w + u':' + d;
        rows.push_back({w, d});
    }
};

// ---- WordNet -------------------------------------------------------------------------

bool readFile(const QString& path, QByteArray& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.readAll();
    return true;
}

// The gloss of the synset at `offset` of a data file, up to its first ";" (the examples and
// further glosses follow it).
QString glossAt(const QByteArray& data, qsizetype offset) {
    if (offset < 0 || offset >= data.size())
        return {};
    const qsizetype end = data.indexOf('\n', offset);
    const QByteArray line = data.mid(offset, (end < 0 ? data.size() : end) - offset);
    const qsizetype bar = line.indexOf(" | ");
    if (bar < 0)
        return {};
    QString gloss = QString::fromUtf8(line.mid(bar + 3)).trimmed();
    const qsizetype semi = gloss.indexOf(u';');
    if (semi >= 0)
        gloss.truncate(semi);
    return gloss.trimmed();
}

bool buildWordNet(const QString& dir, Entries& e) {
    static const char* const kParts[] = {"noun", "verb", "adj", "adv"};
    for (const char* part : kParts) {
        QByteArray index, data;
        if (!readFile(dir + QStringLiteral("/index.") + QLatin1String(part), index) ||
            !readFile(dir + QStringLiteral("/data.") + QLatin1String(part), data)) {
            report(QStringLiteral("WordNet files for %1 are missing in %2").arg(QLatin1String(part), dir));
            return false;
        }
        for (const QByteArray& raw : index.split('\n')) {
            if (raw.isEmpty() || raw.startsWith(' '))
                continue; // the licence header starts with blanks
            const QList<QByteArray> f = raw.split(' ');
            if (f.size() < 6)
                continue;
            // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offsets...
            bool ok = false;
            const int pcnt = f[3].toInt(&ok);
            if (!ok)
                continue;
            const int first = 4 + pcnt + 2;
            if (first >= f.size())
                continue;
            const qsizetype offset = f[first].toLongLong(&ok);
            if (!ok)
                continue;
            const QString lemma = QString::fromUtf8(f[0]);
            if (!keepWord(lemma) || e.seen.contains(lemma.toUpper()))
                continue;
            e.add(lemma, glossAt(data, offset));
        }
    }
    return true;
}

// ---- FreeDict (dictd format) ---------------------------------------------------------

bool gunzip(const QString& path, QByteArray& out) {
    gzFile f = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return false;
    char buf[1 << 16];
    int n = 0;
    while ((n = gzread(f, buf, sizeof(buf))) > 0)
        out.append(buf, n);
    const bool ok = n == 0;
    gzclose(f);
    return ok;
}

// dictd's index numbers are written in its own Base64 digits.
qint64 dictNumber(const QByteArray& s, bool& ok) {
    static const QByteArray digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    qint64 v = 0;
    ok = !s.isEmpty();
    for (char c : s) {
        const qsizetype d = digits.indexOf(c);
        if (d < 0) {
            ok = false;
            return 0;
        }
        v = v * 64 + d;
    }
    return v;
}

// The English translation of an entry: its first line after the headword that is not a
// cross-reference, with sense numbers, labels in brackets and part-of-speech tags removed.
QString translation(const QString& entry) {
    static const QRegularExpression brackets(QStringLiteral("\\[[^\\]]*\\]|<[^>]*>|\\{|\\}"));
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.\\s*"));
    const QStringList lines = entry.split(u'\n');
    for (int i = 1; i < lines.size(); ++i) {
        QString l = lines[i].trimmed();
        if (l.isEmpty())
            continue;
        if (l.startsWith(QStringLiteral("see:")) || l.startsWith(QStringLiteral("Synonyms:")) ||
            l.startsWith(QStringLiteral("Note:")) || l.startsWith(QStringLiteral("Antonyms:")) ||
            l.startsWith(QStringLiteral("Plural:")) || l.startsWith(QStringLiteral("Examples:")))
            continue;
        l.remove(senseNumber);
        l.remove(brackets);
        l = oneLine(l);
        // Tidy what the removals leave: blanks before commas, doubled or trailing commas.
        l.replace(QStringLiteral(" ,"), QStringLiteral(","));
        while (l.contains(QStringLiteral(",,")))
            l.replace(QStringLiteral(",,"), QStringLiteral(","));
        while (l.endsWith(u',') || l.endsWith(u';'))
            l.chop(1);
        while (l.startsWith(u',') || l.startsWith(u';'))
            l.remove(0, 1);
        l = l.trimmed();
        if (!l.isEmpty())
            return l;
    }
    return {};
}

bool buildFreeDict(const QString& dir, const QString& code, Entries& e) {
    const QString base = dir + QStringLiteral("/freedict-%1-eng").arg(code);
    QByteArray index, data;
    if (!readFile(base + QStringLiteral(".index"), index) || !gunzip(base + QStringLiteral(".dict.dz"), data)) {
        report(QStringLiteral("FreeDict %1-eng is missing in %2").arg(code, dir));
        return false;
    }
    QSet<qint64> done; // several index keys may point at one entry
    for (const QByteArray& raw : index.split('\n')) {
        const QList<QByteArray> f = raw.split('\t');
        if (f.size() < 3 || f[0].startsWith("00database") || f[0].startsWith("00-database"))
            continue;
        bool ok1 = false, ok2 = false;
        const qint64 off = dictNumber(f[1], ok1);
        const qint64 len = dictNumber(f[2], ok2);
        if (!ok1 || !ok2 || off < 0 || len <= 0 || off + len > data.size() || done.contains(off))
            continue;
        done.insert(off);
        const QString entry = QString::fromUtf8(data.constData() + off, len);
        QString head = entry.section(u'\n', 0, 0);
        for (const QString& cut : {QStringLiteral(" /"), QStringLiteral(" <")}) {
            const qsizetype at = head.indexOf(cut);
            if (at >= 0)
                head.truncate(at);
        }
        head = head.trimmed();
        if (!keepWord(head))
            continue;
        e.add(head, translation(entry));
    }
    return true;
}

bool writeEnciphered(const QString& path, const QStringList& lines, bool plain) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (plain) {
        for (const QString& l : lines)
            f.write(l.toUtf8() + '\n');
    } else {
        const ListCipher cipher(qv::defaultListKeyText());
        f.write(cipher.encipherLines(lines));
    }
    return f.commit();
}

} // namespace

int main(int argc, char** argv) {
    QString wordnet = QStringLiteral("/usr/share/wordnet");
    QString freedict = QStringLiteral("/usr/share/dictd");
    QString out;
    QString blocklists;
    QString only;
    bool plain = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (a == QStringLiteral("--wordnet") && !next.isEmpty())
            wordnet = next, ++i;
        else if (a == QStringLiteral("--freedict") && !next.isEmpty())
            freedict = next, ++i;
        else if (a == QStringLiteral("--out") && !next.isEmpty())
            out = next, ++i;
        else if (a == QStringLiteral("--blocklists") && !next.isEmpty())
            blocklists = next, ++i; // one "<code>.txt" list per language
        else if (a == QStringLiteral("--only") && !next.isEmpty())
            only = next, ++i; // language codes to build, comma-separated ("eng,fra")
        else if (a == QStringLiteral("--plain"))
            plain = true; // unenciphered, for looking at the data
        else {
            std::fprintf(stderr, "usage: qv_dictbuild --out DIR --blocklists DIR [--wordnet DIR] [--freedict DIR] "
                                 "[--only CODES] [--plain]\n");
            return 2;
        }
    }
    if (out.isEmpty() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "qv_dictbuild: no output folder\n");
        return 2;
    }
    if (blocklists.isEmpty()) {
        std::fprintf(stderr, "qv_dictbuild: no block lists folder\n");
        return 2;
    }
    // Every definition is English: its list is read once for all languages.
    const std::optional<qv::BlockList> english = qv::BlockList::read(qv::BlockList::pathFor(blocklists, QStringLiteral("eng")));

    std::vector<std::thread> workers;
    int failures = 0;
    std::mutex failLock;
    for (const qv::BuiltDictionary& lang : qv::kBuiltDictionaries) {
        const QString code = QLatin1String(lang.code);
        if (!only.isEmpty() && !only.split(u',').contains(code))
            continue;
        workers.emplace_back([&, lang, code] {
            const std::optional<qv::BlockList> own = qv::BlockList::read(qv::BlockList::pathFor(blocklists, code));
            if (!own || !english) {
                std::lock_guard<std::mutex> l(failLock);
                ++failures;
                report(QStringLiteral("%1: not built: no block list in %2").arg(code, blocklists));
                return;
            }
            Entries e(*own, *english);
            const bool ok = lang.fromFreeDict ? buildFreeDict(freedict, code, e) : buildWordNet(wordnet, e);
            const QString path = out + u'/' + QLatin1String(lang.fileName);
            if (!ok || e.lines.isEmpty() || !writeEnciphered(path, e.lines, plain)) {
                std::lock_guard<std::mutex> l(failLock);
                ++failures;
                report(QStringLiteral("%1: not built").arg(code));
                return;
            }
            QString error;
            QElapsedTimer timer;
            timer.start();
            const QString database = out + u'/' + QLatin1String(lang.databaseName);
            if (!qv::writeDictionaryDatabase(database, qv::defaultDictionaryKeyText(), e.rows, &error)) {
                std::lock_guard<std::mutex> l(failLock);
                ++failures;
                report(QStringLiteral("%1: database not built: %2").arg(code, error));
                return;
            }
            report(QStringLiteral("%1: %2 entries (%3 left out by the block lists) -> %4, %5 (%6 ms)")
                       .arg(code)
                       .arg(e.lines.size())
                       .arg(e.blocked)
                       .arg(QLatin1String(lang.fileName), QLatin1String(lang.databaseName))
                       .arg(timer.elapsed()));
        });
    }
    for (std::thread& t : workers)
        t.join();
    return failures == 0 ? 0 : 1;
}
