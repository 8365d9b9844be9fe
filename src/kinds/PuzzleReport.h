#pragma once

#include "kinds/PuzzleKinds.h"
#include "model/PrintJob.h"
#include "report/PdfPrinting.h"
#include "report/ReportTemplate.h"

#include <optional>

namespace qv {

// The job that prints the puzzle as `kind`, with `options` (the print options as the last
// options window, or the preferences, left them).
PrintJob printJobFor(const PrintJob& options, PuzzleKind kind);
// The job that prints the puzzle of `state` as its own kind, with the state's print options.
PrintJob currentPrintJob(const Globals& state);

// The one report of the program: the current puzzle of any kind with its frame, name line,
// footer, title, instructions, clue and word lists, and its answer sheet on a sheet of its own.
// The sheets' bodies and lists are those of the job's kind, found in `kinds` (the program's
// records unless another table is handed in; it must outlive the report). The puzzle and its
// print settings are those of `state`, which must outlive the report too.
class PuzzleReport : public ReportTemplate {
public:
    PuzzleReport(PlatformFactory factory, Globals& state, const PrintJob& job,
                 PuzzleKindTable kinds = puzzleKindDescriptors());
    // The report of the state's own print job as it stands at each run (currentPrintJob()).
    PuzzleReport(PlatformFactory factory, Globals& state, PuzzleKindTable kinds = puzzleKindDescriptors());

protected:
    void DefineMargins() override;
    void DefineHeaders() override;
    void DefineFooters() override;
    void DefineColumns() override;
    void DrawBord() override;
    void DrawTitle() override;
    void DrawBody() override;

private:
    void drawLists(Page& page, const PuzzleKindDescriptor& kind);
    void drawAnswerSheet(Page& page);
    PrintJob job() const;
    Globals& state_;
    std::optional<PrintJob> givenJob_;
    PuzzleKindTable kinds_;
};

// Draws the body of one sheet of the job's kind from the puzzle of `state`: the puzzle sheet
// while the job's `solution` is 0, else the answer sheet. Nothing is drawn once the page has
// lost its surface.
void drawSheetBody(Globals& state, Page& page, const PrintJob& job, int x,
                   PuzzleKindTable kinds = puzzleKindDescriptors());

// Prints the job's sheets of the puzzle of `state` to a PDF file without any dialog, through
// the whole report, and writes the file once, whole. False when nothing was printed or the
// file could not be written; an older file of that name is then as it was.
bool printPuzzleToPdf(Globals& state, const QString& file, const PrintJob& job,
                      const QPageLayout& layout = defaultPdfLayout(), PuzzleKindTable kinds = puzzleKindDescriptors());
// The same for the state's own print job (currentPrintJob()).
bool printPuzzleToPdf(Globals& state, const QString& file, const QPageLayout& layout = defaultPdfLayout(),
                      PuzzleKindTable kinds = puzzleKindDescriptors());
// The same into `device`, open for writing, the PDF titled `title`. False when nothing was
// printed.
bool printPuzzleToPdf(Globals& state, QIODevice& device, const QString& title, const PrintJob& job,
                      const QPageLayout& layout, PuzzleKindTable kinds = puzzleKindDescriptors());
bool printPuzzleToPdf(Globals& state, QIODevice& device, const QString& title, const QPageLayout& layout,
                      PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv
