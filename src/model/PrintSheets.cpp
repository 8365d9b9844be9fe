/*
 * Maps a job's `solution` number to a sheet, and readies the puzzle's state for a web page.
 */
#include "model/PrintSheets.h"

#include "model/Globals.h"
#include "model/PrintJob.h"

namespace qv {

// Any nonzero `solution`, not just 1, gives the answer sheet.
PrintedSheet startingSheet(const PrintJob& job) {
    return job.solution == 0 ? PrintedSheet::Puzzle : PrintedSheet::Answers;
}

void beginWebPage(Globals& g, PrintedSheet sheet, const QString& titleIfNone) {
    g.solution = sheet == PrintedSheet::Answers ? 1 : 0;
    // An answer page leaves clue numbers and title as they stand.
    if (sheet != PrintedSheet::Puzzle)
        return;
    g.cluenum();
    if (!titleIfNone.isEmpty() && g.Puzzletitle.isEmpty())
        g.Puzzletitle = titleIfNone;
}

} // namespace qv
