/*
 * Checks finished layouts and returns the problems as readable lines, an empty list meaning none
 * were found. One check rebuilds the grid from the placed words, then tests that each run of
 * letters is exactly one word and that the words hang together. The other reads a displayed grid
 * from right to left and compares its words and numbers with what is expected. Neither changes its
 * input.
 */
#include "support/LayoutChecker.h"

#include <QMap>

#include <numeric>

namespace qv::test {

namespace {
// Follows the links to the group's root and shortens the path on the way by linking each visited
// entry to its grandparent. In the chain 3, 2, 1, 0 a search from 3 links 3 to 1, steps there and
// then reaches 0.
int findRoot(std::vector<int>& parent, int i) {
    while (parent[static_cast<std::size_t>(i)] != i)
        i = parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    return i;
}
} // namespace

QStringList layoutProblems(const CheckedGrid& grid, const std::vector<CheckedWord>& words) {
    QStringList problems;
    const int W = grid.columns, H = grid.rows;
    // Turns a column and row counted from 1 into an index: with 10 columns, (3, 2) gives 12. It
    // checks no bounds, so callers must do that first.
    auto at = [W](int x, int y) { return static_cast<std::size_t>((y - 1) * W + (x - 1)); };
    std::vector<QChar> cell(static_cast<std::size_t>(W * H), QChar());
    // The word covering each cell in each direction (-1 none).
    std::vector<int> down(cell.size(), -1), across(cell.size(), -1);
    std::vector<std::vector<int>> wordsAt(cell.size());

    for (std::size_t k = 0; k < words.size(); ++k) {
        const CheckedWord& w = words[k];
        const QString name = w.text + QStringLiteral(" at %1,%2").arg(w.x).arg(w.y);
        if ((w.dir != 1 && w.dir != 2) || w.text.isEmpty()) {
            problems << name + QStringLiteral(": no direction or no letters");
            continue;
        }
        for (int p = 0; p < w.text.size(); ++p) {
            // Direction 1 runs down and 2 runs across. With acrossLeftwards a word at column 8
            // puts its letters in columns 8, 7 and 6.
            const int x = w.dir == 1 ? w.x : (grid.acrossLeftwards ? w.x - p : w.x + p);
            const int y = w.dir == 1 ? w.y + p : w.y;
            // Must come before at(), since a column past the edge would otherwise land in a
            // neighbouring row.
            if (x < 1 || y < 1 || x > W || y > H) {
                problems << name + QStringLiteral(": letter %1 outside the grid").arg(p + 1);
                continue;
            }
            const std::size_t i = at(x, y);
            // An empty shape means that there is no limit beyond the grid itself.
            if (!grid.shape.empty() && !grid.shape[i])
                problems << name + QStringLiteral(": letter %1 outside the shape").arg(p + 1);
            const QChar c = w.text.at(p).toUpper();
            if (!cell[i].isNull() && cell[i] != c)
                problems << name + QStringLiteral(": letter %1 disagrees with the grid").arg(p + 1);
            cell[i] = c;
            std::vector<int>& cover = w.dir == 1 ? down : across;
            if (cover[i] >= 0)
                problems << name + QStringLiteral(": overlaps another word running the same way");
            cover[i] = static_cast<int>(k);
            wordsAt[i].push_back(static_cast<int>(k));
        }
    }
    // The run check below would report the same faults again in other words, and it relies on each
    // cell having at most one word per direction.
    if (!problems.isEmpty())
        return problems;

    // Every maximal run of letters in both directions.
    for (int dir : {1, 2}) {
        const int lines = dir == 1 ? W : H, length = dir == 1 ? H : W;
        for (int line = 1; line <= lines; ++line) {
            int p = 1;
            while (p <= length) {
                auto cellOf = [&](int q) { return dir == 1 ? at(line, q) : at(q, line); };
                if (cell[cellOf(p)].isNull()) {
                    ++p;
                    continue;
                }
                int end = p;
                while (end + 1 <= length && !cell[cellOf(end + 1)].isNull())
                    ++end;
                const std::vector<int>& cover = dir == 1 ? down : across;
                const QString where = QStringLiteral("%1 run from %2,%3")
                                          .arg(dir == 1 ? QStringLiteral("Down") : QStringLiteral("Across"))
                                          .arg(dir == 1 ? line : p)
                                          .arg(dir == 1 ? p : line);
                if (end == p) {
                    // A single letter is usually part of a word crossing the other way and has no
                    // cover in this direction; otherwise it may only be a one-letter word.
                    if (cover[cellOf(p)] >= 0 && words[static_cast<std::size_t>(cover[cellOf(p)])].text.size() != 1)
                        problems << where + QStringLiteral(": a word ends where its run does not");
                } else {
                    const int k = cover[cellOf(p)];
                    // Where the run's word must start: its top, its left end, or its right
                    // end when Across words run leftwards.
                    const int start = dir == 2 && grid.acrossLeftwards ? end : p;
                    // The same word must cover both ends, be as long as the run and start at the
                    // right end of it. CAT with a stray S after it makes a run of 4 that no single
                    // word covers, and letters side by side from parallel words have no cover at
                    // all; both are reported.
                    const bool whole = k >= 0 && cover[cellOf(end)] == k &&
                                       words[static_cast<std::size_t>(k)].text.size() == end - p + 1 &&
                                       (dir == 1 ? words[static_cast<std::size_t>(k)].y
                                                 : words[static_cast<std::size_t>(k)].x) == start;
                    if (!whole)
                        problems << where + QStringLiteral(" is no placed word");
                }
                p = end + 1;
            }
        }
    }

    // Connected: every word joined to the first through shared cells.
    std::vector<int> parent(words.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Words that share a cell are merged into one group. A cell has at most two here, one per
    // direction.
    for (const std::vector<int>& here : wordsAt)
        for (std::size_t j = 1; j < here.size(); ++j)
            parent[static_cast<std::size_t>(findRoot(parent, here[0]))] = findRoot(parent, here[j]);
    for (std::size_t k = 1; k < words.size(); ++k)
        if (findRoot(parent, static_cast<int>(k)) != findRoot(parent, 0))
            problems << words[k].text + QStringLiteral(" is not connected to ") + words[0].text;
    return problems;
}

QStringList rightToLeftReadingProblems(const SeenGrid& grid, const QStringList& across) {
    QStringList problems;
    // Cells off the grid count as empty, so words may begin and end at the edges without special
    // cases.
    auto holds = [&](int column, int row) {
        return column >= 1 && column <= grid.columns && row >= 1 && row <= grid.rows && !grid.letter(column, row).isEmpty();
    };
    // A copy to cross words off from. removeOne() takes out one entry at a time, so a word listed
    // twice has to be read twice.
    QStringList unread = across;
    int expected = 0;
    for (int row = 1; row <= grid.rows; ++row) {
        for (int column = grid.columns; column >= 1; --column) {
            if (!holds(column, row))
                continue;
            // An across word starts where the right neighbour is empty and the left one is not, so
            // a lone letter starts nothing.
            const bool startsAcross = !holds(column + 1, row) && holds(column - 1, row);
            const bool startsDown = !holds(column, row - 1) && holds(column, row + 1);
            if (startsAcross) {
                QString word;
                for (int c = column; holds(c, row); --c)
                    word += grid.letter(c, row);
                if (!unread.removeOne(word))
                    problems << QStringLiteral("row %1 reads %2 from column %3").arg(row).arg(word).arg(column);
            }
            // A cell that starts both an across and a down word uses up one number, and a cell
            // that starts neither must hold 0. Counting follows the scan, so the first start from
            // the top right is 1.
            const int wanted = startsAcross || startsDown ? ++expected : 0;
            if (grid.number(column, row) != wanted)
                problems << QStringLiteral("row %1, column %2 holds number %3, not %4")
                                .arg(row)
                                .arg(column)
                                .arg(grid.number(column, row))
                                .arg(wanted);
        }
    }
    for (const QString& word : unread)
        problems << QStringLiteral("%1 is not read across from the right").arg(word);
    return problems;
}

} // namespace qv::test
