#include "model/PrintSheets.h"

#include "model/Globals.h"

namespace qv {

namespace {

int sheetNumber(PrintedSheet sheet) { return sheet == PrintedSheet::Answers ? 1 : 0; }

} // namespace

AnswerSheetTurn::AnswerSheetTurn(PrintJob& job) : job_(job), border_(job.printborder), footer_(job.printfooter) {
    job_.printfooter = false;
    job_.solution = sheetNumber(PrintedSheet::Answers);
}

AnswerSheetTurn::~AnswerSheetTurn() {
    job_.printborder = border_;
    job_.printfooter = footer_;
    job_.solution = sheetNumber(PrintedSheet::Puzzle);
}

RequestedSheets::RequestedSheets(PrintJob& job, bool withAnswers) : job_(job), printsAnswers_(job.printsolution) {
    job_.printsolution = withAnswers;
    job_.solution = sheetNumber(PrintedSheet::Puzzle);
}

RequestedSheets::~RequestedSheets() { job_.printsolution = printsAnswers_; }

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
