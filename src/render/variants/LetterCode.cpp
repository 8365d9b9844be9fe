/*
 * Builds a substitution code by shuffling the alphabet positions 1 to 26 into solet, then
 * translates between letters and code numbers through it. A new code needs its tables cleared
 * first, since marks left in tempc block numbers from being drawn. Revealing comes last, because
 * it reads both the marks in ulet and the finished solet.
 */
#include "render/variants/LetterCode.h"

#include "platform/Random.h"

#include <algorithm>

namespace qv {

namespace {
// Enough draws for any fair source to give out all 26 numbers, or to reveal its entries,
// many times over.
constexpr int kCodeDraws = 26 * 200;
} // namespace

void clearLetterCode(CodeTables& t, Array1<int, 26>& solet) {
    for (int n = 1; n <= 26; ++n) {
        t.ulet(n) = 0;
        t.tempc(n) = 0;
        t.level2(n) = 0;
        solet(n) = 0;
    }
}

void markLettersUsed(const WordTable<QString>& words, int count, CodeTables& t) {
    const int last = std::min(count, WordTable<QString>::upper());
    for (int j = 1; j <= last; ++j) {
        const QString upper = words(j).toUpper();
        for (const QChar c : upper) {
            // A is 65 in Unicode, so C (67) gives 3; digits, spaces and accented letters fall
            // outside 1 to 26 and are skipped.
            const int p = c.unicode() - 64;
            if (p >= 1 && p <= 26)
                t.ulet(p) = 1;
        }
    }
}

void drawLetterCode(CodeTables& t, Array1<int, 26>& solet) {
    int count = 0;
    for (int draws = 0; count < 26 && draws < kCodeDraws; ++draws) {
        const int r = rng().upTo(26);
        if (r < 1 || r > 26 || t.tempc(r) != 0)
            continue;
        t.tempc(r) = 1;
        solet(++count) = r;
    }
    // Completes the permutation if the random draws ran out: with only 5 and 9 left, solet(25)
    // becomes 5 and solet(26) becomes 9.
    for (int r = 1; r <= 26 && count < 26; ++r) {
        if (t.tempc(r) == 0) {
            t.tempc(r) = 1;
            solet(++count) = r;
        }
    }
}

int revealTarget(int level) {
    switch (level) {
    case 1:
        return 13;
    case 2:
        return 10;
    case 3:
        return 7;
    case 4:
        return 4;
    default:
        return 0;
    }
}

void revealCodeEntries(int level, CodeTables& t, const Array1<int, 26>& solet) {
    const int target = revealTarget(level);
    bool anyLetter = false;
    for (int p = 1; p <= 26; ++p)
        anyLetter = anyLetter || t.ulet(p) == 1;
    if (target == 0 || !anyLetter)
        return;
    int count = 0;
    for (int draws = 0; count < target && draws < kCodeDraws; ++draws) {
        const int r = rng().upTo(26);
        if (r < 1 || r > 26 || t.ulet(r) != 1)
            continue;
        // A number drawn again counts again, so fewer distinct entries than the target may show.
        ++count;
        t.level2(r) = solet(r);
    }
}

int codeNumberOfLetter(const QString& letter, const Array1<int, 26>& solet) {
    const QString upper = letter.toUpper();
    // Upper-casing can lengthen text: ß becomes SS and gives 0, as does an empty string.
    if (upper.size() != 1)
        return 0;
    const int code = upper.at(0).unicode();
    for (int n = 1; n <= 26; ++n)
        if (solet(n) + 64 == code)
            return n;
    return 0;
}

int codeNumberOfMessageChar(QChar c, const Array1<int, 26>& solet) {
    const QString s(c);
    for (int n = 1; n <= 26; ++n)
        if (solet(n) >= 1 && s.compare(codeLetter(n, solet), Qt::CaseInsensitive) == 0)
            return n;
    return 0;
}

QString codeLetter(int n, const Array1<int, 26>& solet) {
    // A cleared entry holds 0 and yields an empty string.
    const int p = solet(n);
    return p >= 1 && p <= 26 ? QString(QChar(p + 64)) : QString();
}

} // namespace qv
