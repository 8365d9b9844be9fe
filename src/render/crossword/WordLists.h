#pragma once

#include <QString>
#include <QStringList>

namespace qv {

class DrawingSurface;
class Globals;
class Page;
class Printer;
class PrintSurface;

// The placed words upper-cased and in ascending text order; the placed-word tables keep
// their placement order.
QStringList sortedPlacedWords(const Globals& gl);

// Column layout of a word list block: the width of a column (the widest entry, at least 50,
// plus 30) and whether the block has four columns (a column width of at most 120) or three.
// The block is centred on a width of `room` and shifted 20 to the right; columns stand a
// column's width apart, or `pitch` apart when one is given and the widest entry leaves a
// gap of 20 in it. Where the widest entry would then reach past the left edge of the room or
// within 10 of its right edge, the block has fewer columns, and where even one column cannot
// hold it, the entries get a smaller text size (`textSize`; 0 keeps the surface's).
struct WordColumns {
    int width = 80;
    int count = 4;
    int pitch = 80;
    int left = 0;
    double textSize = 0;
};
WordColumns wordColumnsFor(const QStringList& entries, const DrawingSurface& g, double room, int pitch = 0);

// The word list block under a standard or no-peeky crossword: the underlined "WORDLIST"
// heading centred below what the sheet holds so far, then the placed words in alphabetical
// order, row by row in three or four columns, on the page's line cursor.
void WordlistPuzzle1(Page& page, Printer& printer, const Globals& gl);

// The word list block drawn straight on a printer surface at fixed places below a grid of
// `yzone` rows, in the word-list style's forms, with one continuation page at most.
void Wordlist(PrintSurface& g, const Globals& gl);

} // namespace qv
