#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

class QIODevice;

namespace qv {

// Reading outside text files line by line, with bounded memory, whatever their size and
// encoding: the word list readers take their lines from here.

// The character a Windows-1252 byte stands for (0x80..0x9F hold the typographic quotes,
// dashes and the euro sign; the other bytes are Latin-1).
QChar windows1252Char(unsigned char byte);
// Text in Windows-1252, the usual encoding of older word lists.
QString fromWindows1252(QByteArrayView bytes);
// Bytes of an outside text: UTF-8 when they are valid UTF-8, else Windows-1252 (and then
// `windows1252`, when given, is set). Letters written apart from their accents come composed.
QString decodeText(QByteArrayView bytes, bool* windows1252 = nullptr);
// True when the bytes start with a UTF-16 byte-order mark, as a text editor saves a file as
// "Unicode".
bool hasUtf16Mark(QByteArrayView bytes);
// A whole text file's bytes: UTF-16 when they start with its byte-order mark, else as
// decodeText reads them.
QString decodeTextFile(QByteArrayView bytes, bool* windows1252 = nullptr);

// A value as one line: CR, LF, CR LF, U+2028 and U+2029 each become one blank.
QString oneLine(const QString& value);

// Counts the bytes that tell a text file from any other file: a NUL byte, or more than one
// control byte (other than TAB, LF, VT, FF, CR and the DOS end-of-file mark) in twenty, is
// no text.
struct TextByteCounts {
    qint64 bytes = 0;
    qint64 nul = 0;
    qint64 control = 0;
    void add(QByteArrayView data);
    bool notText() const { return nul > 0 || control * 20 > bytes; }
};
// True when the bytes can be a text file by those counts.
bool looksLikeText(QByteArrayView data);

// Where lines come from: a text file being read, or lines already in memory.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its line end; false at the end.
    virtual bool next(QString& line) = 0;
};

// Lines already split.
class StringLines : public LineSource {
public:
    explicit StringLines(const QStringList& lines) : lines_(lines) {}
    bool next(QString& line) override;

private:
    const QStringList& lines_;
    qsizetype at_ = 0;
};

// Reads a device in chunks and hands out its lines (LF, CR and CRLF end a line; a line end
// at the very end starts no further line). A UTF-8 byte-order mark at the start of the file,
// or of any line (where files joined into one keep theirs), is skipped: each line is decoded
// on its own, and the decoder drops a mark that starts what it decodes.
// A file that starts with a UTF-16 byte-order mark is read as UTF-16 throughout.
// Each line is read as UTF-8 when it is valid UTF-8, else as Windows-1252. A file holding a
// NUL byte, or more than one control byte in twenty of the bytes read, is no text file: the
// reader stops and says so (TextByteCounts). A line longer than kMaxLine bytes is cut there (the rest of it is
// skipped), so memory stays bounded by the chunk and that length.
class TextLineReader : public LineSource {
public:
    static constexpr qsizetype kChunk = 64 * 1024;
    static constexpr qsizetype kMaxLine = 1024 * 1024;

    explicit TextLineReader(QIODevice& device);
    bool next(QString& line) override;

    // The bytes read so far show the file is not text (and next() gives no further line).
    bool notText() const { return counts_.notText(); }
    // Some line was not valid UTF-8 and was read as Windows-1252.
    bool readWindows1252() const { return windows1252_; }
    // Bytes taken from the device so far.
    qint64 bytesRead() const { return bytesRead_; }

private:
    bool fill();
    // Takes what is read as UTF-8: a UTF-16 file's text is carried on as UTF-8, so the line
    // search and the text checks see one encoding.
    void take(QByteArrayView bytes);
    void takeUtf16(QByteArrayView bytes);
    QString decode(QByteArrayView bytes) { return decodeText(bytes, &windows1252_); }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    bool windows1252_ = false;
    std::optional<QStringDecoder> utf16_;
    QString heldHalf_;
    qint64 bytesRead_ = 0;
    TextByteCounts counts_;
};

// ---- Rules for one text -----------------------------------------------------------------
// What the list readers, the word entry field and the settings file ask of a single text.

// Splits a text into lines at LF, CR and CRLF. A line end at the very end of the text does
// not start another (empty) line, as a reader going line by line sees it. A byte-order mark
// at the start of the text or of a line is dropped, as the line reader drops it; a text of a
// mark alone has no lines.
QStringList splitLines(const QString& text);
// True when the text holds a blank of any kind, a control character or a character of two
// halves (hasTwoHalfCharacter): what a word, one run of grid letters, may not hold.
bool hasBlankOrControl(const QString& text);
// True when the text holds a character stored as two halves, one outside the Basic
// Multilingual Plane (an emoji, a mathematical letter, a rare ideograph), or a half alone.
// A grid cell holds one half: such a letter would be split over two cells and lost.
bool hasTwoHalfCharacter(const QString& text);
// Where to cut `text` at `at` (a count of text units) without splitting a character as a
// reader sees it (an emoji's two halves, a flag, a letter and its accent): `at`, or the start
// of the character it falls inside.
qsizetype wholeCharacterCut(const QString& text, qsizetype at);
// True when the text holds a control character (a TAB included).
bool hasControl(const QString& text);
// The text without its control characters, as a word or clue is kept: a blank one (a page or
// line-tab break, a next-line mark) becomes a space, a TAB stays, any other is left out. A
// text file or a paste may hold them (a DOS end-of-file mark after the last line), and a
// puzzle file refuses a word or clue that holds one.
QString withoutControls(const QString& text);

// True for a character that shows nothing and takes no room: a zero-width space, joiner or
// non-joiner, a soft hyphen, a word joiner, a direction mark, a byte-order mark inside a line.
// Pasted from a web page or a word processor into a list, one would stand in a grid cell of its
// own as a letter no solver can see.
bool isInvisibleMark(QChar c);
// The text without its invisible marks.
QString withoutInvisibleMarks(const QString& text);
// The text with every blank of another kind (a no-break or narrow no-break space, an ideographic
// space) written as the ordinary blank. Control characters (a TAB, which parts a word from its
// clue) and line ends stay.
QString ordinaryBlanks(const QString& text);
// An answer as a list gives it or a teacher types it: no invisible marks, each letter with its
// accents as one character (É, not E and a combining accent, which would take a square of its
// own), a blank of any kind as the ordinary one, each run of blanks one blank, none at either end.
// "HOT  DOG" is HOT DOG: one blank square, not two.
QString listAnswer(const QString& word);
// A word, or words, in lower case as written: lower-casing goes letter by letter, so the capital
// sigma that ends a Greek word (the lists are kept in capitals) would come out as the sigma
// written inside a word, and the word would be misspelt; it becomes the final sigma.
QString wordInLowerCase(const QString& word);

// The trimmed line when it holds a word/clue separator (TAB or colon); empty otherwise. A TAB
// that starts the line (a clue without a word) or ends it (a word without a clue) stays.
QString wordClueLine(const QString& raw);

} // namespace qv
