#pragma once

#include "model/PuzzleKind.h"

namespace qv {

// What the dictionary windows ask of the main window when they hand found words over: the
// new document, the kind's title and instructions, the window's menu flags, a redraw, and
// the print options window of the puzzle kind. The main window implements it.
class DictionaryHost {
public:
    virtual ~DictionaryHost() = default;

    // A new blank standard crossword (the document routines' newfw).
    virtual void newfw() = 0;
    // The default title and instructions of the current puzzle kind.
    virtual void Instruct() = 0;
    virtual void setNohtmlselected(bool on) = 0;
    virtual void setNoexportselected(bool on) = 0;
    virtual void setNographicselected(bool on) = 0;
    // Redraws the grid view, both word lists and their tabs.
    virtual void redrawMainWindow() = 0;
    // Shows the print options window of puzzle kind `worksheet` without waiting for it
    // (2 communicative, 3 clue-less, 4 no-peeky, 5 find-a-word, 6 clue find-a-word, 7 circle
    // find-a-word, 8, 9 and 12 the jumble window, 10 cartoon jumble, 11 and 13 word match).
    virtual void showPrintOptions(PuzzleKind worksheet) = 0;
};

} // namespace qv
