#include "render/findaword/ClueFindAWord.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "render/crossword/SheetState.h"
#include "render/findaword/FindAWordSheet.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"
#include "report/ReadingLayout.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kBlack(0, 0, 0);
constexpr int kCells = 18;

int placedCount(const Globals& gl) { return std::clamp(gl.ftotalwords, 0, WordTable<QString>::upper()); }

QString cased(const Globals& gl, const QString& text) { return gl.lettercase == 1 ? text : text.toLower(); }

} // namespace

std::vector<int> answerLineNumbers(const Globals& gl) {
    std::vector<int> numbers;
    if (gl.wordlisttype == 4) {
        for (int k = 1; k <= placedCount(gl) && static_cast<int>(numbers.size()) < kClueFindAWordCap; ++k)
            if (!gl.currfclues(k).isEmpty())
                numbers.push_back(k);
        return numbers;
    }
    const int n = std::min(kClueFindAWordCap, gl.fwcnt - gl.misscnt);
    for (int i = 1; i <= n; ++i)
        numbers.push_back(i);
    return numbers;
}

// The grids of this sheet are 18 by 18 whatever the crossword's size.
void DrawClueFword(Page& page, PrintSurface& g, const Globals& gl, int x) {
    g.colour = kBlack;
    // The grid, its answer lines and the lists under it stand lower by as much as the
    // instructions (typed by the teacher, in capitals or another script, up to five lines)
    // reach past the grid's usual top; there they were drawn over by the grid.
    const int usualTop = page.PrintAreaTop() + 80;
    const int drop = page.ReachBelow(usualTop);
    page.handoff.clueGridDrop = drop;
    const std::vector<int> numbers = answerLineNumbers(gl);
    // Thirty answer lines 21 apart reach the footer, and under instructions that push them down
    // they ran past the frame to the foot of the paper: they close up as far as they must for
    // the last to stand above the footer.
    const int firstLine = page.PrintAreaTop() + 90 + drop + 21;
    int step = 21;
    if (numbers.size() > 1)
        step = std::clamp((page.BodyLastLine() - firstLine) / (static_cast<int>(numbers.size()) - 1), 1, 21);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int y = firstLine + step * static_cast<int>(i);
        g.drawString(QString::number(numbers[i]) + QStringLiteral("."), page.PrintAreaRight() - 140, y);
        g.drawLine(page.PrintAreaRight() - 115, y, page.PrintAreaRight() - 15, y);
    }

    const QColor colour = gl.printpuzzcolour ? gl.PuzzleColour : kBlack;
    for (int r = 1; r <= kCells; ++r) {
        for (int c = 1; c <= kCells; ++c) {
            const int left = x + 20 * (c - 1);
            const int top = usualTop + drop + 20 * (r - 1);
            g.colour = colour;
            g.drawRect(left, top, 21, 21);
            if (gl.ftotalwords >= 1) {
                const QString& placed = gl.fletter(c, r);
                drawCellLetter(g, gl, cased(gl, placed.isEmpty() ? gl.fill(c, r) : placed), left, top);
            }
        }
    }
}

void DrawClueFwordSol(PrintSurface& g, const Globals& gl, int x) {
    g.colour = kBlack;
    for (int r = 1; r <= kCells; ++r) {
        for (int c = 1; c <= kCells; ++c) {
            const int left = x + 70 + 20 * (c - 1);
            const int top = 90 + 20 * (r - 1);
            g.drawRect(left, top, 21, 21);
            if (gl.ftotalwords >= 1 && !gl.fletter(c, r).isEmpty())
                drawCellLetter(g, gl, cased(gl, gl.fletter(c, r)), left, top);
        }
    }
}

void WordlistCF(Page& page, PrintSurface& g, const Globals& gl) {
    const double w = g.width();
    g.textStyle.size = 14;
    g.textStyle.underline = true;
    g.colour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    const QString heading = Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage));
    const int drop = page.handoff.clueGridDrop;
    g.drawString(heading, cut((w - 115 - g.stringWidth(heading)) / 2), gl.fyzone * 20 + 120 + drop);
    g.textStyle.underline = false;

    // The forms are drawn afresh for every list printed.
    const WordTable<QString> shown = shownGameForms(gl, gl.wordlisttype);
    const int total = placedCount(gl);
    QStringList forms;
    for (int k = 1; k <= total; ++k)
        forms << shown(k);
    sortEntries(gl, forms);

    g.textStyle.size = 12;
    g.colour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    const int x0 = cut(20 + (w - 520) / 2);
    // Three columns 125 apart. Forms wider than that (the mystery form of a long word, the
    // anagram of a very long one) keep a gap of 20 to the next column, in as many columns as
    // the frame holds, and each stays on one line.
    int widest = 0;
    for (const QString& form : forms)
        widest = std::max(widest, cut(g.stringWidth(form)));
    const int pitch = std::max(125, widest + 20);
    int columns = 3;
    while (columns > 1 && x0 + (columns - 1) * pitch + widest > page.PrintAreaRight() - 10)
        --columns;
    int y = gl.fyzone * 20 + 140 + drop;
    const ReadingLayout reading(g);
    for (int k = 0; k < total; k += columns) {
        int last = k;
        for (int c = 0; c < columns && k + c < total; ++c) {
            g.drawString(forms[k + c], x0 + pitch * c, y);
            last = k + c;
        }
        y = cut(y + g.stringHeight(forms[last], pitch + 20) + 2);
    }
}

void PrintFclueClues(Page& page, PrintSurface& g, const Globals& gl) {
    if (!page.isRunning())
        return;
    int& pagebottom = sheetState().pagebottom;
    pagebottom = page.FooterTop();
    std::vector<QString> clues;
    for (int k = 1; k <= placedCount(gl); ++k)
        clues.push_back(gl.currfclues(k));

    const QColor headingColour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    auto bodySettings = [&] {
        g.colour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
        g.textStyle.font = gl.cluefont;
        g.textStyle.size = gl.cluesize;
    };

    const int left = page.PrintAreaLeft() + 50;
    const int firstOnContinuation = page.PrintAreaTop() + 60;
    const ReadingLayout reading(g);
    const int drop = page.handoff.clueGridDrop;
    int y = page.PrintAreaTop() + 500 + drop;

    // The heading stands under the grid only when the first clue fits below it; else the
    // list starts on the next sheet under that sheet's own heading.
    bodySettings();
    const auto first = std::find_if(clues.begin(), clues.end(), [](const QString& c) { return !c.isEmpty(); });
    const bool headingHere = first == clues.end() || y + cut(g.stringHeight(*first, 320) + 2) < pagebottom;
    if (headingHere) {
        g.colour = headingColour;
        g.textStyle.font = gl.cluefont;
        g.textStyle.size = gl.cluesize + 2;
        g.textStyle.underline = true;
        const QString heading = App::kPuzzleClues(gl.PrintLanguage);
        g.drawString(heading, 30 + cut((page.PrintAreaRight() - 160 - g.stringWidth(heading)) / 2),
                     page.PrintAreaTop() + 480 + drop);
        g.textStyle.underline = false;
        bodySettings();
    }

    auto drawClue = [&](int k, const QString& clue) {
        const double numberWidth = g.stringWidth(QStringLiteral("44")) + (gl.cluesize >= 15 ? 10 : 8);
        g.drawString(QString::number(k) + QStringLiteral(". "), left - numberWidth, y);
        g.drawString(clue, left, y, 320);
    };
    // The surface turns to a sheet of its own that counts as the next page, so its footer
    // and heading show the number it will have in the printout.
    auto continuationPage = [&] {
        page.NextSheet();
        if (!page.isRunning())
            return;
        g.colour = gl.printpuzzcolour ? gl.BorderColour : kBlack;
        if (gl.printborder)
            page.DrawHeaderAndFooter();
        g.textStyle.size = 14;
        g.colour = headingColour;
        g.textStyle.underline = true;
        g.drawString(App::kPuzzleCluesPage(gl.PrintLanguage).arg(page.Number()), left, page.PrintAreaTop() + 40);
        g.textStyle.underline = false;
        bodySettings();
        y = firstOnContinuation;
    };

    if (!headingHere) {
        continuationPage();
        if (!page.isRunning())
            return;
    }
    for (int k = 1; k <= static_cast<int>(clues.size()); ++k) {
        const QString& clue = clues[static_cast<size_t>(k - 1)];
        if (clue.isEmpty())
            continue;
        const int h = cut(g.stringHeight(clue, 320) + 2);
        if (y + h >= pagebottom) {
            // A clue that cannot fit even a fresh sheet is drawn clipped at the top of one.
            if (y != firstOnContinuation) {
                continuationPage();
                if (!page.isRunning())
                    return;
            }
            if (y + h >= pagebottom) {
                g.setClip(QRectF(page.PrintAreaLeft(), page.PrintAreaTop(), page.PrintAreaWidth(),
                                 pagebottom - page.PrintAreaTop()));
                drawClue(k, clue);
                g.clearClip();
                y += h;
                continue;
            }
        }
        drawClue(k, clue);
        y += h;
    }
}

} // namespace qv
