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

// A picture of one sheet copied for another program: while it lives the job draws `sheet`
// with its clue numbers at 10, and an answer sheet as the copy exports it; the user's clue
// number size comes back however the copy ends. The job stays on the sheet drawn.
class PictureCopy {
public:
    PictureCopy(PrintJob& job, PrintedSheet sheet);
    ~PictureCopy();
    PictureCopy(const PictureCopy&) = delete;
    PictureCopy& operator=(const PictureCopy&) = delete;

private:
    PrintJob& job_;
    int numberSize_;
};

// A web page export begins drawing a page of `sheet`. The puzzle's page numbers the crossword's
// grid afresh for its clue lists, and gives the puzzle `titleIfNone` as its title when it has
// none (an empty `titleIfNone` leaves the title alone). The job stays on the sheet of the last
// page drawn.
void beginWebPage(Globals& g, PrintedSheet sheet, const QString& titleIfNone = QString());

} // namespace qv
