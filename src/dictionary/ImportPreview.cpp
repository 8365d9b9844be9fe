#include "dictionary/ImportPreview.h"

#include "text/App.h"

#include "dictionary/SqliteSupport.h"
#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
#include "platform/SaveFile.h"
#include "platform/TextLines.h"
#include "text/PrintOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

namespace {

// Separated lines a list may have and still be handed to the preview whole.
constexpr qsizetype kWholeListLines = 1000;

using sqlite::bindText;
using sqlite::exec;
using sqlite::sqliteMessage;
using sqlite::StmtHandle;

// The text before the first colon and the text between the first and the second.
// A mark that shows nothing is no part of either; a word's no-break space is a blank.
void splitEntry(const QString& rawLine, QString& word, QString& meaning, bool& hasColon) {
    const QString line = withoutInvisibleMarks(rawLine);
    const qsizetype first = line.indexOf(u':');
    hasColon = first >= 0;
    if (!hasColon) {
        word = ordinaryBlanks(line);
        meaning.clear();
        return;
    }
    word = ordinaryBlanks(line.left(first));
    const qsizetype second = line.indexOf(u':', first + 1);
    meaning = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
}

} // namespace

bool tabSeparates(const QString& line) {
    const qsizetype tab = line.indexOf(u'\t');
    const qsizetype colon = line.indexOf(u':');
    return tab >= 0 && (colon < 0 || tab < colon);
}

PreviewLine readPreviewLine(const QString& line, int separator, PreviewRow& row) {
    if (separator != kTabSeparator && separator != kColonSeparator)
        return PreviewLine::Nothing;
    const QChar sep = separator == kTabSeparator ? QChar(u'\t') : QChar(u':');
    // What shows nothing is no part of a word or a clue; a word's no-break space is a blank
    // like any other, so a TAB list refuses it as it refuses an ordinary one.
    const QString clean = withoutInvisibleMarks(withoutControls(line));
    const qsizetype at = clean.indexOf(sep);
    if (at < 0 && separator == kColonSeparator)
        return PreviewLine::Nothing;
    const QString field = ordinaryBlanks(at < 0 ? clean : clean.left(at));
    // A clue is one field whatever it holds: a ratio "2:1", a time, in a TAB list a TAB pasted
    // into it, which there becomes a blank.
    QString clue = at < 0 ? QString() : clean.mid(at + 1);
    if (separator == kTabSeparator)
        clue.replace(u'\t', u' ');
    const QString word = field.trimmed();
    if (word.isEmpty())
        return clean.trimmed().isEmpty() ? PreviewLine::Nothing : PreviewLine::Unread;
    // Counted as the word list will hold it: in capitals (ß becomes two letters), one blank
    // between words.
    const qsizetype length = listAnswer(word).toUpper().size();
    if (separator == kTabSeparator && (length > kLongestListWord || word.contains(u' '))) {
        row = {field, QString()};
        return PreviewLine::Refusal;
    }
    if (length > kLongestListWord) {
        row = {field, QString()};
        return PreviewLine::TooLong;
    }
    if (length < 2)
        return PreviewLine::Unread;
    row = {separator == kTabSeparator ? word : field, clue.trimmed()};
    return PreviewLine::Row;
}

namespace {
// The word of a row as the word list will hold it, to know it when it comes again.
QString rowKey(const PreviewRow& row) { return listAnswer(row.word).toUpper(); }

// A line that gives a row, with what orders it in the preview: its row (by word), then the
// line's own place in the ascending text order the reader hands the lines over in.
struct Candidate {
    PreviewRow row;
    QString line;
    qsizetype index;
};

// Lines and words sort in the print language's alphabetical order, as the sheets print them.
QCollator listOrder(const Globals& g) { return printCollator(g.PrintLanguage); }

bool lineBefore(const QCollator& order, const QString& a, qsizetype ia, const QString& b, qsizetype ib) {
    const int c = order.compare(a, b);
    return c != 0 ? c < 0 : ia < ib;
}

// Of candidates whose words are equal in that order: the words in character order, so the
// rows come out the same whatever order the lines were met in, then their lines.
bool sameWordBefore(const QCollator& order, const Candidate& a, const Candidate& b) {
    const int c = a.row.word.compare(b.row.word);
    return c != 0 ? c < 0 : lineBefore(order, a.line, a.index, b.line, b.index);
}

bool candidateBefore(const QCollator& order, const Candidate& a, const Candidate& b) {
    const int c = order.compare(a.row.word, b.row.word);
    return c != 0 ? c < 0 : sameWordBefore(order, a, b);
}

} // namespace

PreviewReading readPreviewLines(const Globals& g, const QStringList& lines, int separator) {
    PreviewReading r;
    std::vector<Candidate> read;
    std::optional<PreviewRow> refusal;
    for (qsizetype i = 0; i < lines.size() && !refusal; ++i) {
        PreviewRow row;
        switch (readPreviewLine(lines[i], separator, row)) {
        case PreviewLine::Row: read.push_back({row, lines[i], i}); break;
        case PreviewLine::Refusal: refusal = row; break;
        default: break;
        }
    }
    // Each word once: of the rows of a word met again, the one the preview's order puts first,
    // which is the one kept of a list too long to hand over whole.
    const QCollator order = listOrder(g);
    QHash<QString, std::size_t> first;
    QSet<QString> named;
    for (std::size_t k = 0; k < read.size(); ++k) {
        const QString key = rowKey(read[k].row);
        const auto it = first.find(key);
        if (it == first.end()) {
            first.insert(key, k);
            continue;
        }
        if (candidateBefore(order, read[k], read[*it]))
            *it = k;
        if (!named.contains(key)) {
            named.insert(key);
            r.repeated.add(key);
        }
    }
    for (std::size_t k = 0; k < read.size(); ++k) {
        if (first.value(rowKey(read[k].row)) != k)
            continue;
        r.rows.push_back(read[k].row);
        if (separator == kColonSeparator && read[k].row.word.trimmed().contains(u' '))
            r.warn = true;
    }
    if (refusal) {
        r.rows.push_back(*refusal);
        r.refused = true;
    }
    return r;
}

QString importAbortedText(const PreviewReading& reading) {
    if (!reading.refused || reading.rows.empty())
        return App::kErrorAlert1();
    return App::kErrorAlert1() + QStringLiteral("\n\n") +
           App::kTabWordRefused().arg(QString::number(kLongestListWord), namedInMessage(reading.rows.back().word.trimmed()));
}

QString previewFormatLabel(int textformat, int separator, bool windows1252) {
    // The line has room for about forty characters, so the encoding takes the place of "Plain".
    QString kind;
    if (windows1252)
        kind = textformat == 1 ? QStringLiteral("Windows-1252 RTF") : QStringLiteral("Windows-1252 Text");
    else
        kind = textformat == 1 ? App::kRichText() : App::kPlainText();
    const QString delimiter = separator == kTabSeparator ? QStringLiteral("TAB") : QStringLiteral(":");
    return kind + QStringLiteral(", ") + delimiter + App::kDelimiterDetected();
}

QString previewCountText(qsizetype rows) {
    if (rows > kMaxImportedRows)
        return App::kWordsReadTheFirst().arg(rows).arg(kMaxImportedRows);
    return QString::number(rows) + App::kWordsSuccessfullyImported();
}

QString previewRawText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + u'\r';
    return text;
}

namespace {

// The first rows OK would take by one separator's rules, each word once, the first refusing
// line, and what the list leaves out.
class RowsKept {
public:
    RowsKept(int separator, const QCollator& order)
        : separator_(separator), order_(order), dropped_{kMaxImportedRows, order} {}

    void add(const QString& line, qsizetype index) {
        PreviewRow row;
        switch (readPreviewLine(line, separator_, row)) {
        case PreviewLine::Nothing: return;
        case PreviewLine::TooLong:
            tooLong.add(rowKey(row));
            return;
        case PreviewLine::Unread:
            unread.add(line);
            return;
        case PreviewLine::Refusal:
            if (!refusal_ || lineBefore(order_, line, index, refusal_->line, refusal_->index))
                refusal_ = Candidate{row, line, index};
            return;
        case PreviewLine::Row: break;
        }
        const QString key = rowKey(row);
        const bool metAgain = words_.contains(key);
        words_.insert(key);
        Candidate c{std::move(row), line, index};
        if (last_ && !candidateBefore(order_, c, *last_)) {
            // A word met again was named, or taken, the first time.
            if (!metAgain)
                dropped_.add(importedWord(c.row));
            return;
        }
        kept_.push_back(std::move(c));
        if (kept_.size() >= 2 * static_cast<size_t>(kMaxImportedRows))
            trim();
    }

    // The lines kept, in the order the reader hands them over.
    QStringList lines(qsizetype* rowsLeftOut) {
        trim();
        std::vector<Candidate> chosen = std::move(kept_);
        if (refusal_)
            chosen.push_back(*refusal_);
        sortInOrder(
            chosen, order_, [](const Candidate& c) { return c.line; },
            [](const Candidate& a, const Candidate& b) { return a.index < b.index; });
        QStringList out;
        out.reserve(static_cast<qsizetype>(chosen.size()));
        for (const Candidate& c : chosen)
            out << c.line;
        // A refused list imports nothing, so there is nothing left out to count.
        *rowsLeftOut = refusal_ ? 0 : words_.size() - out.size();
        return out;
    }

    LongWords tooLong;
    UnreadLines unread;

private:
    // Sorted, each word's first row only, the first 199 words.
    void trim() {
        sortInOrder(
            kept_, order_, [](const Candidate& c) { return c.row.word; },
            [this](const Candidate& a, const Candidate& b) { return sameWordBefore(order_, a, b); });
        QSet<QString> taken;
        std::erase_if(kept_, [&](const Candidate& c) {
            const QString key = rowKey(c.row);
            if (taken.contains(key))
                return true;
            taken.insert(key);
            return false;
        });
        if (kept_.size() >= static_cast<size_t>(kMaxImportedRows)) {
            for (size_t i = static_cast<size_t>(kMaxImportedRows); i < kept_.size(); ++i)
                dropped_.add(importedWord(kept_[i].row));
            kept_.resize(static_cast<size_t>(kMaxImportedRows));
            last_ = kept_.back(); // what comes after it can never be taken
        }
    }

public:
    // The words of the rows left out for the limit, once lines() has chosen.
    const WordsPastLimit& dropped() const { return dropped_; }

private:

    int separator_;
    QCollator order_;
    std::vector<Candidate> kept_;
    std::optional<Candidate> refusal_;
    std::optional<Candidate> last_;
    // Every word that gives a row, to count the rows left out.
    QSet<QString> words_;
    WordsPastLimit dropped_;
};

} // namespace

WordClueSelection selectWordClueLines(const Globals& g, LineSource& lines, const std::function<void()>& tick) {
    // The separator is known only at the end (any TAB line makes it a TAB list), so the rows
    // are kept by both rules as the lines come.
    const QCollator order = listOrder(g);
    RowsKept byTab(kTabSeparator, order);
    RowsKept byColon(kColonSeparator, order);
    WordClueSelection out;
    bool anyTab = false;
    // A list of ordinary length is handed over whole, lines without a row included, so its
    // raw text shows every separated line.
    QStringList whole;
    bool wholeKept = true;
    QString raw;
    while (lines.next(raw)) {
        const QString line = wordClueLine(raw);
        if (line.isEmpty())
            continue;
        if (wholeKept) {
            whole << line;
            if (whole.size() > kWholeListLines) {
                wholeKept = false;
                whole.clear();
            }
        }
        anyTab = anyTab || tabSeparates(line);
        byTab.add(line, out.linesFound);
        byColon.add(line, out.linesFound);
        ++out.linesFound;
        if (tick && out.linesFound % 4096 == 0)
            tick();
    }
    if (out.linesFound == 0)
        return out;
    out.separator = anyTab ? kTabSeparator : kColonSeparator;
    RowsKept& kept = anyTab ? byTab : byColon;
    out.leftOut.tooLong = kept.tooLong;
    out.leftOut.unread = kept.unread;
    if (wholeKept) {
        sortForPrint(whole, g.PrintLanguage);
        out.lines = whole;
    } else {
        out.lines = kept.lines(&out.rowsLeftOut);
        out.leftOut.pastLimit = kept.dropped();
    }
    return out;
}

QStringList rtfPreviewLines(const QString& plainText) { return plainText.split(u'\n'); }

void sortPreviewRows(const Globals& g, std::vector<PreviewRow>& rows) {
    sortInOrder(
        rows, listOrder(g), [](const PreviewRow& r) { return r.word; },
        [](const PreviewRow& a, const PreviewRow& b) { return a.word < b.word; });
}

QString importedWord(const PreviewRow& row) { return listAnswer(row.word.toUpper()); }

std::vector<PreviewRow> importedRows(const std::vector<PreviewRow>& rows, ListLeftOut* leftOut) {
    std::vector<PreviewRow> taken;
    // The preview may show the rows of two readings (a dictionary's beside a file's).
    WordsOnce once;
    for (const PreviewRow& r : rows) {
        if (taken.size() >= static_cast<size_t>(kMaxImportedRows) && !leftOut)
            break;
        PreviewRow row{importedWord(r), r.clue.toUpper().trimmed()};
        if (!once.take(row.word))
            continue;
        if (taken.size() < static_cast<size_t>(kMaxImportedRows))
            taken.push_back(std::move(row));
        else
            leftOut->pastLimit.add(row.word);
    }
    return taken;
}

void takeImportedRows(Globals& g, const std::vector<PreviewRow>& rows, ListLeftOut* leftOut) {
    std::vector<WordListEntry> taken;
    for (const PreviewRow& row : importedRows(rows, leftOut))
        taken.push_back({row.word, row.clue});
    replaceWordList(g, taken);
    noteSelection(g, SelectionEvent::GridRedrawn);
    g.resetwords();
    tellWordsAgainstLayout(g);
    noteSelection(g, SelectionEvent::RebuiltFromNewestShown);
    g.observer().showCurrentClue(g.clist(g.totalwords));
    noteForSaving(g, SaveEvent::WordsAdded);
}

QString titleCase(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (c.isSpace()) {
            out += c;
            wordStart = true;
            continue;
        }
        out += wordStart ? QString(c).toUpper() : QString(c).toLower();
        wordStart = false;
    }
    return out;
}

QStringList dictionaryTextLines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        QString word;
        QString meaning;
        bool hasColon = false;
        splitEntry(line, word, meaning, hasColon);
        const QString key = word.toUpper().trimmed();
        if (!hasColon || key.size() < 2 || key.contains(u' ') || key == meaning.toUpper().trimmed())
            continue;
        out << word.toUpper() + u':' + titleCase(meaning);
    }
    return out;
}

bool writeDictionaryText(const QString& path, const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += (line + u'\n').toUtf8();
    return writeFileWhole(path, text);
}

std::vector<DictionaryRow> dictionaryRowsFromLines(const QStringList& lines) {
    std::vector<DictionaryRow> rows;
    rows.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        QString word;
        QString meaning;
        bool hasColon = false;
        splitEntry(line, word, meaning, hasColon);
        rows.push_back({word.toUpper().trimmed(), meaning.trimmed()});
    }
    return rows;
}

std::shared_ptr<sqlite3> buildDictionaryInMemory(const std::vector<DictionaryRow>& rows, QString* error) {
    auto fail = [&](sqlite3* db) {
        if (error)
            *error = sqliteMessage(db);
        return std::shared_ptr<sqlite3>();
    };
    if (!sqlite::api())
        return fail(nullptr);
    sqlite3* raw = nullptr;
    const int rc = sqlite::api()->sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::shared_ptr<sqlite3> db(raw, sqlite::CloseDb());
    if (rc != SQLITE_OK)
        return fail(raw);
    if (!exec(db.get(), sqlite::kCreateDictionaryTable) || !exec(db.get(), "BEGIN"))
        return fail(db.get());
    StmtHandle insert = sqlite::prepare(db.get(), sqlite::kInsertDictionaryRow);
    if (!insert)
        return fail(db.get());
    for (const DictionaryRow& row : rows) {
        if (!bindText(insert.get(), 1, row.word.toUtf8()) || !bindText(insert.get(), 2, row.meaning.toUtf8()) ||
            sqlite::api()->sqlite3_step(insert.get()) != SQLITE_DONE || sqlite::api()->sqlite3_reset(insert.get()) != SQLITE_OK)
            return fail(db.get());
    }
    insert.reset();
    if (!exec(db.get(), "COMMIT"))
        return fail(db.get());
    return db;
}

namespace {

// The copy a save makes beside the file, created and locked here before SQLite writes into
// it, and locked until the save is over. The system drops the lock when the process ends,
// however it ends: a copy nobody holds locked is one a killed save left behind.
class LockedCopy {
public:
    explicit LockedCopy(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LockedCopy() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockedCopy(const LockedCopy&) = delete;
    LockedCopy& operator=(const LockedCopy&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_;
};

// Removes the copies that saves of `path` killed half-way left beside it (with SQLite's
// journal of each), so that they do not pile up there; a copy another save is making stays.
void removeAbandonedCopies(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression copyName(
        QStringLiteral("^%1\\.[0-9a-f]{12}\\.partial$").arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!copyName.match(name).hasMatch())
            continue;
        const QString copy = folder.filePath(name);
        const int fd = ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QFile::remove(copy + QStringLiteral("-journal"));
            QFile::remove(copy);
        }
        ::close(fd);
    }
}

} // namespace

bool exportDictionaryDatabase(sqlite3* db, const QString& path, const QString& key, QString* error) {
    if (!db) {
        if (error)
            *error = QStringLiteral("no database to copy");
        return false;
    }
    // A name of this export's own: two windows saving the same file at once each build their
    // own copy, and neither removes nor puts in place the half-made copy of the other.
    const QString partial =
        QStringLiteral("%1.%2.partial").arg(path, QUuid::createUuid().toString(QUuid::Id128).left(12));
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        QFile::remove(partial);
        return false;
    };
    removeAbandonedCopies(path);
    const LockedCopy copy(partial);
    if (!copy.locked())
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // SQLCipher copies a plain database into an encrypted one only through an attached
    // database and sqlcipher_export; the backup API refuses to change the encryption.
    StmtHandle attach = sqlite::prepare(db, "ATTACH DATABASE ?1 AS dest KEY ?2");
    if (!attach)
        return fail(sqliteMessage(db));
    if (!bindText(attach.get(), 1, QFile::encodeName(partial)) || !bindText(attach.get(), 2, key.toUtf8()) ||
        sqlite::api()->sqlite3_step(attach.get()) != SQLITE_DONE)
        return fail(sqliteMessage(db));
    attach.reset();
    const bool copied = exec(db, "SELECT sqlcipher_export('dest')");
    const QString copyError = copied ? QString() : sqliteMessage(db);
    const bool detached = exec(db, "DETACH DATABASE dest");
    if (!copied)
        return fail(copyError);
    if (!detached)
        return fail(sqliteMessage(db));
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(partial.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), ec);
    if (ec)
        return fail(QString::fromStdString(ec.message()));
    return true;
}

QStringList dictionaryFileLines(const QString& text) {
    QStringList lines;
    for (const QString& piece : QString(text).replace(u'\r', u'\n').split(u'\n'))
        if (!piece.isEmpty())
            lines << piece;
    return lines;
}

} // namespace qv
