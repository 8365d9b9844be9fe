#include "model/PrintSheets.h"

#include "model/Globals.h"

namespace qv {

namespace {

int sheetNumber(PrintedSheet sheet) { return sheet == PrintedSheet::Answers ? 1 : 0; }

} // namespace

PrintedSheet startingSheet(const PrintJob& job) {
    return job.solution == 0 ? PrintedSheet::Puzzle : PrintedSheet::Answers;
}

PictureCopy::PictureCopy(PrintJob& job, PrintedSheet sheet) : job_(job), numberSize_(job.numbersize) {
    job_.numbersize = 10;
    job_.solution = sheetNumber(sheet);
    if (sheet == PrintedSheet::Answers)
        job_.exporttype = 1;
}

PictureCopy::~PictureCopy() { job_.numbersize = numberSize_; }

void beginWebPage(Globals& g, PrintedSheet sheet, const QString& titleIfNone) {
    g.solution = sheetNumber(sheet);
    if (sheet != PrintedSheet::Puzzle)
        return;
    g.cluenum();
    if (!titleIfNone.isEmpty() && g.Puzzletitle.isEmpty())
        g.Puzzletitle = titleIfNone;
}

} // namespace qv
