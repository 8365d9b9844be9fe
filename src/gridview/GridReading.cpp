/*
 * Turns the puzzle's letters and placed words into text for one square or for the current word.
 * clueNumbers builds a table that the text functions then read at a word's first square. That
 * table is a snapshot: once words are placed or removed, it has to be built again before the next
 * text.
 */
#include "gridview/GridReading.h"

#include "model/Globals.h"
#include "text/App.h"

#include <QStringList>

namespace qv {

namespace {

QString directionWord(int direction) { return direction == 1 ? App::kVertical() : App::kHorizontal(); }

// Whether placed word `k` runs through the square, and which of its letters it is there (from 1).
int letterAt(const Globals& g, int k, int column, int row) {
    // An Across word of 6 letters from column 3 gives 2 at column 5, hence letter 3; column 9
    // gives 6, which is past its end.
    const int along = g.listd(k) == 2 ? column - g.listx(k) : row - g.listy(k);
    const bool inLine = g.listd(k) == 2 ? row == g.listy(k) : column == g.listx(k);
    return inLine && along >= 0 && along < g.list(k).size() ? along + 1 : 0;
}

} // namespace

CellArray<int> clueNumbers(const Globals& g) {
    CellArray<int> numbers;
    numbers.setAll(0);
    int number = 0;
    for (int row = 1; row <= g.yzone; ++row)
        for (int column = 1; column <= g.xzone; ++column) {
            if (g.letter(column, row).isEmpty())
                continue;
            // A square is numbered where one word starts going down or across, or two start.
            int starting = 0;
            int direction = 0;
            for (int k = 1; k <= g.totalwords; ++k)
                if (g.listx(k) == column && g.listy(k) == row) {
                    ++starting;
                    direction = g.listd(k);
                }
            // The direction kept is that of the last word found, so it is tested only for a single
            // start. Three or more words starting on one square leave it at 0 and do not advance
            // the count.
            if ((starting == 1 && (direction == 1 || direction == 2)) || starting == 2)
                numbers(column, row) = ++number;
        }
    return numbers;
}

bool wordWaits(const Globals& g) { return g.manualmode == 1 && g.waitingword.armed; }

QString squareName(const Globals& g, int column, int row) {
    const QString& l = g.letter(column, row);
    return l.isEmpty() ? App::kGridEmptySquare() : l;
}

QString squareDescription(const Globals& g, const CellArray<int>& numbers, int column, int row) {
    QStringList parts;
    // Across before down, as the clue lists come.
    for (const int direction : {2, 1})
        for (int k = 1; k <= g.totalwords; ++k)
            if (g.listd(k) == direction)
                if (const int at = letterAt(g, k, column, row)) {
                    parts << App::kWebBoxWord().arg(QString::number(numbers(g.listx(k), g.listy(k))),
                                                    directionWord(direction), QString::number(at),
                                                    QString::number(g.list(k).size()));
                    // One word per direction is enough: the lowest index wins if two overlap in
                    // line.
                    break;
                }
    parts << App::kWebBoxPlace().arg(QString::number(row), QString::number(column));
    if (wordWaits(g))
        parts << App::kGridWaitingStart().arg(g.waitingword.word, directionWord(g.waitingword.direction));
    return parts.join(QStringLiteral(", "));
}

QString currentWordText(const Globals& g, const CellArray<int>& numbers) {
    if (wordWaits(g))
        return App::kGridWaitingWord().arg(g.waitingword.word, directionWord(g.waitingword.direction));
    // The selection may be 0 or beyond the placed words, so it is checked before it indexes the
    // word arrays.
    const int k = g.pick;
    if (k < 1 || k > g.totalwords)
        return QString();
    return App::kGridSelectedWord().arg(g.list(k), QString::number(numbers(g.listx(k), g.listy(k))),
                                        directionWord(g.listd(k)));
}

} // namespace qv
