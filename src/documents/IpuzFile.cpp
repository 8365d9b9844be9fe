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
// earlier versions wrote it: it stays one blank, so that the answer is read whole, not cut
// short at it nor run together.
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

// Whether a puzzle cell is a block or outside the puzzle (null): no answer runs through it.
bool noAnswerCell(const QJsonValue& cell, const QString& block) {
    const QJsonValue number = cell.isObject() ? cell.toObject().value(QStringLiteral("cell")) : cell;
    return cell.isNull() || (number.isString() && number.toString() == block);
}

// Whether a solution cell is the block mark: some files mark their blocks there only.
bool blockInSolution(const QJsonValue& cell, const QString& block) {
    const QJsonValue value = cell.isObject() ? cell.toObject().value(QStringLiteral("value")) : cell;
    return value.isString() && value.toString() == block;
}

std::optional<int> clueNumberOf(const QJsonValue& v) {
    if (v.isDouble() && v.toDouble() >= 1 && v.toDouble() <= 1e6 && v.toDouble() == static_cast<int>(v.toDouble()))
        return static_cast<int>(v.toDouble());
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok && n > 0)
            return n;
    }
    return std::nullopt;
}

// A clue number as the file writes it, to name it.
QString writtenNumber(const QJsonValue& v) {
    if (v.isDouble())
        return QString::number(v.toDouble());
    return v.toString();
}

// The grid as its answers run: where each number stands, the letters of each cell, and the bars
// of a barred grid, which end an answer as a block does.
class IpuzGrid {
public:
    IpuzGrid(const QJsonObject& o, const Grid& grid, const QString& block) : grid_(grid) {
        const auto cells = static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
        letters_.resize(cells);
        solved_.resize(cells, false);
        open_.resize(cells, false);
        barRight_.resize(cells, false);
        barBelow_.resize(cells, false);
        const QJsonObject styles = o.value(QStringLiteral("styles")).toObject();
        const QJsonArray rows = o.value(QStringLiteral("puzzle")).toArray();
        const QJsonArray answers = o.value(QStringLiteral("solution")).toArray();
        for (int row = 0; row < grid.height; ++row) {
            const QJsonArray puzzleRow = rows[row].toArray();
            const QJsonArray answerRow = answers[row].toArray();
            for (int column = 0; column < grid.width; ++column) {
                const QJsonValue cell = puzzleRow[column];
                const std::size_t at = index(column, row);
                open_[at] = !noAnswerCell(cell, block) && !blockInSolution(answerRow[column], block);
                letters_[at] = solutionLetters(answerRow[column], block);
                const QJsonValue answer = answerRow[column];
                solved_[at] = (answer.isObject() ? answer.toObject().value(QStringLiteral("value")) : answer).isString();
                if (const std::optional<int> n = cellNumber(cell, block); n && *n > 0 && !starts_.contains(*n))
                    starts_.insert(*n, {column, row});
                setBars(column, row, barsOf(cell, styles));
            }
        }
    }

    // The cell a number stands in.
    std::optional<std::pair<int, int>> start(int number) const {
        if (!starts_.contains(number))
            return std::nullopt;
        return starts_.value(number);
    }
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < grid_.width && row < grid_.height;
    }
    bool open(int column, int row) const { return inside(column, row) && open_[index(column, row)]; }
    // The letters of an open cell: empty for a text of marks that show nothing.
    const QString& letters(int column, int row) const { return letters_[index(column, row)]; }
    // Whether the solution gives the cell a text at all.
    bool solved(int column, int row) const { return solved_[index(column, row)]; }
    // Whether an answer running across (down) ends at the cell, at a bar on its right (below it).
    bool endsAfter(int column, int row, bool across) const {
        return (across ? barRight_ : barBelow_)[index(column, row)];
    }

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.width) + static_cast<std::size_t>(column);
    }
    // The sides of a cell that carry a bar: "TRBL" letters of its style, written in the cell or
    // named in the puzzle's styles.
    static QString barsOf(const QJsonValue& cell, const QJsonObject& styles) {
        if (!cell.isObject())
            return QString();
        QJsonValue style = cell.toObject().value(QStringLiteral("style"));
        if (style.isString())
            style = styles.value(style.toString());
        return style.toObject().value(QStringLiteral("barred")).toString().toUpper();
    }
    void setBars(int column, int row, const QString& bars) {
        if (bars.contains(u'R'))
            barRight_[index(column, row)] = true;
        if (bars.contains(u'B'))
            barBelow_[index(column, row)] = true;
        if (bars.contains(u'L') && column > 0)
            barRight_[index(column - 1, row)] = true;
        if (bars.contains(u'T') && row > 0)
            barBelow_[index(column, row - 1)] = true;
    }

    Grid grid_;
    std::vector<QString> letters_;
    std::vector<bool> solved_;
    std::vector<bool> open_;
    std::vector<bool> barRight_;
    std::vector<bool> barBelow_;
    QHash<int, std::pair<int, int>> starts_;
};

// The answer of one clue: from its cells when it names them, else from its number's cell on to
// the next block, bar or edge. A clue that names no single answer gives UnmappedClue, an answer
// whose letters the solution does not give NoSolution.
struct ClueAnswer {
    QString word;
    OpenFormatFault fault = OpenFormatFault::None;
};

ClueAnswer answerOf(const IpuzGrid& grid, const std::optional<int>& number, const QJsonArray& cells, bool across) {
    ClueAnswer out;
    auto take = [&](int column, int row) {
        if (!grid.solved(column, row))
            out.fault = OpenFormatFault::NoSolution;
        out.word += grid.letters(column, row);
    };
    if (!cells.isEmpty()) {
        for (const QJsonValue& cell : cells) {
            const QJsonArray at = cell.toArray();
            const int column = at.at(0).toInt() - 1;
            const int row = at.at(1).toInt() - 1;
            if (!grid.open(column, row)) {
                out.fault = OpenFormatFault::UnmappedClue;
                return out;
            }
            take(column, row);
        }
        return out;
    }
    const std::optional<std::pair<int, int>> start = number ? grid.start(*number) : std::nullopt;
    if (!start) {
        out.fault = OpenFormatFault::UnmappedClue;
        return out;
    }
    auto [column, row] = *start;
    while (grid.open(column, row)) {
        take(column, row);
        if (grid.endsAfter(column, row, across))
            break;
        (across ? column : row) += 1;
    }
    return out;
}

ImportRead readCrossword(const QJsonObject& o, const Grid& grid, const ImportTexts& texts) {
    const QJsonValue puzzle = o.value(QStringLiteral("puzzle"));
    const QJsonValue solution = o.value(QStringLiteral("solution"));
    if (!hasShape(puzzle, grid) || (!solution.isUndefined() && !hasShape(solution, grid)))
        return importRefused(OpenFormatFault::BadDimensions);
    const QJsonValue blockValue = o.value(QStringLiteral("block"));
    const QString block = blockValue.isString() ? blockValue.toString() : kBlock;
    for (const QJsonValue& row : puzzle.toArray())
        for (const QJsonValue& cell : row.toArray())
            if (!cellNumber(cell, block))
                return importRefused(OpenFormatFault::BadCell);
    if (!solution.isArray())
        return importRefused(OpenFormatFault::NoSolution);
    const IpuzGrid cells(o, grid, block);

    // One set of clues for each direction: a second set, or a set in a direction the word list
    // has no place for, would leave answers out unseen.
    const QJsonObject clueSets = o.value(QStringLiteral("clues")).toObject();
    QHash<QString, QString> setOf; // "Across" / "Down" -> the key of its set
    for (auto it = clueSets.begin(); it != clueSets.end(); ++it) {
        if (it.value().toArray().isEmpty())
            continue;
        const QString direction = it.key().section(u':', 0, 0).trimmed();
        const bool across = direction.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0;
        const bool down = direction.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0;
        const QString name = across ? QStringLiteral("Across") : QStringLiteral("Down");
        if ((!across && !down) || setOf.contains(name))
            return importRefused(OpenFormatFault::ClueSets, it.key());
        setOf.insert(name, it.key());
    }

    QStringList words;
    QStringList clues;
    for (const QString& direction : {QStringLiteral("Across"), QStringLiteral("Down")}) {
        if (!setOf.contains(direction))
            continue;
        const bool across = direction == QLatin1String("Across");
        for (const QJsonValue& clue : clueSets.value(setOf.value(direction)).toArray()) {
            QJsonValue number;
            QString text;
            QJsonArray named;
            QString enumeration;
            if (clue.isArray()) {
                number = clue.toArray().at(0);
                text = clue.toArray().at(1).toString();
            } else if (clue.isObject()) {
                const QJsonObject c = clue.toObject();
                number = c.value(QStringLiteral("number"));
                text = c.value(QStringLiteral("clue")).toString();
                named = c.value(QStringLiteral("cells")).toArray();
                enumeration = c.value(QStringLiteral("enumeration")).toString();
            } else {
                text = clue.toString();
            }
            const ClueAnswer answer = answerOf(cells, clueNumberOf(number), named, across);
            if (answer.fault == OpenFormatFault::UnmappedClue) {
                const QString written = writtenNumber(number);
                return importRefused(answer.fault, written.isEmpty() ? plainText(text) : written);
            }
            if (answer.fault != OpenFormatFault::None)
                return importRefused(answer.fault);
            QString word = answer.word;
            QString plain = plainText(text);
            takeEnumeration(word, plain, plainText(enumeration));
            words << word;
            clues << plain;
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
    // An answer of several words gives their lengths as the format's enumeration, which the
    // players show after the clue.
    bool enumerated = false;
    auto clueList = [&](const std::vector<OpenCrossword::Entry>& entries) {
        QJsonArray list;
        for (const OpenCrossword::Entry& e : entries) {
            if (e.enumeration.isEmpty()) {
                list.append(QJsonArray{e.number, htmlText(e.clue)});
                continue;
            }
            enumerated = true;
            list.append(QJsonObject{{QStringLiteral("number"), e.number},
                                    {QStringLiteral("clue"), htmlText(e.clue)},
                                    {QStringLiteral("enumeration"), e.enumeration}});
        }
        return list;
    };
    o.insert(QStringLiteral("clues"), QJsonObject{{QStringLiteral("Across"), clueList(crossword.across)},
                                                  {QStringLiteral("Down"), clueList(crossword.down)}});
    if (enumerated)
        o.insert(QStringLiteral("showenumerations"), true);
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
    // The JSONP form some players load: ipuz({...}), often ended as a statement, with a
    // semicolon.
    while (text.endsWith(';'))
        text = text.chopped(1).trimmed();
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
