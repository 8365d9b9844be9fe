#include "documents/PuzzleFile.h"

#include "host/Pictures.h"
#include "documents/LineReader.h"
#include "documents/MacRoman.h"
#include "kinds/PuzzleKinds.h"
#include "platform/ReadFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace qv {

namespace {

// Thrown inside a reader when the file breaks its layout; caught at the reader's edge.
struct Refusal {
    ReadStatus status;
    QString why;
};

[[noreturn]] void refuse(const QString& why) { throw Refusal{ReadStatus::Damaged, why}; }


// The one picture the writer may reuse: the JPEG bytes a picture was last read from or
// encoded to, keyed by the picture's cache key (which changes whenever it is modified).
// The recovery copies are written on a thread of their own, so the cache is looked at and
// changed under a lock; encoding happens outside it.
struct JpegCache {
    qint64 key = 0;
    QByteArray bytes;
};

JpegCache& jpegCache() {
    static JpegCache cache;
    return cache;
}

std::mutex& jpegCacheLock() {
    static std::mutex m;
    return m;
}

void rememberJpeg(qint64 key, const QByteArray& bytes) {
    const std::lock_guard<std::mutex> hold(jpegCacheLock());
    jpegCache() = {key, bytes};
}

// One line after another of a puzzle file; a line that is not there refuses the file.
class Lines {
public:
    Lines(QByteArrayView data, bool macRoman) : reader_(data), macRoman_(macRoman) {}

    QByteArrayView raw(const char* what) {
        QByteArrayView line;
        if (!reader_.next(line))
            refuse(QStringLiteral("the file ends before its %1 (line %2)")
                       .arg(QLatin1String(what))
                       .arg(reader_.lineNumber() + 1));
        return line;
    }
    QString text(const char* what) {
        const QByteArrayView line = raw(what);
        return oneLine(macRoman_ ? decodeMacRoman(line) : QString::fromUtf8(line));
    }
    // A word or a clue: one line of text holding no control character (a TAB aside).
    QString word(const char* what) {
        QString value = text(what);
        const bool control = std::any_of(value.cbegin(), value.cend(), [](QChar c) {
            return c != u'\t' && c.category() == QChar::Other_Control;
        });
        if (control)
            refuse(QStringLiteral("%1 holds a control character (line %2)")
                       .arg(QLatin1String(what))
                       .arg(reader_.lineNumber()));
        return value;
    }
    int number(const char* what) { return numberAtStart(raw(what)); }
    // A number that must lie in lo..hi.
    int number(const char* what, int lo, int hi) {
        const int n = number(what);
        if (n < lo || n > hi)
            refuse(QStringLiteral("%1 %2 outside %3..%4 (line %5)")
                       .arg(QLatin1String(what))
                       .arg(n)
                       .arg(lo)
                       .arg(hi)
                       .arg(reader_.lineNumber()));
        return n;
    }
    void skip(int count, const char* what) {
        for (int i = 0; i < count; ++i)
            raw(what);
    }
    QByteArrayView remainder() const { return reader_.remainder(); }

private:
    LineReader reader_;
    bool macRoman_;
};

// A placed word must start inside the grid and end inside it, across or down.
void checkPlacement(const PuzzleFileContent& c, int k) {
    const int d = c.listd(k);
    const int x = c.listx(k);
    const int y = c.listy(k);
    const int last = static_cast<int>(qMax<qsizetype>(c.list(k).size(), 1)) - 1;
    const bool inside = (d == 1 || d == 2) && x >= 1 && y >= 1 && x <= c.xzone && y <= c.yzone &&
                        (d == 2 ? x + last <= c.xzone : y + last <= c.yzone);
    if (!inside)
        refuse(QStringLiteral("placed word %1 lies outside the grid").arg(k));
}

void readPlacedWords(Lines& in, PuzzleFileContent& c, bool copyToWordList) {
    for (int k = 1; k <= c.totalwords; ++k) {
        c.list(k) = in.word("placed word");
        c.listd(k) = in.number("direction");
        c.listx(k) = in.number("column");
        c.listy(k) = in.number("row");
        c.clist(k) = in.word("clue");
        checkPlacement(c, k);
        if (copyToWordList) {
            // The older layouts make the word list from the placed words.
            c.words(k) = c.list(k).toUpper();
            c.clues(k) = c.clist(k);
        }
    }
}

void readPicture(Lines& in, PuzzleFileContent& c, bool numericCode) {
    if (numericCode) {
        // The legacy layout keeps the picture state as a number and cannot hold a stretch.
        const int state = in.number("picture state");
        c.newbmp = state == 1 ? 1 : state == 0 ? 0 : 2;
    } else {
        const QString code = in.text("picture code");
        if (code == QLatin1String("11") || code == QLatin1String("12")) {
            c.newbmp = 1;
            c.stretch = code == QLatin1String("12");
        } else if (code == QLatin1String("0")) {
            c.newbmp = 0;
        } else {
            c.newbmp = 2; // the writer's "2": no picture, the grid view's placeholder
        }
    }
    if (c.newbmp != 1)
        return;
    const QByteArrayView tail = in.remainder();
    if (tail.trimmed().isEmpty())
        return; // the code without a picture: the document had none to write
    static const QByteArrayView marker("*BMP*");
    const qsizetype at = tail.indexOf(marker);
    if (at < 0)
        refuse(QStringLiteral("the picture tail has no *BMP* marker"));
    c.Clipart = decodeJpeg(tail.sliced(at + marker.size()));
    if (c.Clipart.isNull())
        refuse(QStringLiteral("the picture tail is not a JPEG picture"));
}

// Header values after the width, shared by every layout with the puzzle-file header.
void readHeight(Lines& in, PuzzleFileContent& c) { c.yzone = in.number("grid height", 1, 20); }

// The kind check of the older layouts: a kind they could not hold is one this program no
// longer reads as a crossword.
PuzzleKind checkOldKind(int code) {
    if (code < 1)
        refuse(QStringLiteral("puzzle kind %1").arg(code));
    const PuzzleKindDescriptor* kind = puzzleKindDescriptor(code);
    if (!kind || !kind->inOldFiles)
        throw Refusal{ReadStatus::KindRefused, QStringLiteral("puzzle kind %1").arg(code)};
    return kind->kind;
}

// The kind of the newer layouts: any kind this program knows.
PuzzleKind checkKind(int code) {
    const std::optional<PuzzleKind> kind = puzzleKindOf(code);
    if (!kind)
        refuse(QStringLiteral("puzzle kind %1").arg(code));
    return *kind;
}

void readBody(Lines& in, PuzzleFileContent& c, bool playerSlots) {
    const PuzzleLayout layout = c.layout;
    const bool older = layout != PuzzleLayout::Version6;
    readHeight(in, c);
    const int kind = in.number("puzzle kind");
    c.direction = in.number("direction setting");
    c.worksheet = older ? checkOldKind(kind) : checkKind(kind);
    if (c.direction < 0 || c.direction > 2)
        refuse(QStringLiteral("direction setting %1").arg(c.direction));
    c.totalwords = in.number("placed-word count", 0, 200);
    c.author = in.text("author");
    c.Puzzletitle = in.text("title");
    c.instructions = in.text("instructions");
    c.applyshape = in.number("shape switch", 0, 1);
    for (int y = 1; y <= c.yzone; ++y) {
        for (int x = 1; x <= c.xzone; ++x) {
            c.letter(x, y) = in.text("cell letter");
            c.pletter(x, y) = in.text("second letter");
        }
    }
    for (int y = 1; y <= c.yzone; ++y) {
        for (int x = 1; x <= c.xzone; ++x)
            c.grid(x, y) = in.number("cell state", 0, 2);
    }
    c.hasStates = true;
    readPlacedWords(in, c, older);
    if (layout == PuzzleLayout::Version6 || layout == PuzzleLayout::Version5) {
        c.wcnt = in.number("word-list count", 0, 200);
        for (int k = 1; k <= c.wcnt; ++k) {
            const QString word = in.word("word");
            c.words(k) = layout == PuzzleLayout::Version6 ? word.toUpper() : word;
        }
        if (layout == PuzzleLayout::Version6) {
            for (int k = 1; k <= c.wcnt; ++k)
                c.clues(k) = in.word("word clue");
        }
        c.ucnt = in.number("unused count", 0, 200);
        // The document's word list is the placed and the unused words together.
        if (c.totalwords + c.ucnt > 200)
            refuse(QStringLiteral("%1 placed and %2 unused words exceed the word list").arg(c.totalwords).arg(c.ucnt));
        for (int k = 1; k <= c.ucnt; ++k)
            c.ulist(k) = in.word("unused word");
        if (playerSlots && layout == PuzzleLayout::Version6)
            in.skip(c.wcnt, "answer slot");
    } else {
        c.wcnt = c.totalwords;
    }
    c.Playerpassword = in.text("player password");
    c.hasPassword = true;
    c.gposition = in.number("picture block", 0, 6);
    const bool legacy = layout == PuzzleLayout::Legacy || layout == PuzzleLayout::LegacyBody;
    readPicture(in, c, legacy);
}

PuzzleReadResult run(PuzzleLayout layout, const std::function<void(PuzzleFileContent&)>& read) {
    PuzzleReadResult result;
    result.layout = layout;
    auto content = std::make_unique<PuzzleFileContent>();
    content->layout = layout;
    try {
        read(*content);
        result.status = ReadStatus::Ok;
        result.layout = content->layout;
        result.content = std::move(content);
    } catch (const Refusal& r) {
        result.status = r.status;
        result.layout = content->layout;
        result.problem = r.why;
    } catch (const std::exception& e) {
        // A table index outside its bounds or a failed allocation: the file is damaged.
        result.status = ReadStatus::Damaged;
        result.layout = content->layout;
        result.problem = QString::fromUtf8(e.what());
    }
    return result;
}

} // namespace

int numberAtStart(QByteArrayView line) {
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1; // saturated: outside every range
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

QImage decodeJpeg(QByteArrayView data) {
    QImage picture = decodeOutsidePicture(data, {QByteArrayLiteral("jpeg")}).picture;
    if (!picture.isNull())
        rememberJpeg(picture.cacheKey(), data.toByteArray());
    return picture;
}

QByteArray jpegData(const QImage& picture) {
    if (picture.isNull())
        return QByteArray();
    {
        const std::lock_guard<std::mutex> hold(jpegCacheLock());
        const JpegCache& cache = jpegCache();
        if (cache.key == picture.cacheKey() && !cache.bytes.isEmpty())
            return cache.bytes;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture))
        throw std::runtime_error("the picture could not be encoded as JPEG");
    buffer.close();
    rememberJpeg(picture.cacheKey(), bytes);
    return bytes;
}

PuzzleReadResult readPuzzleFile(QByteArrayView data, bool playerSlots) {
    // A text editor may save the file with a UTF-8 byte-order mark before its first line.
    static const QByteArrayView bom("\xEF\xBB\xBF");
    if (data.startsWith(bom))
        data = data.sliced(bom.size());
    return run(PuzzleLayout::Version6, [&](PuzzleFileContent& c) {
        Lines in(data, false);
        const int first = in.number("version line");
        if (first == 6 || first == 5) {
            c.layout = first == 6 ? PuzzleLayout::Version6 : PuzzleLayout::Version5;
            c.xzone = in.number("grid width", 1, 25);
        } else {
            c.layout = PuzzleLayout::Legacy;
            c.xzone = first;
            if (c.xzone < 1 || c.xzone > 25)
                refuse(QStringLiteral("grid width %1 outside 1..25").arg(c.xzone));
        }
        readBody(in, c, playerSlots);
    });
}

PuzzleReadResult readLegacyBody(QByteArrayView data, int width) {
    return run(PuzzleLayout::LegacyBody, [&](PuzzleFileContent& c) {
        if (width < 1 || width > 25)
            refuse(QStringLiteral("grid width %1 outside 1..25").arg(width));
        c.xzone = width;
        Lines in(data, false);
        readBody(in, c, false);
    });
}

PuzzleReadResult readOldPuzzleFile(QByteArrayView data) {
    return run(PuzzleLayout::Version34, [&](PuzzleFileContent& c) {
        Lines in(data, true);
        const QString first = in.text("grid width");
        if (first == QLatin1String("6") || first == QLatin1String("5"))
            throw Refusal{ReadStatus::NotOldLayout, QStringLiteral("a version %1 puzzle file").arg(first)};
        c.xzone = numberAtStart(first.toUtf8());
        if (c.xzone < 1 || c.xzone > 25)
            refuse(QStringLiteral("grid width %1 outside 1..25").arg(c.xzone));
        readHeight(in, c);
        c.worksheet = checkKind(in.number("puzzle kind"));
        c.direction = in.number("direction setting", 0, 2);
        c.totalwords = in.number("placed-word count", 0, 200);
        c.wcnt = c.totalwords;
        c.Puzzletitle = in.text("title");
        c.instructions = in.text("instructions");
        c.applyshape = in.number("shape switch", 0, 1);
        readPlacedWords(in, c, true);
        for (int k = 1; k <= c.totalwords; ++k)
            c.list(k) = c.words(k); // upper case in both tables
        // Always 25 columns of 20 rows, column by column, whatever the grid size.
        for (int x = 1; x <= 25; ++x) {
            for (int y = 1; y <= 20; ++y)
                c.letter(x, y) = in.text("cell letter").toUpper();
        }
    });
}

bool readPuzzleBytes(QIODevice& device, QByteArray& data) {
    // In pieces: a read of the whole limit at once would reserve all of it up front.
    data.clear();
    while (!device.atEnd()) {
        const QByteArray piece = device.read(64 * 1024);
        if (piece.isEmpty())
            break;
        data += piece;
        if (data.size() > kMaxPuzzleFileSize)
            return false;
    }
    return true;
}

bool readPuzzleBytes(const QString& path, QByteArray& data) {
    QFile file(path);
    if (!openToRead(file) || file.size() > kMaxPuzzleFileSize)
        return false;
    return readPuzzleBytes(file, data) && file.error() == QFileDevice::NoError;
}

CrosswordTexts crosswordTexts(const Globals& g) {
    // The two go together: the crossword's own instructions even when they are empty.
    if (!g.savepuzzletitle.isEmpty())
        return {g.savepuzzletitle, g.saveinstructions};
    return {g.Puzzletitle, g.instructions};
}

QByteArray writePuzzleFile(const Globals& g, PuzzleFileKind kind) {
    if (g.xzone < 1 || g.xzone > 25 || g.yzone < 1 || g.yzone > 20 || g.totalwords < 0 || g.totalwords > 200 ||
        g.wcnt < 0 || g.wcnt > 200 || g.ucnt < 0 || g.ucnt > 200)
        throw std::out_of_range("a count of the puzzle lies outside its table");
    QByteArray out;
    out.reserve(64 * 1024);
    auto line = [&out](const QString& value) {
        out += oneLine(value).toUtf8();
        out += '\n';
    };
    // A word or clue goes out as the reader takes it back. The reader refuses a file with a
    // control character in one (a TAB aside) as damaged, and one can come in with the text:
    // a vertical tab or form feed from a word processor's line and page breaks in an imported
    // list or a pasted clue. It is written as a blank, as a line end is.
    auto entry = [&line](const QString& value) {
        QString written = value;
        for (QChar& c : written)
            if (c != u'\t' && c.category() == QChar::Other_Control)
                c = u' ';
        line(written);
    };
    auto number = [&out](int value) {
        out += QByteArray::number(value);
        out += '\n';
    };
    number(6);
    number(g.xzone);
    number(g.yzone);
    number(kindCode(PuzzleKind::StandardCrossword)); // always a standard crossword
    number(g.direction);
    number(g.totalwords);
    line(g.author);
    const CrosswordTexts texts = crosswordTexts(g);
    line(texts.title);
    line(texts.instructions);
    number(g.applyshape);
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            line(g.letter(x, y));
            line(g.pletter(x, y));
        }
    }
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x)
            number(g.grid(x, y));
    }
    for (int k = 1; k <= g.totalwords; ++k) {
        entry(g.list(k));
        number(g.listd(k));
        number(g.listx(k));
        number(g.listy(k));
        entry(g.clist(k));
    }
    number(g.wcnt);
    for (int k = 1; k <= g.wcnt; ++k)
        entry(g.words(k));
    for (int k = 1; k <= g.wcnt; ++k)
        entry(g.clues(k));
    number(g.ucnt);
    for (int k = 1; k <= g.ucnt; ++k)
        entry(g.ulist(k));
    if (kind == PuzzleFileKind::Player) {
        for (int k = 1; k <= g.wcnt; ++k)
            out += '\n'; // the answer slots, filled in by the player program
    }
    line(g.docPlayerpassword.value_or(g.Playerpassword));
    number(g.gposition);
    if (g.newbmp == 1) {
        out += g.stretch ? "12\n" : "11\n";
        if (!g.Clipart.isNull()) {
            out += "*BMP*";
            out += jpegData(g.Clipart);
        }
    } else {
        number(g.newbmp);
    }
    return out;
}

} // namespace qv
