#include "documents/PuzFile.h"

#include "platform/TextLines.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace qv {

// A letter held as a base letter and a combining accent, as some systems write text, is
// composed first: É spelt so is still a letter the format's ISO-8859-1 has. The curly quotes,
// dashes and ellipsis that a word processor puts into a pasted clue are not in it either; they
// are written as the plain marks a reader of the format shows in their place, rather than
// refusing the crossword for them.
QString puzText(const QString& text) {
    QString out = text.normalized(QString::NormalizationForm_C);
    static const struct {
        char16_t from;
        const char* to;
    } plain[] = {
        {u'\u2018', "'"},  {u'\u2019', "'"}, {u'\u201A', "'"},  {u'\u201B', "'"}, {u'\u2032', "'"},
        {u'\u201C', "\""}, {u'\u201D', "\""}, {u'\u201E', "\""}, {u'\u201F', "\""}, {u'\u2033', "\""},
        {u'\u2010', "-"},  {u'\u2011', "-"}, {u'\u2012', "-"},  {u'\u2013', "-"}, {u'\u2014', "--"},
        {u'\u2015', "--"}, {u'\u2212', "-"}, {u'\u2026', "..."}, {u'\u2009', " "}, {u'\u202F', " "},
    };
    for (const auto& p : plain)
        out.replace(QChar(p.from), QLatin1String(p.to));
    return out;
}

namespace {

// The header's layout.
constexpr int kHeaderSize = 0x34;
constexpr int kMagicAt = 0x02;
constexpr int kHeaderChecksumAt = 0x0E;
constexpr int kMaskedLowAt = 0x10;
constexpr int kMaskedHighAt = 0x14;
constexpr int kVersionAt = 0x18;
constexpr int kWidthAt = 0x2C;
constexpr int kHeightAt = 0x2D;
constexpr int kClueCountAt = 0x2E;
constexpr int kPuzzleTypeAt = 0x30;
constexpr int kScrambledAt = 0x32;
constexpr int kHeaderRegion = 8; // width, height, clue count, puzzle type, scrambled tag
const char kMagic[] = "ACROSS&DOWN"; // with its NUL: 12 bytes
const char kMaskKey[] = "ICHEATED";

std::uint16_t word16(QByteArrayView b, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

void putWord16(QByteArray& b, int at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

// The texts after the grids, as the file holds them (ISO-8859-1, without their NULs).
struct PuzStrings {
    QByteArray title;
    QByteArray author;
    QByteArray copyright;
    std::vector<QByteArray> clues;
    QByteArray notes;
};

// The checksum of the texts: title, author and copyright with their NULs when not empty, each
// clue without its NUL, and from version 1.3 the notes with their NUL when not empty.
std::uint16_t stringsChecksum(const PuzStrings& s, bool withNotes, std::uint16_t c) {
    auto withNul = [&](const QByteArray& text) {
        if (!text.isEmpty())
            c = puzChecksumRegion(QByteArrayView(text.constData(), text.size() + 1), c);
    };
    withNul(s.title);
    withNul(s.author);
    withNul(s.copyright);
    for (const QByteArray& clue : s.clues)
        c = puzChecksumRegion(clue, c);
    if (withNotes)
        withNul(s.notes);
    return c;
}

PuzChecksums checksumsFrom(QByteArrayView headerRegion, QByteArrayView solution, QByteArrayView state,
                           const PuzStrings& strings, bool withNotes) {
    PuzChecksums out;
    out.header = puzChecksumRegion(headerRegion, 0);
    std::uint16_t c = puzChecksumRegion(solution, out.header);
    c = puzChecksumRegion(state, c);
    out.file = stringsChecksum(strings, withNotes, c);
    const std::array<std::uint16_t, 4> parts = {out.header, puzChecksumRegion(solution, 0),
                                                puzChecksumRegion(state, 0), stringsChecksum(strings, withNotes, 0)};
    for (int i = 0; i < 4; ++i) {
        out.maskedLow[i] = static_cast<std::uint8_t>(kMaskKey[i] ^ (parts[static_cast<std::size_t>(i)] & 0xFF));
        out.maskedHigh[i] = static_cast<std::uint8_t>(kMaskKey[i + 4] ^ (parts[static_cast<std::size_t>(i)] >> 8));
    }
    return out;
}

// Whether the file's version string is 1.3 or later, from which the notes count.
bool notesCounted(QByteArrayView file) {
    const QByteArray version = QByteArray(file.data() + kVersionAt, 4);
    const int major = version[0] - '0';
    const int minor = version[2] - '0';
    if (major < 0 || major > 9 || version[1] != '.' || minor < 0 || minor > 9)
        return true;
    return major > 1 || (major == 1 && minor >= 3);
}

// Whether the file's texts are UTF-8: writers mark such a file as version 2.0 or later. An
// earlier one holds ISO-8859-1, or Windows text with its quotes and dashes in the bytes
// ISO-8859-1 leaves to control characters.
bool utf8Texts(QByteArrayView file) {
    const char major = file[kVersionAt];
    return major >= '2' && major <= '9' && file[kVersionAt + 1] == '.';
}

// Reads one NUL-ended text from `at`; nullopt when the file ends first.
std::optional<QByteArray> nulText(QByteArrayView b, qsizetype& at) {
    const qsizetype end = b.indexOf('\0', at);
    if (end < 0)
        return std::nullopt;
    QByteArray text(b.data() + at, end - at);
    at = end + 1;
    return text;
}

// A section after the texts (rebus squares, timer, circles): its data as the file holds it and
// whether its own checksum holds.
struct PuzSection {
    QByteArrayView data;
    bool checksumHolds = false;
};

struct ParsedPuz {
    // The file from its header on: every offset and checksum counts from there.
    QByteArrayView file;
    int width = 0;
    int height = 0;
    QByteArrayView solution;
    QByteArrayView state;
    PuzStrings strings;
    // The rebus squares: for each cell 0, or 1 + its key in the table.
    std::optional<PuzSection> rebusGrid;
    std::optional<PuzSection> rebusTable;
    // A rebus section the file ends inside.
    bool rebusCut = false;
};

// Where the header starts: two bytes before the format's magic, wherever that stands, as the
// format's own readers look for it, since some files carry bytes before their header; -1 for
// a file without it.
qsizetype headerStart(QByteArrayView file) {
    const qsizetype magic = file.indexOf(QByteArrayView(kMagic, 12));
    return magic >= kMagicAt ? magic - kMagicAt : -1;
}

// Reads the sections after the texts from `at`, each a four-letter name, its length, its
// checksum, its data and a NUL. Only the rebus sections are kept; a section the file ends
// inside ends the reading.
void readSections(ParsedPuz& p, QByteArrayView b, qsizetype at) {
    constexpr qsizetype kSectionHead = 8;
    while (at + kSectionHead <= b.size()) {
        const QByteArrayView name = b.sliced(at, 4);
        const qsizetype length = word16(b, static_cast<int>(at + 4));
        const std::uint16_t checksum = word16(b, static_cast<int>(at + 6));
        const bool rebus = name == QByteArrayView("GRBS") || name == QByteArrayView("RTBL");
        if (at + kSectionHead + length > b.size()) {
            p.rebusCut = p.rebusCut || rebus;
            return;
        }
        const QByteArrayView data = b.sliced(at + kSectionHead, length);
        const PuzSection section{data, puzChecksumRegion(data, 0) == checksum};
        if (name == QByteArrayView("GRBS"))
            p.rebusGrid = section;
        else if (name == QByteArrayView("RTBL"))
            p.rebusTable = section;
        at += kSectionHead + length + 1;
    }
}

std::optional<ParsedPuz> parse(QByteArrayView file, OpenFormatFault& fault) {
    const qsizetype start = headerStart(file);
    if (start < 0) {
        // The start of a header cut short is a truncated file; anything else is none at all.
        const qsizetype seen = std::min<qsizetype>(std::max<qsizetype>(file.size() - kMagicAt, 0), 12);
        const bool started = seen > 0 && file.sliced(kMagicAt, seen) == QByteArrayView(kMagic, seen);
        fault = started ? OpenFormatFault::Truncated : OpenFormatFault::NotPuzFile;
        return std::nullopt;
    }
    const QByteArrayView b = file.sliced(start);
    if (b.size() < kHeaderSize) {
        fault = OpenFormatFault::Truncated;
        return std::nullopt;
    }
    ParsedPuz p;
    p.file = b;
    p.width = static_cast<std::uint8_t>(b[kWidthAt]);
    p.height = static_cast<std::uint8_t>(b[kHeightAt]);
    if (p.width < 1 || p.height < 1) {
        fault = OpenFormatFault::BadDimensions;
        return std::nullopt;
    }
    const qsizetype cells = static_cast<qsizetype>(p.width) * p.height;
    if (b.size() < kHeaderSize + 2 * cells) {
        fault = OpenFormatFault::Truncated;
        return std::nullopt;
    }
    p.solution = b.sliced(kHeaderSize, cells);
    p.state = b.sliced(kHeaderSize + cells, cells);
    qsizetype at = kHeaderSize + 2 * cells;
    auto next = [&](QByteArray& into) {
        std::optional<QByteArray> text = nulText(b, at);
        if (text)
            into = std::move(*text);
        return text.has_value();
    };
    const int clueCount = word16(b, kClueCountAt);
    if (!next(p.strings.title) || !next(p.strings.author) || !next(p.strings.copyright)) {
        fault = OpenFormatFault::Truncated;
        return std::nullopt;
    }
    for (int i = 0; i < clueCount; ++i) {
        QByteArray clue;
        if (!next(clue)) {
            fault = OpenFormatFault::Truncated;
            return std::nullopt;
        }
        p.strings.clues.push_back(std::move(clue));
    }
    // Some writers end the file right after the clues: no notes then.
    if (at < b.size())
        next(p.strings.notes);
    readSections(p, b, at);
    return p;
}

// The letter a solution cell holds in the format: upper case where ISO-8859-1 has it.
QChar puzLetter(QChar c) {
    const QChar upper = c.toUpper();
    return upper.unicode() <= 0xFF ? upper : c;
}

bool latin1(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

std::uint16_t puzChecksumRegion(QByteArrayView bytes, std::uint16_t start) {
    std::uint16_t c = start;
    for (const char byte : bytes) {
        c = (c & 1) ? static_cast<std::uint16_t>((c >> 1) + 0x8000) : static_cast<std::uint16_t>(c >> 1);
        c = static_cast<std::uint16_t>(c + static_cast<std::uint8_t>(byte));
    }
    return c;
}

std::optional<PuzChecksums> puzChecksumsOf(QByteArrayView file) {
    OpenFormatFault fault = OpenFormatFault::None;
    const std::optional<ParsedPuz> p = parse(file, fault);
    if (!p)
        return std::nullopt;
    return checksumsFrom(p->file.sliced(kWidthAt, kHeaderRegion), p->solution, p->state, p->strings,
                         notesCounted(p->file));
}

void putPuzChecksums(QByteArray& file, const PuzChecksums& sums) {
    const int at = static_cast<int>(std::max<qsizetype>(headerStart(file), 0));
    putWord16(file, at, sums.file);
    putWord16(file, at + kHeaderChecksumAt, sums.header);
    for (int i = 0; i < 4; ++i) {
        file[at + kMaskedLowAt + i] = static_cast<char>(sums.maskedLow[i]);
        file[at + kMaskedHighAt + i] = static_cast<char>(sums.maskedHigh[i]);
    }
}

PuzWrite puzBytes(const OpenCrossword& crossword) {
    PuzWrite out;
    // Everything the file would carry, checked before anything is written.
    auto needs = [&](const QString& what) {
        if (!latin1(puzText(what)) && !out.unwritable.contains(what))
            out.unwritable << what;
    };
    needs(crossword.title);
    needs(crossword.author);
    needs(crossword.copyright);
    needs(crossword.intro);
    for (const auto* list : {&crossword.across, &crossword.down})
        for (const OpenCrossword::Entry& e : *list) {
            needs(e.answer);
            needs(e.clue);
        }
    if (!out.ok())
        return out;

    const int width = crossword.width;
    const int height = crossword.height;
    auto open = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < width && row < height &&
               crossword.cells[static_cast<std::size_t>(crossword.index(column, row))] == OpenCrossword::Cell::Letter;
    };
    QByteArray solution;
    QByteArray state;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const auto at = static_cast<std::size_t>(crossword.index(column, row));
            const bool letter = open(column, row) && !crossword.letters[at].isEmpty();
            solution += letter ? QString(puzLetter(puzText(crossword.letters[at])[0])).toLatin1() : QByteArray(".");
            state += letter ? '-' : '.';
        }

    // The clues in the format's order, matched to our entries by where they start.
    QHash<int, int> cellOfNumber;
    for (std::size_t i = 0; i < crossword.numbers.size(); ++i)
        if (crossword.numbers[i] > 0)
            cellOfNumber.insert(crossword.numbers[i], static_cast<int>(i));
    auto clueAt = [&](const std::vector<OpenCrossword::Entry>& list, int cell) {
        for (const OpenCrossword::Entry& e : list)
            if (cellOfNumber.value(e.number, -1) == cell)
                return clueWithEnumeration(e);
        return QString();
    };
    PuzStrings strings;
    strings.title = puzText(openFormatText(crossword.title)).toLatin1();
    strings.author = puzText(openFormatText(crossword.author)).toLatin1();
    strings.copyright = puzText(openFormatText(crossword.copyright)).toLatin1();
    strings.notes = puzText(openFormatText(crossword.intro)).toLatin1();
    for (const GridEntry& e : gridEntries(width, height, open))
        strings.clues.push_back(
            puzText(openFormatText(clueAt(e.across ? crossword.across : crossword.down, e.cell))).toLatin1());

    QByteArray bytes(kHeaderSize, '\0');
    bytes.replace(kMagicAt, 12, QByteArray(kMagic, 12));
    bytes.replace(kVersionAt, 4, QByteArray("1.3\0", 4));
    bytes[kWidthAt] = static_cast<char>(width);
    bytes[kHeightAt] = static_cast<char>(height);
    putWord16(bytes, kClueCountAt, static_cast<std::uint16_t>(strings.clues.size()));
    putWord16(bytes, kPuzzleTypeAt, 0x0001); // a normal puzzle
    putWord16(bytes, kScrambledAt, 0);
    const PuzChecksums sums =
        checksumsFrom(QByteArrayView(bytes).sliced(kWidthAt, kHeaderRegion), solution, state, strings, true);
    putPuzChecksums(bytes, sums);
    bytes += solution;
    bytes += state;
    for (const QByteArray* text : {&strings.title, &strings.author, &strings.copyright}) {
        bytes += *text;
        bytes += '\0';
    }
    for (const QByteArray& clue : strings.clues) {
        bytes += clue;
        bytes += '\0';
    }
    bytes += strings.notes;
    bytes += '\0';
    out.bytes = std::move(bytes);
    return out;
}

namespace {

// The rebus squares' answers, by cell: empty where a cell holds its one letter. Nullopt when
// the file marks rebus squares but its table does not give each its answer.
std::optional<std::vector<QString>> rebusAnswers(const ParsedPuz& p,
                                                 const std::function<QString(const QByteArray&)>& text) {
    const auto cells = static_cast<std::size_t>(p.width * p.height);
    std::vector<QString> out(cells);
    if (!p.rebusGrid)
        return out;
    if (p.rebusGrid->data.size() != static_cast<qsizetype>(cells) || !p.rebusTable)
        return std::nullopt;
    // "nn:ANSWER;" for each key, the key padded with a blank to two characters.
    QHash<int, QString> table;
    for (const QByteArray& entry : p.rebusTable->data.toByteArray().split(';')) {
        const qsizetype colon = entry.indexOf(':');
        bool ok = false;
        const int key = entry.left(colon).trimmed().toInt(&ok);
        if (colon > 0 && ok)
            table.insert(key, text(entry.mid(colon + 1)));
    }
    for (std::size_t i = 0; i < cells; ++i) {
        const int key = static_cast<std::uint8_t>(p.rebusGrid->data[static_cast<qsizetype>(i)]);
        if (key == 0)
            continue;
        const QString answer = table.value(key - 1);
        if (answer.trimmed().isEmpty())
            return std::nullopt;
        out[i] = answer.trimmed();
    }
    return out;
}

} // namespace

ImportRead readPuz(QByteArrayView data) {
    OpenFormatFault fault = OpenFormatFault::None;
    const std::optional<ParsedPuz> p = parse(data, fault);
    if (!p)
        return importRefused(fault);
    const QByteArrayView file = p->file;
    const PuzChecksums sums =
        checksumsFrom(file.sliced(kWidthAt, kHeaderRegion), p->solution, p->state, p->strings, notesCounted(file));
    bool holds = sums.file == word16(file, 0) && sums.header == word16(file, kHeaderChecksumAt);
    for (int i = 0; i < 4; ++i)
        holds = holds && sums.maskedLow[i] == static_cast<std::uint8_t>(file[kMaskedLowAt + i]) &&
                sums.maskedHigh[i] == static_cast<std::uint8_t>(file[kMaskedHighAt + i]);
    // The rebus sections carry checksums of their own: an answer is never read from a damaged one.
    for (const auto* section : {&p->rebusGrid, &p->rebusTable})
        holds = holds && (!*section || (*section)->checksumHolds);
    if (!holds)
        return importRefused(OpenFormatFault::BadChecksum);
    if (word16(file, kScrambledAt) != 0)
        return importRefused(OpenFormatFault::Scrambled);
    if (p->rebusCut)
        return importRefused(OpenFormatFault::Truncated);

    const int width = p->width;
    const int height = p->height;
    // A diagramless puzzle writes its blocks as ':'.
    auto open = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= width || row >= height)
            return false;
        const char c = p->solution[row * width + column];
        return c != '.' && c != ':';
    };
    const bool utf8 = utf8Texts(file);
    // A 2.0 text that is not UTF-8 after all is taken as an older one.
    auto text = [&](const QByteArray& bytes) { return utf8 ? decodeText(bytes) : fromWindows1252(bytes); };
    // A rebus square holds a whole answer of several letters, written in the grid as its first
    // letter only. The words are laid out again one letter to a square, so the answer holds
    // all of them.
    const std::optional<std::vector<QString>> rebus = rebusAnswers(*p, text);
    if (!rebus)
        return importRefused(OpenFormatFault::BadRebus);
    const std::vector<GridEntry> entries = gridEntries(width, height, open);
    if (entries.size() != p->strings.clues.size())
        return importRefused(OpenFormatFault::ClueCount);
    QStringList words;
    QStringList clues;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GridEntry& e = entries[i];
        int column = e.cell % width;
        int row = e.cell / width;
        QString word;
        while (open(column, row)) {
            const auto at = static_cast<std::size_t>(row * width + column);
            const QString& several = (*rebus)[at];
            word += several.isEmpty() ? QString(QChar::fromLatin1(p->solution[static_cast<qsizetype>(at)])) : several;
            (e.across ? column : row) += 1;
        }
        // The clue as the word list takes it, so that its enumeration is read at its very end.
        QString clue = openFormatText(text(p->strings.clues[i]));
        takeEnumeration(word, clue);
        words << word;
        clues << clue;
    }
    return importFromEntries(words, clues,
                             {text(p->strings.title), text(p->strings.author), text(p->strings.notes)}, false);
}

} // namespace qv
