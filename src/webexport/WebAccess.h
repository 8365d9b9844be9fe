#pragma once

#include "model/Globals.h"

#include <QString>

namespace qv {

// What the web pages give readers who do not see the grid or use no mouse: the page's
// language, names for the letter boxes, readable colours and the phone-sized layout.

// The language of the pages' own texts: the print language, else the interface language,
// else English.
QString webPageLanguage(const Globals& g);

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
