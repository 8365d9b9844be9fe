#include "model/PuzzleDocument.h"

#include "model/SearchCache.h"

namespace qv {

namespace {
PuzzleObserver& silentObserver() {
    static PuzzleObserver silent;
    return silent;
}
} // namespace

void removeTableEntry(WordTable<QString>& table, WordTable<QString>* partner, int& count, int at) {
    if (at < 1 || at > count)
        return;
    for (int k = at; k < count; ++k) {
        table(k) = table(k + 1);
        if (partner)
            (*partner)(k) = (*partner)(k + 1);
    }
    table(count).clear();
    if (partner)
        (*partner)(count).clear();
    --count;
}

PuzzleDocument::PuzzleDocument() { clearShapeMask(); }

PuzzleDocument::~PuzzleDocument() = default;

void PuzzleDocument::clearShapeMask() {
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 25; ++column) {
            shapegrid(row, column) = 1;
            GridSelected(row, column) = false;
        }
    }
}

void PuzzleDocument::setObserver(PuzzleObserver* observer) { observer_ = observer; }

PuzzleObserver& PuzzleDocument::observer() const { return observer_ ? *observer_ : silentObserver(); }

void PuzzleDocument::ClearWords() {
    // The whole cell array, whatever the grid size. A crossword keeps its shape mask and
    // picture block in `grid`; the other kinds start from a free grid.
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            letter(column, row).clear();
            if (worksheet != PuzzleKind::StandardCrossword)
                grid(column, row) = 0;
        }
    }
    ucnt = 0;
    // The placed count bounds every table here, the unused list and the second data set too.
    for (int k = 1; k <= totalwords; ++k) {
        list(k).clear();
        ulist(k).clear();
        clist(k).clear();
        listd(k) = 0;
        listx(k) = 0;
        listy(k) = 0;
        flist(k).clear();
        fclues(k).clear();
        fwords(k).clear();
    }
    observer().clearUnusedRows();
    relocated_.valid = false;
    cacheCleared();
}

} // namespace qv
