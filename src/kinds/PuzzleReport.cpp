#include "kinds/PuzzleReport.h"

#include "model/Globals.h"
#include "model/PrintSheets.h"
#include "model/ReadingWay.h"
#include "platform/SaveFile.h"
#include "report/ReadingLayout.h"
#include "report/SheetTitle.h"
#include "text/App.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kBlack(0, 0, 0);

void applyBand(PrintSurface& g, const HeaderFooter& band) {
    g.textStyle.font = band.FontName;
    g.textStyle.size = band.FontSize;
    g.textStyle.bold = band.FontBold;
    g.textStyle.italic = band.FontItalic;
    g.textStyle.underline = band.FontUnderline;
}

// A kind's lists are reached only while the page can still draw.
void callList(Page& page, ListBody list, Printer& printer, const Globals& gl) {
    if (list && page.hasSurface())
        list(page, printer, gl);
}

// The text the first entry of a clue list is likely to show: the clue of its word, or for the
// other list styles a word-long form, with room for an answer length.
QString firstEntryText(const Globals& gl, int count, int word) {
    if (count < 1 || word < 1 || word > std::min(gl.totalwords, 200))
        return QString();
    const QString& text = gl.wordlisttype == 1 ? gl.clist(word) : gl.list(word);
    return text + QStringLiteral(" (99)");
}

// How much taller than one line the tallest clue heading stands in the page's font, where a
// long heading wraps in its column; the entries start that much lower.
double headingsWrap(Page& page) {
    if (!page.hasSurface())
        return 0;
    double extra = 0;
    for (int n = 1; page.ColumnExists(n); ++n) {
        const QString& name = page.Column[static_cast<size_t>(n)].Name;
        if (!name.isEmpty())
            extra = std::max(extra, page.ColumnTextOverhang(n, name));
    }
    return extra;
}

// Whether the clue headings, drawn on the page's line, would be the last thing on the sheet:
// the line below them, or the first entry of a list under them, would not fit above its foot.
// The page's font is the clue font; it is left so.
bool headingsWouldStandAlone(Page& page, const Globals& gl) {
    if (page.CurrentLine <= page.SheetFirstLine())
        return false; // a fresh sheet is as good as it gets
    const int size = page.FontSize();
    const bool bold = page.FontBold();
    page.setFontSize(gl.cluesize + 2);
    page.setFontBold(true);
    const int below = static_cast<int>(std::trunc(page.CurrentLine + page.LineHeight() * 1.5 + headingsWrap(page)));
    page.setFontSize(gl.cluesize);
    page.setFontBold(false);
    bool alone = below > page.BodyLastLine();
    const int slack = gl.cluecolumns == 2 ? 10 : 0;
    auto entryFails = [&](int column, const QString& text) {
        if (text.isEmpty() || !page.ColumnExists(column))
            return false;
        const qv::Column& c = page.Column[static_cast<size_t>(column)];
        return below + page.g().stringHeight(text, c.Width - 2 * c.Pad) >= page.BodyBottom() + slack;
    };
    if (!alone)
        alone = entryFails(2, firstEntryText(gl, gl.ac, gl.acl(1)));
    if (!alone && gl.cluecolumns == 2)
        alone = entryFails(4, firstEntryText(gl, gl.dc, gl.dcl(1)));
    page.setFontSize(size);
    page.setFontBold(bold);
    return alone;
}

// While it lives, the page draws the frame and footer of `job`; on every way out, an error
// included, it is back on the puzzle's own.
class SheetJobOnPage {
public:
    SheetJobOnPage(Page& page, const PrintJob& job) : page_(page) { page_.setSheetJob(&job); }
    ~SheetJobOnPage() { page_.setSheetJob(nullptr); }
    SheetJobOnPage(const SheetJobOnPage&) = delete;
    SheetJobOnPage& operator=(const SheetJobOnPage&) = delete;

private:
    Page& page_;
};

} // namespace

PrintJob printJobFor(const PrintJob& options, PuzzleKind kind) {
    PrintJob job = options;
    job.kind = kind;
    return job;
}

PrintJob currentPrintJob(const Globals& state) { return printJobFor(state, state.worksheet); }

void drawSheetBody(Globals& gl, Page& page, const PrintJob& job, int x, PuzzleKindTable kinds) {
    if (!page.hasSurface())
        return;
    const PuzzleKindDescriptor* kind = findPuzzleKind(kinds, job.kind);
    if (!kind)
        return; // 0, 14 and every code that names no kind have no body
    const SheetBody draw = job.solution == 0 ? kind->sheet : kind->answer;
    if (!draw)
        return;
    // A word game is laid out whole for its reader: on a right-to-left sheet its numbers, texts
    // and rows of letter boxes start from the right. A crossword's grid is drawn as the grid
    // view shows it: its squares where the reader sees them; its lists are laid out for the
    // reader on their own.
    const ReadingLayout reading(page.g(), kind->wordGame);
    const bool crosswordGrid =
        kind->openFormatExport == OpenFormatExport::Crossword || kind->kind == PuzzleKind::CluelessCrossword;
    const ShownColumns shown(gl, crosswordGrid && readsRightToLeft(gl, *kind));
    draw(page, page.g(), gl, x);
}

bool printPuzzleToPdf(Globals& state, const QString& file, const QPageLayout& layout, PuzzleKindTable kinds) {
    return printPuzzleToPdf(state, file, currentPrintJob(state), layout, kinds);
}

bool printPuzzleToPdf(Globals& state, const QString& file, const PrintJob& job, const QPageLayout& layout,
                      PuzzleKindTable kinds) {
    // Printed into memory and written once, whole: the PDF writer never reports a failed
    // write to a file of its own, so a full disk would leave a short PDF said to be printed.
    QByteArray pdf;
    QBuffer sink(&pdf);
    sink.open(QIODevice::WriteOnly);
    return printPuzzleToPdf(state, sink, QFileInfo(file).completeBaseName(), job, layout, kinds) &&
           writeFileWhole(file, pdf);
}

bool printPuzzleToPdf(Globals& state, QIODevice& device, const QString& title, const QPageLayout& layout,
                      PuzzleKindTable kinds) {
    return printPuzzleToPdf(state, device, title, currentPrintJob(state), layout, kinds);
}

bool printPuzzleToPdf(Globals& state, QIODevice& device, const QString& title, const PrintJob& job,
                      const QPageLayout& layout, PuzzleKindTable kinds) {
    PuzzleReport report([&] { return std::make_unique<PdfPrintPlatform>(device, title, layout); }, state, job,
                        kinds);
    report.Run(false);
    return report.page() != nullptr;
}

PuzzleReport::PuzzleReport(PlatformFactory factory, Globals& state, const PrintJob& job, PuzzleKindTable kinds)
    : ReportTemplate(std::move(factory), state), state_(state), givenJob_(job), kinds_(kinds) {}

PuzzleReport::PuzzleReport(PlatformFactory factory, Globals& state, PuzzleKindTable kinds)
    : ReportTemplate(std::move(factory), state), state_(state), kinds_(kinds) {}

PrintJob PuzzleReport::job() const { return givenJob_ ? *givenJob_ : currentPrintJob(state_); }

void PuzzleReport::DefineMargins() {
    myPage->TopMargin = 0.4;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.3;
    myPage->RightMargin = 0.3;
}

void PuzzleReport::DefineHeaders() {
    // The header stays as the page made it: no texts, no height.
}

void PuzzleReport::DefineFooters() {
    const Globals& gl = state_;
    if (gl.printfooter && job().solution == 0) {
        myPage->Footer.Height = 0.5;
        myPage->Footer.TextCenter = gl.footer;
        myPage->Footer.FontSize = 9;
    }
}

void PuzzleReport::DefineColumns() {
    Page& page = *myPage;
    const Globals& gl = state_;
    // The sheets of a right-to-left list read right to left from their title on.
    const PuzzleKindDescriptor* kind = findPuzzleKind(kinds_, job().kind);
    page.setRightToLeft(kind && readsRightToLeft(gl, *kind));
    auto add = [&](const QString& name, double width, double pad, int alignment) {
        page.AddColumn(name, width, pad);
        page.Column.back().Alignment = alignment;
    };
    if (gl.cluecolumns == 1) {
        add(QString(), 0.5, 0, 2);
        add(gl.acrosstitle, 6.5, 0.1, 0);
    } else if (gl.cluecolumns == 2 || gl.cluecolumns == 3) {
        add(QString(), 0.5, 0, 2);
        add(gl.acrosstitle, 3.3, 0.1, 0);
        add(QString(), 0.45, 0, 2);
        add(gl.downtitle, 3.3, 0.1, 0);
    }
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
}

void PuzzleReport::DrawBord() {
    Page& page = *myPage;
    const Globals& gl = state_;
    if (job().kind == PuzzleKind::None || !page.hasSurface())
        return;
    PrintSurface& g = page.g();
    const int line = page.CurrentLine;
    TextStyle style = g.textStyle;
    style.size = page.FontSize(); // kept as a whole number
    const QColor borderColour = gl.printpuzzcolour ? gl.BorderColour : kBlack;
    const QColor footerColour = gl.printpuzzcolour ? gl.FooterColour : kBlack;

    if (gl.printborder) {
        g.penWidth = 2;
        g.penHeight = 2;
        g.colour = borderColour;
        const int h = page.PrintAreaHeight() - (gl.printfooter ? 11 : 4);
        g.drawRoundRect(page.PrintAreaLeft(), page.HeaderTop(), page.PrintAreaWidth(), h, 20, 20);
        g.penWidth = 1;
        g.penHeight = 1;
    }
    if (gl.PrintDate) {
        applyBand(g, page.Header);
        page.CurrentLine = page.HeaderTop() - 3;
        g.colour = footerColour;
        page.DrawLeft(QStringLiteral("    ") + App::kName(QString()));
    }
    if (gl.printfooter) {
        page.DrawFooterBox(borderColour);
        applyBand(g, page.Footer);
        g.colour = footerColour;
        page.DrawFooterTexts();
        g.textStyle = style;
    }
    page.CurrentLine = line;
}

void PuzzleReport::DrawTitle() {
    Page& page = *myPage;
    const Globals& gl = state_;
    PrintSurface& g = page.g();
    const bool colour = job().solution == 0 && gl.printpuzzcolour;
    drawPuzzleTitle(page, g, gl, colour);
    page.NextLine(0.5);
    drawPuzzleInstructions(page, g, gl, colour, 1);
}

void PuzzleReport::DrawBody() {
    Page& page = *myPage;
    if (!myPrinter->isPrinting())
        return; // cancelled before the body: nothing is drawn
    const PuzzleKindDescriptor* kind = findPuzzleKind(kinds_, job().kind);
    // Once per job, before any body reads the puzzle, and only while the page still draws,
    // as the bodies themselves are reached.
    if (kind && kind->prepare && page.hasSurface())
        kind->prepare(state_, job(), page.handoff);
    const Globals& gl = state_;
    const double w = page.g().width();
    const int x = gl.newbmp == 1 ? cut((w - 500) / 2 - 3) : cut((w - 500) / 2);
    drawSheetBody(state_, page, job(), x, kinds_);

    switch (kind ? kind->bodyAdvance : BodyAdvance::None) {
    case BodyAdvance::CroppedCrosswordGrid:
        page.CurrentLine =
            cut(page.CurrentLine + 20.0 * gl.yzone + 15 - 20.0 * (page.handoff.blankRowsAbove + page.handoff.blankRowsBelow));
        break;
    case BodyAdvance::WholeCrosswordGrid:
        page.CurrentLine = page.CurrentLine + 20 * gl.yzone + 15;
        break;
    case BodyAdvance::WordPuzzleGrid:
        page.CurrentLine = page.CurrentLine + 20 * gl.fyzone;
        page.NextLine(1.5);
        break;
    case BodyAdvance::None:
        break;
    }

    if (gl.printclues && kind)
        drawLists(page, *kind);
    if (gl.printwordlist && kind)
        callList(page, kind->listBodies.wordListBlock, *myPrinter, gl);
    if (job().printsolution && page.hasSurface())
        drawAnswerSheet(page);
}

void PuzzleReport::drawLists(Page& page, const PuzzleKindDescriptor& kind) {
    const Globals& gl = state_;
    PrintSurface& g = page.g();
    const SheetListBodies& bodies = kind.listBodies;
    switch (kind.lists) {
    case SheetLists::CrosswordClues: {
        page.CurrentLineAcross = page.CurrentLine;
        page.CurrentLineDown = page.CurrentLine;
        page.setFontName(gl.cluefont);
        if (headingsWouldStandAlone(page, gl)) {
            // The headings go to the next sheet with the entries they head.
            page.Print();
            page.NextPage();
            if (!page.isRunning())
                return;
            page.CurrentLineAcross = page.CurrentLine;
            page.CurrentLineDown = page.CurrentLine;
        }
        page.setFontSize(gl.cluesize + 2);
        page.setFontBold(true);
        page.setFontUnderline(true);
        page.heading = true;
        g.colour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
        for (int n = 1; n < static_cast<int>(page.Column.size()); ++n)
            page.DrawColumn(n, page.Column[n].Name);
        const double wrapped = headingsWrap(page);
        page.heading = false;
        page.setFontUnderline(false);
        page.setFontSize(gl.cluesize);
        page.setFontBold(false);
        page.NextLine(wrapped > 0 ? 1.5 + wrapped / page.LineHeight() : 1.5);
        page.CurrentLineAcross = page.CurrentLine;
        page.CurrentLineDown = page.CurrentLine;
        page.PrintAcross = true;
        page.PrintDown = true;
        if (gl.cluecolumns == 1)
            callList(page, bodies.oneClueColumn, *myPrinter, gl);
        else if (gl.cluecolumns == 2)
            callList(page, bodies.twoClueColumns, *myPrinter, gl);
        break;
    }
    case SheetLists::FindAWordList:
        callList(page, bodies.wordList, *myPrinter, gl);
        break;
    case SheetLists::ClueFindAWordList:
        if (gl.wordlisttype == 2 || gl.wordlisttype == 3)
            callList(page, bodies.clueWords, *myPrinter, gl);
        else if (gl.wordlisttype == 4)
            callList(page, bodies.numberedClues, *myPrinter, gl);
        break;
    case SheetLists::None:
        break;
    }
}

void PuzzleReport::drawAnswerSheet(Page& page) {
    const Globals& gl = state_;
    PrintSurface& g = page.g();
    // The answer sheet is drawn from a job of its own, which has no footer; the puzzle's print
    // options are left as the user set them.
    PrintJob answers = printJobFor(state_, job().kind);
    answers.solution = 1;
    answers.printfooter = false;
    const SheetJobOnPage onPage(page, answers);
    // The surface's own step: the page's sheet number stays, and no frame or footer is drawn.
    g.nextSheet(PrintedSheet::Answers);
    const int first = page.BodyFirstLine() + 20;
    page.CurrentLine = first;
    page.CurrentLineAcross = first;
    page.CurrentLineDown = first;
    // The answer sheet's title is always black, bold and underlined at 24 points.
    g.colour = kBlack;
    g.textStyle.bold = true;
    g.textStyle.underline = true;
    page.setFontSize(24);
    page.setFontName(gl.titlefont);
    page.DrawCenterTitle(gl.Puzzletitle);
    page.setFontSize(12);
    page.NextLine(1.5);
    g.textStyle.underline = false;
    page.DrawCenter(App::kSolution(gl.PrintLanguage));
    page.setFontSize(10);
    page.setFontBold(false);
    page.NextLine(0.5);
    const int x = cut((g.width() - 500) / 2);
    drawSheetBody(state_, page, answers, x, kinds_);
}

} // namespace qv
