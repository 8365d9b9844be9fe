// libFuzzer target over the word list and word/clue list readers: the crossword list, the
// launch list, the find-a-word list, the clipboard import and the word/clue lines, each on
// the same text. No reader yields more words than it takes, nor a word outside its length
// bounds or with a character it refuses, and every word a reader names as left out for its
// length is longer than the reader takes, named in a message of bounded size. The rows the word/clue import takes, written as the
// word/clue export writes them, read back as the same rows, save those the export names as
// lost. The file reader under them hands out whole lines of text whatever the bytes.

#include "FuzzSupport.h"

#include "dictionary/ImportPreview.h"
#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "platform/RtfText.h"
#include "wordlists/ListText.h"

#include <QBuffer>

#include <algorithm>

using namespace qv;

namespace {

void checkWords(const QStringList& words, qsizetype most, qsizetype shortest, qsizetype longest, bool blanksAllowed,
                const char* reader) {
    if (words.size() > most) {
        std::fprintf(stderr, "%s: %lld words\n", reader, static_cast<long long>(words.size()));
        fuzz::fail("more words than the reader takes");
    }
    for (const QString& w : words) {
        if (w.size() < shortest || w.size() > longest) {
            std::fprintf(stderr, "%s: a word of %lld characters\n", reader, static_cast<long long>(w.size()));
            fuzz::fail("a word outside the length bounds");
        }
        if (blanksAllowed ? hasControl(w) : hasBlankOrControl(w)) {
            std::fprintf(stderr, "%s\n", reader);
            fuzz::fail("a word with a character the reader refuses");
        }
    }
    QStringList upper;
    for (const QString& w : words)
        upper << w.toUpper();
    upper.removeDuplicates();
    if (upper.size() != words.size()) {
        std::fprintf(stderr, "%s\n", reader);
        fuzz::fail("a word taken twice");
    }
}

// The export's lines of `taken` by `separator`, as the word/clue export writes a list: the
// rows a crossword could hold (a word of 2 to 25 characters, no letter of two halves) only.
void checkExportReadsBack(const std::vector<PreviewRow>& taken, int separator) {
    const bool colon = separator == kColonSeparator;
    QStringList lines;
    std::vector<PreviewRow> kept;
    for (const PreviewRow& row : taken) {
        if (row.word.size() < 2 || row.word.size() > kLongestListWord || std::any_of(row.word.cbegin(), row.word.cend(), [](QChar c) {
                return c.isSurrogate();
            }))
            continue;
        const QString line = wordClueExportLine(row.word, row.clue, colon);
        PreviewRow back;
        // What the export's own check finds lost (no row, or a word cut at a colon), it names to
        // the user.
        if (readPreviewLine(wordClueLine(line), separator, back) != PreviewLine::Row ||
            listAnswer(back.word).toUpper() != listAnswer(row.word).toUpper())
            continue;
        // A TAB list has no room for a TAB in a clue: the export writes it as a blank.
        PreviewRow written = row;
        if (!colon)
            written.clue.replace(u'\t', u' ');
        const std::vector<PreviewRow> again = importedRows({back});
        if (again.front() != written) {
            std::fprintf(stderr, "%s list: [%s|%s] came back as [%s|%s]\n", colon ? "colon" : "TAB",
                         row.word.toUtf8().constData(), row.clue.toUtf8().constData(),
                         again.front().word.toUtf8().constData(), again.front().clue.toUtf8().constData());
            fuzz::fail("an exported word/clue row changed on the way back");
        }
        lines << line;
        kept.push_back(written);
    }
    // The whole file as Import Word/Clue List reads it. A TAB list whose every word holds a
    // colon reads as a colon list; no crossword word of a teacher's is like that, so such a
    // list is left to the line-by-line check above.
    if (!colon && std::all_of(kept.cbegin(), kept.cend(), [](const PreviewRow& r) { return r.word.contains(u':'); }))
        return;
    const WordClueLines found = collectWordClueLines(lines);
    if (found.separator < 0)
        return;
    const PreviewReading reading = readPreviewLines(globals(), found.lines, found.separator);
    std::vector<PreviewRow> back = importedRows(reading.rows);
    auto order = [](const PreviewRow& a, const PreviewRow& b) {
        return a.word != b.word ? a.word < b.word : a.clue < b.clue;
    };
    std::sort(back.begin(), back.end(), order);
    std::sort(kept.begin(), kept.end(), order);
    if (reading.refused || back != kept) {
        std::fprintf(stderr, "%s list: %zu rows written, %zu read back%s\n", colon ? "colon" : "TAB", kept.size(),
                     back.size(), reading.refused ? " (refused)" : "");
        fuzz::fail("an exported word/clue list read back otherwise");
    }
}

// What a reader names as too long is longer than it takes, and the message stays short.
void checkLongWords(const LongWords& tooLong, const char* reader) {
    for (const QString& w : tooLong.named()) {
        if (!w.endsWith(QChar(0x2026)) && w.size() <= tooLong.most()) {
            std::fprintf(stderr, "%s: %lld characters named as too long\n", reader, static_cast<long long>(w.size()));
            fuzz::fail("a word named as too long that the reader takes");
        }
    }
    fuzz::check(tooLong.named().size() <= LongWords::kNamed, "more words named than the message shows");
    fuzz::check(tooLong.count() >= tooLong.named().size(), "fewer words counted than named");
    fuzz::check(tooLong.explanation().size() < 4096, "a message of the words too long past reading");
}

// Everything a reader names stays within bounds.
void checkLeftOut(const ListLeftOut& leftOut, const char* reader) {
    checkLongWords(leftOut.tooLong, reader);
    for (const NamedWords* named : {static_cast<const NamedWords*>(&leftOut.unread),
                                    static_cast<const NamedWords*>(&leftOut.repeated)}) {
        fuzz::check(named->named().size() <= NamedWords::kNamed, "more named than the message shows");
        fuzz::check(named->count() >= named->named().size(), "fewer counted than named");
    }
    fuzz::check(leftOut.explanation().size() < 16384, "a message of what was left out past reading");
}

// The file reader under every list reader: whatever the bytes (UTF-8, Windows-1252, UTF-16
// behind its mark, or no text at all), each line it hands out is whole text with no line end,
// and it takes no more bytes than the file holds.
void checkFileLines(const QByteArray& data) {
    QByteArray copy = data;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    TextLineReader reader(device);
    QString line;
    while (reader.next(line)) {
        fuzz::check(!line.contains(u'\n') && !line.contains(u'\r'), "a line read holds a line end");
        fuzz::check(line.isValidUtf16(), "a line read holds half a character");
    }
    fuzz::check(reader.bytesRead() <= data.size(), "more bytes read than the file holds");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data = fuzz::view(bytes, size).toByteArray();
    // A list file may be RTF; the readers then see its plain text, as the program hands it on.
    const QString text = RtfText::looksLikeRtf(data) ? RtfText::toPlainText(data) : QString::fromUtf8(data);
    const QStringList lines = splitLines(text);
    checkFileLines(data);

    for (PuzzleKind worksheet : {PuzzleKind::None, PuzzleKind::StandardCrossword, PuzzleKind::NoPeekyCrossword}) {
        StringLines source(lines);
        ListLeftOut leftOut;
        checkWords(loadlistWords(QString(), source, worksheet, &leftOut), 200, 2, kLongestListWord, false, "crossword list");
        checkLeftOut(leftOut, "crossword list");
    }
    bool wrongFormat = false;
    {
        StringLines source(lines);
        ListLeftOut leftOut;
        checkWords(launchlistWords(QString(), source, &wrongFormat, &leftOut), 200, 2, kLongestListWord, false, "launch list");
        checkLeftOut(leftOut, "launch list");
    }
    {
        StringLines source(lines);
        ListLeftOut leftOut;
        checkWords(loadFlistWords(QString(), source, {}, &leftOut), 199, 2, kLongestListWord, true, "find-a-word list");
        checkLeftOut(leftOut, "find-a-word list");
    }
    {
        LongWords tooLong;
        checkWords(clipboardWords(text, &tooLong), 200, 2, kLongestListWord, true, "clipboard import");
        checkLongWords(tooLong, "clipboard import");
    }
    {
        StringLines source(lines);
        checkLeftOut(selectWordClueLines(globals(), source).leftOut, "word/clue lines");
    }

    for (int separator : {kTabSeparator, kColonSeparator}) {
        StringLines source(lines);
        ListLeftOut leftOut;
        const std::vector<PreviewRow> rows = mixedWordClueRows(globals(), source, separator, &leftOut);
        checkLeftOut(leftOut, "the command line's mixed list");
        QStringList words;
        for (const PreviewRow& row : rows)
            words << row.word.toUpper();
        checkWords(words, kMaxImportedRows, 2, kLongestListWord, false, "the command line's mixed list");
    }

    const WordClueLines found = collectWordClueLines(lines);
    fuzz::check((found.separator == -1) == found.lines.isEmpty(), "a separator without lines, or lines without one");
    fuzz::check(found.separator >= -1 && found.separator <= 1, "an unknown separator");
    if (found.separator >= 0) {
        const PreviewReading reading = readPreviewLines(globals(), found.lines, found.separator);
        fuzz::check(static_cast<qsizetype>(reading.rows.size()) <= found.lines.size(), "more rows than lines");
        fuzz::check(importedRows(reading.rows).size() <= static_cast<std::size_t>(kMaxImportedRows),
                    "more imported rows than the word list takes");
        if (!reading.refused) {
            const std::vector<PreviewRow> taken = importedRows(reading.rows);
            checkExportReadsBack(taken, kTabSeparator);
            checkExportReadsBack(taken, kColonSeparator);
        }
    }
    return 0;
}
