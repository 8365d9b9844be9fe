#pragma once

#include "model/Globals.h"
#include "model/ReadingWay.h"

#include <QString>

namespace qv {

// What the web pages give readers who do not see the grid or use no mouse: the page's
// language, names for the letter boxes, readable colours and the phone-sized layout.

// The language of the pages' own texts: the print language, else the interface language,
// else English.
QString webPageLanguage(const Globals& g);

// Whether the page's crossword reads right to left (a Hebrew or Arabic list).
bool webPuzzleRightToLeft(const Globals& g);
// The attribute that sets such a page's direction, with its leading blank (` DIR="rtl"`);
// nothing for a left-to-right page.
QString webPageDirection(const Globals& g);
// The same for the grid's box, which keeps its squares in the order the page's grid holds
// them, the order the grid view shows them in, on a right-to-left page (` DIR="ltr"`), and for the parts that show the puzzle's own words and
// clues (` LANG="he"` on a Hebrew list, ` LANG="ar"` on an Arabic one).
QString webGridDirection(const Globals& g);
QString webWordsLanguage(const Globals& g);
// The way an Across word runs in the grid the page is written from (see withShownGrid): 1 to
// the right, -1 to the left. Read from the placed words themselves; where they do not show it, a right-to-left
// list runs to the left.
int webAcrossStep(const Globals& g);
// Builds a page of the crossword (`build()`) with its grid laid out as the grid view shows it:
// a right-to-left crossword's squares mirrored, its Across words running to the left.
template <typename Build>
auto withShownGrid(Globals& g, Build build) {
    const ShownColumns shown(g, webPuzzleRightToLeft(g));
    return build();
}

// The line that lets phones and tablets lay the page out at their own width.
QString viewportMeta();

// The rules every page kind shares: the level-one heading keeps the look of the title it
// replaces, tables never grow past the window, the grid scrolls in its own box, a focused
// control shows a dark ring in a white one, so that it shows on any background chosen. A
// letter square's text box covers its square unseen, the square showing the letter; every
// control is a target of at least 24 by 24 pixels, and the grid's numbers are no smaller
// than 12 pixels on a phone. A printed grid narrows to the sheet, which has no scroll bar,
// and keeps its black squares where the browser leaves backgrounds out of a printout (as it
// does unless the reader asks for them).
QString accessibleStyleRules();

// A status line out of sight, with the id `id`: a screen reader reads out what is written
// into it, as it stands in the page from the start.
QString statusLine(const QString& id);

// `colour` (six hex digits) when it is readable as normal text on `background` (a contrast
// of 4.5:1), else black or white, whichever is more readable there.
QString readableColour(const QString& colour, const QString& background);

// The words through a letter box: number, the box's place in the word (from 1) and the
// word's length; number 0 where no word runs that way.
struct BoxWord {
    int number = 0;
    int index = 0;
    int length = 0;
};
struct BoxWords {
    BoxWord across;
    BoxWord down;
};
BoxWords boxWords(const Globals& g, int x, int y);

// The ids of the clues a box belongs to, for its description: `acrossPrefix` or `downPrefix`
// followed by the clue's number, joined by blanks.
QString boxClueIds(const Globals& g, int x, int y, const QString& acrossPrefix, const QString& downPrefix);

// The word a name on the page uses for a direction ("1 Down"), in the print language: not the
// clue lists' own titles, which read "Down Clues" and the like.
QString webDirectionWord(const Globals& g, bool across);

// The accessible name of the letter box at (x, y): "3 Across, letter 2 of 7, row 4 column 6",
// the down word too where one runs through it. Plain text, not yet escaped.
QString letterBoxName(const Globals& g, int x, int y);

} // namespace qv
