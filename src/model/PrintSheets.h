#pragma once

#include <QString>

namespace qv {

class Globals;
struct PrintJob;

// Which sheet of a puzzle a print, a picture copy or a web page is drawing. A job says the
// sheet it starts on in its `solution`: 0 the puzzle sheet, 1 the answer sheet.
enum class PrintedSheet { Puzzle, Answers };

// The sheet `job` starts on.
PrintedSheet startingSheet(const PrintJob& job);

// A web page export begins drawing a page of `sheet`. The puzzle's page numbers the crossword's
// grid afresh for its clue lists, and gives the puzzle `titleIfNone` as its title when it has
// none (an empty `titleIfNone` leaves the title alone). The print options stay on the sheet of
// the last page drawn.
void beginWebPage(Globals& g, PrintedSheet sheet, const QString& titleIfNone = QString());

} // namespace qv
