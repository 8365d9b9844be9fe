#include "wordlists/ListText.h"

#include "dictionary/ImportPreview.h"

#include "kinds/PuzzleKinds.h"
#include "model/Globals.h"
#include "text/PrintOrder.h"

#include <QRegularExpression>

#include <algorithm>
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

} // namespace

bool checkforduplicates(const QStringList& list, const QString& word) {
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& e) { return e.compare(word, Qt::CaseInsensitive) == 0; });
}

bool AlphaNumeric(const QString& text) {
    static const QRegularExpression notLetter(QStringLiteral("[^a-zA-Z]"));
    return !notLetter.match(text).hasMatch();
}

QStringList loadlistWords(LineSource& lines, PuzzleKind worksheet, LongWords* tooLong) {
    QStringList kept;
    QString line;
    while (kept.size() < kLoadlistMost && lines.next(line)) {
        const QString w = withoutMarks(withoutInvisibleMarks(line).toUpper());
        if (w.size() < 2 || hasBlankOrControl(w))
            continue;
        if (w.size() > kLoadlistLongest) {
            if (tooLong)
                tooLong->add(w);
            continue;
        }
        kept << w;
    }
    const PuzzleKindDescriptor* kind = findPuzzleKind(worksheet);
    if (kind && kind->sortsReadList && kept.size() > 1)
        sortForPrint(kept, globals().PrintLanguage);
    // Longest first; words of one length keep the order they have.
    std::stable_sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return kept;
}

QStringList loadlistWords(const QStringList& lines, PuzzleKind worksheet) {
    StringLines source(lines);
    return loadlistWords(source, worksheet);
}

QStringList launchlistWords(LineSource& lines, bool* wrongFormat, LongWords* tooLong, WordsPastLimit* pastLimit) {
    QStringList taken;
    bool alerted = false;
    auto acceptable = [&](const QString& w) {
        if (w.size() < 2 || hasBlankOrControl(w))
            return false;
        if (w.size() <= kListLongest)
            return true;
        if (tooLong)
            tooLong->add(w);
        return false;
    };
    // Once the list is full, a word that would have been taken is past the limit: read on only
    // to name those.
    auto take = [&](const QString& w) {
        if (taken.size() < kLoadlistMost)
            taken << w;
        else if (pastLimit)
            pastLimit->add(w);
    };
    QString raw;
    while ((taken.size() < kLoadlistMost || pastLimit) && lines.next(raw)) {
        // A no-break space parts two words as a blank does.
        const QString line = ordinaryBlanks(withoutInvisibleMarks(raw)).trimmed();
        const QStringList fields = line.split(u' ');
        if (fields.size() == 1) {
            // Measured once upper-cased: a letter such as ß becomes two.
            const QString w = line.toUpper();
            if (!w.isEmpty() && acceptable(w))
                take(w);
            continue;
        }
        if (!alerted) {
            alerted = true;
            continue;
        }
        for (const QString& f : fields) {
            const QString w = f.trimmed().toUpper();
            if ((taken.size() < kLoadlistMost || pastLimit) && acceptable(w) && !checkforduplicates(taken, w))
                take(w);
        }
    }
    if (taken.size() > 1)
        sortForPrint(taken, globals().PrintLanguage);
    if (wrongFormat)
        *wrongFormat = alerted;
    return taken;
}

QStringList launchlistWords(const QStringList& lines, bool* wrongFormat) {
    StringLines source(lines);
    return launchlistWords(source, wrongFormat);
}

FirstInOrder::FirstInOrder(qsizetype most) : most_(most), order_(printCollator(globals().PrintLanguage)) {}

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

QStringList loadFlistWords(LineSource& lines, const std::function<void()>& tick, LongWords* tooLong) {
    // Sorted, then cut to the first 199: keeping the first 199 in order as the lines come
    // gives the same words without holding the whole file.
    FirstInOrder words(kLoadFlistMost);
    QString line;
    for (qsizetype n = 1; lines.next(line); ++n) {
        // Measured once upper-cased: a letter such as ß becomes two.
        // Its blanks stay, one where the line had several (the grid leaves them out).
        const QString w = listAnswer(withoutMarks(line.trimmed())).toUpper();
        if (w.size() >= 2 && !hasControl(w) && !hasTwoHalfCharacter(w)) {
            if (w.size() <= kListLongest)
                words.add(w);
            else if (tooLong)
                tooLong->add(w);
        }
        if (tick && n % 4096 == 0)
            tick();
    }
    return words.take();
}

QStringList loadFlistWords(const QStringList& lines) {
    StringLines source(lines);
    return loadFlistWords(source);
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
        if (c.size() > kListLongest) {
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

std::vector<PreviewRow> mixedWordClueRows(LineSource& lines, int separator, bool* wrongFormat,
                                          LongWords* tooLong, WordsPastLimit* pastLimit) {
    const QChar mark = separator == kTabSeparator ? QChar(u'\t') : QChar(u':');
    std::vector<PreviewRow> rows;
    auto keepFirst = [&rows, pastLimit] {
        sortPreviewRows(rows);
        if (rows.size() > static_cast<size_t>(kMaxImportedRows)) {
            if (pastLimit)
                for (size_t i = static_cast<size_t>(kMaxImportedRows); i < rows.size(); ++i)
                    pastLimit->add(rows[i].word.toUpper());
            rows.resize(static_cast<size_t>(kMaxImportedRows));
        }
    };
    QString raw;
    while (lines.next(raw)) {
        const QString line = withoutInvisibleMarks(raw).trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype at = line.indexOf(mark);
        PreviewRow row{(at < 0 ? line : line.left(at)).trimmed(), at < 0 ? QString() : line.mid(at + 1).trimmed()};
        // Measured once upper-cased, as a plain list's words are: a letter such as ß becomes two.
        const QString word = row.word.toUpper();
        if (tooLong && word.size() > kListLongest && !hasBlankOrControl(word)) {
            tooLong->add(word);
            continue;
        }
        if (word.size() < 2 || word.size() > kListLongest || hasBlankOrControl(word)) {
            if (wrongFormat)
                *wrongFormat = true;
            continue;
        }
        rows.push_back(std::move(row));
        if (rows.size() >= 2 * static_cast<size_t>(kMaxImportedRows))
            keepFirst();
    }
    keepFirst();
    return rows;
}

} // namespace qv
