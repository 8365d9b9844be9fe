#include "wordlists/ListText.h"

#include "dictionary/ImportPreview.h"

#include "kinds/PuzzleKinds.h"
#include "model/Globals.h"
#include "text/PrintOrder.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace qv {

namespace {

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

// The marks the list readers remove from anywhere in a line.
const QString& removedMarks() {
    static const QString s = QStringLiteral("\t:!\"#$%&'()*+,./;<=>?@");
    return s;
}

QString withoutMarks(QString s) {
    s.removeIf([](QChar c) { return removedMarks().contains(c); });
    return s;
}

// A word/clue line in a plain list gives its word, the text before its first separator (a TAB
// or a colon), trimmed; nullopt for a line without one.
std::optional<QString> wordBeforeSeparator(const QString& line) {
    const auto at = std::find_if(line.cbegin(), line.cend(), [](QChar c) { return c == u'\t' || c == u':'; });
    if (at == line.cend())
        return std::nullopt;
    return line.left(at - line.cbegin()).trimmed();
}

} // namespace

bool checkforduplicates(const QStringList& list, const QString& word) {
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& e) { return e.compare(word, Qt::CaseInsensitive) == 0; });
}

bool AlphaNumeric(const QString& text) {
    static const QRegularExpression notLetter(QStringLiteral("[^a-zA-Z]"));
    return !notLetter.match(text).hasMatch();
}

QStringList loadlistWords(const QString& language, LineSource& lines, PuzzleKind worksheet, ListLeftOut* leftOut) {
    QStringList kept;
    WordsOnce once;
    QString line;
    while (kept.size() < kLoadlistMost && lines.next(line)) {
        const QString text = withoutInvisibleMarks(line);
        const std::optional<QString> before = wordBeforeSeparator(text);
        const QString w = withoutMarks((before ? *before : text).toUpper());
        if (w.size() < 2 || hasBlankOrControl(w)) {
            if (before && leftOut)
                leftOut->unread.add(wordClueLine(line));
            continue;
        }
        if (w.size() > kLongestListWord) {
            if (leftOut)
                leftOut->tooLong.add(w);
            continue;
        }
        if (once.take(w))
            kept << w;
    }
    if (leftOut)
        leftOut->repeated = once.repeated;
    const PuzzleKindDescriptor* kind = findPuzzleKind(worksheet);
    if (kind && kind->sortsReadList && kept.size() > 1)
        sortForPrint(kept, language);
    // Longest first; words of one length keep the order they have.
    std::stable_sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

QStringList loadlistWords(const QString& language, const QStringList& lines, PuzzleKind worksheet) {
    StringLines source(lines);
    return loadlistWords(language, source, worksheet);
}

QStringList launchlistWords(const QString& language, LineSource& lines, bool* wrongFormat, ListLeftOut* leftOut) {
    QStringList taken;
    WordsOnce once;
    bool alerted = false;
    auto acceptable = [&](const QString& w) {
        if (w.size() < 2 || hasBlankOrControl(w))
            return false;
        if (w.size() <= kLongestListWord)
            return true;
        if (leftOut)
            leftOut->tooLong.add(w);
        return false;
    };
    // Once the list is full, a word that would have been taken is past the limit: read on only
    // to name those.
    auto take = [&](const QString& w) {
        if (taken.size() < kLoadlistMost)
            taken << w;
        else if (leftOut)
            leftOut->pastLimit.add(w);
    };
    QString raw;
    while ((taken.size() < kLoadlistMost || leftOut) && lines.next(raw)) {
        // A no-break space parts two words as a blank does.
        const QString line = ordinaryBlanks(withoutInvisibleMarks(raw)).trimmed();
        const QStringList fields = line.split(u' ');
        if (fields.size() == 1) {
            // Measured once upper-cased: a letter such as ß becomes two.
            const QString w = line.toUpper();
            if (!w.isEmpty() && acceptable(w) && once.take(w))
                take(w);
            continue;
        }
        if (!alerted) {
            alerted = true;
            continue;
        }
        for (const QString& f : fields) {
            const QString w = f.trimmed().toUpper();
            if ((taken.size() < kLoadlistMost || leftOut) && acceptable(w) && once.take(w))
                take(w);
        }
    }
    if (taken.size() > 1)
        sortForPrint(taken, language);
    if (wrongFormat)
        *wrongFormat = alerted;
    if (leftOut)
        leftOut->repeated = once.repeated;
    return taken;
}

QStringList launchlistWords(const QString& language, const QStringList& lines, bool* wrongFormat) {
    StringLines source(lines);
    return launchlistWords(language, source, wrongFormat);
}

FirstInOrder::FirstInOrder(const QString& language, qsizetype most) : most_(most), order_(printCollator(language)) {}

void FirstInOrder::add(const QString& text) {
    // Once the first `most` are known, a text that does not sort before the last of them
    // (equal texts keep their order, so an equal one comes after it) is never taken.
    if (!last_.isNull() && order_.compare(text, last_) >= 0)
        return;
    kept_ << text;
    if (kept_.size() >= 2 * most_)
        trim();
}

void FirstInOrder::trim() {
    sortForPrint(kept_, order_);
    if (kept_.size() >= most_) {
        kept_.resize(most_);
        last_ = kept_.back();
    }
}

QStringList FirstInOrder::take() {
    trim();
    last_ = QString();
    return std::exchange(kept_, {});
}

QStringList loadFlistWords(const QString& language, LineSource& lines, const std::function<void()>& tick,
                           ListLeftOut* leftOut) {
    // Sorted, then cut to the first 199: keeping the first 199 in order as the lines come
    // gives the same words without holding the whole file.
    FirstInOrder words(language, kLoadFlistMost);
    WordsOnce once;
    QString line;
    for (qsizetype n = 1; lines.next(line); ++n) {
        const QString text = line.trimmed();
        const std::optional<QString> before = wordBeforeSeparator(text);
        // Measured once upper-cased: a letter such as ß becomes two.
        // Its blanks stay, one where the line had several (the grid leaves them out).
        const QString w = listAnswer(withoutMarks(before ? *before : text)).toUpper();
        if (w.size() >= 2 && !hasControl(w) && !hasTwoHalfCharacter(w)) {
            if (w.size() > kLongestListWord) {
                if (leftOut)
                    leftOut->tooLong.add(w);
            } else if (once.take(w)) {
                words.add(w);
            }
        } else if (before && leftOut) {
            leftOut->unread.add(wordClueLine(line));
        }
        if (tick && n % 4096 == 0)
            tick();
    }
    if (leftOut)
        leftOut->repeated = once.repeated;
    return words.take();
}

QStringList loadFlistWords(const QString& language, const QStringList& lines) {
    StringLines source(lines);
    return loadFlistWords(language, source);
}

QStringList clipboardWords(const QString& text, LongWords* tooLong) {
    // Composed as a word list file is: a letter and its accent pasted apart are one letter.
    QString clean = ordinaryBlanks(withoutInvisibleMarks(text.normalized(QString::NormalizationForm_C)));
    clean.removeIf([](QChar c) { return c.unicode() >= 33 && c.unicode() <= 64; });
    // Line ends of every kind cut the text into pieces.
    QStringList pieces;
    {
        QString normal = clean;
        normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QChar& c : normal)
            if (isLineEnd(c))
                c = u'\n';
        pieces = normal.split(u'\n');
        if (pieces.size() == 1)
            pieces = normal.split(u' ');
    }
    QStringList candidates;
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(u' ');
        if (parts.size() >= 3) {
            for (const QString& p : parts)
                candidates << p.toUpper();
        } else {
            candidates << piece.toUpper();
        }
    }
    QStringList accepted;
    for (const QString& c : candidates) {
        if (accepted.size() >= 200)
            break;
        if (c.size() < 2 || hasControl(c) || hasTwoHalfCharacter(c))
            continue;
        if (c.size() > kLongestListWord) {
            if (tooLong)
                tooLong->add(c);
            continue;
        }
        if (!checkforduplicates(accepted, c))
            accepted << c;
    }
    return accepted;
}

QString wordClueExportLine(const QString& word, const QString& clue, bool colon) {
    QString oneLineClue = oneLine(clue);
    if (!colon)
        oneLineClue.replace(u'\t', u' ');
    return oneLine(word) + (colon ? u':' : u'\t') + oneLineClue;
}

WordClueLines collectWordClueLines(const QStringList& lines) {
    WordClueLines out;
    bool anyTab = false;
    for (const QString& raw : lines) {
        const QString line = wordClueLine(raw);
        if (line.isEmpty())
            continue;
        anyTab = anyTab || tabSeparates(line);
        out.lines << line;
    }
    if (!out.lines.isEmpty())
        out.separator = anyTab ? 0 : 1;
    return out;
}

std::vector<PreviewRow> mixedWordClueRows(const Globals& g, LineSource& lines, int separator, ListLeftOut* leftOut) {
    const QChar mark = separator == kTabSeparator ? QChar(u'\t') : QChar(u':');
    std::vector<PreviewRow> rows;
    WordsOnce once;
    auto keepFirst = [&g, &rows, leftOut] {
        sortPreviewRows(g, rows);
        if (rows.size() > static_cast<size_t>(kMaxImportedRows)) {
            if (leftOut)
                for (size_t i = static_cast<size_t>(kMaxImportedRows); i < rows.size(); ++i)
                    leftOut->pastLimit.add(rows[i].word.toUpper());
            rows.resize(static_cast<size_t>(kMaxImportedRows));
        }
    };
    QString raw;
    while (lines.next(raw)) {
        // A TAB before a clue without a word stays: the clue is no word.
        const QString clean = withoutInvisibleMarks(raw);
        const QString separated = wordClueLine(clean);
        const QString line = separated.isEmpty() ? clean.trimmed() : separated;
        if (line.isEmpty())
            continue;
        const qsizetype at = line.indexOf(mark);
        // The first separator parts the word from its clue, which keeps any later one; a TAB
        // in a TAB list's clue is a blank.
        QString clue = at < 0 ? QString() : line.mid(at + 1);
        if (separator == kTabSeparator)
            clue.replace(u'\t', u' ');
        PreviewRow row{(at < 0 ? line : line.left(at)).trimmed(), clue.trimmed()};
        // Measured once upper-cased, as a plain list's words are: a letter such as ß becomes two.
        const QString word = row.word.toUpper();
        if (word.size() > kLongestListWord && !hasBlankOrControl(word)) {
            if (leftOut)
                leftOut->tooLong.add(word);
            continue;
        }
        if (word.size() < 2 || word.size() > kLongestListWord || hasBlankOrControl(word)) {
            if (leftOut)
                leftOut->unread.add(line);
            continue;
        }
        if (!once.take(word))
            continue;
        rows.push_back(std::move(row));
        if (rows.size() >= 2 * static_cast<size_t>(kMaxImportedRows))
            keepFirst();
    }
    keepFirst();
    if (leftOut)
        leftOut->repeated = once.repeated;
    return rows;
}

} // namespace qv
