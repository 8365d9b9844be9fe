#include "render/games/JumbleSheets.h"

#include "text/App.h"
#include "render/games/GameSheet.h"
#include "render/games/JumblePicker.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace qv {

using namespace gamesheet;

namespace {

QString kJumbleWords(const Globals& gl) { return App::kJumbleWords(gl.PrintLanguage); }
QString kSecretClue(const Globals& gl) { return App::kSecretJumbleClue(gl.PrintLanguage); }
// Where the secret word's boxes start.
constexpr int kSolutionLeft = 180;
// The width a row's shown form wraps at: the room from x 75 to the letter lines at 280, which
// is also the width its row's height is measured at. A form of 25 wide letters ran on over
// the lines and their boxes at any wider width.
constexpr int kFormWidth = 200;
// The smallest size a cartoon's caption is set in to keep it on the sheet.
constexpr double kSmallestCaptionSize = 7;

// The entries of the secret word, at most the 25 the sheets print.
int entryCount(const Globals& gl) {
    return std::min(static_cast<int>(gl.Jumbleword.size()), kMaxJumbleLetters);
}

bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The shown forms the puzzle sheet drew for the jumble entries; its answer sheet reads them.
using Forms = WordTable<QString>;

// One entry per printed row: the later entries holding the same word are marked while the
// row's cells are drawn and get no row of their own.
class Marks {
public:
    explicit Marks(const Globals& gl) : gl_(gl) {}
    bool marked(int i) const { return marks_.at(static_cast<size_t>(i)); }
    // Marks every entry holding entry i's word; true when one of them carries position j.
    bool markAndCarries(int i, int j, int n) {
        bool carries = false;
        for (int k = 1; k <= n; ++k)
            if (sameWord(gl_.Jword(k), gl_.Jword(i))) {
                marks_.at(static_cast<size_t>(k)) = true;
                carries = carries || gl_.jpos(k) == j;
            }
        return carries;
    }

private:
    const Globals& gl_;
    std::array<bool, kMaxJumbleLetters + 1> marks_{};
};

// The puzzle sheets' shown forms of the entries the print job picked, new ones every sheet.
const Forms& scrambleJumble(Page& page, const Globals& gl) {
    page.handoff.shownForms = shownGameForms(gl, 5);
    return page.handoff.shownForms;
}

void drawCentred(DrawingSurface& g, const QString& s, int left, int width, int baseline) {
    g.drawString(s, left + cut((width - g.stringWidth(s)) / 2), baseline);
}

// A section heading at the left margin, bold and underlined, the text then back to plain 12 points.
void drawHeading(DrawingSurface& g, const Globals& gl, const QColor& colour, const QString& text, int y) {
    g.colour = colour;
    setText(g, gl, 14, true, true);
    g.drawString(text, 60, y);
    setText(g, gl, 12);
}

// Where an answer of several words has its blank the row leaves a gap: the shown form keeps
// the blank in the same place, and nothing is written there.
bool blankAt(const QString& form, int j) { return form.at(j - 1) == u' '; }

// The writing line under each letter of entry i's shown form, `size` units long from `left`;
// the letters the secret clue takes get a box over their line.
void drawLetterLines(DrawingSurface& g, const QColor& colour, const Forms& forms, Marks& marks, int i, int n, int left,
                     int y, int size) {
    g.colour = colour;
    const int letters = static_cast<int>(forms(i).size());
    const int pitch = rowPitch(g, left, letters, size + 3);
    const int line = pitch - 3;
    for (int j = 1; j <= letters; ++j) {
        const int t = left + pitch * (j - 1);
        if (!blankAt(forms(i), j))
            g.drawLine(t, y, t + line, y);
        if (marks.markAndCarries(i, j, n))
            g.drawRect(t, y - (size + 3), line, size + 2);
    }
}

// One empty box per letter of the secret word, for the solver to write it in.
void drawSolutionBoxes(DrawingSurface& g, const QColor& colour, int n, int y) {
    g.colour = colour;
    const int pitch = rowPitch(g, kSolutionLeft, n, 25);
    for (int j = 1; j <= n; ++j)
        g.drawRect(kSolutionLeft + pitch * (j - 1), y, pitch - 5, 20);
}

// The solution row under the clue sentence: its label and boxes, and the gap above them.
constexpr int kSolutionRowHeight = 5 + 25;

// The height the clue sentence moves the line by before the solution row: its height at
// `width`, or, where that would leave no `room` for the row, the height of its lines as they
// are drawn, so a long sentence keeps the row on the sheet just under its last line.
double sentenceHeight(DrawingSurface& g, const Globals& gl, double width, double room) {
    const double h = g.stringHeight(gl.JumbleClue, width);
    if (h + kSolutionRowHeight <= room)
        return h;
    return std::min(h, g.stringHeight(gl.JumbleClue, g.width() - 120));
}

// The height of the secret word's block below the rows: `gap`, with the clue the heading and
// the clue, then the solution row. The clue is measured at the width that moves the line,
// within the `room` the block has.
int secretBlockHeight(DrawingSurface& g, const Globals& gl, int gap, bool withClue, double room,
                      double clueWidth = 200) {
    double height = gap;
    if (withClue) {
        setText(g, gl, 14, true, true);
        height += g.stringHeight(kSecretClue(gl), 200) + 5;
        setText(g, gl, 12);
    }
    return cut(height + sentenceHeight(g, gl, clueWidth, room - height) + kSolutionRowHeight);
}

// The answer sheets run on the surface alone; their rows and blocks stay 30 units above the
// sheet's foot and go on at the top of the next sheet.
int answerSheetFoot(const DrawingSurface& g) { return cut(g.height() - 30); }

// The answer sheets of the three jumbles differ in a few places.
struct AnswerSheet {
    int headingY;
    int firstRowY;
    bool showsShownForm;     // the scrambled form rather than the answer word at x 75
    bool clueHeadingByHeight; // the clue heading one heading height below the rows, not two rows
    bool sentenceNarrow;     // the clue sentence measured at the surface width minus 180
    bool colouredSecret;     // the secret word's letters and boxes in the puzzle colour
    QString solutionLabel;
};

void drawAnswerSheet(PrintSurface& g, const Globals& gl, const Forms& forms, const AnswerSheet& a) {
    const int n = entryCount(gl);
    drawHeading(g, gl, black(), kJumbleWords(gl), a.headingY);
    int y = a.firstRowY;
    int r = 0;
    Marks marks(gl);
    for (int i = 1; i <= n; ++i) {
        if (marks.marked(i))
            continue;
        if (y > answerSheetFoot(g)) {
            g.nextSheet();
            y = a.firstRowY;
        }
        ++r;
        g.drawString(QStringLiteral("%1.").arg(r), 50, y);
        g.drawString(a.showsShownForm ? forms(i) : gl.Jword(i), 75, y, kFormWidth);
        const QString& word = gl.Jword(i);
        const int letters = static_cast<int>(forms(i).size());
        const int pitch = rowPitch(g, 280, letters, 16);
        const int cell = pitch - 3;
        const double size = g.textStyle.size;
        g.textStyle.size = cellTextSize(cell, 13, size);
        for (int j = 1; j <= letters; ++j) {
            const int t = 280 + pitch * (j - 1);
            if (!blankAt(forms(i), j))
                g.drawLine(t, y, t + cell, y);
            if (marks.markAndCarries(i, j, n))
                g.drawRect(t, y - 16, cell, 15);
            if (j <= word.size())
                drawCentred(g, word.mid(j - 1, 1), t, cell, y - 5);
        }
        g.textStyle.size = size;
        y = cut(y + g.stringHeight(forms(i), kFormWidth) + 15);
    }

    setText(g, gl, 14, true, true);
    int ys = 0;
    if (a.clueHeadingByHeight) {
        ys = cut(y + g.stringHeight(kSecretClue(gl), 200) + 5);
    } else {
        setText(g, gl, 12);
        const double h1 = oneRowHeight(g);
        setText(g, gl, 14, true, true);
        ys = cut(y + 2 * (h1 + 5));
    }
    // The heading, the clue and the solution row stay together.
    const double sentenceWidth = a.sentenceNarrow ? g.width() - 180 : 200;
    if (ys + secretBlockHeight(g, gl, 0, true, answerSheetFoot(g) - ys, sentenceWidth) > answerSheetFoot(g)) {
        g.nextSheet();
        ys = a.headingY;
    }
    setText(g, gl, 14, true, true);
    g.drawString(kSecretClue(gl), 60, ys);
    setText(g, gl, 12);
    const int yc = cut(ys + g.stringHeight(kSecretClue(gl), 200) + 5);
    g.drawString(gl.JumbleClue, 60, yc, g.width() - 120);
    setText(g, gl, 12, true);
    const double h3 = sentenceHeight(g, gl, sentenceWidth, answerSheetFoot(g) - yc);
    const int yb = cut(yc + h3 + 5);
    g.drawString(a.solutionLabel, 60, yb + 10);
    setText(g, gl, 12);
    if (a.colouredSecret && gl.printpuzzcolour)
        g.colour = gl.PuzzleColour;
    const int pitch = rowPitch(g, kSolutionLeft, n, 25);
    g.textStyle.size = cellTextSize(pitch - 5, 20, g.textStyle.size);
    for (int j = 1; j <= n; ++j) {
        const int x = kSolutionLeft + pitch * (j - 1);
        drawCentred(g, gl.Jumbleword.mid(j - 1, 1), x, pitch - 5, yb + 14);
        g.drawRect(x, yb, pitch - 5, 20);
    }
    setText(g, gl, 12);
}

// Starts the next sheet of a puzzle page with its border and footer; it counts as the next
// page, so its footer shows its own number.
void nextPuzzleSheet(Page& page, PrintSurface&) {
    page.NextSheet();
    page.DrawHeaderAndFooter();
}

} // namespace

// --- Word jumble ---------------------------------------------------------------------

void DrawJumbleWord(Page& page, PrintSurface& g, const Globals& gl) {
    const Forms& forms = scrambleJumble(page, gl);
    const int n = entryCount(gl);
    const Roles c = Roles::ofPuzzleSheet(gl);
    const int line = page.CurrentLine;

    drawHeading(g, gl, c.heading, kJumbleWords(gl), line + 10);

    int y = line + 32;
    int counter = 0;
    Marks marks(gl);
    for (int j = 1; j <= n; ++j) {
        if (marks.marked(j))
            continue;
        if (y > page.FooterTop() - 10) {
            nextPuzzleSheet(page, g);
            y = page.BodyTop() + 50;
        }
        g.colour = c.list;
        ++counter;
        g.drawString(QStringLiteral("%1.").arg(counter), 50, y);
        g.drawString(forms(j), 75, y, kFormWidth);
        drawLetterLines(g, c.box, forms, marks, j, n, 280, y, 13);
        y = cut(g.stringHeight(forms(j), kFormWidth) + y + 15);
    }

    {
        // The secret word's block stays together below the rows.
        const int gap = gl.printjumblesolclue ? cut((oneRowHeight(g) + 5) * 2) : 0;
        if (y + secretBlockHeight(g, gl, gap, gl.printjumblesolclue, page.FooterTop() - y) > page.FooterTop()) {
            nextPuzzleSheet(page, g);
            setText(g, gl, 12);
            y = page.BodyTop() + 50 - gap;
        }
    }
    if (gl.printjumblesolclue) {
        const double h = oneRowHeight(g);
        y = cut((h + 5) * 2 + y);
        drawHeading(g, gl, c.heading, kSecretClue(gl), y);
        g.colour = c.list;
        y = cut(g.stringHeight(kSecretClue(gl), 200) + y + 5);
        g.drawString(gl.JumbleClue.isEmpty() ? App::kNoClueAvailable(gl.PrintLanguage) : gl.JumbleClue, 60, y,
                     g.width() - 120);
    }

    setText(g, gl, 12, true);
    y = cut(sentenceHeight(g, gl, 200, page.FooterTop() - y) + y + 5);
    g.drawString(App::kSolution(gl.PrintLanguage) + QStringLiteral(":"), 60, y + 10);
    setText(g, gl, 12);
    drawSolutionBoxes(g, c.box, n, y);
}

void DrawJumbleWordSol(Page& page, PrintSurface& g, const Globals& gl) {
    const int top = page.BodyTop();
    drawAnswerSheet(g, gl, page.handoff.shownForms, {top + 80, top + 110, false, false, true, false,
                        App::kSolution(gl.PrintLanguage) + QStringLiteral(":")});
}

// --- Clue jumble -----------------------------------------------------------------------

void DrawJumbleClue(Page& page, PrintSurface& g, const Globals& gl) {
    const Forms& forms = scrambleJumble(page, gl);
    const int n = entryCount(gl);
    const Roles c = Roles::ofPuzzleSheet(gl);
    const int line = page.CurrentLine;

    drawHeading(g, gl, c.heading, kJumbleWords(gl), line + 20);

    int y = line + 42;
    int r = 0;
    std::array<QString, kMaxJumbleLetters + 1> clueOfRow;
    Marks marks(gl);
    for (int i = 1; i <= n; ++i) {
        if (marks.marked(i))
            continue;
        if (y > page.FooterTop() - 10) {
            nextPuzzleSheet(page, g);
            y = page.BodyTop() + 50;
        }
        g.colour = c.list;
        ++r;
        g.drawString(QStringLiteral("%1.").arg(r), 50, y);
        g.drawString(forms(i), 75, y, kFormWidth);
        clueOfRow.at(static_cast<size_t>(r)) = gl.jclues(i);
        drawLetterLines(g, c.box, forms, marks, i, n, 280, y, 15);
        y = cut(y + g.stringHeight(forms(i), kFormWidth) + 10);
    }

    const QString cluesHeading = App::kJumbleClues(gl.PrintLanguage);
    {
        // The heading stays with the first clue.
        setText(g, gl, 14, true, true);
        const double heading = g.stringHeight(cluesHeading, 200) + 5;
        setText(g, gl, 12);
        const QString& first = clueOfRow.at(static_cast<size_t>(std::min(r, 1)));
        if (r > 0 && y + heading + g.stringHeight(first, 375) > page.FooterTop()) {
            nextPuzzleSheet(page, g);
            y = page.BodyTop() + 50;
        }
    }
    drawHeading(g, gl, c.heading, cluesHeading, y);
    g.colour = c.list;
    y = cut(y + g.stringHeight(cluesHeading, 200) + 5);
    for (int m = 1; m <= r; ++m) {
        const QString& clue = clueOfRow.at(static_cast<size_t>(m));
        const double height = g.stringHeight(clue, 375);
        // A clue whose lines would reach the footer goes on under its heading on the next
        // sheet, from a fixed line; one too tall even there is drawn all the same.
        if (m > 1 && y + height - g.textAscent() > page.FooterTop() - 5 && y > 120) {
            nextPuzzleSheet(page, g);
            drawHeading(g, gl, c.heading, cluesHeading, 98);
            y = 120;
            g.colour = c.list;
        }
        g.drawString(QStringLiteral("%1.").arg(m), 50, y);
        g.drawString(clue, 75, y, 375);
        y = cut(y + height + 5);
    }

    {
        // The secret word's block stays together below the clues.
        int gap = 0;
        if (gl.printjumblesolclue) {
            setText(g, gl, 14, true, true);
            gap = cut(g.stringHeight(kSecretClue(gl), 200) + 5);
            setText(g, gl, 12);
        }
        if (y + secretBlockHeight(g, gl, gap, gl.printjumblesolclue, page.FooterTop() - y) > page.FooterTop()) {
            nextPuzzleSheet(page, g);
            setText(g, gl, 12);
            y = page.BodyTop() + 50 - gap;
        }
    }
    if (gl.printjumblesolclue) {
        g.colour = c.heading;
        setText(g, gl, 14, true, true);
        const int ys = cut(y + g.stringHeight(kSecretClue(gl), 200) + 5);
        g.drawString(kSecretClue(gl), 60, ys);
        setText(g, gl, 12);
        g.colour = c.list;
        const int yc = cut(ys + g.stringHeight(kSecretClue(gl), 200) + 5);
        g.drawString(gl.JumbleClue, 60, yc, g.width() - 120);
        y = yc;
    }

    setText(g, gl, 12, true);
    const int yb = cut(y + sentenceHeight(g, gl, 200, page.FooterTop() - y) + 5);
    g.colour = c.heading;
    g.drawString(App::kSolution2(gl.PrintLanguage), 60, yb + 10);
    setText(g, gl, 12);
    drawSolutionBoxes(g, c.box, n, yb);
}

void DrawJumbleClueSol(Page& page, PrintSurface& g, const Globals& gl) {
    drawAnswerSheet(g, gl, page.handoff.shownForms,
                    {98, 120, true, true, false, true, App::kSolution(gl.PrintLanguage) + QStringLiteral(":")});
}

// --- Cartoon jumble --------------------------------------------------------------------

void DrawJumbleCartoon(Page& page, PrintSurface& g, const Globals& gl) {
    const Forms& forms = scrambleJumble(page, gl);
    const int n = entryCount(gl);
    const Roles c = Roles::ofPuzzleSheet(gl);
    const int CL = page.CurrentLine;
    auto breakPage = [&] {
        nextPuzzleSheet(page, g);
        setText(g, gl, 12);
    };

    drawHeading(g, gl, c.heading, kJumbleWords(gl), CL);
    g.colour = c.box;
    g.penWidth = 2;
    g.penHeight = 2;

    if (!gl.Jumbleart.isNull()) {
        g.drawRoundRect(300, CL, 220, 220, 20, 20);
        // Without colour the picture prints as a grey copy; the cartoon itself is kept.
        const QImage picture =
            gl.printpuzzcolour ? gl.Jumbleart : gl.Jumbleart.convertToFormat(QImage::Format_Grayscale8);
        g.drawPicture(picture, QRectF(310, CL + 10, 200, 200),
                      QRectF(0, 0, gl.Jumbleart.width(), gl.Jumbleart.height()));
    }
    int hc = 0;
    if (!gl.Caption.isEmpty()) {
        // A caption of many short lines would run its frame and text past the footer and off
        // the sheet: it is set smaller, as far as it stays readable, until its frame ends above
        // the footer.
        const double room = page.FooterTop() - (CL + 260);
        for (double size = 12; size > kSmallestCaptionSize && g.stringHeight(gl.Caption, 190) > room;) {
            size -= 0.5;
            setText(g, gl, size);
        }
        // More lines than even the smallest size holds: the lines that fit, and "…" to show
        // that the caption goes on.
        const QString caption = fitToHeight(g, gl.Caption, 190, room);
        hc = cut(g.stringHeight(caption, 190));
        g.drawRoundRect(300, CL + 240, 220, hc + 20, 20, 20);
        g.colour = c.list;
        g.drawString(caption, 310, CL + 260, 200);
        setText(g, gl, 12);
    }
    g.penWidth = 1;
    g.penHeight = 1;

    // The picture and caption stand at the right of the first sheet from x 300; a row too
    // wide to pass beside them starts below them.
    int besideBottom = CL;
    if (!gl.Jumbleart.isNull())
        besideBottom = CL + 220;
    if (!gl.Caption.isEmpty())
        besideBottom = CL + 260 + hc;
    int y = CL + 30 + hc;
    Marks marks(gl);
    for (int i = 1; i <= n; ++i) {
        if (marks.marked(i))
            continue;
        g.colour = c.list;
        const QString& form = forms(i);
        const int letters = static_cast<int>(form.size());
        const double right = std::max(60 + g.stringWidth(form) + 50, 75.0 + rowPitch(g, 75, letters, 16) * letters);
        if (right > 295 && y - 16 < besideBottom + 5)
            y = besideBottom + 26;
        const double h = g.stringHeight(form, 200);
        // A row whose writing line would fall below the footer's top starts the next sheet;
        // one too tall even for a fresh sheet is drawn there all the same.
        const int sheetTop = page.BodyTop() + 50;
        if (cut(y + h + 15) > page.FooterTop() && y > sheetTop) {
            breakPage();
            g.colour = c.list;
            y = sheetTop;
            besideBottom = 0; // the picture is on the first sheet only
        }
        // The frame holds the form as it is drawn: a form of wide letters wraps at 275, and
        // its last letters fell below a frame one line high.
        const double formWidth = std::min(g.stringWidth(form), 275.0);
        const double extraLines = g.stringHeight(form, 275) - g.textHeight();
        g.drawRect(60, y - 16, cut(formWidth + 50), cut(20 + extraLines));
        g.drawString(form, 75, y, 275);
        const int yl = cut(y + h + 15);
        drawLetterLines(g, c.box, forms, marks, i, n, 75, yl, 13);
        y = cut(yl + h + 15);
    }

    if (gl.printjumblesolclue) {
        int ys = cut(y + 2 * (oneRowHeight(g) + 5));
        // The heading, the clue and the solution row stay together.
        if (ys + secretBlockHeight(g, gl, 0, true, page.FooterTop() - ys, g.width() - 120) > page.FooterTop()) {
            breakPage();
            ys = page.BodyTop() + 50;
        }
        drawHeading(g, gl, c.heading, kSecretClue(gl), ys);
        int yc = cut(ys + g.stringHeight(kSecretClue(gl), 200) + 5);
        if (yc > page.FooterTop()) {
            breakPage();
            yc = page.BodyTop() + 50;
        }
        g.colour = c.list;
        g.drawString(gl.JumbleClue, 60, yc, g.width() - 120);
        y = yc;
    }

    setText(g, gl, 12, true);
    int yb = cut(y + g.stringHeight(gl.JumbleClue, g.width() - 120) + 5);
    if (yb + 25 > page.FooterTop()) {
        breakPage();
        setText(g, gl, 12, true);
        yb = 120;
    }
    g.colour = c.heading;
    g.drawString(App::kSolution2(gl.PrintLanguage), 60, yb + 10);
    setText(g, gl, 12);
    drawSolutionBoxes(g, c.box, n, yb);
}

void DrawJumbleCartoonSol(Page& page, PrintSurface& g, const Globals& gl) {
    drawAnswerSheet(g, gl, page.handoff.shownForms, {98, 120, false, false, true, false, App::kSolution2(gl.PrintLanguage)});
}

} // namespace qv
