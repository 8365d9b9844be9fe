#include "model/Globals.h"

#include "model/FitRules.h"
#include "model/SearchCache.h"

#include <QStringView>

#include <bit>

namespace qv {

namespace {
// A letter grid as the fit rules read it, for the word `word`: a cell's number packs its
// column and row. A cell holds a letter when its text is not empty; it holds the word's
// letter when its text equals it without regard to case.
struct GridCells {
    const CellArray<QString>& letters;
    const CellArray<int>* shape; // the cells inside it hold 2; none: no shape applied
    int xzone, yzone;
    QStringView word;
    static constexpr int kRow = 64; // more than the rows and borders of any grid
    int columns() const { return xzone; }
    int rows() const { return yzone; }
    int cell(int x, int y) const { return x * kRow + y; }
    int down() const { return 1; }
    int across() const { return kRow; }
    bool shaped() const { return shape != nullptr; }
    bool inShape(int c) const { return (*shape)(c / kRow, c % kRow) == 2; }
    bool holds(int c) const { return !letters(c / kRow, c % kRow).isEmpty(); }
    bool blankAt(int p) const { return word.at(p) == u' '; }
    bool sameLetter(int c, int p) const {
        return QStringView(letters(c / kRow, c % kRow)).compare(word.mid(p, 1), Qt::CaseInsensitive) == 0;
    }
};
} // namespace

// Nothing is allocated here: the crossing searches call this for every candidate position.
void PuzzleDocument::checkfit(int x, int y) {
    section = 0;
    check = 0;
    if (!fitrules::mayStandInGrid(currword))
        return;
    const GridCells cells{letter, applyshape == 1 ? &grid : nullptr, xzone, yzone, currword};
    const fitrules::Verdict verdict = fitrules::judge(cells, static_cast<int>(currword.size()), x, y, pdir);
    if (verdict.fits())
        check = 1;
    else
        section = verdict.refusal;
}

// The clue-less crossword's grid has no shape; a start outside it is refused here.
void PuzzleDocument::checkFfit(int x, int y) {
    check = 0;
    const int n = static_cast<int>(currword.size());
    if (n == 0 || x < 1 || y < 1 || x > xzone || y > yzone || !fitrules::mayStandInGrid(currword))
        return;
    const GridCells cells{fletter, nullptr, xzone, yzone, currword};
    if (fitrules::judge(cells, n, x, y, pdir).fits())
        check = 1;
}

// The cells of the zone as codes and masks; cells beyond the zone stay empty, as the fit
// rules never read them.
void PuzzleDocument::deriveCells(SearchCache& c) {
    c.cell.fill(0);
    c.rowLetters.fill(0);
    c.colLetters.fill(0);
    c.rowShape.fill(0);
    c.colShape.fill(0);
    for (int y = 1; y <= yzone; ++y) {
        for (int x = 1; x <= xzone; ++x) {
            const std::uint32_t code = lettercode::ofCell(letter(x, y));
            c.at(x, y) = code;
            if (code != 0) {
                c.rowLetters[static_cast<std::size_t>(y)] |= 1u << x;
                c.colLetters[static_cast<std::size_t>(x)] |= 1u << y;
            }
            if (grid(x, y) == 2) {
                c.rowShape[static_cast<std::size_t>(y)] |= 1u << x;
                c.colShape[static_cast<std::size_t>(x)] |= 1u << y;
            }
        }
    }
}

} // namespace qv
