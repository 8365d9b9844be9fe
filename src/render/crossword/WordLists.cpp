#include "render/crossword/WordLists.h"

#include "model/Globals.h"
#include "platform/DrawingSurface.h"
#include "render/crossword/SheetState.h"
#include "render/games/ScrambleCross.h"
#include "report/Page.h"
#include "report/PrintSurface.h"
#include "report/ReadingLayout.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "text/PrintOrder.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kBlack(0, 0, 0);

int placedCount(const Globals& gl) { return std::clamp(gl.totalwords, 0, 200); }

} // namespace

QStringList sortedPlacedWords(const Globals& gl) {
    QStringList out;
    for (int k = 1; k <= placedCount(gl); ++k)
        out << gl.list(k).toUpper();
    sortForPrint(out, gl.PrintLanguage);
    return out;
}

namespace {

// The distance a shrunk word list keeps from the edges of its room.
constexpr int kWordListEdge = 10;

int columnsLeft(double room, const WordColumns& c) { return cut((room - c.count * c.width) / 2.0 + 20); }

// The sheet's frame runs a few units inside the room's edges, so the last column ends a
// shrunk list's distance short of the right edge rather than on it.
bool columnsFit(double room, const WordColumns& c, int widest) {
    return c.left >= 0 && c.left + (c.count - 1) * c.pitch + widest <= room - kWordListEdge;
}

} // namespace

WordColumns wordColumnsFor(const QStringList& entries, const DrawingSurface& g, double room, int pitch) {
    int widest = 50;
    for (const QString& e : entries)
        widest = std::max(widest, cut(g.stringWidth(e)));
    WordColumns c;
    c.width = widest + 30;
    c.count = c.width <= 120 ? 4 : 3;
    // A fixed pitch holds while the widest entry leaves a gap of 20 before the next column.
    c.pitch = pitch > 0 ? std::max(pitch, widest + 20) : c.width;
    c.left = columnsLeft(room, c);
    // Long words: fewer columns, so the last one ends inside the room.
    while (c.count > 1 && !columnsFit(room, c, widest)) {
        --c.count;
        c.left = columnsLeft(room, c);
    }
    if (!columnsFit(room, c, widest)) {
        // One column cannot hold the longest entry: its text shrinks until it can.
        const double size = g.textStyle.size > 0 ? g.textStyle.size : 12;
        const double fits = std::max(1.0, room - 2.0 * kWordListEdge - 20);
        c.textSize = std::floor(size * fits / widest * 10) / 10;
        const int narrow = cut(widest * c.textSize / size) + 1;
        c.width = narrow + 30;
        c.pitch = pitch > 0 ? std::max(pitch, narrow + 20) : c.width;
        c.left = std::max(kWordListEdge, cut((room - narrow) / 2.0));
    }
    return c;
}

void WordlistPuzzle1(Page& page, Printer&, const Globals& gl) {
    if (!page.isRunning())
        return;
    PrintSurface& g = page.g();

    // Below the clue lists, whose cursors mark their foot. With no clue list on the sheet the
    // cursors still stand where the column set-up put them, above the title, so the block
    // never starts above the line cursor, which the body left below the grid.
    const int lowest = std::max({page.CurrentLine, page.CurrentLineAcross, page.CurrentLineDown});
    page.CurrentLine = lowest + 20;
    page.NextLine(1);
    // The heading goes with its first row of words: where that row would not fit under it,
    // both start the next sheet.
    page.setFontSize(gl.cluesize);
    if (page.CurrentLine > page.SheetFirstLine() && page.CurrentLine + 20 + page.LineHeight() > page.BodyLastLine()) {
        page.Print();
        page.NextPage();
        if (!page.isRunning())
            return;
    }

    const QString heading = Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage));
    page.setFontSize(14);
    g.colour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    page.setFontUnderline(true);
    g.drawString(heading, cut((g.width() - g.stringWidth(heading)) / 2), page.CurrentLine);
    page.setFontUnderline(false);
    page.CurrentLine += 20;

    const QStringList words = sortedPlacedWords(gl);
    const QColor wordColour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    g.colour = wordColour;
    page.setFontSize(gl.cluesize);
    const WordColumns columns = wordColumnsFor(words, g, g.width());
    if (columns.textSize > 0)
        g.textStyle.size = columns.textSize;
    const int left = columns.left;

    const int total = static_cast<int>(words.size());
    const ReadingLayout reading(g);
    for (int i = 0; i < total; i += columns.count) {
        if (!page.isRunning())
            return;
        g.colour = wordColour;
        if (words[i].isEmpty())
            continue;
        for (int c = 0; c < columns.count && i + c < total; ++c)
            g.drawString(words[i + c], left + c * columns.pitch, page.CurrentLine);
        page.NextLine(1);
    }
}

void Wordlist(PrintSurface& g, const Globals& gl) {
    SheetState& st = sheetState();
    const QColor headingColour = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    const QColor wordColour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    const QString heading = Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage));

    auto drawHeading = [&](const QString& text, int y) {
        g.textStyle.size = 14;
        g.colour = headingColour;
        g.textStyle.underline = true;
        g.drawString(text, cut((g.width() - g.stringWidth(text)) / 2), y);
        g.textStyle.underline = false;
    };
    drawHeading(heading, 120 + 20 * gl.yzone);
    g.colour = wordColour;

    const int total = placedCount(gl);
    const WordTable<QString> forms = gl.wordlisttype != 1 ? shownCrosswordForms(gl) : gl.anagram;
    QStringList entries;
    for (int j = 1; j <= total; ++j)
        entries << (gl.wordlisttype == 1 ? gl.list(j) : forms(j)).toUpper();
    sortForPrint(entries, gl.PrintLanguage);

    g.textStyle.size = gl.cluesize;
    int y = 150 + 20 * gl.yzone;
    // The column width chooses the count and the left edge; the columns stand 125 apart, or
    // a column's width when that is more.
    const WordColumns columns = wordColumnsFor(entries, g, g.width(), 125);
    if (columns.textSize > 0)
        g.textStyle.size = columns.textSize;
    int left = columns.left;
    bool continued = false;
    const ReadingLayout reading(g);

    for (int a = 0; a < total; a += columns.count) {
        if (entries[a].isEmpty())
            continue;
        int last = a;
        for (int c = 0; c < columns.count && a + c < total; ++c) {
            g.drawString(entries[a + c], left + columns.pitch * c, y);
            last = a + c;
        }
        y = cut(y + 2 + g.stringHeight(entries[last], 145));
        st.pagebottom = cut(g.height() - 30);
        if (y > st.pagebottom && !continued) {
            continued = true;
            g.nextSheet();
            if (gl.printborder) {
                g.colour = wordColour;
                g.drawRoundRect(10, 10, g.width() - 20, g.height() - 20, 20, 20);
            }
            drawHeading(heading + App::kCont(gl.PrintLanguage), 70);
            g.colour = wordColour;
            g.textStyle.size = columns.textSize > 0 ? columns.textSize : 12;
            y = 100;
            // The continued block stands 520 wide where its columns allow.
            const int wide = cut((g.width() - 520) / 2);
            if (wide + (columns.count - 1) * columns.pitch + columns.width - 30 <= g.width())
                left = wide;
        }
    }
}

} // namespace qv
