#include "render/findaword/FindAWordSheet.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "model/Globals.h"
#include "platform/TextLines.h"
#include "render/crossword/WordLists.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"
#include "report/ReadingLayout.h"
#include "text/PrintOrder.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kBlack(0, 0, 0);

int placedCount(const Globals& gl) { return std::clamp(gl.ftotalwords, 0, WordTable<QString>::upper()); }

// The letter a grid cell shows in the sheet's letter case: the placed letter, else (on the
// puzzle page) the filler letter.
QString cellText(const Globals& gl, int column, int row, bool withFiller) {
    QString text = gl.fletter(column, row);
    if (text.isEmpty() && withFiller)
        text = gl.fill(column, row);
    return gl.flettercase == 1 ? text : text.toLower();
}

void drawGrid(PrintSurface& g, const Globals& gl, int left, int top, bool puzzle) {
    const int columns = std::clamp(gl.fxzone, 0, CellArray<QString>::upper1());
    const int rows = std::clamp(gl.fyzone, 0, CellArray<QString>::upper2());
    const QColor colour = puzzle && gl.printpuzzcolour ? gl.PuzzleColour : kBlack;
    const bool letters = gl.ftotalwords >= 1;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const int cellLeft = left + (j - 1) * 20;
            const int cellTop = top + (i - 1) * 20;
            g.colour = colour;
            g.drawRect(cellLeft, cellTop, 21, 21);
            if (letters)
                drawCellLetter(g, gl, cellText(gl, j, i, puzzle), cellLeft, cellTop);
        }
    }
}

// Draws the entries in rows across `columns`, starting from the page's line; the line moves
// down one between rows, turning the page at the foot of the body, and after the last row only
// while the sheet still has that line: a list that ends at the foot leaves no empty sheet.
void drawRows(Page& page, const QStringList& entries, double width) {
    PrintSurface& g = page.g();
    const ReadingLayout reading(g);
    const int total = static_cast<int>(entries.size()) - 1; // entry 0 is the empty one
    const WordColumns columns = wordColumnsFor(entries.mid(1), g, width);
    if (columns.textSize > 0)
        g.textStyle.size = columns.textSize;
    const int left = columns.left;
    bool drawn = false;
    for (int k = 1; k <= total; k += columns.count) {
        if (!page.isRunning())
            return;
        if (entries[k].isEmpty())
            continue;
        if (drawn) {
            page.NextLine(1);
            if (!page.isRunning())
                return;
        }
        // A sheet without a footer (every answer sheet) has its frame on the body's last line:
        // a row whose letters would reach it starts the next sheet instead of being crossed out.
        if (page.CurrentLine > page.SheetFirstLine() &&
            page.CurrentLine + g.textHeight() - g.textAscent() >= page.BodyLastLine() - 1) {
            page.Print();
            page.NextPage();
            if (!page.isRunning())
                return;
        }
        for (int c = 0; c < columns.count && k + c <= total; ++c)
            g.drawString(entries[k + c], left + c * columns.pitch, page.CurrentLine);
        drawn = true;
    }
    if (drawn && page.CurrentLine + page.LineHeight() <= page.BodyLastLine())
        page.CurrentLine += page.LineHeight();
}

// Entry 0 stays empty and sorts first, so the words stand in entries 1..ftotalwords.
QStringList sortedWithEmptyFirst(const Globals& gl, QStringList words) {
    words.prepend(QString());
    sortEntries(gl, words);
    return words;
}

void drawHeading(PrintSurface& g, const QString& heading, int y) {
    const double w = g.stringWidth(heading);
    g.textStyle.underline = true;
    g.drawString(heading, cut((g.width() - w) / 2), y);
    g.textStyle.underline = false;
}

} // namespace

void sortEntries(const Globals& gl, QStringList& entries) { sortForPrint(entries, gl.PrintLanguage); }

void drawCellLetter(DrawingSurface& g, const Globals& gl, const QString& letter, int left, int top) {
    g.textStyle.font = gl.puzzlefont;
    g.drawString(letter, left + (20 - g.stringWidth(letter)) / 2, top + 15);
}

void DrawStandard(Page& page, PrintSurface& g, const Globals& gl, int x) {
    drawGrid(g, gl, x + (25 - gl.fxzone) * 10, page.CurrentLine + 10, true);
}

void DrawStandardSol(Page&, PrintSurface& g, const Globals& gl, int x) {
    drawGrid(g, gl, x + (25 - gl.fxzone) * 10, 90, false);
}

void WordlistF(Page& page, const Globals& gl) {
    if (!page.isRunning())
        return;
    PrintSurface& g = page.g();
    page.NextLine(1.5);
    page.setFontSize(gl.cluesize + 2);
    g.colour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    if (!gl.instructions.isEmpty())
        page.CurrentLine += 10;
    drawHeading(g, Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage)), page.CurrentLine);
    page.NextLine(1.5);

    const int total = placedCount(gl);
    // Anagrams are drawn afresh for every list printed.
    const WordTable<QString> forms = gl.wordlisttype != 1 ? shownGameForms(gl, gl.wordlisttype) : gl.anagram;
    QStringList words;
    for (int k = 1; k <= total; ++k) {
        const QString& entry = gl.wordlisttype == 1 ? gl.flist(k) : forms(k);
        words << (gl.flettercase == 1 ? entry.toUpper() : wordInLowerCase(entry));
    }
    g.colour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    page.setFontSize(gl.cluesize);
    drawRows(page, sortedWithEmptyFirst(gl, words), g.width());
}

void WordlistFSol(Page& page, const Globals& gl, int x) { WordlistFSolUnder(page, gl, x, gl.fyzone); }

void WordlistFSolUnder(Page& page, const Globals& gl, int, int gridRows) {
    if (!page.isRunning())
        return;
    PrintSurface& g = page.g();
    page.CurrentLine = page.PrintAreaTop() + gridRows * 20 + 130;
    page.setFontSize(gl.cluesize + 2);
    const QString heading = App::kWordListSolution(gl.PrintLanguage);
    g.colour = kBlack;
    drawHeading(g, gl.flettercase != 0 ? Catalogue::capitalsIn(gl.PrintLanguage, heading) : heading, page.CurrentLine);
    page.NextLine(1.5);

    QStringList words;
    for (int k = 1; k <= placedCount(gl); ++k)
        words << (gl.flettercase != 0 ? gl.flist(k).toUpper() : wordInLowerCase(gl.flist(k)));
    page.setFontSize(gl.cluesize);
    drawRows(page, sortedWithEmptyFirst(gl, words), page.PrintAreaWidth());
}

} // namespace qv
