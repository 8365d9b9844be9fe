// libFuzzer target over the word list and word/clue list readers: the crossword list, the
// launch list, the find-a-word list, the clipboard import and the word/clue lines, each on
// the same text. No reader yields more words than it takes, nor a word outside its length
// bounds or with a character it refuses.

#include "FuzzSupport.h"

#include "dictionary/ImportPreview.h"
#include "platform/RtfText.h"
#include "wordlists/ListText.h"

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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data = fuzz::view(bytes, size).toByteArray();
    // A list file may be RTF; the readers then see its plain text, as the program hands it on.
    const QString text = RtfText::looksLikeRtf(data) ? RtfText::toPlainText(data) : QString::fromUtf8(data);
    const QStringList lines = splitLines(text);

    for (PuzzleKind worksheet : {PuzzleKind::None, PuzzleKind::StandardCrossword, PuzzleKind::NoPeekyCrossword})
        checkWords(loadlistWords(lines, worksheet), 200, 2, 24, false, "crossword list");
    bool wrongFormat = false;
    checkWords(launchlistWords(lines, &wrongFormat), 200, 2, 25, false, "launch list");
    checkWords(loadFlistWords(lines), 199, 2, 25, true, "find-a-word list");
    checkWords(clipboardWords(text), 200, 2, 25, true, "clipboard import");

    for (int separator : {kTabSeparator, kColonSeparator}) {
        StringLines source(lines);
        const std::vector<PreviewRow> rows = mixedWordClueRows(source, separator, nullptr);
        QStringList words;
        for (const PreviewRow& row : rows)
            words << row.word.toUpper();
        checkWords(words, kMaxImportedRows, 2, 25, false, "the command line's mixed list");
    }

    const WordClueLines found = collectWordClueLines(lines);
    fuzz::check((found.separator == -1) == found.lines.isEmpty(), "a separator without lines, or lines without one");
    fuzz::check(found.separator >= -1 && found.separator <= 1, "an unknown separator");
    if (found.separator >= 0) {
        const PreviewReading reading = readPreviewLines(found.lines, found.separator);
        fuzz::check(static_cast<qsizetype>(reading.rows.size()) <= found.lines.size(), "more rows than lines");
        fuzz::check(importedRows(reading.rows).size() <= static_cast<std::size_t>(kMaxImportedRows),
                    "more imported rows than the word list takes");
    }
    return 0;
}
