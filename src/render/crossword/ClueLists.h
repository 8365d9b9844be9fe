#pragma once

#include "report/ClueFlow.h"

#include <QString>

#include <vector>

namespace qv {

class Globals;
class Page;
class Printer;
class PrintSurface;

// --- Clue texts ----------------------------------------------------------------------------

// The text of each placed word's clue for the word-list style, entries 0..`totalwords`
// (entry 0 unused): style 1 the clue `clist`, styles 2 and 3 the shown form (built afresh,
// not kept), any other style empty. The clue numbers are the ones the print job made.
std::vector<QString> clueTextTable(const Globals& gl);

// " [x2]" for an answer holding a hyphen, else nothing.
QString twoWordMark(const QString& answer);
// The answer's length for the bracket: its character count, or for a hyphenated answer the
// counts before and after the first hyphen joined by "," (later hyphens count in the second).
// An answer of several words gives the length of each word, as characterLengthText does.
QString answerLengthText(const QString& answer);
// The length told where a hyphen counts as a character: the character count, or for an answer
// of several words the length of each word joined by ",", "3,3" for HOT DOG (the blank between
// the words is no letter to count).
QString characterLengthText(const QString& answer);

// The text of one clue line of the report's clue lists. Plain clues carry the two-word mark
// and, when asked, the length bracket; anagram and mystery forms are shown bare. An empty
// line becomes one blank so that its number still gets a line.
QString clueLineText(const QString& answer, const QString& text, int wordlisttype, bool answerlength);
// The entry text of the three-column list: the mark and the bracket follow every style, and
// an empty text stays empty (the entry is skipped).
QString clueEntryText31(const QString& answer, const QString& text, bool answerlength);

// The Across and Down lines of the report's clue lists, numbers as "12)", in table order.
struct ClueLineLists {
    std::vector<ClueLine> across;
    std::vector<ClueLine> down;
};
ClueLineLists crosswordClueLines(const Globals& gl);

// --- The lists -------------------------------------------------------------------------------

// A list heading as it stands over the rest of its list on a later sheet: the heading and
// "(continued)" in the print language; empty for an empty heading.
QString continuedHeading(const Globals& gl, const QString& heading);

// The Across clues, then the Down heading and the Down clues, in one column of the page.
void printcrossclues1(Page& page, Printer& printer, const Globals& gl);
// The Across and Down clues side by side, each list flowing over the sheets on its own.
// Both print lists head their part on each later sheet with their continued heading.
void printcrossclues21(Page& page, Printer& printer, const Globals& gl);
// The Across and Down clues in columns 140 units wide, drawn straight on a printer page
// below the grid, starting further printer pages as the columns fill. Returns the baseline
// that follows the last Down clue.
int printcrossclues31(PrintSurface& g, const Globals& gl);

} // namespace qv
