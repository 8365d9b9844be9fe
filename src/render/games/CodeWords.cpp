#include "render/games/CodeWords.h"
#include "text/App.h"

#include "text/Messages.h"
#include "render/games/DrawnOrder.h"
#include "render/games/GameSheet.h"
#include "render/games/JumblePicker.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintHandoff.h"
#include "report/PrintSurface.h"

#include <algorithm>
#include <array>
#include <functional>

namespace qv {

using namespace gamesheet;

namespace {

QString kSecretCodeClue(const Globals& gl) { return App::kSecretCodeClue(gl.PrintLanguage); }

int entryCount(const Globals& gl) { return std::min(static_cast<int>(gl.Jumbleword.size()), kMaxJumbleLetters); }

void drawCentred(DrawingSurface& g, const QString& s, int left, int width, int baseline) {
    g.drawString(s, left + cut((width - g.stringWidth(s)) / 2), baseline);
}

// A letter without a code ends the puzzle sheet.
struct NoCode {};

int codeOrThrow(const PrintHandoff& codes, QChar letter) {
    const auto number = codeNumberOf(codes, letter);
    if (!number)
        throw NoCode{};
    return *number;
}

// The word rows of both sheets: the numbered blanks of each picked word, a word that carries
// several letters of the secret word printed once. On the puzzle sheet the rows' clues are
// collected in row order; on the answer sheet the letters go into the blanks.
//
// A row that would start below `foot` goes to the next sheet, which `turn` starts and whose
// first row line it gives.
int drawWordRows(PrintSurface& g, const Globals& gl, const PrintHandoff& codes, int y, bool answers, const Roles& c,
                 std::array<QString, kMaxJumbleLetters + 1>* clueOfRow, int* rows, int foot,
                 const std::function<int()>& turn) {
    const int n = entryCount(gl);
    std::array<bool, kMaxJumbleLetters + 1> done{};
    int l = 0;
    setText(g, gl, 12);
    for (int m = 1; m <= n; ++m) {
        if (done.at(static_cast<size_t>(m)))
            continue;
        if (y > foot) {
            y = turn();
            setText(g, gl, 12);
        }
        ++l;
        g.colour = answers ? black() : c.list;
        g.drawString(QStringLiteral("%1.").arg(l), 50, y);
        const QString& word = gl.Jword(m);
        if (clueOfRow)
            clueOfRow->at(static_cast<size_t>(l)) = gl.jclues(m);
        if (!answers)
            g.colour = c.box;
        const int letters = static_cast<int>(gl.anagram(m).size());
        const int pitch = rowPitch(g, 80, letters, 25);
        const int cell = pitch - 5;
        for (int j = 1; j <= letters; ++j) {
            const int x = 80 + pitch * (j - 1);
            g.drawLine(x, y, x + cell, y);
            if (j <= word.size()) {
                const QChar letter = word.at(j - 1);
                const auto code = answers ? codeNumberOf(codes, letter) : std::optional<int>(codeOrThrow(codes, letter));
                setText(g, gl, cellTextSize(cell, 20, 10));
                if (code)
                    drawCentred(g, QString::number(*code), x, cell, y + 10);
                setText(g, gl, cellTextSize(cell, 20, 12));
            }
            for (int N = 1; N <= n; ++N)
                if (gl.Jword(N).compare(word, Qt::CaseInsensitive) == 0)
                    done.at(static_cast<size_t>(N)) = true;
            if (answers && j <= word.size())
                drawCentred(g, word.mid(j - 1, 1), x, cell, y - 3);
        }
        setText(g, gl, 12);
        y = cut(g.stringHeight(gl.anagram(m), 200) + y + 15);
    }
    if (rows)
        *rows = l;
    return y;
}

// Where the secret word's boxes start: 120, or clear of the label before them when it is
// wider than the room that leaves it (a translation of "Solution:" can be), measured in the
// label's own font.
int secretBoxesLeft(const DrawingSurface& g, const QString& label) {
    return std::max(120, cut(60 + g.stringWidth(label) + 6));
}

// The secret word's boxes with the code number under each; on the answer sheet its letters too.
void drawSecretBoxes(PrintSurface& g, const Globals& gl, const PrintHandoff& codes, int y, bool answers, int left) {
    const int n = entryCount(gl);
    const int pitch = rowPitch(g, left, n, 25);
    const int cell = pitch - 5;
    g.textStyle.size = cellTextSize(cell, 20, g.textStyle.size);
    for (int r = 1; r <= n; ++r) {
        const int x = left + pitch * (r - 1);
        g.drawRect(x, y, cell, 20);
        const QChar letter = gl.Jumbleword.at(r - 1);
        const auto code = answers ? codeNumberOf(codes, letter) : std::optional<int>(codeOrThrow(codes, letter));
        if (code)
            drawCentred(g, QString::number(*code), x, cell, y + 30);
        if (answers)
            drawCentred(g, QString(letter), x, cell, y + 14);
    }
}

void drawPuzzleSheet(Page& page, PrintSurface& g, const Globals& gl) {
    const Roles c = Roles::ofPuzzleSheet(gl);
    const int line = page.CurrentLine;
    const QString cluesHeading = App::kCodeWordClues(gl.PrintLanguage);

    g.colour = c.heading;
    setText(g, gl, 14, true, true);
    g.drawString(App::kExtraCodeWords(gl.PrintLanguage), 60, line);
    setText(g, gl, 12);
    std::array<QString, kMaxJumbleLetters + 1> clueOfRow;
    int rows = 0;
    // A new sheet counts as the next page, so its footer shows its own number.
    auto nextSheet = [&] {
        page.NextSheet();
        page.DrawHeaderAndFooter();
        setText(g, gl, 12);
    };
    int y = drawWordRows(g, gl, page.handoff, line + 22, false, c, &clueOfRow, &rows, page.FooterTop() - 10, [&] {
        nextSheet();
        return page.BodyTop() + 50;
    });

    setText(g, gl, 12);
    y = cut(y + 2 * (oneRowHeight(g) + 5));
    {
        // The heading stays with the first clue.
        setText(g, gl, 14, true, true);
        const double heading = g.stringHeight(cluesHeading, 200) + 5;
        setText(g, gl, 12);
        if (rows > 0 && y + heading + g.stringHeight(clueOfRow.at(1), 375) > page.FooterTop()) {
            nextSheet();
            y = page.BodyTop() + 50;
        }
    }
    g.colour = c.heading;
    setText(g, gl, 14, true, true);
    g.drawString(cluesHeading, 60, y);
    setText(g, gl, 12);
    g.colour = c.list;
    y = cut(g.stringHeight(cluesHeading, 200) + y + 5);
    auto continueList = [&] {
        nextSheet();
        // The list goes on under its heading, just above the first continued clue.
        g.colour = c.heading;
        setText(g, gl, 14, true, true);
        g.drawString(cluesHeading, 60, page.BodyTop() + 28);
        setText(g, gl, 12);
        y = page.BodyTop() + 50;
        g.colour = c.list;
    };
    for (int M = 1; M <= rows; ++M) {
        const QString& clue = clueOfRow.at(static_cast<size_t>(M));
        // A clue whose last line would reach below the footer's top goes to the next sheet
        // whole; one taller than a fresh sheet is drawn there all the same.
        if (y > page.BodyTop() + 50 && y - g.textAscent() + g.stringHeight(clue, 450) > page.FooterTop())
            continueList();
        g.drawString(QStringLiteral("%1.").arg(M), 50, y);
        g.drawString(clue, 75, y, 450);
        y = cut(g.stringHeight(clue, 375) + y + 5);
        if (page.FooterTop() < y)
            continueList();
    }
    auto keepOnPage = [&] {
        if (page.FooterTop() < y) {
            nextSheet();
            y = page.BodyTop() + 50;
        }
    };

    y = cut(y + oneRowHeight(g) + 5);
    keepOnPage();
    {
        // The heading, the clue and the solution row stay together.
        setText(g, gl, 14, true, true);
        double block = g.stringHeight(kSecretCodeClue(gl), 200) + 5;
        setText(g, gl, 12);
        block += g.stringHeight(gl.JumbleClue, 400) + 5 + 35;
        if (y + block > page.FooterTop()) {
            nextSheet();
            y = page.BodyTop() + 50;
        }
    }
    g.colour = c.heading;
    setText(g, gl, 14, true, true);
    g.drawString(kSecretCodeClue(gl), 60, y);
    setText(g, gl, 12);
    g.colour = c.list;
    if (gl.printjumblesolclue) {
        y = cut(g.stringHeight(kSecretCodeClue(gl), 200) + y + 5);
        keepOnPage();
        g.colour = c.list;
        g.drawString(gl.JumbleClue, 60, y, g.width() - 120);
    }
    y = cut(g.stringHeight(gl.JumbleClue, 400) + y + 5);
    keepOnPage();
    setText(g, gl, 12, true);
    g.colour = c.heading;
    const QString label = App::kSolution2(gl.PrintLanguage);
    g.drawString(label, 60, y + 10);
    const int left = secretBoxesLeft(g, label);
    setText(g, gl, 10);
    g.colour = c.box;
    drawSecretBoxes(g, gl, page.handoff, y, false, left);
}

} // namespace

std::optional<int> codeNumberOf(const PrintHandoff& codes, QChar letter) {
    const QChar upper = letter.toUpper();
    const int index = static_cast<int>(upper.unicode()) - 64;
    if (index >= 0 && index <= 26)
        return codes.code(index);
    const qsizetype extra = codes.codeExtraLetters.indexOf(upper);
    if (extra >= 0 && static_cast<size_t>(extra) < codes.codeExtraNumbers.size())
        return codes.codeExtraNumbers.at(static_cast<size_t>(extra));
    return std::nullopt;
}

QStringList pickedCodeWords(const Globals& gl) {
    QStringList words{gl.Jumbleword};
    for (int k = 1; k <= std::min(entryCount(gl), gl.Jword.upper()); ++k)
        words << gl.Jword(k);
    return words;
}

QString lettersBeyondAToZ(const QStringList& words) {
    QString extras;
    for (const QString& word : words) {
        for (const QChar c : word) {
            const QChar upper = c.toUpper();
            const char16_t u = upper.unicode();
            if (c.isLetter() && !(u >= u'A' && u <= u'Z') && !extras.contains(upper))
                extras += upper;
        }
    }
    return extras;
}

void drawCodeWordsCode(PrintHandoff& codes, const QString& extraLetters) {
    const int extras = static_cast<int>(extraLetters.size());
    const std::vector<int> order = drawnOrder(26 + extras);
    codes.code(0) = 0;
    for (int k = 1; k <= 26; ++k)
        codes.code(k) = order.at(static_cast<size_t>(k));
    codes.codeExtraLetters = extraLetters;
    codes.codeExtraNumbers.assign(order.begin() + 27, order.end());
}

void DrawCodeWords(Page& page, PrintSurface& g, const Globals& gl) {
    try {
        drawPuzzleSheet(page, g, gl);
    } catch (const NoCode&) {
        // What was drawn stays; the answer page still follows.
        MessageOkCancel(App::kCurrentEntryError(),
                        App::kCodeWordsOutOfBounds(),
                        QString());
    }
}

void DrawCodeWordsSol(Page& page, PrintSurface& g, const Globals& gl) {
    const PrintHandoff& codes = page.handoff;
    const Roles none{black(), black(), black()};
    g.colour = black();
    setText(g, gl, 14, true, true);
    g.drawString(App::kExtraCodeWords(gl.PrintLanguage), 20, 98);
    setText(g, gl, 12);
    // The answer sheet runs on the surface alone, 30 units above the foot of each sheet.
    const int foot = cut(g.height() - 30);
    int y = drawWordRows(g, gl, page.handoff, 120, true, none, nullptr, nullptr, foot, [&] {
        g.nextSheet();
        return 120;
    });

    setText(g, gl, 12);
    y = cut(y + 2 * (oneRowHeight(g) + 5));
    setText(g, gl, 14, true, true);
    {
        // The clue, the solution row and the code table stay together.
        const double heading = g.stringHeight(kSecretCodeClue(gl), 200) + 5;
        setText(g, gl, 12);
        const double block = 2 * heading + g.stringHeight(gl.JumbleClue, 400) + 5 + 60 + heading + 45;
        if (y + block > foot) {
            g.nextSheet();
            y = 70;
        }
        setText(g, gl, 14, true, true);
    }
    y = cut(g.stringHeight(kSecretCodeClue(gl), 200) + y + 5);
    g.drawString(kSecretCodeClue(gl), 20, y);
    setText(g, gl, 12);
    y = cut(g.stringHeight(kSecretCodeClue(gl), 200) + y + 5);
    g.drawString(gl.JumbleClue, 60, y, g.width() - 120);
    setText(g, gl, 12, true);
    y = cut(g.stringHeight(gl.JumbleClue, 400) + y + 5);
    const QString label = App::kSolution2(gl.PrintLanguage);
    g.drawString(label, 60, y + 10);
    const int left = secretBoxesLeft(g, label);
    setText(g, gl, 10);
    drawSecretBoxes(g, gl, page.handoff, y, true, left);

    y += 60;
    const QString tableHeading = App::kCodeTable(gl.PrintLanguage);
    setText(g, gl, 14, true, true);
    g.drawString(tableHeading, 20, y);
    const int R = cut(g.stringHeight(tableHeading, 200) + y + 15);
    setText(g, gl, 12);
    const int x0 = cut((page.PrintAreaWidth() - 520) / 2.0);
    auto cell = [&](int x, int top, const QString& letter, int code) {
        g.drawRect(x, top - 13, 21, 21);
        drawCentred(g, letter, x, 21, top);
        g.drawRect(x, top + 7, 21, 21);
        drawCentred(g, QString::number(code), x, 21, top + 20);
    };
    for (int v = 1; v <= 26; ++v)
        cell(x0 + 20 * (v - 1), R, QString(QChar(64 + v)), codes.code(v));
    // The letters beyond A..Z follow in further rows of up to 26 below.
    const int extras = std::min(static_cast<int>(codes.codeExtraLetters.size()), static_cast<int>(codes.codeExtraNumbers.size()));
    for (int e = 0; e < extras; ++e)
        cell(x0 + 20 * (e % 26), R + 45 * (1 + e / 26), QString(codes.codeExtraLetters.at(e)),
             codes.codeExtraNumbers.at(static_cast<size_t>(e)));
}

} // namespace qv
