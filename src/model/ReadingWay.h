#pragma once

// Which way the crossword reads. The engine lays every crossword out in reading order: an
// Across word's letters run from its start to higher columns, and clue numbers go over the
// columns upwards. A right-to-left crossword (Hebrew, Arabic) is that same layout shown
// mirrored: column x of the tables (letter, clnum, listx, grid ...) is seen at
// columnOrder(g).shown(x), counted from the right, so an Across word starts in its rightmost
// square and the numbers follow right-to-left reading. Files keep the tables as laid out; the
// way is read off the words.

#include "text/WritingDirection.h"

#include <QString>

namespace qv {

class PuzzleDocument;

// The way most of the word list reads: that of a layout made afresh.
WritingDirection wordListDirection(const PuzzleDocument& g);
// The way: that of the placed words, which all read one way (a word against it is not
// placed), once one of them has a letter with a way of its own; before that, the way most of
// the word list reads.
WritingDirection layoutDirection(const PuzzleDocument& g);
inline bool readsRightToLeft(const PuzzleDocument& g) { return layoutDirection(g) == WritingDirection::RightToLeft; }
// Whether `word` reads against the crossword's way, and so waits on the unused list.
bool readsAgainstLayout(const PuzzleDocument& g, const QString& word);

// Where a reader sees the tables' columns: mirrored over `columns` for a right-to-left
// crossword. Its own inverse: shown(shown(x)) == x.
struct ColumnOrder {
    bool mirrored = false;
    int columns = 0;
    int shown(int x) const { return mirrored ? columns + 1 - x : x; }
};
// The crossword's grid (xzone columns).
ColumnOrder columnOrder(const PuzzleDocument& g);

// While it lasts, the tables hold a right-to-left crossword as a reader sees it: every column
// x of the cells (letter, grid, clnum, pletter, mletter and the second set's fletter) stands at
// columnOrder(g).shown(x) and every placed word starts at its shown column, so an Across word
// runs from its rightmost square to lower columns and the numbers go right to left. The sheets
// and the web pages draw squares where the tables have them and read a word's way off the
// grid, so they draw inside one. Nothing changes for a left-to-right crossword. It must not
// outlive the drawing (the grid view mirrors the tables itself, and Save keeps them as laid
// out): nothing that waits on the user runs inside it. One inside another does nothing.
// `rightToLeft` says whether the grid drawn reads right to left (readsRightToLeft(g) for the
// crossword's own grid).
class ShownColumns {
public:
    ShownColumns(PuzzleDocument& g, bool rightToLeft);
    ~ShownColumns();
    ShownColumns(const ShownColumns&) = delete;
    ShownColumns& operator=(const ShownColumns&) = delete;

private:
    void mirror();
    PuzzleDocument& g_;
    ColumnOrder order_;
};

// The way an Across word's letters run in the tables: 1 to higher columns (as laid out), -1
// to lower ones (inside a ShownColumns of a right-to-left crossword). Read from the placed
// words themselves; where they do not show it, -1 when `rightToLeft`.
int acrossStep(const PuzzleDocument& g, bool rightToLeft);

// "This list reads right to left, and these words of it read left to right: ..."; empty when
// every word of the list reads the crossword's way.
QString wordsAgainstLayout(const PuzzleDocument& g);
// Shows that message when there is one.
void tellWordsAgainstLayout(const PuzzleDocument& g);

} // namespace qv
