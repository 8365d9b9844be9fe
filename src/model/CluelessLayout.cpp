// The clue-less crossword's own layout in the second data set: a small crossword built from
// the word-puzzle list without touching the crossword the user is editing.

#include "model/Globals.h"
#include "platform/Random.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace qv {

namespace {

// Gives the main crossword its grid size back however the layout ends.
class GridSizeRestore {
public:
    explicit GridSizeRestore(PuzzleDocument& g) : g_(g) {}
    ~GridSizeRestore() {
        g_.xzone = g_.oldxzone;
        g_.yzone = g_.oldyzone;
    }
    GridSizeRestore(const GridSizeRestore&) = delete;
    GridSizeRestore& operator=(const GridSizeRestore&) = delete;

private:
    PuzzleDocument& g_;
};

} // namespace

void PuzzleDocument::SetCWords() {
    GridSizeRestore restore(*this);
    ftotalwords = 0;
    fletter.setAll(QString());
    const int entries = std::clamp(fwcnt, 0, WordTable<int>::upper());
    for (int k = 0; k <= entries; ++k) {
        flist(k).clear();
        flistd(k) = 0;
        flistx(k) = 0;
        flisty(k) = 0;
    }
    if (entries < 1 || xzone < 1 || yzone < 1)
        return;

    // The layout starts from the first word of the list that can be placed: a word longer
    // than both sides of the grid, or with a letter of two halves, fits nowhere, and a long
    // one may find no start among the tries at random starts. Only the first word of the
    // list was once tried, so a list sorted with such a word at its head gave an empty
    // layout, and nothing to print, though every other word would have fitted.
    int first = 0;
    for (int k = 1; k <= entries && first == 0; ++k) {
        currword = fwords(k);
        const int n = static_cast<int>(currword.size());
        check = 0;
        if (n == 0 || (n > xzone && n > yzone) || hasTwoHalfCharacter(currword))
            continue;
        for (int tries = 0; tries < kCluelessFirstWordTries && check != 1; ++tries) {
            pdir = 1 + static_cast<int>(rng().next() * 2);
            const int x = 1 + static_cast<int>(rng().next() * xzone / 2);
            const int y = 1 + static_cast<int>(rng().next() * yzone / 2);
            Tryfword(x, y);
        }
        if (check == 1)
            first = k;
    }
    if (first == 0)
        return;

    // Every other word in list order, those passed over as the first one included: a word
    // that found no start on its own may still cross one placed since.
    for (int k = 1; k <= entries; ++k) {
        if (k == first)
            continue;
        currword = fwords(k);
        if (!currword.isEmpty())
            searchfwords();
    }
}

void PuzzleDocument::searchfwords() {
    check = 0;
    const int n = static_cast<int>(currword.size());
    if (ftotalwords >= WordTable<QString>::upper()) {
        search = 0;
        return;
    }
    Crossing crossing;
    const bool found = walkCrossings({flist, flistx, flisty, flistd, ftotalwords},
                                     [this](int x, int y) {
                                         checkFfit(x, y);
                                         return check == 1;
                                     },
                                     crossing);
    if (!found) {
        search = 0;
        return;
    }
    recordCrossing(crossing, CrossingRecord::NextLetter);
    const int dx = pdir == 2 ? 1 : 0;
    const int dy = pdir == 1 ? 1 : 0;
    for (int i = 0; i < n; ++i)
        fletter(crossing.x + i * dx, crossing.y + i * dy) = currword.mid(i, 1);
    ++ftotalwords;
    flistd(ftotalwords) = pdir;
    flistx(ftotalwords) = crossing.x;
    flisty(ftotalwords) = crossing.y;
    flist(ftotalwords) = cased(currword);
}

} // namespace qv
