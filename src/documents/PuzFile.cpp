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

struct ParsedPuz {
    int width = 0;
    int height = 0;
    QByteArrayView solution;
    QByteArrayView state;
    PuzStrings strings;
};

std::optional<ParsedPuz> parse(QByteArrayView b, OpenFormatFault& fault) {
    if (b.size() < kHeaderSize) {
        // The start of a header cut short is a truncated file; anything else is none at all.
        const qsizetype seen = std::min<qsizetype>(std::max<qsizetype>(b.size() - kMagicAt, 0), 12);
        const bool started = seen > 0 && b.sliced(kMagicAt, seen) == QByteArrayView(kMagic, seen);
        fault = started ? OpenFormatFault::Truncated : OpenFormatFault::NotPuzFile;
        return std::nullopt;
    }
    if (b.sliced(kMagicAt, 12) != QByteArrayView(kMagic, 12)) {
        fault = OpenFormatFault::NotPuzFile;
        return std::nullopt;
    }
    ParsedPuz p;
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
    return p;
}

// The entries of a grid as the format numbers them: in reading order, a cell starts an
// across (down) entry when the cell before it is a block or the edge and the one after it
// is not; across comes before down at the same number.
struct PuzEntry {
    int cell = 0;
    bool across = true;
    int number = 0;
};

std::vector<PuzEntry> entriesOf(int width, int height, const std::function<bool(int, int)>& open) {
    std::vector<PuzEntry> out;
    int number = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!open(column, row))
                continue;
            const bool across = !open(column - 1, row) && open(column + 1, row);
            const bool down = !open(column, row - 1) && open(column, row + 1);
            if (!across && !down)
                continue;
            ++number;
            if (across)
                out.push_back({row * width + column, true, number});
            if (down)
                out.push_back({row * width + column, false, number});
        }
    }
    return out;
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
    return checksumsFrom(file.sliced(kWidthAt, kHeaderRegion), p->solution, p->state, p->strings, notesCounted(file));
}

void putPuzChecksums(QByteArray& file, const PuzChecksums& sums) {
    putWord16(file, 0, sums.file);
    putWord16(file, kHeaderChecksumAt, sums.header);
    for (int i = 0; i < 4; ++i) {
        file[kMaskedLowAt + i] = static_cast<char>(sums.maskedLow[i]);
        file[kMaskedHighAt + i] = static_cast<char>(sums.maskedHigh[i]);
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
                return e.clue;
        return QString();
    };
    PuzStrings strings;
    strings.title = puzText(openFormatText(crossword.title)).toLatin1();
    strings.author = puzText(openFormatText(crossword.author)).toLatin1();
    strings.copyright = puzText(openFormatText(crossword.copyright)).toLatin1();
    strings.notes = puzText(openFormatText(crossword.intro)).toLatin1();
    for (const PuzEntry& e : entriesOf(width, height, open))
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

ImportRead readPuz(QByteArrayView data) {
    OpenFormatFault fault = OpenFormatFault::None;
    const std::optional<ParsedPuz> p = parse(data, fault);
    if (!p)
        return importRefused(fault);
    const PuzChecksums sums =
        checksumsFrom(data.sliced(kWidthAt, kHeaderRegion), p->solution, p->state, p->strings, notesCounted(data));
    bool holds = sums.file == word16(data, 0) && sums.header == word16(data, kHeaderChecksumAt);
    for (int i = 0; i < 4; ++i)
        holds = holds && sums.maskedLow[i] == static_cast<std::uint8_t>(data[kMaskedLowAt + i]) &&
                sums.maskedHigh[i] == static_cast<std::uint8_t>(data[kMaskedHighAt + i]);
    if (!holds)
        return importRefused(OpenFormatFault::BadChecksum);
    if (word16(data, kScrambledAt) != 0)
        return importRefused(OpenFormatFault::Scrambled);

    const int width = p->width;
    const int height = p->height;
    auto open = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < width && row < height && p->solution[row * width + column] != '.';
    };
    const bool utf8 = utf8Texts(data);
    // A 2.0 text that is not UTF-8 after all is taken as an older one.
    auto text = [&](const QByteArray& bytes) { return utf8 ? decodeText(bytes) : fromWindows1252(bytes); };
    const std::vector<PuzEntry> entries = entriesOf(width, height, open);
    if (entries.size() != p->strings.clues.size())
        return importRefused(OpenFormatFault::ClueCount);
    QStringList words;
    QStringList clues;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PuzEntry& e = entries[i];
        int column = e.cell % width;
        int row = e.cell / width;
        QByteArray word;
        while (open(column, row)) {
            word += p->solution[row * width + column];
            (e.across ? column : row) += 1;
        }
        words << QString::fromLatin1(word);
        clues << text(p->strings.clues[i]);
    }
    return importFromEntries(words, clues,
                             {text(p->strings.title), text(p->strings.author), text(p->strings.notes)}, false);
}

} // namespace qv
