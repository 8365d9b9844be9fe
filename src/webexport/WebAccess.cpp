/*
 * Works out the text direction, language, colours and spoken names that let a crossword's web page
 * be used without seeing the grid or holding a mouse. One right-to-left decision feeds the page's
 * direction, the grid's direction, the language of the words and the step of an Across word. The
 * words through a square are searched for in one place, and both the clue ids and the box's name
 * are built from that result, so they agree. Squares are looked up in the grid as it stands during
 * the call, so a page of the shown grid must ask inside withShownGrid.
 */
#include "webexport/WebAccess.h"

#include "kinds/PuzzleKinds.h"
#include "model/ReadingWay.h"
#include "text/App.h"
#include "text/Catalogue.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white gives 1.
double luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the two colours does not matter, as the lighter one goes on top. The 0.05 keeps
// black from dividing by zero and bounds the result: equal colours give 1, black and white give
// 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the digits without "#". Text that is no colour counts as white, so the contrast sums have
// a valid colour to work on.
QColor hexColour(const QString& hex) {
    const QColor c(QLatin1Char('#') + hex);
    return c.isValid() ? c : QColor(Qt::white);
}

// The cells of the word that starts at (x, y) running across (by `step`) or down.
int wordLength(const Globals& g, int x, int y, bool across, int step) {
    // The column is tested at both edges because `step` may be -1. A start outside the columns or
    // on a blank square gives 0, which no box can match in boxWords.
    int n = 0;
    while (x >= 1 && x <= g.xzone && y <= g.yzone && !g.letter(x, y).isEmpty()) {
        ++n;
        if (across)
            x += step;
        else
            ++y;
    }
    return n;
}

} // namespace

bool webPuzzleRightToLeft(const Globals& g) {
    // The standard crossword's descriptor is asked whatever kind `g` holds, since the pages are of
    // that kind only.
    return readsRightToLeft(g, puzzleKindDescriptor(PuzzleKind::StandardCrossword));
}

QString webPageDirection(const Globals& g) {
    return webPuzzleRightToLeft(g) ? QStringLiteral(" DIR=\"rtl\"") : QString();
}

QString webGridDirection(const Globals& g) {
    return webPuzzleRightToLeft(g) ? QStringLiteral(" DIR=\"ltr\"") : QString();
}

QString webWordsLanguage(const Globals& g) {
    if (!webPuzzleRightToLeft(g))
        return QString();
    // The first Hebrew or Arabic character decides for the whole list; digits, Latin letters and
    // signs are passed over.
    for (int k = 1; k <= std::min(g.totalwords, 200); ++k) {
        for (const QChar c : g.list(k)) {
            if (c.script() == QChar::Script_Hebrew)
                return QStringLiteral(" LANG=\"he\"");
            if (c.script() == QChar::Script_Arabic)
                return QStringLiteral(" LANG=\"ar\"");
        }
    }
    return QString();
}

int webAcrossStep(const Globals& g) { return acrossStep(g, webPuzzleRightToLeft(g)); }

QString webDirectionWord(const Globals& g, bool across) {
    return across ? App::kAcross(g.PrintLanguage) : App::kDown(g.PrintLanguage);
}

QString webPageLanguage(const Globals& g) {
    QString code = g.PrintLanguage.isEmpty() ? Catalogue::interfaceLanguage() : g.PrintLanguage;
    // Only a plain language code may stand in the attribute.
    for (const QChar c : code) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
            code.clear();
    }
    // "Default" is made of plain letters but is no language code, so it becomes English, as an
    // empty code does.
    return code.isEmpty() || code == QStringLiteral("Default") ? QStringLiteral("en") : code;
}

QString viewportMeta() { return QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"); }

// The order and weight of the rules matter. The plain max-width of .GridBox stands before the
// calc() one for browsers that do not know calc(). ".GridBox table" undoes the general limit on
// tables so that the box scrolls instead of squeezing the grid, and the print rules turn that
// back. ".GridBox input" outweighs the 24 pixel minimum of "input", so printed squares can shrink.
QString accessibleStyleRules() {
    return QStringLiteral(
        "<style>\n"
        "h1.PageTitle{font-size:inherit;font-weight:inherit;margin:0;display:inline}\n"
        "h2.ListTitle{font-size:inherit;margin:1em 0}\n"
        "table{max-width:100%}\n"
        ".GridBox{max-width:100%;max-width:calc(100vw - 40px);overflow-x:auto;margin:auto}\n"
        ".GridBox table{max-width:none;width:max-content}\n"
        "a.ClueLink{color:inherit;text-decoration:none}\n"
        ":focus{outline:2px solid #000066;outline-offset:1px;box-shadow:0 0 0 5px #FFFFFF}\n"
        ".GridBox td{position:relative}\n"
        ".SquareBox{position:absolute;left:0;top:0;width:100%;height:100%;margin:0;padding:0;border:0;box-sizing:border-box;"
        "background:transparent;color:transparent;caret-color:transparent;font-size:16px;cursor:pointer}\n"
        "input,button,a[href]:not([aria-hidden=true]){min-width:24px;min-height:24px}\n"
        "a[href]:not([aria-hidden=true]){display:inline-block}\n"
        "@media (max-width:600px){.GridBox font[size=\"1\"],.GridBox font[size=\"-3\"]{font-size:12px}}\n"
        "@media print{.GridBox{overflow:visible;max-width:none}.GridBox table{width:auto;max-width:100%}\n"
        ".GridBox td{white-space:nowrap}.GridBox input{width:100%;min-width:0;box-sizing:border-box}\n"
        ".GridBox *{-webkit-print-color-adjust:exact;print-color-adjust:exact}}\n"
        "</style>");
}

// The line is clipped to one pixel and not hidden with display:none, which would take it away from
// screen readers too. `id` goes into the attribute as it stands, so it must need no escaping.
QString statusLine(const QString& id) {
    return QStringLiteral("<div id=\"") + id +
           QStringLiteral("\" role=\"status\" style=\"position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);"
                          "white-space:nowrap\"></div>");
}

QString readableColour(const QString& colour, const QString& background) {
    const QColor fg = hexColour(colour);
    const QColor bg = hexColour(background);
    if (contrast(fg, bg) >= 4.5)
        return colour;
    // This choice reaches 4.5 on every background: the contrasts of black and of white with one
    // colour multiply to 21, so the larger is at least about 4.58. White text on white has
    // contrast 1 and becomes black.
    return contrast(QColor(Qt::black), bg) >= contrast(QColor(Qt::white), bg) ? QStringLiteral("000000") : QStringLiteral("FFFFFF");
}

BoxWords boxWords(const Globals& g, int x, int y) {
    BoxWords out;
    const int step = webAcrossStep(g);
    // Tries the entries of one direction in list order and stops at the first word that covers the
    // box; with none, `into` keeps its zeros. Entry e of both tables must mean the same word: one
    // gives the printed number, the other the word's place in the puzzle's list.
    auto find = [&](int count, const WordTable<int>& numbers, const WordTable<int>& words, bool across, BoxWord& into) {
        for (int e = 1; e <= count; ++e) {
            const int k = words(e);
            const int sx = g.listx(k);
            const int sy = g.listy(k);
            const int length = wordLength(g, sx, sy, across, step);
            // Steps from the word's first square in reading order. With `step` -1, a word of 4
            // from column 7 covers 7 to 4: column 5 gives (5 - 7) * -1 = 2, so letter 3, while
            // column 8 gives -1 and is refused below.
            const int at = across ? (x - sx) * step : y - sy;
            if ((across ? y == sy : x == sx) && at >= 0 && at < length) {
                into = BoxWord{numbers(e), at + 1, length};
                return;
            }
        }
    };
    find(g.ac, g.aq, g.acl, true, out.across);
    find(g.dc, g.dq, g.dcl, false, out.down);
    return out;
}

// With the prefixes "a" and "d", a box in 3 Across and 5 Down gives "a3 d5". A direction without a
// word adds nothing, so no id points to a clue that does not exist.
QString boxClueIds(const Globals& g, int x, int y, const QString& acrossPrefix, const QString& downPrefix) {
    const BoxWords words = boxWords(g, x, y);
    QStringList ids;
    if (words.across.number > 0)
        ids << acrossPrefix + QString::number(words.across.number);
    if (words.down.number > 0)
        ids << downPrefix + QString::number(words.down.number);
    return ids.join(u' ');
}

QString letterBoxName(const Globals& g, int x, int y) {
    const BoxWords words = boxWords(g, x, y);
    QStringList parts;
    auto word = [&](const BoxWord& w, bool across) {
        // The four values go in with one arg() call, so a percent sign in an inserted text is not
        // taken for another placeholder.
        if (w.number > 0)
            parts << App::kWebBoxWord(g.PrintLanguage)
                         .arg(QString::number(w.number), webDirectionWord(g, across), QString::number(w.index),
                              QString::number(w.length));
    };
    word(words.across, true);
    word(words.down, false);
    // The row comes before the column, and this part is added even where no word runs, so the name
    // is not left empty.
    parts << App::kWebBoxPlace(g.PrintLanguage).arg(QString::number(y), QString::number(x));
    return parts.join(QStringLiteral(", "));
}

} // namespace qv
