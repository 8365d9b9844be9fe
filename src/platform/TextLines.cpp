#include "platform/TextLines.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace qv {

namespace {

// Windows-1252 for 0x80..0x9F; the five bytes it leaves undefined keep their C1 code.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Control bytes that plain text does not hold (TAB, LF, VT, FF and CR do occur in it, and
// old DOS files end with an end-of-file mark).
bool isStrayControl(unsigned char b) {
    return (b >= 0x01 && b <= 0x08) || (b >= 0x0E && b <= 0x1F && b != 0x1A) || b == 0x7F;
}

qsizetype lineEnd(const QByteArray& bytes, qsizetype from) {
    const char* begin = bytes.constData() + from;
    const char* end = bytes.constData() + bytes.size();
    const char* hit = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    return hit == end ? -1 : hit - bytes.constData();
}

} // namespace

QChar windows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

QString fromWindows1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char c : bytes)
        *to++ = windows1252Char(static_cast<unsigned char>(c));
    return out;
}

QString decodeText(QByteArrayView bytes, bool* windows1252) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Some systems write an accented letter as the letter and its accent apart (É as E and
    // U+0301): composed, it is one letter, as typed, so a word keeps its length and the
    // accent never stands in a grid cell of its own.
    if (!utf8.hasError())
        return text.normalized(QString::NormalizationForm_C);
    if (windows1252)
        *windows1252 = true;
    return fromWindows1252(bytes);
}

namespace {
// The UTF-16 decoder a file's byte-order mark asks for, if it starts with one.
std::optional<QStringDecoder::Encoding> utf16Marked(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}
} // namespace

bool hasUtf16Mark(QByteArrayView bytes) { return utf16Marked(bytes).has_value(); }

QString decodeTextFile(QByteArrayView bytes, bool* windows1252) {
    if (const auto utf16 = utf16Marked(bytes)) {
        QStringDecoder decoder(*utf16);
        return QString(decoder.decode(bytes.sliced(2))).normalized(QString::NormalizationForm_C);
    }
    return decodeText(bytes, windows1252);
}

void TextByteCounts::add(QByteArrayView data) {
    bytes += data.size();
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            ++nul;
        else if (isStrayControl(b))
            ++control;
    }
}

bool looksLikeText(QByteArrayView data) {
    TextByteCounts counts;
    counts.add(data);
    return !counts.notText();
}

bool StringLines::next(QString& line) {
    if (at_ >= lines_.size())
        return false;
    line = lines_.at(at_++);
    return true;
}

TextLineReader::TextLineReader(QIODevice& device) : device_(device) {}

bool TextLineReader::fill() {
    if (atEnd_)
        return false;
    if (at_ > 0) {
        buffer_.remove(0, at_);
        at_ = 0;
    }
    const QByteArray chunk = device_.read(kChunk);
    if (chunk.isEmpty()) {
        atEnd_ = true;
        if (heldHalf_.isEmpty())
            return false;
        take(heldHalf_.toUtf8()); // a first half the file ends on
        heldHalf_.clear();
        return true;
    }
    bytesRead_ += chunk.size();
    if (utf16_)
        takeUtf16(chunk);
    else
        take(chunk);
    return true;
}

void TextLineReader::take(QByteArrayView bytes) {
    counts_.add(bytes);
    buffer_ += bytes;
}

void TextLineReader::takeUtf16(QByteArrayView bytes) {
    QString text = heldHalf_ + QString(utf16_->decode(bytes));
    heldHalf_.clear();
    // A character of two halves may be split by the chunk's end: its first half waits for
    // its second, as UTF-8 has no form for a half alone.
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        heldHalf_ = text.back();
        text.chop(1);
    }
    take(text.toUtf8());
}

bool TextLineReader::next(QString& line) {
    if (!started_) {
        started_ = true;
        while (buffer_.size() < 3 && fill()) {
        }
        if (const auto utf16 = utf16Marked(buffer_)) {
            // Taken again from after the mark, now as UTF-16.
            utf16_.emplace(*utf16);
            const QByteArray marked = buffer_.sliced(2);
            buffer_.clear();
            counts_ = {};
            takeUtf16(marked);
        } else if (buffer_.startsWith("\xEF\xBB\xBF")) {
            at_ = 3;
        }
    }
    if (notText())
        return false;
    std::optional<QString> cut; // an overlong line, already taken; the rest of it is skipped
    for (;;) {
        const qsizetype end = lineEnd(buffer_, at_);
        if (end >= 0) {
            // A CR at the end of what is read may be the first half of a CRLF.
            if (buffer_.at(end) == '\r' && end + 1 == buffer_.size() && !atEnd_) {
                fill();
                if (notText())
                    return false;
                continue; // the same search, now seeing the byte after the CR or the end
            }
            if (!cut)
                line = decode(QByteArrayView(buffer_.constData() + at_, std::min(end - at_, kMaxLine)));
            else
                line = *cut;
            at_ = end + 1;
            if (buffer_.at(end) == '\r' && at_ < buffer_.size() && buffer_.at(at_) == '\n')
                ++at_;
            return true;
        }
        if (buffer_.size() - at_ >= kMaxLine && !cut) {
            cut = decode(QByteArrayView(buffer_.constData() + at_, kMaxLine));
            at_ = buffer_.size();
        } else if (cut) {
            at_ = buffer_.size();
        }
        if (!fill()) {
            if (notText())
                return false;
            if (cut) {
                line = *cut;
                return true;
            }
            if (at_ >= buffer_.size())
                return false;
            line = decode(QByteArrayView(buffer_.constData() + at_, buffer_.size() - at_));
            at_ = buffer_.size();
            return true;
        }
        if (notText())
            return false;
    }
}

namespace {
bool isListLineEnd(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }
} // namespace

QStringList splitLines(const QString& text) {
    QStringList out;
    const qsizetype n = text.size();
    // A byte-order mark only says how a text is written: one at the start of the text, or of a
    // line (where files joined into one keep each one's), is no part of the line. Left in, it
    // would be an invisible first letter of that line's word.
    auto pastMark = [&](qsizetype at) { return at < n && text[at] == QChar::ByteOrderMark ? at + 1 : at; };
    qsizetype start = pastMark(0);
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        out << text.mid(start, end - start);
        start = end;
        if (start < n) {
            if (text[start] == u'\r' && start + 1 < n && text[start + 1] == u'\n')
                ++start;
            start = pastMark(start + 1);
        }
    }
    return out;
}

namespace {
// These checks run on every character of every line a list reader takes; plain ASCII, most of
// any list, is judged without a look-up in the character tables.
bool isControl(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 ? u < 0x20 || u == 0x7F : c.category() == QChar::Other_Control;
}
} // namespace

bool hasControl(const QString& text) { return std::any_of(text.begin(), text.end(), isControl); }

QString withoutControls(const QString& text) {
    // A line with no control is kept as it is, shared rather than copied.
    if (!hasControl(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t' || !isControl(c))
            out += c;
        else if (c.isSpace())
            out += u' ';
    }
    return out;
}

bool hasBlankOrControl(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || isControl(c) || isListLineEnd(c);
    }) || hasTwoHalfCharacter(text);
}

bool hasTwoHalfCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

qsizetype wholeCharacterCut(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size())
        return at;
    // A reader's character may be several code points: a flag is two, a family emoji is
    // joined from several, an accent may follow its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    if (characters.isAtBoundary())
        return at;
    return std::max<qsizetype>(0, characters.toPreviousBoundary());
}

// No ASCII character is a format mark or a blank other than the space.
bool isInvisibleMark(QChar c) { return c.unicode() >= 0x80 && c.category() == QChar::Other_Format; }

namespace {
bool isOtherBlank(QChar c) { return c.unicode() >= 0x80 && c.category() == QChar::Separator_Space; }
} // namespace

// Both keep a text with nothing to change as it is, shared rather than copied.
QString withoutInvisibleMarks(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isInvisibleMark))
        return text;
    QString out = text;
    out.removeIf(isInvisibleMark);
    return out;
}

QString ordinaryBlanks(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isOtherBlank))
        return text;
    QString out = text;
    for (QChar& c : out)
        if (isOtherBlank(c))
            c = u' ';
    return out;
}

namespace {
bool isArabicPresentationForm(char16_t u) { return (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF); }
// Marks of the Hebrew block (points, cantillation) and the Arabic blocks (harakat, Quranic
// marks), and the kashida, which only stretches a joined word.
bool isRightToLeftMark(QChar c) {
    const char16_t u = c.unicode();
    const bool hebrewOrArabic = (u >= 0x0590 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF);
    return u == 0x0640 || (hebrewOrArabic && c.category() == QChar::Mark_NonSpacing);
}

// Hebrew and Arabic words as a grid holds them, a letter a square. A letter kept in one of the
// Arabic presentation forms (the joined shapes older encodings store) is its plain letter, a
// ligature its letters: a square draws each letter alone. The vowel points and cantillation
// marks of both scripts and the Arabic kashida, which sit on or between letters, are left out:
// each would take a square of its own. Hebrew final letters are letters of their own and stay.
QString lettersOfRightToLeftScripts(const QString& word) {
    if (std::none_of(word.begin(), word.end(),
                     [](QChar c) { return isArabicPresentationForm(c.unicode()) || isRightToLeftMark(c); }))
        return word;
    QString out;
    out.reserve(word.size());
    for (const QChar c : word) {
        if (isArabicPresentationForm(c.unicode())) {
            // The zero-width no-break space of the same block has no letters and goes.
            for (const QChar d : QString(c).normalized(QString::NormalizationForm_KC))
                if (!isRightToLeftMark(d) && d.category() != QChar::Other_Format && !d.isSpace())
                    out += d;
        } else if (!isRightToLeftMark(c)) {
            out += c;
        }
    }
    return out;
}
} // namespace

// Hebrew and Arabic come a letter a square too.
QString listAnswer(const QString& word) {
    return lettersOfRightToLeftScripts(withoutInvisibleMarks(word).normalized(QString::NormalizationForm_C)).simplified();
}

QString wordInLowerCase(const QString& word) {
    QString lower = word.toLower();
    for (qsizetype i = 1; i < lower.size(); ++i) {
        const bool wordEnds = i + 1 == lower.size() || !lower.at(i + 1).isLetter();
        if (lower.at(i) == u'\u03C3' && lower.at(i - 1).isLetter() && wordEnds)
            lower[i] = u'\u03C2';
    }
    return lower;
}

QString wordClueLine(const QString& raw) {
    QString line = raw.trimmed();
    if (line.isEmpty())
        return QString();
    // A clue without a word stands after a TAB: trimming takes that TAB away, and the clue would
    // be read as the word.
    qsizetype start = 0;
    while (start < raw.size() && raw[start].isSpace())
        ++start;
    if (QStringView(raw).left(start).contains(u'\t'))
        line.prepend(u'\t');
    if (line.contains(u'\t') || line.contains(u':'))
        return line;
    // A word without a clue stands in a TAB list as the word and a TAB, as the word/clue
    // export writes it: trimming takes that TAB away, and the word would go with it.
    qsizetype end = raw.size();
    while (end > 0 && raw[end - 1].isSpace())
        --end;
    if (QStringView(raw).mid(end).contains(u'\t'))
        return line + u'\t';
    return QString();
}

QString oneLine(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
            continue; // CR LF is one line break: the LF that follows gives the blank
        if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029)
            out += QLatin1Char(' ');
        else
            out += value[i];
    }
    return out;
}

} // namespace qv
