/*
 * Draws numbered anagrams, each beside a row of blanks, on a puzzle sheet and an answer sheet.
 * Both draw functions first build their own cased words and anagrams, then walk down the sheet
 * with a running y that goes back to 50 at a page break. The anagram sets the number of blanks,
 * while the letters put into them come from the unscrambled word. The puzzle sheet adds the clues
 * below its rows.
 */
#include "render/games/WordScramble.h"
#include "text/App.h"

#include "render/games/GameSheet.h"
#include "render/games/ScrambleCross.h"
#include "render/games/WordForms.h"
#include "report/Page.h"
#include "report/PrintSurface.h"

#include <algorithm>

namespace qv {

using namespace gamesheet;

namespace {

QString kScrambledWords(const Globals& gl) { return App::kScrambledWords(gl.PrintLanguage); }

// Keeps loops from 1 inside the tables: a negative count gives 0, so they do not run, and one past
// the end gives the last index.
int listCount(const Globals& gl) { return std::clamp(gl.ftotalwords, 0, WordTable<QString>::upper()); }

// The list words in the game's letter case and new anagrams of them, for one sheet.
struct ScrambledWords {
    WordTable<QString> words;
    WordTable<QString> forms;
};

ScrambledWords scrambleWords(const Globals& gl) {
    // Starts from copies of the stored tables, so entries past the list count keep their stored
    // values; the drawing loops stop before them.
    ScrambledWords out{gl.flist, gl.anagram};
    const int total = listCount(gl);
    for (int n = 1; n <= total; ++n) {
        out.words(n) = inGameLetterCase(gl.flist(n), gl.flettercase);
        out.forms(n).clear();
    }
    // Scrambles the cased word, not the raw list entry, so an anagram and the letters later put
    // into its blanks come from the same text.
    for (int n = 1; n <= total; ++n)
        out.forms(n) = anagramOf(out.words(n));
    return out;
}

// Centres a letter over blank k, 3 units above its line. Blank 3 starts at 280 + 32 = 312, so a
// letter 7 units wide is drawn at 315. The 280, 16 and 13 must match the blanks drawn by both
// sheets.
void drawInBlank(DrawingSurface& g, const QString& letter, int k, int y) {
    const int x = 280 + 16 * (k - 1);
    g.drawString(letter, x + cut((13 - g.stringWidth(letter)) / 2), y - 3);
}

// Only the five plain letters match, in either case; an accented vowel or a hyphen does not, so
// hint mode 3 prints it.
bool isVowel(QChar c) { return QStringLiteral("AEIOU").contains(c.toUpper()); }

} // namespace

// For "Apple", mode 1 gives A in blank 1, mode 2 gives A and e in blanks 1 and 5, and mode 3 gives
// p, p, l in blanks 2 to 4. A k outside the word gives an empty string, so callers may count
// blanks by the anagram.
QString scrambleHintLetter(const QString& answer, int k, int hints) {
    if (k < 1 || k > answer.size())
        return QString();
    const QChar c = answer.at(k - 1);
    switch (hints) {
    case 1:
        return k == 1 ? QString(c) : QString();
    case 2:
        return isVowel(c) ? QString(c) : QString();
    case 3:
        return isVowel(c) ? QString() : QString(c);
    default:
        return QString();
    }
}

void DrawWordScramble(Page& page, PrintSurface& g, const Globals& gl, int) {
    const ScrambledWords scrambled = scrambleWords(gl);
    const int N = listCount(gl);
    const QColor rowColour = gl.printpuzzcolour ? gl.PuzzleColour : black();
    const QColor headingColour = gl.printpuzzcolour ? gl.WordlistHeadingColour : black();
    // Takes y by reference, so whichever part was being drawn goes on from 50.
    auto newPage = [&](int& y) {
        if (gl.preview == 0)
            g.nextSheet();
        page.DrawHeaderAndFooter();
        y = 50;
    };

    g.colour = headingColour;
    setText(g, gl, 14, false, true);
    g.drawString(kScrambledWords(gl), 60, page.CurrentLine - 10);
    setText(g, gl, 12);
    int y = page.PrintAreaTop() + 120;
    for (int n = 1; n <= N; ++n) {
        g.colour = rowColour;
        const QString& form = scrambled.forms(n);
        g.drawString(QStringLiteral("%1.").arg(n), 50, y);
        g.drawString(form, 75, y, 275);
        for (int k = 1; k <= form.size(); ++k) {
            const int x = 280 + 16 * (k - 1);
            g.drawLine(x, y, x + 13, y);
            const QString hint = scrambleHintLetter(scrambled.words(n), k, gl.hints);
            if (!hint.isEmpty()) {
                setText(g, gl, 12);
                drawInBlank(g, hint, k, y);
            }
        }
        y = cut(g.stringHeight(form, 200) + y + 5);
        if (y > page.FooterTop())
            newPage(y);
    }
    y += 10;
    if (y > page.FooterTop())
        newPage(y);

    bool anyClue = false;
    for (int n = 1; n <= N && !anyClue; ++n)
        anyClue = !gl.fclues(n).isEmpty();
    if (!anyClue)
        return;

    const QString heading = App::kScrambleClues(gl.PrintLanguage);
    // Called again after a page break, so the heading has its own font and colour whatever the
    // header and footer drawing left set.
    auto headingText = [&] {
        g.textStyle.font = gl.cluefont;
        g.textStyle.size = gl.cluesize + 2;
        g.textStyle.bold = false;
        g.colour = headingColour;
    };
    headingText();
    const double h = g.stringHeight(heading, 200);
    // Asks for 40 units below the heading as well, so it is not left alone at the foot of a sheet.
    if (cut(h + y + 40) > page.FooterTop()) {
        newPage(y);
        headingText();
    }
    g.textStyle.underline = true;
    g.drawString(heading, 60, y, 140);
    g.textStyle.underline = false;
    y = cut(h + y + 5);
    for (int n = 1; n <= N; ++n) {
        g.textStyle.font = gl.cluefont;
        g.textStyle.size = gl.cluesize;
        g.colour = gl.printpuzzcolour ? gl.WordlistColour : black();
        // Above size 14 the number starts 10 units further left, which gives it 30 units instead
        // of 20 before the clue at 60.
        g.drawString(QStringLiteral("%1. ").arg(n), gl.cluesize > 14 ? 30 : 40, y);
        g.drawString(gl.fclues(n), 60, y, 470);
        int lineHeight = cut(g.stringHeight(gl.fclues(n), 470) + 2);
        // A step under 20 is replaced by the height of a one-line text plus 2, so the number of an
        // empty clue still gets a line to itself.
        if (lineHeight < 20)
            lineHeight = cut(g.stringHeight(QStringLiteral("dummy"), 470) + 2);
        y += lineHeight;
        // No break after the last clue, which would add a sheet with no clues on it.
        if (y > page.FooterTop() && n < N)
            newPage(y);
    }
}

void DrawWordScrambleSol(Page&, PrintSurface& g, const Globals& gl) {
    const ScrambledWords scrambled = scrambleWords(gl);
    const int N = listCount(gl);
    g.colour = black();
    setText(g, gl, 14, false, true);
    g.drawString(kScrambledWords(gl), 60, 98);
    setText(g, gl, 12);
    int y = 120;
    for (int n = 1; n <= N; ++n) {
        g.colour = black();
        const QString& form = scrambled.forms(n);
        g.drawString(QStringLiteral("%1.").arg(n), 50, y);
        g.drawString(form, 75, y, 275);
        for (int k = 1; k <= form.size(); ++k) {
            const int x = 280 + 16 * (k - 1);
            g.drawLine(x, y, x + 13, y);
            g.textStyle.font = gl.puzzlefont;
            if (k <= scrambled.words(n).size())
                drawInBlank(g, scrambled.words(n).mid(k - 1, 1), k, y);
        }
        y = cut(g.stringHeight(form, 200) + y + 5);
        // Breaks are judged by the sheet's own height, as this function draws no footer; the rows
        // go on without repeating the heading.
        if (y > g.height() - 20) {
            g.nextSheet();
            y = 50;
        }
    }
}

} // namespace qv
