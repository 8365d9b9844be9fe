#include "render/variants/CodeCracker.h"

#include "model/Globals.h"
#include "platform/DrawingSurface.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/SheetStyle.h"
#include "render/variants/LetterCode.h"
#include "report/Page.h"
#include "report/PrintHandoff.h"
#include "text/App.h"
#include "text/Catalogue.h"

#include <QPointF>
#include <QRectF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using namespace sheetstyle;

const QString kTimes = QStringLiteral("Times");
const QString kArial = QStringLiteral("Arial");
constexpr int kMessageBoxes = 78;

void setFont(DrawingSurface& g, const QString& name, double size) {
    g.textStyle.font = name;
    g.textStyle.size = size;
}

QColor puzzleColour(const Globals& gl) { return gl.printpuzzcolour ? gl.PuzzleColour : kBlack; }

int placedCount(int count) { return std::clamp(count, 0, WordTable<int>::upper()); }

// The word-list heading over a column of words that ends `room` units to its right. A heading
// longer than that (the word "Wordlist" in some print languages) is drawn as much smaller as
// it needs to end there: at its usual size it ran over the grid or off the paper's edge.
void drawWordListHeading(DrawingSurface& g, const QString& heading, double x, double y, double room) {
    const double size = g.textStyle.size;
    const double width = g.stringWidth(heading);
    if (width > room)
        g.textStyle.size = size * room / width;
    g.drawString(heading, x, y);
    g.textStyle.size = size;
}

// Whether the hint rule prints a cell's letter.
bool showsHint(int hints, int clueNumber, const QString& letter, bool firstLetterAlsoFour) {
    const bool vowel = kVowels.contains(letter.toUpper()) && letter.size() == 1;
    switch (hints) {
    case 1:
        return clueNumber > 0;
    case 4:
        return firstLetterAlsoFour && clueNumber > 0;
    case 2:
        return vowel;
    case 3:
        return !vowel;
    default:
        return false;
    }
}

QString shownLetter(const Globals& gl, const QString& letter) { return gl.lettercase == 1 ? letter : letter.toLower(); }

// A lettered cell of the code grid: white inside its frame, with the letter's code number small
// in its top-left corner; `s` shrinks the cell and its number alike.
void drawCodeCell(DrawingSurface& g, const Array1<int, 26>& code, const QString& letter, double x, double y,
                  const QColor& frame, double s) {
    setFont(g, kArial, 6 * s);
    g.colour = kWhite;
    g.fillRect(x, y, 20 * s, 22 * s);
    g.colour = frame;
    g.drawRect(x, y, 20 * s, 22 * s);
    if (const int n = codeNumberOfLetter(letter, code))
        g.drawString(QString::number(n), x + 2 * s, y + 7 * s);
}

// A cell of the code grid with no letter, filled the way `blackouts` asks; left blank by the others.
void drawBlockedCell(DrawingSurface& g, const Globals& gl, double x, double y, const QColor& frame, double s) {
    if (gl.blackouts == 1) {
        g.colour = gl.printpuzzcolour ? gl.BoxfillColour : kBlockGrey;
        g.fillRect(x, y, 20 * s, 22 * s);
        g.colour = frame;
        g.drawRect(x, y, 20 * s, 22 * s);
    } else if (gl.blackouts == 2) {
        g.colour = gl.printpuzzcolour ? gl.PuzzleColour : kBlockGrey;
        g.fillRect(x, y, 20 * s, 22 * s);
        g.drawRect(x, y, 20 * s, 22 * s);
    }
}

// Where a code grid stands and by how much it is shrunk.
struct GridPlace {
    double x = 0;
    double y = 0;
    double scale = 1.0;
};

// Places a grid whose drawing (cells, shadows and background block) covers `drawn`, a box given
// relative to the grid's corner, within `space`. A grid that fits stays at its own corner
// `natural`, or is moved just far enough to come inside; only a grid larger than the space is
// shrunk, by the one factor that makes it fit, and centred there. So a 25-column grid keeps to
// the page and a 20-row grid stays clear of the code table below it.
GridPlace fitGrid(QPointF natural, const QRectF& drawn, const QRectF& space) {
    const double s = std::max(0.1, std::min({1.0, space.width() / drawn.width(), space.height() / drawn.height()}));
    if (s >= 1.0) {
        const double x = std::clamp(natural.x(), space.left() - drawn.left(), space.right() - drawn.right());
        const double y = std::clamp(natural.y(), space.top() - drawn.top(), space.bottom() - drawn.bottom());
        return {std::floor(x), std::floor(y), 1.0};
    }
    return {space.left() + (space.width() - s * drawn.width()) / 2 - s * drawn.left(),
            space.top() + (space.height() - s * drawn.height()) / 2 - s * drawn.top(), s};
}

// The top of the code table's heading, drawn in "Times" 14 at `baseline`, less a little air:
// nothing of the grid may reach below it.
double aboveCodeTable(DrawingSurface& g, double baseline) {
    setFont(g, kTimes, 14);
    return baseline - g.textAscent() - 4;
}

// The message as its boxes take it: each character as a reader sees it has one box. An emoji
// or a mathematical letter is stored as two halves, a flag or a family of people as several
// characters, a letter with its accent written apart as two; split over boxes of their own,
// each part drew nothing or a broken mark.
QStringList messageCharacters(const QString& message) {
    QStringList out;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, message);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        out << message.mid(from, to - from);
        from = to;
    }
    return out;
}

// The 78 message boxes, three rows of 26 from `left`, with the code number of each message
// character in the first 78; `withLetters` adds the decoded letter.
void drawMessageBoxes(DrawingSurface& g, const Globals& gl, const Array1<int, 26>& code, int left, int top, int rowStep,
                      bool withLetters) {
    g.colour = kBlack;
    const QStringList message = messageCharacters(gl.cmess);
    int m = 0;
    for (int r = 0; r < 3; ++r) {
        const int y = top + rowStep * r;
        for (int c = 0; c < 26; ++c) {
            const int x = left + 19 * c;
            g.drawRect(x, y, 20, 23);
            ++m;
            if (m > message.size() || m > kMessageBoxes)
                continue;
            const QString& ch = message.at(m - 1);
            const int n = ch.size() == 1 ? codeNumberOfMessageChar(ch.front(), code) : 0;
            if (n == 0) {
                // A digit, an accented letter, a mark or an emoji has no number: left out, its
                // box would be empty on both sheets and the message would read wrong, so it is
                // shown as it stands, in capitals like the decoded letters. A blank stays an
                // empty box, and so does half of a character, which shows nothing readable.
                if (!ch.trimmed().isEmpty() && !(ch.size() == 1 && ch.front().isSurrogate())) {
                    g.textStyle.size = 12;
                    g.drawString(ch.toUpper(), x + 6, y + 19);
                    g.textStyle.size = 6;
                }
                continue;
            }
            g.textStyle.size = 6;
            g.drawString(QString::number(n), x + 2, y + 7);
            if (withLetters) {
                g.textStyle.size = 12;
                g.drawString(codeLetter(n, code), x + 6, y + 19);
                g.textStyle.size = 6;
            }
        }
    }
}

// The picture of the background block, grey when printing in black and white.
QImage blockPicture(const Globals& gl) { return gl.printpuzzcolour ? gl.Clipart : greyCopy(gl.Clipart); }

} // namespace

void drawCrackerCode(const Globals& gl, PrintHandoff& handoff) {
    CodeTables t;
    clearLetterCode(t, handoff.code);
    markLettersUsed(gl.flist, placedCount(gl.ftotalwords), t);
    drawLetterCode(t, handoff.code);
    revealCodeEntries(gl.level, t, handoff.code);
    handoff.codeRevealed = t.level2;
}

// --- Made from the current crossword ----------------------------------------------------

void DrawCurrentClueless(Page& page, DrawingSurface& g, const Globals& gl) {
    const Array1<int, 26>& code = page.handoff.code;
    const Array1<int, 26>& revealed = page.handoff.codeRevealed;

    const int L = page.PrintAreaLeft();
    const int T = page.PrintAreaTop();
    const int W = page.PrintAreaWidth();
    const int C = page.CurrentLine;

    g.colour = kBlack;
    setFont(g, kTimes, 14);
    g.drawString(App::kWSCodeCracker(gl.PrintLanguage), L + 20, T + 550);
    if (!gl.cmess.isEmpty())
        g.drawString(App::kWSCodeCracker1(gl.PrintLanguage), L + 20, T + 630);

    const int X0 = cut((W - 494) / 2.0 + L);
    setFont(g, kTimes, 12);
    for (int m = 1; m <= 26; ++m) {
        const int x = X0 + 19 * (m - 1);
        g.drawRect(x, T + 557, 20, 21);
        const QString number = QString::number(m);
        g.drawString(number, x + cut((20 - g.stringWidth(number)) / 2), T + 570);
        g.drawRect(x, T + 577, 20, 21);
        if (revealed(m) != 0) {
            const QString letter = codeLetter(m, code);
            g.drawString(letter, x + cut((20 - g.stringWidth(letter)) / 2), T + 590);
        }
    }

    setFont(g, kArial, 6);
    if (!gl.cmess.isEmpty())
        drawMessageBoxes(g, gl, code, X0, T + 640, 22, false);

    const int xzone = std::clamp(gl.xzone, 0, CellArray<QString>::upper1());
    const int yzone = std::clamp(gl.yzone, 0, CellArray<QString>::upper2());
    // The grid is centred across the print area and in a band 440 units high from 20 units
    // above the line cursor; it keeps on the paper (inside the border where the print area is
    // the wider) and above the code table.
    const QRectF drawn(-5, -5, 19.0 * xzone + 15, 21.0 * yzone + 10);
    const QRectF space(QPointF(std::min(L + 5.0, 5.0), C - 25),
                       QPointF(std::max(L + W - 5.0, g.width() - 5), aboveCodeTable(g, T + 550)));
    const GridPlace place =
        fitGrid(QPointF(cut((W - (19.0 * xzone + 5)) / 2 + L), C - 20 + (440 - 22 * yzone) / 2), drawn, space);
    const double GX = place.x;
    const double GY = place.y;
    const double s = place.scale;

    if (gl.newbmp == 1 && gl.blackouts != 1) {
        const QRectF block(GX - 5 * s, GY - 5 * s, (19 * xzone + 15) * s, (21 * yzone + 10) * s);
        if (gl.blackouts == 2) {
            g.colour = gl.printpuzzcolour ? gl.PuzzleColour : kBlockGrey;
            g.fillRect(block.x(), block.y(), block.width(), block.height());
            g.drawRect(block.x(), block.y(), block.width(), block.height());
        } else {
            if (!gl.Clipart.isNull())
                g.drawPicture(blockPicture(gl), block);
            g.colour = kBlack;
            g.penWidth = g.penHeight = 1;
            g.drawRect(block.x(), block.y(), block.width(), block.height());
        }
        g.colour = kBlack;
        g.penWidth = g.penHeight = 1;
    }

    g.textStyle.underline = false;
    setFont(g, kArial, 6);
    const QColor frame = puzzleColour(gl);
    for (int j = 1; j <= yzone; ++j) {
        for (int i = 1; i <= xzone; ++i) {
            const double x = GX + 19 * s * (i - 1);
            const double y = GY + 21 * s * (j - 1);
            const QString& letter = gl.fletter(i, j);
            if (!letter.isEmpty()) {
                if (gl.blackouts == 0) {
                    g.colour = kBlack;
                    g.fillRect(x + 3 * s, y + 3 * s, 20 * s, 22 * s);
                }
                drawCodeCell(g, code, letter, x, y, frame, s);
                // A hyphen, an accented letter, a digit or a letter of another alphabet has no
                // number: left out, it would be a blank box in the answer that the solver has no
                // way to fill, so it is shown as it stands.
                if (showsHint(gl.hints, gl.clnum(i, j), letter, false) || codeNumberOfLetter(letter, code) == 0) {
                    setFont(g, gl.puzzlefont, 12 * s);
                    g.drawString(shownLetter(gl, letter), x + cut((20 * s - g.stringWidth(letter)) / 2), y + 18 * s);
                }
            } else {
                drawBlockedCell(g, gl, x, y, frame, s);
            }
        }
    }
    setFont(g, kTimes, 14);
    g.colour = kBlack;
}

void DrawCurrentCluelessSol(Page& page, DrawingSurface& g, const Globals& gl) {
    const Array1<int, 26>& code = page.handoff.code;
    const double S = g.width();
    const int L = page.PrintAreaLeft();
    const int A = page.PrintAreaWidth();

    g.colour = kBlack;
    setFont(g, kTimes, 14);
    g.drawString(App::kWSCodeCracker(gl.PrintLanguage), 20, 550);

    const int X0 = cut((S - 520) / 2);
    for (int n = 1; n <= 26; ++n) {
        const int x = X0 + 19 * (n - 1);
        setFont(g, kTimes, 12);
        g.drawRect(x, 557, 20, 21);
        const QString number = QString::number(n);
        g.drawString(number, x + (20 - g.stringWidth(number)) / 2, 570);
        g.drawRect(x, 577, 20, 21);
        setFont(g, kArial, 12);
        const QString letter = codeLetter(n, code);
        g.drawString(letter, x + (20 - g.stringWidth(letter)) / 2, 590);
    }
    if (!gl.cmess.isEmpty()) {
        setFont(g, kTimes, 14);
        g.drawString(App::kWSCodeCracker2(gl.PrintLanguage), 20, 630);
    }
    setFont(g, kArial, 6);
    if (!gl.cmess.isEmpty())
        drawMessageBoxes(g, gl, code, X0, 640, 22, true);

    const int xzone = std::clamp(gl.xzone, 0, CellArray<QString>::upper1());
    const int yzone = std::clamp(gl.yzone, 0, CellArray<QString>::upper2());
    // Centred across the print area and in the band from 90 to 530; kept on the paper and above
    // the code table.
    const QRectF drawn(0, 0, 19.0 * xzone + 1, 20.0 * yzone + 1);
    const QRectF space(QPointF(std::min(L + 5.0, 5.0), 85), QPointF(std::max(L + A - 5.0, S - 5), aboveCodeTable(g, 550)));
    const GridPlace place =
        fitGrid(QPointF(cut(L + (A - (19.0 * xzone + 5)) / 2), 90 + cut((440 - 22.0 * yzone) / 2)), drawn, space);
    const double s = place.scale;
    g.textStyle.underline = false;
    setFont(g, kArial, 6 * s);
    for (int j = 1; j <= yzone; ++j) {
        for (int i = 1; i <= xzone; ++i) {
            const QString& c = gl.fletter(i, j);
            if (c.isEmpty())
                continue;
            const double x = place.x + 19 * s * (i - 1);
            const double y = place.y + 20 * s * (j - 1);
            g.colour = kBlack;
            g.drawRect(x, y, 20 * s, 21 * s);
            if (const int n = codeNumberOfLetter(c, code)) {
                g.textStyle.size = 6 * s;
                g.drawString(QString::number(n), x + 2 * s, y + 7 * s);
                g.textStyle.size = 12 * s;
                g.drawString(shownLetter(gl, c), x + (19 * s - g.stringWidth(c)) / 2, y + 18 * s);
            } else {
                // No code number stands for a hyphen, an accented letter, a digit or a letter of
                // another alphabet, but it is still part of the answer: the sheet shows it, without
                // a number, or the teacher's answers have holes in them.
                g.textStyle.size = 12 * s;
                g.drawString(shownLetter(gl, c), x + (19 * s - g.stringWidth(c)) / 2, y + 18 * s);
            }
        }
    }
}

// --- Laid out from a word list ----------------------------------------------------------

// The word list's grid stands at a fixed place under the title, its word-list headings above it.
constexpr int kCluelessGridTop = 135;
// The code table's heading, which the grid must stay above however far it is pushed down.
constexpr int kCluelessCodeTableTop = 515;

int cluelessListDrop(const Page& page, const Globals& gl) {
    // Instructions of four lines on some papers and five on others (up to the 180 characters the
    // options window takes, in wide capitals or a script of full-square letters) reached the
    // word-list headings and the grid, drawn at a fixed place.
    const int drop = page.ReachBelow(kCluelessGridTop - 20);
    const int rows = std::clamp(gl.fyzone, 0, CellArray<QString>::upper2());
    return std::min(drop, std::max(0, kCluelessCodeTableTop - (kCluelessGridTop + 21 * rows)));
}

void DrawClueless(DrawingSurface& g, const Globals& gl, const PrintHandoff& handoff, int drop) {
    const Array1<int, 26>& code = handoff.code;
    const double W = g.width();

    g.colour = kBlack;
    setFont(g, kTimes, 14);
    g.drawString(App::kWSCodeCracker(gl.PrintLanguage), 20, 530);
    if (!gl.cmess.isEmpty())
        g.drawString(App::kWSCodeCracker1(gl.PrintLanguage), 20, 610);

    const int left = cut((W - 501) / 2);
    setFont(g, kTimes, 12);
    for (int n = 1; n <= 26; ++n) {
        const int x = left + 19 * (n - 1);
        g.drawRect(x, 537, 20, 21);
        const QString number = QString::number(n);
        g.drawString(number, x + (20 - g.stringWidth(number)) / 2, 550);
        g.drawRect(x, 557, 20, 21);
        if (handoff.codeRevealed(n) != 0) {
            const QString letter = codeLetter(n, code);
            g.drawString(letter, x + (20 - g.stringWidth(letter)) / 2, 570);
        }
    }

    setFont(g, kArial, 6);
    if (!gl.cmess.isEmpty())
        drawMessageBoxes(g, gl, code, left, 620, 23, false);

    const int gx = cut((W - 285) / 2);
    const int gy = kCluelessGridTop + drop;
    setFont(g, kTimes, 12);
    g.textStyle.underline = true;
    g.colour = gl.printpuzzcolour ? gl.WordlistColour : kBlack;
    if (gl.Wordlistlines) {
        // Over the writing lines from 15 to 115 and from W - 115 to W - 15.
        const QString heading = Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage));
        drawWordListHeading(g, heading, 35, gy - 15, 115 - 35);
        drawWordListHeading(g, heading, W - 100, gy - 15, 100 - 15);
    }

    if (gl.newbmp == 1 && gl.blackouts != 1) {
        const double w = gl.blackouts == 0 ? 300 : 295;
        const double h = gl.blackouts == 0 ? 345 : 340;
        if (!gl.Clipart.isNull())
            g.drawPicture(gl.Clipart, QRectF(gx - 5, gy + 5, w, h));
        g.colour = kBlack;
        g.penWidth = g.penHeight = 2;
        g.drawRect(gx - 5, gy - 5, w, h);
        g.penWidth = g.penHeight = 1;
    }

    g.textStyle.underline = false;
    setFont(g, kArial, 6);
    const QColor frame = puzzleColour(gl);
    const int columns = std::clamp(gl.fxzone, 0, CellArray<QString>::upper1());
    const int rows = std::clamp(gl.fyzone, 0, CellArray<QString>::upper2());
    int y = gy;
    for (int row = 1; row <= rows; ++row) {
        g.colour = frame;
        int x = gx;
        for (int column = 1; column <= columns; ++column, x += 19) {
            const QString& letter = gl.fletter(column, row);
            if (!letter.isEmpty()) {
                if (gl.blackouts != 3) {
                    g.colour = kWhite;
                    g.fillRect(x + 4, y + 4, 20, 22);
                }
                if (gl.blackouts == 0) {
                    g.colour = kBlack;
                    g.fillRect(x + 4, y + 4, 20, 22);
                }
                drawCodeCell(g, code, letter, x, y, frame, 1.0);
                if (showsHint(gl.hints, gl.clnum(column, row), letter, true) || codeNumberOfLetter(letter, code) == 0) {
                    setFont(g, gl.puzzlefont, 12);
                    g.drawString(shownLetter(gl, letter), x + (19 - g.stringWidth(letter)) / 2, y + 18);
                }
            } else {
                drawBlockedCell(g, gl, x, y, frame, 1.0);
            }
        }
        g.colour = kBlack;
        y += 21;
        if (gl.Wordlistlines) {
            g.drawLine(15, y, 115, y);
            g.drawLine(W - 115, y, W - 15, y);
        }
    }
    setFont(g, kTimes, 14);
}

void DrawCluelessSol(DrawingSurface& g, const Globals& gl, const PrintHandoff& handoff) {
    const Array1<int, 26>& code = handoff.code;
    const double W = g.width();

    g.colour = kBlack;
    setFont(g, kTimes, 14);
    g.drawString(App::kWSCodeCracker(gl.PrintLanguage), 20, 530);

    const int left = cut((W - 520) / 2);
    for (int n = 1; n <= 26; ++n) {
        const int x = left + 19 * (n - 1);
        setFont(g, kTimes, 12);
        g.drawRect(x, 537, 20, 21);
        const QString number = QString::number(n);
        g.drawString(number, x + cut((20 - g.stringWidth(number)) / 2), 550);
        g.drawRect(x, 557, 20, 21);
        setFont(g, kArial, 12);
        const QString letter = codeLetter(n, code);
        g.drawString(letter, x + cut((20 - g.stringWidth(letter)) / 2), 570);
    }
    if (!gl.cmess.isEmpty()) {
        setFont(g, kTimes, 14);
        g.drawString(App::kWSCodeCracker2(gl.PrintLanguage), 20, 610);
    }
    setFont(g, kArial, 6);
    if (!gl.cmess.isEmpty())
        drawMessageBoxes(g, gl, code, left, 620, 22, true);

    const int columns = std::clamp(gl.fxzone, 0, CellArray<QString>::upper1());
    const int rows = std::clamp(gl.fyzone, 0, CellArray<QString>::upper2());
    const int gx = cut((W - 285) / 2);
    const int gy = cut((20 - rows) * 24 / 2.0 + 95);
    setFont(g, kTimes, 12);
    g.textStyle.underline = true;
    // Over the words listed from 15 and from W - 115, each column 100 units wide.
    const QString heading = Catalogue::capitalsIn(gl.PrintLanguage, App::kWordList(gl.PrintLanguage));
    drawWordListHeading(g, heading, 15, gy, 100);
    drawWordListHeading(g, heading, W - 115, gy, 100);
    g.textStyle.underline = false;
    setFont(g, kArial, 6);

    // Only the placed words are listed, two beside each row.
    const int placed = placedCount(gl.ftotalwords);
    int y = gy;
    for (int row = 1; row <= rows; ++row) {
        int x = gx;
        for (int column = 1; column <= columns; ++column, x += 19) {
            const QString& letter = gl.fletter(column, row);
            if (letter.isEmpty())
                continue;
            g.drawRect(x, y, 20, 23);
            if (const int n = codeNumberOfLetter(letter, code)) {
                g.textStyle.size = 6;
                g.drawString(QString::number(n), x + 2, y + 7);
            }
            g.textStyle.size = 12;
            g.drawString(shownLetter(gl, letter), x + cut((19 - g.stringWidth(letter)) / 2), y + 18);
            g.textStyle.size = 6;
        }
        y += 22;
        setFont(g, kArial, 12);
        if (2 * row - 1 <= placed)
            g.drawString(gl.flist(2 * row - 1), 15, y);
        if (2 * row <= placed)
            g.drawString(gl.flist(2 * row), W - 115, y);
        setFont(g, kArial, 6);
    }
}

} // namespace qv
