#include "documents/IpuzFile.h"

#include "documents/HtmlEntities.h"
#include "platform/TextLines.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <optional>

namespace qv {

namespace {

const QString kVersion = QStringLiteral("http://ipuz.org/v2");
const QString kCrosswordKind = QStringLiteral("http://ipuz.org/crossword");
const QString kWordSearchKind = QStringLiteral("http://ipuz.org/wordsearch");
const QString kBlock = QStringLiteral("#");

// ipuz texts may carry a little HTML, so a clue's own "<", ">" and "&" are written as
// entities; a player that shows the markup then shows the clue as it was typed. Quotes stay
// as typed: outside a tag they mean nothing, and a player that shows the text as it stands
// would show a quoted word in a clue as &quot;word&quot;.
QString htmlText(const QString& text) {
    QString out = openFormatText(text);
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    return out;
}

// A text read from ipuz: its markup taken off and its entities decoded.
QString plainText(const QString& html) {
    QString out;
    out.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype end = html.indexOf(u'>', i);
            if (end > i) {
                // A line break in the markup reads as a blank, as line breaks do everywhere.
                if (html.mid(i, end - i + 1).startsWith(QLatin1String("<br"), Qt::CaseInsensitive))
                    out += u' ';
                i = end;
                continue;
            }
        }
        if (c == u'&') {
            // The longest name HTML gives a character is 31 letters.
            const qsizetype end = html.indexOf(u';', i);
            if (end > i && end - i <= 32) {
                const QString name = html.mid(i + 1, end - i - 1);
                std::optional<QString> decoded;
                if (name.startsWith(u'#')) {
                    bool ok = false;
                    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                          ? name.mid(2).toUInt(&ok, 16)
                                          : name.mid(1).toUInt(&ok, 10);
                    if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                        // Programs that wrote Windows text put its quotes and dashes as
                        // &#146; and the like, and browsers show them so.
                        const char32_t character =
                            code >= 0x80 && code <= 0x9F ? windows1252Char(static_cast<unsigned char>(code)).unicode()
                                                         : code;
                        decoded = QString::fromUcs4(&character, 1);
                    }
                } else if (name == QLatin1String("nbsp")) {
                    decoded = QStringLiteral(" ");
                } else {
                    decoded = htmlNamedEntity(name);
                }
                if (decoded) {
                    out += *decoded;
                    i = end;
                    continue;
                }
            }
        }
        out += c;
    }
    return openFormatText(out);
}

QJsonObject commonFields(const QString& kind, int width, int height, const QString& title, const QString& author,
                         const QString& intro) {
    QJsonObject o;
    o.insert(QStringLiteral("version"), kVersion);
    o.insert(QStringLiteral("kind"), QJsonArray{kind});
    o.insert(QStringLiteral("dimensions"),
             QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});
    if (!title.isEmpty())
        o.insert(QStringLiteral("title"), htmlText(title));
    if (!author.isEmpty())
        o.insert(QStringLiteral("author"), htmlText(author));
    if (!intro.isEmpty())
        o.insert(QStringLiteral("intro"), htmlText(intro));
    return o;
}

// The same puzzle always gets the same id: it is drawn from everything else the file holds.
QByteArray withUniqueId(QJsonObject o) {
    const QByteArray body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(32);
    o.insert(QStringLiteral("uniqueid"), QStringLiteral("quorvane:") + QString::fromLatin1(digest));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// ---- Reading --------------------------------------------------------------------------

struct Grid {
    int width = 0;
    int height = 0;
};

std::optional<Grid> dimensionsOf(const QJsonObject& o) {
    const QJsonValue d = o.value(QStringLiteral("dimensions"));
    if (!d.isObject())
        return std::nullopt;
    const QJsonValue w = d.toObject().value(QStringLiteral("width"));
    const QJsonValue h = d.toObject().value(QStringLiteral("height"));
    if (!w.isDouble() || !h.isDouble())
        return std::nullopt;
    const double wd = w.toDouble();
    const double hd = h.toDouble();
    // A file of at most 1 MB cannot hold more rows or columns than this.
    const double most = static_cast<double>(kOpenFormatMostBytes);
    if (wd != static_cast<int>(wd) || hd != static_cast<int>(hd) || wd < 1 || hd < 1 || wd > most || hd > most)
        return std::nullopt;
    return Grid{static_cast<int>(wd), static_cast<int>(hd)};
}

// Whether a grid value is `height` rows of `width` cells each.
bool hasShape(const QJsonValue& v, const Grid& grid) {
    if (!v.isArray() || v.toArray().size() != grid.height)
        return false;
    for (const QJsonValue& row : v.toArray())
        if (!row.isArray() || row.toArray().size() != grid.width)
            return false;
    return true;
}

// The clue number a puzzle cell carries, 0 for none; nullopt for a value no cell may hold.
std::optional<int> cellNumber(QJsonValue cell, const QString& block) {
    if (cell.isObject())
        cell = cell.toObject().value(QStringLiteral("cell"));
    if (cell.isNull() || cell.isUndefined())
        return 0;
    if (cell.isDouble()) {
        const double d = cell.toDouble();
        return d >= 1 && d <= 1e6 && d == static_cast<int>(d) ? static_cast<int>(d) : 0;
    }
    if (cell.isString()) {
        if (cell.toString() == block)
            return 0;
        bool ok = false;
        const int n = cell.toString().toInt(&ok);
        return ok && n > 0 ? n : 0;
    }
    return std::nullopt;
}

// The letters of a solution cell; empty for a block, an omitted cell or no letter. A cell
// holding only blanks is the blank between the words of an answer such as POMME DE TERRE, as
// we write it: it stays one blank, so that the answer is read whole, not cut short at it nor
// run together.
QString solutionLetters(QJsonValue cell, const QString& block) {
    if (cell.isObject())
        cell = cell.toObject().value(QStringLiteral("value"));
    if (!cell.isString())
        return QString();
    const QString s = cell.toString();
    if (s == block)
        return QString();
    const QString letters = openFormatText(s);
    const QString trimmed = letters.trimmed();
    return trimmed.isEmpty() && !letters.isEmpty() ? QStringLiteral(" ") : trimmed;
}

std::optional<int> clueNumberOf(const QJsonValue& v) {
    if (v.isDouble() && v.toDouble() >= 1 && v.toDouble() <= 1e6)
        return static_cast<int>(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        if (ok && n > 0)
            return n;
    }
    return std::nullopt;
}

ImportRead readCrossword(const QJsonObject& o, const Grid& grid, const ImportTexts& texts) {
    const QJsonValue puzzle = o.value(QStringLiteral("puzzle"));
    const QJsonValue solution = o.value(QStringLiteral("solution"));
    if (!hasShape(puzzle, grid) || (!solution.isUndefined() && !hasShape(solution, grid)))
        return importRefused(OpenFormatFault::BadDimensions);
    const QJsonValue blockValue = o.value(QStringLiteral("block"));
    const QString block = blockValue.isString() ? blockValue.toString() : kBlock;

    // Where each number stands.
    QHash<int, std::pair<int, int>> starts;
    const QJsonArray rows = puzzle.toArray();
    for (int row = 0; row < grid.height; ++row) {
        const QJsonArray cells = rows[row].toArray();
        for (int column = 0; column < grid.width; ++column) {
            const std::optional<int> n = cellNumber(cells[column], block);
            if (!n)
                return importRefused(OpenFormatFault::BadCell);
            if (*n > 0 && !starts.contains(*n))
                starts.insert(*n, {column, row});
        }
    }
    if (!solution.isArray())
        return importRefused(OpenFormatFault::NoWords);
    const QJsonArray answerRows = solution.toArray();
    auto letterAt = [&](int column, int row) {
        return solutionLetters(answerRows[row].toArray()[column], block);
    };

    QStringList words;
    QStringList clues;
    const QJsonObject clueSets = o.value(QStringLiteral("clues")).toObject();
    for (const QString& direction : {QStringLiteral("Across"), QStringLiteral("Down")}) {
        for (auto it = clueSets.begin(); it != clueSets.end(); ++it) {
            if (it.key().section(u':', 0, 0).compare(direction, Qt::CaseInsensitive) != 0 || !it.value().isArray())
                continue;
            const bool across = direction == QLatin1String("Across");
            for (const QJsonValue& clue : it.value().toArray()) {
                std::optional<int> number;
                QString text;
                QJsonArray cells;
                if (clue.isArray()) {
                    number = clueNumberOf(clue.toArray().at(0));
                    text = clue.toArray().at(1).toString();
                } else if (clue.isObject()) {
                    const QJsonObject c = clue.toObject();
                    number = clueNumberOf(c.value(QStringLiteral("number")));
                    text = c.value(QStringLiteral("clue")).toString();
                    cells = c.value(QStringLiteral("cells")).toArray();
                }
                QString word;
                if (!cells.isEmpty()) {
                    for (const QJsonValue& cell : cells) {
                        const QJsonArray at = cell.toArray();
                        const int column = at.at(0).toInt() - 1;
                        const int row = at.at(1).toInt() - 1;
                        if (column >= 0 && column < grid.width && row >= 0 && row < grid.height)
                            word += letterAt(column, row);
                    }
                } else if (number && starts.contains(*number)) {
                    auto [column, row] = starts.value(*number);
                    while (column < grid.width && row < grid.height) {
                        const QString letter = letterAt(column, row);
                        if (letter.isEmpty())
                            break;
                        word += letter;
                        (across ? column : row) += 1;
                    }
                }
                words << word;
                clues << plainText(text);
            }
        }
    }
    return importFromEntries(words, clues, texts, false);
}

ImportRead readWordSearch(const QJsonObject& o, const Grid& grid, const ImportTexts& texts) {
    const QJsonValue puzzle = o.value(QStringLiteral("puzzle"));
    if (!puzzle.isUndefined() && !hasShape(puzzle, grid))
        return importRefused(OpenFormatFault::BadDimensions);
    QStringList words;
    const QJsonValue solution = o.value(QStringLiteral("solution"));
    if (solution.isArray()) {
        for (const QJsonValue& w : solution.toArray())
            words << plainText(w.toString());
    } else if (solution.isObject()) {
        const QJsonObject found = solution.toObject();
        for (auto it = found.begin(); it != found.end(); ++it)
            words << plainText(it.key());
    } else if (solution.isString()) {
        words << plainText(solution.toString());
    }
    return importFromEntries(words, QStringList(), texts, true);
}

} // namespace

QByteArray ipuzCrosswordBytes(const OpenCrossword& crossword) {
    QJsonObject o = commonFields(kCrosswordKind + QStringLiteral("#1"), crossword.width, crossword.height,
                                 crossword.title, crossword.author, crossword.intro);
    if (!crossword.copyright.isEmpty())
        o.insert(QStringLiteral("copyright"), htmlText(crossword.copyright));
    o.insert(QStringLiteral("block"), kBlock);
    o.insert(QStringLiteral("empty"), 0);
    QJsonArray puzzle;
    QJsonArray solution;
    for (int row = 0; row < crossword.height; ++row) {
        QJsonArray cells;
        QJsonArray letters;
        for (int column = 0; column < crossword.width; ++column) {
            const auto at = static_cast<std::size_t>(crossword.index(column, row));
            switch (crossword.cells[at]) {
            case OpenCrossword::Cell::Letter:
                cells.append(crossword.numbers[at]);
                letters.append(crossword.letters[at]);
                break;
            case OpenCrossword::Cell::Block:
                cells.append(kBlock);
                letters.append(kBlock);
                break;
            case OpenCrossword::Cell::Outside:
                cells.append(QJsonValue::Null);
                letters.append(QJsonValue::Null);
                break;
            }
        }
        puzzle.append(cells);
        solution.append(letters);
    }
    o.insert(QStringLiteral("puzzle"), puzzle);
    o.insert(QStringLiteral("solution"), solution);
    auto clueList = [](const std::vector<OpenCrossword::Entry>& entries) {
        QJsonArray list;
        for (const OpenCrossword::Entry& e : entries)
            list.append(QJsonArray{e.number, htmlText(e.clue)});
        return list;
    };
    o.insert(QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), clueList(crossword.across)},
                                                  {QStringLiteral("Down"), clueList(crossword.down)}});
    return withUniqueId(o);
}

QByteArray ipuzWordSearchBytes(const OpenWordSearch& search) {
    QJsonObject o = commonFields(kWordSearchKind + QStringLiteral("#1"), search.width, search.height, search.title,
                                 search.author, search.intro);
    QJsonArray puzzle;
    for (int row = 0; row < search.height; ++row) {
        QJsonArray cells;
        for (int column = 0; column < search.width; ++column)
            cells.append(search.letters[static_cast<std::size_t>(row * search.width + column)]);
        puzzle.append(cells);
    }
    o.insert(QStringLiteral("puzzle"), puzzle);
    QJsonObject solution;
    for (const OpenWordSearch::Word& w : search.words) {
        QJsonArray cells;
        for (const auto& [column, row] : w.cells)
            cells.append(QJsonArray{column, row});
        solution.insert(htmlText(w.text), QJsonObject{{QStringLiteral("cells"), cells}});
    }
    o.insert(QStringLiteral("solution"), solution);
    return withUniqueId(o);
}

ImportRead readIpuz(QByteArrayView data) {
    QByteArray text = data.toByteArray().trimmed();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.mid(3).trimmed();
    // The JSONP form some players load: ipuz({...}).
    if (!text.startsWith('{') && text.endsWith(')')) {
        const qsizetype open = text.indexOf('(');
        if (open >= 0)
            text = text.mid(open + 1, text.size() - open - 2);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return importRefused(OpenFormatFault::NotJson);
    if (!doc.isObject())
        return importRefused(OpenFormatFault::NotObject);
    const QJsonObject o = doc.object();
    bool crossword = false;
    bool wordSearch = false;
    for (const QJsonValue& kind : o.value(QStringLiteral("kind")).toArray()) {
        const QString k = kind.toString();
        crossword = crossword || k.startsWith(kCrosswordKind);
        wordSearch = wordSearch || k.startsWith(kWordSearchKind);
    }
    if (!crossword && !wordSearch)
        return importRefused(OpenFormatFault::UnknownKind);
    const std::optional<Grid> grid = dimensionsOf(o);
    if (!grid)
        return importRefused(OpenFormatFault::BadDimensions);
    const ImportTexts texts{plainText(o.value(QStringLiteral("title")).toString()),
                            plainText(o.value(QStringLiteral("author")).toString()),
                            plainText(o.value(QStringLiteral("intro")).toString())};
    return crossword ? readCrossword(o, *grid, texts) : readWordSearch(o, *grid, texts);
}

} // namespace qv
