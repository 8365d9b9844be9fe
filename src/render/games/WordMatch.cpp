#include "render/games/WordMatch.h"
#include "text/App.h"

#include "render/games/DrawnOrder.h"
#include "render/games/GameSheet.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"
#include "text/PrintOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace qv {

using namespace gamesheet;

namespace {

QString kColumnA(const Globals& gl) { return App::kColumnA(gl.PrintLanguage); }
QString kColumnB(const Globals& gl) { return App::kColumnB(gl.PrintLanguage); }

int listCount(const Globals& gl) { return std::clamp(gl.ftotalwords, 0, WordTable<QString>::upper()); }

QColor rowColour(const Globals& gl) {
    return gl.printpuzzcolour ? gl.PuzzleColour : black();
}
QColor headingColour(const Globals& gl) {
    return gl.printpuzzcolour ? gl.WordlistHeadingColour : black();
}

void setSize(DrawingSurface& g, const Globals& gl, double size, bool underline = false) {
    g.textStyle.font = gl.puzzlefont;
    g.textStyle.size = size;
    g.textStyle.underline = underline;
}

// Steps the text size down by half a size, never below 1, while `tooBig` holds: a printed face
// comes at whole sizes, so a size is measured as it is drawn, not worked out in proportion.
template <class TooBig>
void shrinkTextWhile(DrawingSurface& g, TooBig tooBig) {
    while (g.textStyle.size > 1 && tooBig())
        g.textStyle.size = std::max(1.0, g.textStyle.size - 0.5);
}

// The list words in the letter case, collected with their clues and sorted ascending in the
// print language's order (letter case aside, equal words in list order), into the page's
// handoff for the answer sheet.
void collectSortedList(const Globals& gl, PrintHandoff& handoff) {
    handoff.sortedWords.clear();
    handoff.sortedClues.clear();
    std::vector<QString> cased(static_cast<size_t>(listCount(gl) + 1));
    for (int j = 1; j <= listCount(gl); ++j)
        cased[static_cast<size_t>(j)] = inGameLetterCase(gl.flist(j), gl.flettercase);
    std::vector<int> kept;
    for (int j = 1; j <= listCount(gl); ++j)
        if (!cased[static_cast<size_t>(j)].isEmpty())
            kept.push_back(j);
    const QCollator order = printCollator(gl.PrintLanguage);
    std::stable_sort(kept.begin(), kept.end(), [&cased, &order](int a, int b) {
        return order.compare(cased[static_cast<size_t>(a)], cased[static_cast<size_t>(b)]) < 0;
    });
    for (int j : kept) {
        handoff.sortedWords << cased[static_cast<size_t>(j)];
        handoff.sortedClues << gl.fclues(j);
    }
}

// Where column A's entries start: at `aLeft`, or further right when the widest row number,
// drawn from `numberLeft` at the clue size, would leave less than a quarter of that size
// before it. Two figures at the largest clue sizes, or three at any, ran into the entry beside
// them.
double columnALeft(PrintSurface& g, const Globals& gl, const QStringList& numbers, double numberLeft, double aLeft) {
    setSize(g, gl, gl.cluesize);
    double widest = 0;
    for (const QString& n : numbers)
        widest = std::max(widest, g.stringWidth(n.trimmed()));
    return std::max(aLeft, std::ceil(numberLeft + widest + gl.cluesize / 4.0));
}

// Row numbers 1..n as `pattern` writes them.
QStringList rowNumbers(const QString& pattern, int n) {
    QStringList out;
    for (int k = 1; k <= n; ++k)
        out << pattern.arg(k);
    return out;
}

// Column B of a sheet: where it starts and how far it was moved right to make room for a long
// word in column A, with the text size column A's words are drawn at.
struct ColumnB {
    int shift = 0;
    double aSize = 12;
};

// Makes room for column A's widest entry (`prefix` and a word, drawn from `aLeft` at the clue
// size) before column B, which starts at `bLeft`: column B moves right as far as it must while it
// keeps 160 units of its own, and an entry still too wide is drawn smaller. Ordinary words change
// nothing; a 25-letter word no longer runs into column B.
ColumnB makeRoomForColumnA(PrintSurface& g, const Globals& gl, const QStringList& words, const QString& prefix,
                           double aLeft, double bLeft) {
    setSize(g, gl, gl.cluesize);
    QString widestEntry;
    double widest = 0;
    for (const QString& w : words)
        if (const double width = g.stringWidth(prefix + w); width > widest) {
            widest = width;
            widestEntry = prefix + w;
        }
    const double room = bLeft - 8 - aLeft;
    const double most = std::max(0.0, g.width() - 25 - 160 - bLeft);
    ColumnB b;
    b.shift = cut(std::clamp(widest - room, 0.0, most));
    b.aSize = gl.cluesize;
    if (widest > room + b.shift) {
        // In proportion first; a size in between can print up to half a size larger, so the
        // entry is then measured as drawn until it ends before column B.
        g.textStyle.size = std::max(1.0, gl.cluesize * (room + b.shift) / widest);
        shrinkTextWhile(g, [&] { return g.stringWidth(widestEntry) > room + b.shift + 0.01; });
        b.aSize = g.textStyle.size;
        g.textStyle.size = gl.cluesize;
    }
    return b;
}

// Where the "Column B" heading starts in the current text: over column B, moved right with it,
// but never so far that the heading runs past the rows' right edge, 25 units in from the
// sheet's.
int columnBHeadingLeft(const DrawingSurface& g, const Globals& gl, int shift) {
    return std::min(330 + shift, cut(g.width() - 25 - g.stringWidth(kColumnB(gl))));
}

void drawHeadingRow(PrintSurface& g, const Globals& gl, int y, int shift = 0) {
    g.colour = headingColour(gl);
    setSize(g, gl, gl.cluesize + 2, true);
    g.drawString(kColumnA(gl), 60, y);
    g.drawString(kColumnB(gl), columnBHeadingLeft(g, gl, shift), y);
    setSize(g, gl, 12);
    g.colour = rowColour(gl);
}

// The answer sheets' column headings in black, the rows' text then at the clue size.
void drawAnswerHeadings(Page& page, PrintSurface& g, const Globals& gl, int shift = 0) {
    g.colour = black();
    setSize(g, gl, 14, true);
    g.drawString(kColumnA(gl), 60, page.BodyTop() + 70);
    g.drawString(kColumnB(gl), columnBHeadingLeft(g, gl, shift), page.BodyTop() + 70);
    setSize(g, gl, gl.cluesize);
}

// Draws a column A entry at the size that lets it end before column B.
void drawColumnA(PrintSurface& g, const QString& text, double x, double y, double width, const ColumnB& b) {
    const double size = g.textStyle.size;
    g.textStyle.size = b.aSize;
    g.drawString(text, x, y, width);
    g.textStyle.size = size;
}

// A clue wrapped at `width` from baseline `y`, at the text size that lets its lines end above
// `foot`: the current size, or for a clue too tall even for a fresh sheet, as much smaller as
// it takes, so its last lines are not drawn past the foot of the sheet.
void drawClue(DrawingSurface& g, const QString& clue, double x, int y, double width, int foot) {
    const double size = g.textStyle.size;
    shrinkTextWhile(g, [&] { return y + g.stringHeight(clue, width) + 2 >= foot; });
    g.drawString(clue, x, y, width);
    g.textStyle.size = size;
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

bool gameListHasWords(const Globals& gl) {
    for (int j = 1; j <= listCount(gl); ++j)
        if (!gl.flist(j).isEmpty())
            return true;
    return false;
}

// --- Word match ------------------------------------------------------------------------

void DrawWordmatch(Page& page, PrintSurface& g, const Globals& gl) {
    PrintHandoff& handoff = page.handoff;
    std::vector<int>& ran = handoff.matchLetters;
    ran.assign(static_cast<size_t>(listCount(gl) + 1), 0);
    collectSortedList(gl, handoff);
    const QStringList& words = handoff.sortedWords;
    const QStringList& clues = handoff.sortedClues;
    const int n = static_cast<int>(words.size());
    // t(k), k = 0..n-1: the sorted position (from 1) whose clue stands in row k of column B.
    const std::vector<int> order = drawnOrder(n);
    std::vector<int> t(order.begin() + 1, order.end());
    if (n == 0)
        t.clear();

    const int W = cut(g.width());
    const double aLeft = columnALeft(g, gl, rowNumbers(QStringLiteral("%1. "), n), 50, 75);
    const ColumnB columnB = makeRoomForColumnA(g, gl, words, QStringLiteral("___ "), aLeft, W - 330);
    const int shift = columnB.shift;
    drawHeadingRow(g, gl, page.CurrentLine, shift);
    int y = page.CurrentLine + 20;
    RowFlow flow;
    for (int k = 0; k < n;) {
        const int pos = t.at(static_cast<size_t>(k)) - 1;
        const QString& c = clues.at(pos);
        if (!flow.fits(y, g.stringHeight(c, 270 - shift) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, rowColour(gl));
            continue;
        }
        const QString N = QStringLiteral("%1. ").arg(k + 1);
        const QString& word = words.at(k);
        setSize(g, gl, gl.cluesize);
        g.drawString(N, 50, y);
        drawColumnA(g, QStringLiteral("___ ") + word, aLeft, y, 275 + shift, columnB);
        g.drawString(N, W - 330 + shift, y);
        drawClue(g, c, W - 300 + shift, y, 270 - shift, page.FooterTop());
        ran.at(static_cast<size_t>(pos)) = k + 1;
        const int a = cut(1.5 * g.stringHeight(word, 300));
        const int b = cut(1.5 * g.stringHeight(c, 270 - shift));
        y += a < b ? b : a;
        ++k;
    }
}

void DrawWordmatchSol(Page& page, PrintSurface& g, const Globals& gl) {
    const PrintHandoff& handoff = page.handoff;
    const std::vector<int>& ran = handoff.matchLetters;
    // The answer rows are the words the puzzle pass kept, never more than the list holds.
    const int n = std::min({static_cast<int>(handoff.sortedWords.size()), static_cast<int>(handoff.sortedClues.size()),
                            listCount(gl), static_cast<int>(ran.size())});
    QStringList words = handoff.sortedWords;
    for (int i = 0; i < n; ++i)
        words[i] = inGameLetterCase(words.at(i), gl.flettercase);
    const QStringList& clues = handoff.sortedClues;
    const int W = cut(g.width());
    QStringList numbers;
    for (int i = 0; i < n; ++i)
        numbers << QStringLiteral("(%1) ").arg(ran.at(static_cast<size_t>(i)));
    const double aLeft = columnALeft(g, gl, numbers, 50, 75);
    const ColumnB columnB = makeRoomForColumnA(g, gl, words.mid(0, n), QStringLiteral(" -  "), aLeft, W - 300);
    const int shift = columnB.shift;
    drawAnswerHeadings(page, g, gl, shift);
    int y = page.BodyTop() + 90;
    RowFlow flow;
    for (int i = 0; i < n;) {
        const QString& w = words.at(i);
        // The clue as it is drawn, after its dash, which can wrap it onto one more line.
        const QString c = QStringLiteral("- ") + clues.at(i);
        if (!flow.fits(y, g.stringHeight(c, 270 - shift) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, black());
            continue;
        }
        g.drawString(numbers.at(i), 50, y);
        drawColumnA(g, QStringLiteral(" -  ") + w, aLeft, y, 275 + shift, columnB);
        drawClue(g, c, W - 300 + shift, y, 270 - shift, page.FooterTop());
        y += std::max(cut(g.stringHeight(w, 300) + 2), cut(g.stringHeight(c, 270 - shift) + 2));
        ++i;
    }
}

// --- Word match in list order --------------------------------------------------------------

void DrawWordmatch1(Page& page, PrintSurface& g, const Globals& gl) {
    const int n = listCount(gl);
    const std::vector<int> t = drawnOrder(n);

    const int W = cut(g.width());
    QStringList words;
    for (int k = 1; k <= n; ++k)
        words << inGameLetterCase(gl.flist(k), gl.flettercase);
    const double aLeft = columnALeft(g, gl, rowNumbers(QStringLiteral("%1. "), n), 50, 75);
    const ColumnB columnB = makeRoomForColumnA(g, gl, words, QStringLiteral("___ "), aLeft, W - 330);
    const int shift = columnB.shift;
    drawHeadingRow(g, gl, page.CurrentLine, shift);
    int y = page.CurrentLine + 20;
    RowFlow flow;
    for (int k = 1; k <= n;) {
        const int clueOf = t.at(static_cast<size_t>(k));
        const QString& c = gl.fclues(clueOf);
        if (!flow.fits(y, g.stringHeight(c, 270 - shift) + 2, page.FooterTop())) {
            y = flow.nextSheet(page, g, rowColour(gl));
            continue;
        }
        setSize(g, gl, gl.cluesize);
        const QString label = QStringLiteral("%1. ").arg(k);
        g.drawString(label, 50, y);
        const QString& word = words.at(k - 1);
        drawColumnA(g, QStringLiteral("___ ") + word, aLeft, y, 275 + shift, columnB);
        const int ha = cut(1.5 * g.stringHeight(word, 300));
        g.drawString(label, W - 330 + shift, y);
        drawClue(g, c, W - 300 + shift, y, 270 - shift, page.FooterTop());
        const int hb = cut(1.5 * g.stringHeight(c, 270 - shift));
        y += std::max(ha, hb);
        ++k;
    }
}

// --- Word definitions -------------------------------------------------------------------

void DrawDefinitions(Page& page, PrintSurface& g, const Globals& gl) {
    collectSortedList(gl, page.handoff);
    const QStringList& words = page.handoff.sortedWords;
    const int lines = std::clamp(gl.Lines, 1, 4);

    const int W = cut(g.width());
    const QStringList numbers = rowNumbers(QStringLiteral("%1. "), static_cast<int>(words.size()));
    const double aLeft = columnALeft(g, gl, numbers, 30, 55);
    const ColumnB columnB = makeRoomForColumnA(g, gl, words, QString(), aLeft, W - 370);
    const int shift = columnB.shift;
    drawHeadingRow(g, gl, page.CurrentLine, shift);
    int y = page.CurrentLine + 22;
    auto breakPage = [&] {
        g.nextSheet();
        page.DrawHeaderAndFooter();
        setSize(g, gl, 14, true);
        g.colour = headingColour(gl);
        g.drawString(kColumnA(gl), 60, page.PrintAreaTop() + 40);
        g.drawString(kColumnB(gl), columnBHeadingLeft(g, gl, shift), page.PrintAreaTop() + 40);
        setSize(g, gl, 12);
        y = page.PrintAreaTop() + 80;
        g.colour = rowColour(gl);
    };
    // Column B's writing lines start clear of its numbers in the same way.
    const double lineLeft = columnALeft(g, gl, numbers, W - 370 + shift, W - 350 + shift);
    RowFlow flow;
    for (int k = 0; k < words.size();) {
        const QString& w = words.at(k);
        const QString N = QStringLiteral("%1. ").arg(k + 1);
        setSize(g, gl, gl.cluesize);
        if (!flow.fits(y, 2 * g.stringHeight(w, 300), page.FooterTop())) {
            breakPage();
            flow.freshSheet = true;
            continue;
        }
        g.drawString(N, 30, y);
        drawColumnA(g, w, aLeft, y, 275 + shift, columnB);
        const int s = cut(g.stringHeight(w, 300) + 5);
        for (int j = 1; j <= lines; ++j) {
            if (j == 1)
                g.drawString(N, W - 370 + shift, y);
            g.drawLine(lineLeft, y, W - 25, y);
            y += s;
            // Past the foot the word's remaining lines go on the next sheet; after its last
            // line the next word's own fit test decides, so no sheet is left with headings only.
            if (page.FooterTop() < y && j < lines)
                breakPage();
        }
        y += 5;
        ++k;
    }
}

void DrawDefinitionsSol(Page& page, PrintSurface& g, const Globals& gl) {
    const QStringList& words = page.handoff.sortedWords;
    const QStringList& clues = page.handoff.sortedClues;
    const int W = cut(g.width());
    const int n = static_cast<int>(std::min(words.size(), clues.size()));
    const double aLeft = columnALeft(g, gl, rowNumbers(QStringLiteral("%1. "), n), 50, 75);
    const ColumnB columnB = makeRoomForColumnA(g, gl, words.mid(0, n), QString(), aLeft, W - 350);
    const int shift = columnB.shift;
    drawAnswerHeadings(page, g, gl, shift);
    int y = page.BodyTop() + 90;
    RowFlow flow;
    for (int i = 0; i < n;) {
        const QString& w = words.at(i);
        const QString& d = clues.at(i);
        if (!flow.fits(y, g.stringHeight(d, 270 - shift) + 2, page.FooterTop())) {
            g.nextSheet();
            y = page.BodyTop() + 50;
            g.colour = black();
            flow.freshSheet = true;
            continue;
        }
        g.drawString(QStringLiteral("%1. ").arg(i + 1), 50, y);
        drawColumnA(g, w, aLeft, y, 275 + shift, columnB);
        g.drawString(QStringLiteral("......"), W - 350 + shift, y);
        drawClue(g, d, W - 330 + shift, y, 300 - shift, page.FooterTop());
        y += std::max(cut(g.stringHeight(w, 300) + 2), cut(g.stringHeight(d, 300 - shift) + 2));
        ++i;
    }
}

} // namespace qv
