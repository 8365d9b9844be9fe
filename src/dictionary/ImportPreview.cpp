#include "dictionary/ImportPreview.h"

#include "dictionary/SqliteSupport.h"
#include "platform/SaveFile.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {

namespace {

constexpr int kLongWord = 20;

using sqlite::bindText;
using sqlite::exec;
using sqlite::sqliteMessage;
using sqlite::StmtHandle;

// The text before the first colon and the text between the first and the second.
void splitEntry(const QString& line, QString& word, QString& meaning, bool& hasColon) {
    const qsizetype first = line.indexOf(u':');
    hasColon = first >= 0;
    if (!hasColon) {
        word = line;
        meaning.clear();
        return;
    }
    word = line.left(first);
    const qsizetype second = line.indexOf(u':', first + 1);
    meaning = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
}

} // namespace

PreviewReading readPreviewLines(const QStringList& lines, int separator) {
    PreviewReading r;
    if (separator != kTabSeparator && separator != kColonSeparator)
        return r;
    const QChar sep = separator == kTabSeparator ? QChar(u'\t') : QChar(u':');
    for (const QString& line : lines) {
        const QStringList fields = line.split(sep);
        if (separator == kTabSeparator) {
            if (fields.size() > 2)
                continue;
            const QString word = fields.at(0).trimmed();
            if (word.size() >= kLongWord || word.contains(u' ')) {
                r.rows.push_back({fields.at(0), QString()});
                r.refused = true;
                return r;
            }
            r.rows.push_back({word, fields.size() == 2 ? fields.at(1).trimmed() : QString()});
        } else {
            if (fields.size() != 2 || fields.at(0).size() >= kLongWord)
                continue;
            r.rows.push_back({fields.at(0), fields.at(1).trimmed()});
            if (fields.at(0).trimmed().contains(u' '))
                r.warn = true;
        }
    }
    return r;
}

QString previewFormatLabel(int textformat, int separator) {
    const QString kind = textformat == 1 ? QStringLiteral("Rich Text") : QStringLiteral("Plain Text");
    const QString delimiter = separator == kTabSeparator ? QStringLiteral("TAB") : QStringLiteral(":");
    return kind + QStringLiteral(", ") + delimiter + QStringLiteral(" delimiter detected");
}

QString previewCountText(int rows) { return QString::number(rows) + QStringLiteral(" words successfully imported"); }

QString previewRawText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + u'\r';
    return text;
}

QStringList rtfPreviewLines(const QString& plainText) { return plainText.split(u'\n'); }

void sortPreviewRows(std::vector<PreviewRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const PreviewRow& a, const PreviewRow& b) {
        const int c = a.word.compare(b.word, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.word < b.word;
    });
}

std::vector<PreviewRow> importedRows(const std::vector<PreviewRow>& rows) {
    std::vector<PreviewRow> taken;
    const size_t n = std::min(rows.size(), static_cast<size_t>(kMaxImportedRows));
    taken.reserve(n);
    for (size_t i = 0; i < n; ++i)
        taken.push_back({rows[i].word.toUpper().trimmed(), rows[i].clue.toUpper().trimmed()});
    return taken;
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
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
            sqlite3_step(insert.get()) != SQLITE_DONE || sqlite3_reset(insert.get()) != SQLITE_OK)
            return fail(db.get());
    }
    insert.reset();
    if (!exec(db.get(), "COMMIT"))
        return fail(db.get());
    return db;
}

bool exportDictionaryDatabase(sqlite3* db, const QString& path, const QString& key, QString* error) {
    if (!db) {
        if (error)
            *error = QStringLiteral("no database to copy");
        return false;
    }
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        QFile::remove(partial);
        return false;
    };
    // SQLCipher copies a plain database into an encrypted one only through an attached
    // database and sqlcipher_export; the backup API refuses to change the encryption.
    StmtHandle attach = sqlite::prepare(db, "ATTACH DATABASE ?1 AS dest KEY ?2");
    if (!attach)
        return fail(sqliteMessage(db));
    if (!bindText(attach.get(), 1, QFile::encodeName(partial)) || !bindText(attach.get(), 2, key.toUtf8()) ||
        sqlite3_step(attach.get()) != SQLITE_DONE)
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
