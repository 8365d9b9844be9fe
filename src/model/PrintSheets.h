#pragma once

#include <QString>

namespace qv {

class Globals;
struct PrintJob;

// Which sheet of a puzzle a print, a picture copy or a web page is drawing. The drawing reads
// it from the job's `solution`: 0 the puzzle sheet, 1 the answer sheet.
enum class PrintedSheet { Puzzle, Answers };

// The answer sheet of a print. While it lives the job draws its answer sheet, without the
// footer; on every way out, an error included, the job has its border and footer back and is
// on the puzzle sheet again, so the next print starts from the user's settings.
class AnswerSheetTurn {
public:
    explicit AnswerSheetTurn(PrintJob& job);
    ~AnswerSheetTurn();
    AnswerSheetTurn(const AnswerSheetTurn&) = delete;
    AnswerSheetTurn& operator=(const AnswerSheetTurn&) = delete;

private:
    PrintJob& job_;
    bool border_;
    bool footer_;
};

// The sheets a picture export asks of one print: the puzzle sheet first, and the answer sheet
// too when `withAnswers`. The user's own choice of printing the answers comes back when it
// ends.
class RequestedSheets {
public:
    RequestedSheets(PrintJob& job, bool withAnswers);
    ~RequestedSheets();
    RequestedSheets(const RequestedSheets&) = delete;
    RequestedSheets& operator=(const RequestedSheets&) = delete;

private:
    PrintJob& job_;
    bool printsAnswers_;
};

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
