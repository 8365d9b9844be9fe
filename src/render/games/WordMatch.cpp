#include "render/games/WordMatch.h"
#include "text/App.h"

#include "render/games/DrawnOrder.h"
#include "render/games/GameSheet.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

using namespace gamesheet;

namespace {

QString kColumnA() { return App::kColumnA(globals().PrintLanguage); }
QString kColumnB() { return App::kColumnB(globals().PrintLanguage); }

int listCount() { return std::clamp(globals().ftotalwords, 0, WordTable<QString>::upper()); }

QColor rowColour() {
    const Globals& gl = globals();
    return gl.printpuzzcolour ? gl.PuzzleColour : black();
}
QColor headingColour() {
    const Globals& gl = globals();
    return gl.printpuzzcolour ? gl.WordlistHeadingColour : black();
}

void setSize(DrawingSurface& g, double size, bool underline = false) {
    g.textStyle.font = globals().puzzlefont;
    g.textStyle.size = size;
    g.textStyle.underline = underline;
}

// The list words in the letter case, collected with their clues and sorted ascending (letter
// case aside, equal words in list order).
void collectSortedList() {
    Globals& gl = globals();
    gl.TempFlist.clear();
    gl.TempFClues.clear();
    for (int j = 1; j <= listCount(); ++j)
        gl.flist(j) = inGameLetterCase(gl.flist(j), gl.flettercase);
    std::vector<int> kept;
    for (int j = 1; j <= listCount(); ++j)
        if (!gl.flist(j).isEmpty())
            kept.push_back(j);
    std::stable_sort(kept.begin(), kept.end(),
                     [&gl](int a, int b) { return gl.flist(a).compare(gl.flist(b), Qt::CaseInsensitive) < 0; });
    for (int j : kept) {
        gl.TempFlist << gl.flist(j);
        gl.TempFClues << gl.fclues(j);
    }
}

void drawHeadingRow(PrintSurface& g, int y) {
    g.colour = headingColour();
    setSize(g, globals().cluesize + 2, true);
    g.drawString(kColumnA(), 60, y);
    g.drawString(kColumnB(), 330, y);
    setSize(g, 12);
    g.colour = rowColour();
}

// The answer sheets' column headings in black, the rows' text then at the clue size.
void drawAnswerHeadings(Page& page, PrintSurface& g) {
    g.colour = black();
    setSize(g, 14, true);
    g.drawString(kColumnA(), 60, page.BodyTop() + 70);
    g.drawString(kColumnB(), 330, page.BodyTop() + 70);
    setSize(g, globals().cluesize);
}

// A row that does not fit above the footer goes to the next sheet; one that does not fit
// there either is drawn all the same, so the sheets always move on.
struct RowFlow {
    bool freshSheet = false;
    bool fits(int y, double height, int footerTop) {
        const bool ok = freshSheet || y + cut(height) < footerTop;
        freshSheet = false;
        return ok;
    }
    // Steps to the next sheet, drawn with its border and footer, where the rows go on in
    // `colour` from a fixed line, which it returns; the first row there is drawn whatever its height.
    int nextSheet(Page& page, PrintSurface& g, const QColor& colour) {
        g.nextSheet();
        page.DrawHeaderAndFooter();
        g.colour = colour;
        freshSheet = true;
        return 50;
    }
};

} // namespace

bool gameListHasWords() {
    const Globals& gl = globals();
    for (int j = 1; j <= listCount(); ++j)
        if (!gl.flist(j).isEmpty())
            return true;
    return false;
}

// --- Word match ------------------------------------------------------------------------

void DrawWordmatch(Page& page, PrintSurface& g) {
    Globals& gl = globals();
    gl.t.clear();
    gl.ran.assign(static_cast<size_t>(listCount() + 1), 0);
    gl.wordlisttype = 2;
    collectSortedList();
    const int n = static_cast<int>(gl.TempFlist.size());
    // t(k), k = 0..n-1: the sorted position (from 1) whose clue stands in row k of column B.
    const std::vector<int> order = drawnOrder(n);
    gl.t.assign(order.begin() + 1, order.end());
    if (n == 0)
        gl.t.clear();

    drawHeadingRow(g, page.CurrentLine);
    const int W = cut(g.width());
    int y = page.CurrentLine + 20;
    RowFlow flow;
    for (int k = 0; k < n;) {
        const int pos = gl.t.at(static_cast<size_t>(k)) - 1;
        const QString& c = gl.TempFClues.at(pos);
        if (!flow.fits(y, g.stringHeight(c, 270) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, rowColour());
            continue;
        }
        const QString N = QStringLiteral("%1. ").arg(k + 1);
        const QString& word = gl.TempFlist.at(k);
        setSize(g, gl.cluesize);
        g.drawString(N, 50, y);
        g.drawString(QStringLiteral("___ ") + word, 75, y, 275);
        g.drawString(N, W - 330, y);
        g.drawString(c, W - 300, y, 270);
        gl.ran.at(static_cast<size_t>(pos)) = k + 1;
        const int a = cut(1.5 * g.stringHeight(word, 300));
        const int b = cut(1.5 * g.stringHeight(c, 270));
        y += a < b ? b : a;
        ++k;
    }
}

void DrawWordmatchSol(Page& page, PrintSurface& g) {
    Globals& gl = globals();
    gl.wordlisttype = 1;
    // The answer rows are the words the puzzle pass kept, never more than the list holds.
    const int n = std::min({static_cast<int>(gl.TempFlist.size()), static_cast<int>(gl.TempFClues.size()),
                            listCount(), static_cast<int>(gl.ran.size())});
    for (int i = 0; i < n; ++i)
        gl.TempFlist[i] = inGameLetterCase(gl.TempFlist.at(i), gl.flettercase);
    drawAnswerHeadings(page, g);
    const int W = cut(g.width());
    int y = page.BodyTop() + 90;
    RowFlow flow;
    for (int i = 0; i < n;) {
        const QString& w = gl.TempFlist.at(i);
        const QString& c = gl.TempFClues.at(i);
        if (!flow.fits(y, g.stringHeight(c, 270) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, black());
            continue;
        }
        g.drawString(QStringLiteral("(%1) ").arg(gl.ran.at(static_cast<size_t>(i))), 50, y);
        g.drawString(QStringLiteral(" -  ") + w, 75, y, 275);
        g.drawString(QStringLiteral("- ") + c, W - 300, y, 270);
        y += std::max(cut(g.stringHeight(w, 300) + 2), cut(g.stringHeight(c, 270) + 2));
        ++i;
    }
}

// --- Word match in list order --------------------------------------------------------------

void DrawWordmatch1(Page& page, PrintSurface& g) {
    Globals& gl = globals();
    const int n = listCount();
    gl.wordlisttype = 2;
    for (int k = 1; k <= n; ++k)
        gl.flist(k) = inGameLetterCase(gl.flist(k), gl.flettercase);
    gl.t = drawnOrder(n);
    // Without a word only the headings print.
    gl.ran.assign(static_cast<size_t>(n + 1), 0);

    drawHeadingRow(g, page.CurrentLine);
    const int W = cut(g.width());
    int y = page.CurrentLine + 20;
    RowFlow flow;
    for (int k = 1; k <= n;) {
        const int clueOf = gl.t.at(static_cast<size_t>(k));
        const QString& c = gl.fclues(clueOf);
        if (!flow.fits(y, g.stringHeight(c, 270) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, rowColour());
            continue;
        }
        setSize(g, gl.cluesize);
        const QString label = QStringLiteral("%1. ").arg(k);
        g.drawString(label, 50, y);
        g.drawString(QStringLiteral("___ ") + gl.flist(k), 75, y, 275);
        const int ha = cut(1.5 * g.stringHeight(gl.flist(k), 300));
        g.drawString(label, W - 330, y);
        g.drawString(c, W - 300, y, 270);
        const int hb = cut(1.5 * g.stringHeight(c, 270));
        gl.ran.at(static_cast<size_t>(k)) = clueOf;
        y += std::max(ha, hb);
        ++k;
    }
}

// --- Word definitions -------------------------------------------------------------------

void DrawDefinitions(Page& page, PrintSurface& g) {
    Globals& gl = globals();
    gl.wordlisttype = 1;
    gl.totalpages = 1;
    collectSortedList();
    const int lines = std::clamp(gl.Lines, 1, 4);

    drawHeadingRow(g, page.CurrentLine);
    const int W = cut(g.width());
    int y = page.CurrentLine + 22;
    auto breakPage = [&] {
        g.nextSheet();
        page.DrawHeaderAndFooter();
        setSize(g, 14, true);
        g.colour = headingColour();
        g.drawString(kColumnA(), 60, page.PrintAreaTop() + 40);
        g.drawString(kColumnB(), 330, page.PrintAreaTop() + 40);
        setSize(g, 12);
        y = page.PrintAreaTop() + 80;
        g.colour = rowColour();
    };
    RowFlow flow;
    for (int k = 0; k < gl.TempFlist.size();) {
        const QString& w = gl.TempFlist.at(k);
        const QString N = QStringLiteral("%1. ").arg(k + 1);
        setSize(g, gl.cluesize);
        if (!flow.fits(y, 2 * g.stringHeight(w, 300), page.FooterTop())) {
            breakPage();
            flow.freshSheet = true;
            continue;
        }
        g.drawString(N, 30, y);
        g.drawString(w, 55, y, 275);
        const int s = cut(g.stringHeight(w, 300) + 5);
        for (int j = 1; j <= lines; ++j) {
            if (j == 1)
                g.drawString(N, W - 370, y);
            g.drawLine(W - 350, y, W - 25, y);
            y += s;
            if (page.FooterTop() < y)
                breakPage();
        }
        y += 5;
        ++k;
    }
}

void DrawDefinitionsSol(Page& page, PrintSurface& g) {
    Globals& gl = globals();
    gl.wordlisttype = 1;
    drawAnswerHeadings(page, g);
    const int W = cut(g.width());
    const int n = static_cast<int>(std::min(gl.TempFlist.size(), gl.TempFClues.size()));
    int y = page.BodyTop() + 90;
    RowFlow flow;
    for (int i = 0; i < n;) {
        const QString& w = gl.TempFlist.at(i);
        const QString& d = gl.TempFClues.at(i);
        if (!flow.fits(y, g.stringHeight(d, 270) + 2, page.FooterTop())) {
            g.nextSheet();
            y = page.BodyTop() + 50;
            g.colour = black();
            flow.freshSheet = true;
            continue;
        }
        g.drawString(QStringLiteral("%1. ").arg(i + 1), 50, y);
        g.drawString(w, 75, y, 275);
        g.drawString(QStringLiteral("......"), W - 350, y);
        g.drawString(d, W - 330, y, 300);
        y += std::max(cut(g.stringHeight(w, 300) + 2), cut(g.stringHeight(d, 300) + 2));
        ++i;
    }
}

} // namespace qv
