#include "model/FindAWordLayout.h"

#include "model/PuzzleDocument.h"
#include "platform/Random.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A whole number 0..n-1 from one uniform draw.
int drawBelow(int n) { return static_cast<int>(std::floor(rng().next() * n)); }

// The grid a layout may use: the second data set's size, kept inside the cell arrays.
int usableColumns(const PuzzleDocument& g) { return std::clamp(g.fxzone, 0, CellArray<QString>::upper1()); }
int usableRows(const PuzzleDocument& g) { return std::clamp(g.fyzone, 0, CellArray<QString>::upper2()); }

} // namespace

QString findAWordRun(QString answer) {
    answer.remove(u' ');
    answer.remove(u'-');
    return answer;
}

WordStep findWordStep(int code) {
    switch (code) {
    case 1:
        return {0, 1};
    case 2:
        return {1, 0};
    case 3:
        return {0, -1};
    case 4:
        return {-1, 0};
    case 5:
        return {-1, -1};
    case 6:
        return {1, -1};
    case 7:
        return {1, 1};
    case 8:
        return {-1, 1};
    default:
        return {};
    }
}

void fillletters(PuzzleDocument& g) {
    for (int row = 0; row <= CellArray<QString>::upper2(); ++row)
        for (int column = 0; column <= CellArray<QString>::upper1(); ++column)
            g.fill(column, row) = QString(QChar(u'A' + drawBelow(26)));
}

void PuzzleDocument::SetFwords() {
    ftotalwords = 0;
    fletter.setAll(QString());
    const int count = std::clamp(fwcnt, 0, WordTable<QString>::upper());
    for (int k = 0; k <= count; ++k) {
        flist(k).clear();
        currfclues(k).clear();
        flistd(k) = 0;
    }
    const int columns = usableColumns(*this);
    const int rows = usableRows(*this);
    const int attempts = columns * rows;
    // A direction setting outside the table draws as its unused last entry does: down only.
    const int directions = direction >= 0 && direction <= wordir.upper() ? wordir(direction) : 0;

    for (int k = 1; k <= count; ++k) {
        // Once the clue find-a-word holds its 30 words no further word is tried.
        if (worksheet == PuzzleKind::ClueFindAWord && ftotalwords >= kClueFindAWordCap)
            break;
        currword = findAWordRun(fwords(k));
        currentclue = fclues(k);
        check = 0;
        for (int a = 0; a < attempts; ++a) {
            pdir = 1 + drawBelow(directions);
            const int x = 1 + drawBelow(columns);
            const int y = 1 + drawBelow(rows);
            Tryfword(x, y);
            if (check == 1) {
                flist(ftotalwords) = cased(fwords(k));
                break;
            }
        }
    }
}

void PuzzleDocument::Tryfword(int x, int y) {
    check = 0;
    const int n = static_cast<int>(currword.size());
    const WordStep step = findWordStep(pdir);
    const int columns = usableColumns(*this);
    const int rows = usableRows(*this);
    // A letter of two halves (an emoji) would be split over two cells: the word is left out.
    if (n == 0 || (step.dx == 0 && step.dy == 0) || ftotalwords >= WordTable<QString>::upper() ||
        hasTwoHalfCharacter(currword))
        return;
    auto inside = [&](int cx, int cy) { return cx >= 1 && cx <= columns && cy >= 1 && cy <= rows; };
    if (!inside(x, y) || !inside(x + (n - 1) * step.dx, y + (n - 1) * step.dy))
        return;
    for (int i = 0; i < n; ++i) {
        const QString& held = fletter(x + i * step.dx, y + i * step.dy);
        if (!held.isEmpty() && held.compare(currword.mid(i, 1), Qt::CaseInsensitive) != 0)
            return;
    }
    for (int i = 0; i < n; ++i)
        fletter(x + i * step.dx, y + i * step.dy) = currword.mid(i, 1);
    ++ftotalwords;
    flistd(ftotalwords) = pdir;
    flistx(ftotalwords) = x;
    flisty(ftotalwords) = y;
    currfclues(ftotalwords) = currentclue;
    flist(ftotalwords) = cased(currword);
    check = 1;
}

} // namespace qv
