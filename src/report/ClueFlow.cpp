#include "report/ClueFlow.h"

#include "report/Page.h"

#include <algorithm>

namespace qv {

namespace {

enum class Side { Across, Down };

int& cursorOf(Page& page, Side side) { return side == Side::Across ? page.CurrentLineAcross : page.CurrentLineDown; }

void drawEntry(Page& page, Side side, const ClueLine& line, const ClueColours& colours) {
    const int numberColumn = side == Side::Across ? 1 : 3;
    page.g().colour = colours.number;
    page.DrawColumn(numberColumn, line.number);
    page.g().colour = colours.text;
    page.DrawColumn(numberColumn + 1, line.text);
}

// Draws the entry when it fits above `limit` (or is too tall for any sheet and stands at the
// top of one); moves the side's cursor below it. False when it has to wait.
// Where a side's entries begin on the current sheet: under its continued heading when one was
// drawn there, else the sheet's first line.
struct SheetTops {
    int sheet[2] = {0, 0};
    int line[2] = {0, 0};
    int of(Page& page, Side side) const {
        const int s = side == Side::Across ? 0 : 1;
        return sheet[s] == page.Number() && sheet[s] != 0 ? line[s] : page.SheetFirstLine();
    }
    void set(Page& page, Side side) {
        const int s = side == Side::Across ? 0 : 1;
        sheet[s] = page.Number();
        line[s] = cursorOf(page, side);
    }
};

bool placeEntry(Page& page, Side side, const ClueLine& line, int slack, const ClueColours& colours, int top) {
    const int h = page.GetCluePosition(line.text);
    int& cursor = cursorOf(page, side);
    const int limit = page.BodyBottom() + slack;
    if (cursor + h < limit) {
        drawEntry(page, side, line, colours);
        cursor += h;
        return true;
    }
    const bool tooTall = top + h >= limit;
    if (tooTall && cursor <= top) {
        // No sheet holds it: it is drawn as far as whole lines fit the sheet, with the mark
        // that shows it goes on, so no line is cut through or runs past the frame.
        const ClueLine shortened{line.number, fitToHeight(page.g(), line.text, page.ColumnWidthPixels, limit - cursor - 1)};
        drawEntry(page, side, shortened, colours);
        cursor += h;
        return true;
    }
    return false;
}

// The heading of a list that goes on from an earlier sheet, at its cursor on the fresh sheet:
// two points larger than the clues, bold and underlined, in the clue numbers' colour. The
// cursor then stands a line and a half lower (more for a heading that wraps), as under the
// first headings. False when nothing was drawn.
bool drawContinuedHeading(Page& page, Side side, const QString& text, const ClueColours& colours) {
    if (text.isEmpty() || !page.hasSurface())
        return false;
    const int textColumn = side == Side::Across ? 2 : 4;
    if (!page.ColumnExists(textColumn))
        return false;
    const int size = page.FontSize();
    const bool bold = page.FontBold();
    const bool underline = page.FontUnderline();
    const QColor colour = page.g().colour;
    const qv::Column& c = page.Column[static_cast<size_t>(textColumn)];
    const int width = c.Width - 2 * c.Pad;
    page.setFontSize(size + 2);
    page.setFontBold(true);
    page.setFontUnderline(true);
    page.g().colour = colours.number;
    page.heading = true;
    page.DrawColumn(textColumn, text);
    page.heading = false;
    const double wrapped = page.g().stringHeight(text, width) - page.g().stringHeight(QStringLiteral("Test"), width);
    page.setFontSize(size);
    page.setFontBold(bold);
    page.setFontUnderline(underline);
    page.g().colour = colour;
    int& cursor = cursorOf(page, side);
    cursor += static_cast<int>(page.LineHeight() * 1.5 + std::max(0.0, wrapped));
    page.CurrentLine = std::max(page.CurrentLine, cursor);
    return true;
}

// What moves a list forward: entries drawn, the line cursor, the sheet.
struct Progress {
    int line;
    int sheet;
    size_t drawn;
    bool operator==(const Progress&) const = default;
};

} // namespace

void flowClueList(Page& page, const std::vector<ClueLine>& lines, const ClueColours& colours,
                  const QString& continuedHeading) {
    SheetTops tops;
    for (const ClueLine& line : lines) {
        for (;;) {
            if (!page.isRunning())
                return;
            if (placeEntry(page, Side::Across, line, 0, colours, tops.of(page, Side::Across)))
                break;
            const Progress before{page.CurrentLine, page.Number(), 0};
            page.NextLineAColumn(line.text);
            if (Progress{page.CurrentLine, page.Number(), 0} == before)
                return; // the page cannot advance: the entry would wait for ever
            if (page.Number() != before.sheet && drawContinuedHeading(page, Side::Across, continuedHeading, colours))
                tops.set(page, Side::Across);
        }
    }
}

void flowClueLists(Page& page, const std::vector<ClueLine>& across, const std::vector<ClueLine>& down,
                   const ClueColours& colours, const ContinuedHeadings& continued) {
    size_t i = 0;
    size_t j = 0;
    int idleRounds = 0;
    SheetTops tops;
    // A step that turned the sheet heads each list that still has entries to come.
    auto headNewSheet = [&](int sheetBefore) {
        if (page.Number() == sheetBefore)
            return;
        if (i < across.size() && drawContinuedHeading(page, Side::Across, continued.across, colours))
            tops.set(page, Side::Across);
        if (j < down.size() && drawContinuedHeading(page, Side::Down, continued.down, colours))
            tops.set(page, Side::Down);
    };
    while (!(page.acrosscomplete && page.downcomplete)) {
        if (!page.isRunning())
            return;
        const Progress before{page.CurrentLine, page.Number(), i + j};
        const bool completeBefore = page.acrosscomplete || page.downcomplete;

        if (i < across.size() && !page.acrosscomplete) {
            if (page.PrintAcross) {
                if (placeEntry(page, Side::Across, across[i], 10, colours, tops.of(page, Side::Across))) {
                    ++i;
                } else {
                    const int sheet = page.Number();
                    page.NextLineAColumn(across[i].text);
                    headNewSheet(sheet);
                }
            }
        } else {
            page.acrosscomplete = true;
            page.PrintAcross = false;
            page.PrintDown = true;
        }

        if (j < down.size() && !page.downcomplete) {
            if (page.PrintDown) {
                if (placeEntry(page, Side::Down, down[j], 10, colours, tops.of(page, Side::Down))) {
                    ++j;
                } else {
                    const int sheet = page.Number();
                    page.NextLineDColumn(down[j].text);
                    headNewSheet(sheet);
                }
            }
        } else {
            page.downcomplete = true;
            page.PrintDown = false;
            page.PrintAcross = true;
        }

        // A round that draws nothing steps the page a line; when rounds go by with neither,
        // the page cannot advance (the job has stopped) and the lists would wait for ever.
        const bool moved = !(Progress{page.CurrentLine, page.Number(), i + j} == before) ||
                           (page.acrosscomplete || page.downcomplete) != completeBefore;
        idleRounds = moved ? 0 : idleRounds + 1;
        if (idleRounds >= 2)
            return;
    }
}

} // namespace qv
