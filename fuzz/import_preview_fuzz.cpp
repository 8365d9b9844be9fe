// libFuzzer target over the word/clue import preview: reading the waiting lines by TAB and by
// colon (each word once, of a length a list takes), the rows OK takes, the dictionary text and rows, and a custom dictionary's lines.

#include "FuzzSupport.h"

#include "dictionary/DictionaryDatabase.h"
#include "dictionary/ImportPreview.h"
#include "model/Globals.h"
#include "text/PrintOrder.h"
#include "wordlists/ListText.h"

#include <QSet>

using namespace qv;

// Decodes the input once as UTF-8 and feeds the same lines to each preview and dictionary function
// in turn, checking what holds for any input rather than an expected result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::view(bytes, size));
    const QStringList lines = splitLines(text);

    for (int separator : {kTabSeparator, kColonSeparator}) {
        PreviewReading reading = readPreviewLines(globals(), lines, separator);
        fuzz::check(reading.rows.size() <= static_cast<std::size_t>(lines.size()), "more rows than lines");
        // On a refusal the last row is the one that caused it, so it is left out of the word
        // checks: 5 rows refused means 4 checked. With no rows the unsigned subtraction would wrap
        // round, so the next check must come before the loop.
        const std::size_t checked = reading.refused ? reading.rows.size() - 1 : reading.rows.size();
        fuzz::check(!reading.refused || !reading.rows.empty(), "a refusal without the row that caused it");
        QSet<QString> words;
        for (std::size_t k = 0; k < checked; ++k) {
            const QString& word = reading.rows[k].word;
            // Length and repeats are judged on the upper-cased answer form, not the word as typed,
            // so two spellings differing only in case count as one word.
            const QString held = listAnswer(word).toUpper();
            fuzz::check(held.size() >= 2 && held.size() <= kLongestListWord, "a word of a length no list takes was read");
            if (separator == kTabSeparator)
                fuzz::check(!word.contains(u' '), "a TAB list word with a blank was read");
            fuzz::check(!words.contains(held), "a word read twice");
            words.insert(held);
        }
        // Sorting reorders the rows in place, so it must follow the checks above, which rely on
        // the refused row being last.
        sortPreviewRows(globals(), reading.rows);
        const QCollator order = printCollator(globals().PrintLanguage);
        // Neighbours may compare equal, since the collator can rank different words alike.
        for (std::size_t k = 1; k < reading.rows.size(); ++k)
            fuzz::check(order.compare(reading.rows[k - 1].word, reading.rows[k].word) <= 0,
                        "rows out of order after sorting");
        const std::vector<PreviewRow> taken = importedRows(reading.rows);
        fuzz::check(taken.size() <= static_cast<std::size_t>(kMaxImportedRows), "more rows taken than the list holds");
        for (const PreviewRow& row : taken)
            fuzz::check(row.word == row.word.trimmed() && row.clue == row.clue.trimmed(), "a taken row was not trimmed");
    }
    (void)previewRawText(lines);

    for (const QString& line : dictionaryTextLines(lines))
        fuzz::check(line.contains(u':'), "a dictionary text line without its colon");
    const std::vector<DictionaryRow> rows = dictionaryRowsFromLines(lines);
    fuzz::check(rows.size() == static_cast<std::size_t>(lines.size()), "not one dictionary row per line");
    for (const DictionaryRow& row : rows)
        fuzz::check(row.word == row.word.trimmed(), "a dictionary word was not trimmed");
    // This one gets the whole text and splits it itself, hence the check for leftover line ends.
    for (const QString& line : dictionaryFileLines(text))
        fuzz::check(!line.isEmpty() && !line.contains(u'\n') && !line.contains(u'\r'), "a dictionary file line is empty or split");
    return 0;
}
