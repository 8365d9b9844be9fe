#include "report/KindSheets.h"

#include "model/Globals.h"
#include "report/Page.h"

#include <cmath>

namespace qv {

bool sheetHasSurface(const SheetContext& c) { return c.page.hasSurface(); }

void drawPuzzleTitle(Page& page, PrintSurface& g, const Globals& gl, bool colour) {
    switch (gl.headingtype) {
    case 0:
        g.textStyle.bold = true;
        g.textStyle.underline = true;
        break;
    case 1:
        g.textStyle.bold = true;
        break;
    case 2:
        g.textStyle.underline = true;
        break;
    case 3:
        g.textStyle.bold = false;
        g.textStyle.underline = false;
        break;
    default:
        break;
    }
    g.colour = colour ? gl.HeaderColour : QColor(0, 0, 0);
    page.setFontSize(gl.titlesize);
    page.setFontName(gl.titlefont);
    page.DrawCenter(gl.Puzzletitle);
    page.setFontSize(12);
    page.setFontBold(false);
    g.textStyle.underline = false;
}

void drawPuzzleInstructions(Page& page, PrintSurface& g, const Globals& gl, bool colour, double gapBefore) {
    g.colour = colour ? gl.InstructionColour : QColor(0, 0, 0);
    if (!gl.instructions.isEmpty()) {
        page.NextLine(gapBefore);
        page.setFontItalic(true);
        page.setFontName(QStringLiteral("Arial"));
        page.DrawCenterInstruct(gl.instructions);
        page.setFontItalic(false);
        page.NextLine(1);
    } else {
        page.NextLine(1.5);
    }
}

void drawCrosswordAnswer(SheetContext& c) {
    switch (c.gl.solutiontype) {
    case 0:
        drawWith<&Renderers::DrawCrosswordSol>(c);
        drawWith<&Renderers::DrawCrosswordSolText>(c);
        break;
    case 1:
        drawWith<&Renderers::DrawCrosswordSolSmall>(c);
        break;
    case 2:
        drawWith<&Renderers::DrawCrosswordSolText>(c);
        break;
    default:
        break;
    }
}

namespace {

// One communicative grid, the line cursor moved below it and the writing lines under it.
void communicativePart(SheetContext& c, int part) {
    if (c.r.DrawCrosswordCom && sheetHasSurface(c))
        c.r.DrawCrosswordCom(c.page, c.g, c.x, part);
    Page& page = c.page;
    const Globals& gl = c.gl;
    // Every row counts 20 units unscaled; only the cropped empty rows go at the grid's scale.
    page.CurrentLine = static_cast<int>(std::trunc((page.CurrentLine + 20.0 * gl.yzone + 20) -
                                                   20.0 * (gl.xblankcntop + gl.xblankcntbottom) * gl.scalecrossy));
    page.NextLine(1);
    for (int i = 0; i <= 20; ++i) {
        const int y = page.CurrentLine + 20 * i;
        if (y < page.PrintAreaBottom() - 40)
            c.g.drawLine(40, y, page.PrintAreaRight() - 40, y);
    }
}

// The down-answer sheet of a pair: a sheet of its own with the title and instructions.
// The page's sheet number and clue cursors stay as they were.
void secondCommunicativeSheet(SheetContext& c) {
    Page& page = c.page;
    PrintSurface& g = c.g;
    const Globals& gl = c.gl;
    g.nextSheet();
    page.DrawHeaderAndFooter();
    page.CurrentLine = page.BodyFirstLine() + 20;
    drawPuzzleTitle(page, g, gl, gl.printpuzzcolour);
    drawPuzzleInstructions(page, g, gl, gl.printpuzzcolour, 1.5);
}

} // namespace

void drawCommunicativeSheets(SheetContext& c) {
    switch (c.gl.Communicative) {
    case 1:
        communicativePart(c, 1);
        break;
    case 2:
        communicativePart(c, 2);
        break;
    case 3:
        communicativePart(c, 3);
        secondCommunicativeSheet(c);
        communicativePart(c, 4);
        break;
    default:
        break;
    }
}

void drawCluelessSheet(SheetContext& c) {
    if (c.gl.currentclueless != 0)
        drawWith<&Renderers::DrawCurrentClueless>(c);
    else
        drawWith<&Renderers::DrawClueless>(c);
}

void drawCluelessAnswer(SheetContext& c) {
    if (c.gl.currentclueless != 0)
        drawWith<&Renderers::DrawCurrentCluelessSol>(c);
    else
        drawWith<&Renderers::DrawCluelessSol>(c);
}

namespace {
void answerWordList(SheetContext& c) {
    if (c.r.WordlistFSol && sheetHasSurface(c))
        c.r.WordlistFSol(c.page, c.x);
}
} // namespace

void drawFindAWordAnswer(SheetContext& c) {
    drawWith<&Renderers::DrawStandardSol>(c);
    answerWordList(c);
}

void drawClueFindAWordAnswer(SheetContext& c) {
    drawWith<&Renderers::DrawClueFwordSol>(c);
    answerWordList(c);
}

namespace {
// The word lists of the circle are placed as under a 25 by 20 grid; the circle's own 20 by 8
// grid comes back however the list ends.
class ListUnderCircle {
public:
    explicit ListUnderCircle(Globals& g) : g_(g) {
        g_.fxzone = 25;
        g_.fyzone = 20;
    }
    ~ListUnderCircle() {
        g_.fxzone = 20;
        g_.fyzone = 8;
    }
    ListUnderCircle(const ListUnderCircle&) = delete;
    ListUnderCircle& operator=(const ListUnderCircle&) = delete;

private:
    Globals& g_;
};
} // namespace

void drawCircleSheet(SheetContext& c) {
    Globals& gl = c.gl;
    // The rings are built afresh, with new filler letters, for every sheet printed.
    if (c.r.Setcircle)
        c.r.Setcircle();
    drawWith<&Renderers::DrawPCircle>(c);
    if (gl.printclues) {
        c.page.CurrentLine = 520;
        const ListUnderCircle size(gl);
        if (c.r.WordlistF && sheetHasSurface(c))
            c.r.WordlistF(c.page);
    }
}

void drawCircleAnswer(SheetContext& c) {
    Globals& gl = c.gl;
    drawWith<&Renderers::DrawPCircleSol>(c);
    // The answer sheet lists the words as under a 20-row grid, whatever printclues says.
    const ListUnderCircle size(gl);
    answerWordList(c);
}

} // namespace qv
