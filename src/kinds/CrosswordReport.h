#pragma once

#include "kinds/PuzzleKinds.h"
#include "report/PdfPrinting.h"
#include "report/ReportTemplate.h"

namespace qv {

// The one report of the program: the current puzzle of any kind with its frame, name line,
// footer, title, instructions, clue and word lists, and its answer sheet on a sheet of its own.
// The sheets' bodies and lists are the current kind's, found in `kinds` (the program's records
// unless another table is handed in; it must outlive the report).
class CrosswordReport : public ReportTemplate {
public:
    explicit CrosswordReport(PlatformFactory factory, PuzzleKindTable kinds = puzzleKindDescriptors());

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
    PuzzleKindTable kinds_;
};

// Draws the body of one sheet for the current puzzle kind: the puzzle sheet while
// `solution` is 0, else the answer sheet. Nothing is drawn once the page has lost its surface.
void drawpgrid(Page& page, int x, PuzzleKindTable kinds = puzzleKindDescriptors());

// Prints the current puzzle's sheets to a PDF file without any dialog, through the whole
// report, and writes the file once, whole. False when nothing was printed or the file could
// not be written; an older file of that name is then as it was.
bool printPuzzleToPdf(const QString& file, const QPageLayout& layout = defaultPdfLayout(),
                      PuzzleKindTable kinds = puzzleKindDescriptors());
// The same into `device`, open for writing, the PDF titled `title`. False when nothing was
// printed.
bool printPuzzleToPdf(QIODevice& device, const QString& title, const QPageLayout& layout,
                      PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv
