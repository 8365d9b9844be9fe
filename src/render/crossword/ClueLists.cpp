/*
 * Turns the crossword's numbering tables into clue lines and prints them in one column, in two
 * lists side by side, or in three narrow columns. Each numbering entry points at a placed word,
 * whose index selects both the answer and its text in a table built once per list. The first two
 * layouts hand finished lines to the report's clue flow, which works on a Page. The three-column
 * layout draws on the printer surface itself and keeps its own cursor, column breaks and page
 * breaks.
 */
#include "render/crossword/ClueLists.h"

#include "model/Globals.h"
#include "render/crossword/SheetState.h"
#include "render/games/ScrambleCross.h"
#include "report/Page.h"
#include "report/PrintSurface.h"
#include "text/App.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kBlack(0, 0, 0);

ClueColours listColours(const Globals& gl) {
    ClueColours c;
    c.number = gl.printpuzzcolour ? gl.WordlistHeadingColour : kBlack;
    c.text = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    return c;
}

// The placed word an entry of the numbering tables points at, 0 for none.
int placedIndex(const Globals& gl, int w) { return (w >= 1 && w <= std::min(gl.totalwords, 200)) ? w : 0; }

// Entry 0 and indexes past the table give an empty text, which is how an entry without a placed
// word ends up blank.
QString tableText(const std::vector<QString>& table, int w) {
    return (w >= 1 && w < static_cast<int>(table.size())) ? table[static_cast<size_t>(w)] : QString();
}

// The user's "Append Word Length" switch, for a kind whose sheet may tell the lengths.
bool answerLengthsPrinted(const Globals& gl) {
    return gl.answerlength && kindShowsAnswerLengths(gl.worksheet);
}

} // namespace

// --- Clue texts ----------------------------------------------------------------------------

std::vector<QString> clueTextTable(const Globals& gl) {
    const int style = gl.wordlisttype;
    // Anagrams are drawn afresh for every list printed.
    const WordTable<QString> forms = style == 2 || style == 3 ? shownCrosswordForms(gl) : gl.anagram;
    // The same limit of 200 as in placedIndex, so each index that function returns has an entry
    // here. The extra slot lets word numbers index the table directly.
    const int total = std::clamp(gl.totalwords, 0, 200);
    std::vector<QString> table(static_cast<size_t>(total) + 1);
    for (int k = 1; k <= total; ++k) {
        if (style == 1)
            table[static_cast<size_t>(k)] = gl.clist(k);
        else if (style == 2 || style == 3)
            table[static_cast<size_t>(k)] = forms(k);
    }
    return table;
}

// One mark however many hyphens the answer holds.
QString twoWordMark(const QString& answer) {
    return answer.contains(u'-') ? QStringLiteral(" [x2]") : QString();
}

QString characterLengthText(const QString& answer) {
    if (!answer.contains(u' '))
        return QString::number(answer.size());
    // The solver is told the answer is several words: its blank, a square of its own in the
    // grid, counted as one more letter would ask for a letter nobody writes there.
    QStringList lengths;
    // Empty parts are dropped, so two blanks in a row or a blank at either end add no zero to the
    // lengths.
    for (const QString& word : answer.split(u' ', Qt::SkipEmptyParts))
        lengths << QString::number(word.size());
    return lengths.join(u',');
}

QString answerLengthText(const QString& answer) {
    // Blanks are tested before hyphens: WELL-KNOWN MAN gives "10,3", its hyphen counting as a
    // character.
    if (answer.contains(u' '))
        return characterLengthText(answer);
    const qsizetype p = answer.indexOf(u'-');
    if (p < 0)
        return QString::number(answer.size());
    // ICE-CREAM has its hyphen at 3 and 9 characters, giving "3,5"; MOTHER-IN-LAW gives "6,6".
    return QStringLiteral("%1,%2").arg(p).arg(answer.size() - p - 1);
}

QString clueLineText(const QString& answer, const QString& text, int wordlisttype, bool answerlength) {
    QString line;
    if (wordlisttype == 2 || wordlisttype == 3) {
        line = text;
    } else {
        // The mark precedes the bracket: a clue for ICE-CREAM ends in " [x2] (3,5)".
        line = text + twoWordMark(answer);
        if (answerlength)
            line += QStringLiteral(" (") + answerLengthText(answer) + QStringLiteral(")");
    }
    return line.isEmpty() ? QStringLiteral(" ") : line;
}

QString clueEntryText31(const QString& answer, const QString& text, bool answerlength) {
    QString line = text + twoWordMark(answer);
    // With the bracket on, the result is not empty even for a blank clue, so the three-column list
    // draws that entry rather than skipping it.
    if (answerlength)
        line += QStringLiteral(" (") + answerLengthText(answer) + QStringLiteral(")");
    return line;
}

ClueLineLists crosswordClueLines(const Globals& gl) {
    const std::vector<QString> table = clueTextTable(gl);
    // All lines read the one table made above; building it again for each line would draw new
    // anagrams every time. An entry with no placed word keeps its number and gets an empty answer
    // and text.
    auto lineOf = [&](int number, int w) {
        const int k = placedIndex(gl, w);
        const QString answer = k > 0 ? gl.list(k) : QString();
        return ClueLine{QString::number(number) + u')',
                        clueLineText(answer, tableText(table, k), gl.wordlisttype, answerLengthsPrinted(gl))};
    };
    ClueLineLists out;
    for (int k = 1; k <= std::min(gl.ac, 200); ++k)
        out.across.push_back(lineOf(gl.aq(k), gl.acl(k)));
    for (int k = 1; k <= std::min(gl.dc, 200); ++k)
        out.down.push_back(lineOf(gl.dq(k), gl.dcl(k)));
    return out;
}

// --- The lists -------------------------------------------------------------------------------

QString continuedHeading(const Globals& gl, const QString& heading) {
    if (heading.trimmed().isEmpty())
        return QString();
    return heading + u' ' + App::kContinued(gl.PrintLanguage);
}

void printcrossclues1(Page& page, Printer&, const Globals& gl) {
    const ClueLineLists lists = crosswordClueLines(gl);
    const ClueColours colours = listColours(gl);
    page.acrosscomplete = false;

    flowClueList(page, lists.across, colours, continuedHeading(gl, gl.acrosstitle));
    // The flow can turn sheets, and the job may stop running meanwhile; nothing further may then
    // be drawn.
    if (!page.isRunning())
        return;

    // Two blank lines, the Down heading in the colour last set, one more blank line. Where
    // the first Down entry would not fit under the heading, both start the next sheet.
    const QString sample = QStringLiteral("Test");
    // Height of one ordinary line in the current clue style, used as the unit for the blank lines
    // and the fit test.
    const int line = page.GetCluePosition(sample);
    const int first = lists.down.empty() ? 0 : page.GetCluePosition(lists.down.front().text);
    // A long Down heading wraps in the column: the entries start below its last line.
    int wrapped = 0;
    if (page.ColumnExists(2)) {
        // The heading's larger bold style is set just for measuring, then the clue style is put
        // back for the spacing steps that follow.
        const TextStyle style = page.g().textStyle;
        page.setFontSize(gl.cluesize + 2);
        page.setFontBold(true);
        wrapped = cut(page.ColumnTextOverhang(2, gl.downtitle));
        page.g().textStyle = style;
    }
    // Room is needed for three lines, the heading's wrapped part and the whole first entry: with
    // lines of 15 and a first entry of 30, that is 75 units. The comparison with the sheet's first
    // line keeps an unused sheet from being ejected.
    if (!lists.down.empty() && page.CurrentLineAcross > page.SheetFirstLine() &&
        page.CurrentLineAcross + 3 * line + wrapped + first >= page.BodyBottom()) {
        page.Print();
        page.NextPage();
        if (!page.isRunning())
            return;
    } else {
        // The blank lines are only wanted between the two lists on one sheet; after a page turn
        // the heading starts at the top.
        page.NextLineColumn(QStringLiteral("Across"), sample);
        page.NextLineColumn(QStringLiteral("Across"), sample);
    }
    page.setFontSize(gl.cluesize + 2);
    page.setFontBold(true);
    page.setFontUnderline(true);
    page.heading = true;
    page.DrawColumn(2, gl.downtitle);
    page.heading = false;
    page.setFontUnderline(false);
    page.setFontSize(gl.cluesize);
    page.setFontBold(false);
    page.NextLineColumn(QStringLiteral("Across"), sample);
    // The step above moves down by a single sample line, so the heading's further lines are added
    // here. Without this the first Down clue would overprint a wrapped heading.
    page.CurrentLineAcross += wrapped;

    flowClueList(page, lists.down, colours, continuedHeading(gl, gl.downtitle));
}

void printcrossclues21(Page& page, Printer&, const Globals& gl) {
    const ClueLineLists lists = crosswordClueLines(gl);
    page.setFontName(gl.cluefont);
    page.setFontSize(gl.cluesize);
    // Both lists go in together with their continued headings; unlike the one-column list, no Down
    // heading is placed here.
    flowClueLists(page, lists.across, lists.down, listColours(gl),
                  {continuedHeading(gl, gl.acrosstitle), continuedHeading(gl, gl.downtitle)});
}

namespace {

// The three-column list: its cursor, columns and pages on one printer surface.
class ThreeColumnList {
public:
    ThreeColumnList(PrintSurface& g, const Globals& gl)
        : g_(g), gl_(gl), st_(sheetState()), headingColour_(gl_.printpuzzcolour ? gl_.WordlistHeadingColour : kBlack),
          clueColour_(gl_.printpuzzcolour ? gl_.WordlistColour : kBlack),
          borderColour_(gl_.printpuzzcolour ? gl_.BorderColour : kBlack) {}

    // Entries are placed one after another from the shared cursor `x_`, `y_`, so the Down list
    // continues wherever Across stopped, possibly on a later page.
    int run() {
        st_.pcnt = 1;
        // The foot margin is 30 units with a footer and 20 without: a surface 800 high ends at 770
        // or 780.
        st_.pagebottom = cut(g_.height() - (gl_.printfooter ? 30 : 20));
        const std::vector<QString> table = clueTextTable(gl_);
        // With 15 rows at scale 1 this is 280 + 100 = 380, or 420 when there are instructions.
        base_ = cut((gl_.yzone - 1) * 20 * gl_.scalecrossy + (gl_.instructions.isEmpty() ? 100 : 140));
        const int x0 = firstColumn();

        // Across heading at the top of the first column.
        g_.textStyle.font = gl_.cluefont;
        g_.textStyle.size = 12;
        g_.colour = headingColour_;
        g_.textStyle.underline = true;
        g_.drawString(gl_.acrosstitle, x0, base_, kWrap);
        g_.textStyle.underline = false;

        g_.colour = clueColour_;
        y_ = base_ + 20;
        x_ = x0;
        g_.textStyle.font = gl_.cluefont;
        g_.textStyle.size = gl_.cluesize;
        for (int i = 1; i <= std::min(gl_.ac, 200); ++i)
            place(entryText(table, gl_.acl(i)), gl_.aq(i));

        // The Down heading follows in the column where the Across list ended, without a fit test.
        g_.colour = headingColour_;
        // The last entry left the clue size in force; 12 has to be set before the two height
        // measurements that space the heading.
        g_.textStyle.size = 12;
        g_.textStyle.underline = true;
        y_ = cut(y_ + g_.stringHeight(gl_.downtitle, kWrap) + 2);
        g_.drawString(gl_.downtitle, x_, y_, kWrap);
        g_.textStyle.underline = false;
        y_ = cut(y_ + g_.stringHeight(gl_.downtitle, kWrap) + 2);
        g_.colour = clueColour_;
        g_.textStyle.font = gl_.cluefont;
        g_.textStyle.size = gl_.cluesize;
        for (int j = 1; j <= std::min(gl_.dc, 200); ++j)
            place(entryText(table, gl_.dcl(j)), gl_.dq(j));
        return y_;
    }

private:
    static constexpr int kWrap = 140;
    static constexpr int kPitch = 170;
    static constexpr int kLastColumn = 520;
    static constexpr int kPageTop = 70;

    // A surface 600 wide gives 60, so the columns stand at 60, 230 and 400; the next, 570, is past
    // kLastColumn and starts a new page.
    int firstColumn() const { return cut((g_.width() - 520) / 2 + 20); }

    QString entryText(const std::vector<QString>& table, int w) const {
        const int k = placedIndex(gl_, w);
        const QString answer = k > 0 ? gl_.list(k) : QString();
        return clueEntryText31(answer, tableText(table, k), answerLengthsPrinted(gl_));
    }

    void columnBreak() {
        // On the first page the grid is above, so further columns start level with the Across
        // heading; later pages start at kPageTop.
        y_ = st_.pcnt == 1 ? base_ : kPageTop;
        x_ += kPitch;
        if (x_ <= kLastColumn) {
            g_.colour = clueColour_;
            g_.textStyle.size = gl_.cluesize;
            return;
        }
        x_ = firstColumn();
        g_.nextSheet();
        ++st_.pcnt;
        g_.colour = borderColour_;
        if (gl_.printborder)
            g_.drawRoundRect(10, 10, g_.width() - 20, g_.height() - 20, 20, 20);
        // Set again because the value chosen at the top came from the page just left: moving from
        // page one it would still be `base_`.
        y_ = kPageTop;
        // The border changed the colour, and the entry waiting to be drawn expects the clue colour
        // and size.
        g_.colour = clueColour_;
        g_.textStyle.size = gl_.cluesize;
    }

    void place(const QString& t, int number) {
        if (t.isEmpty()) {
            // Nothing to draw; past the foot the list still moves on to the next column.
            if (y_ > st_.pagebottom)
                columnBreak();
            return;
        }
        // Measured in the clue size, which each path into this method leaves set.
        const double h = g_.stringHeight(t, kWrap);
        // A clue that would not fit even at the top of a later page's column is drawn there,
        // clipped at the foot, instead of breaking columns for ever.
        const bool tooTall = cut(kPageTop + h + 2) > st_.pagebottom;
        bool clipped = false;
        // May pass through several columns: a clue too long for the space under the grid moves on
        // until page two, where the columns are taller.
        while (cut(y_ + h + 2) > st_.pagebottom) {
            // Only a fresh column on a later page counts as the tallest space available; anywhere
            // else a break can still gain room.
            if (tooTall && st_.pcnt > 1 && y_ == kPageTop) {
                clipped = true;
                break;
            }
            columnBreak();
        }
        // The clip starts 20 units left of the text to include the number and ends where the next
        // column's numbers begin.
        if (clipped)
            g_.setClip(QRectF(x_ - 20, 0, kPitch, st_.pagebottom));
        // A clue size of 16 prints its numbers in 12; the number has just the 20 units before the
        // text.
        g_.textStyle.size = gl_.cluesize == 16 ? gl_.cluesize - 4 : gl_.cluesize;
        g_.colour = headingColour_;
        g_.drawString(QString::number(number) + QStringLiteral(". "), x_ - 20, y_);
        g_.textStyle.size = gl_.cluesize;
        g_.colour = clueColour_;
        g_.drawString(t, x_, y_, kWrap);
        if (clipped)
            g_.clearClip();
        // After a clipped clue this lies beyond the foot, so the next entry breaks the column by
        // itself.
        y_ = cut(y_ + h + 2);
    }

    PrintSurface& g_;
    const Globals& gl_;
    // Shared sheet state, not a copy: the page count and foot set here remain after the list is
    // done.
    SheetState& st_;
    QColor headingColour_;
    QColor clueColour_;
    QColor borderColour_;
    // Baseline of the Across heading and top of the other columns on the first page.
    int base_ = 0;
    // Left edge of the clue text; numbers stand 20 units before it.
    int x_ = 0;
    // Baseline where the next entry goes.
    int y_ = 0;
};

} // namespace

int printcrossclues31(PrintSurface& g, const Globals& gl) { return ThreeColumnList(g, gl).run(); }

} // namespace qv
