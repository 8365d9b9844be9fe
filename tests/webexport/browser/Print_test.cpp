// The exported pages as a student prints them from the browser: laid out for print, in the
// width of a sheet, with the browser's own setting that leaves backgrounds out.

#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"
#include "webexport/browser/BrowserFixture.h"
#include "webexport/browser/BrowserSession.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/twoframe/TwoFramePage.h"

#include <QJsonArray>

using namespace qv;
using namespace qv::test;

namespace {

// A page kind by the file a reader opens and the frame that holds its grid.
struct PrintedPage {
    const char* name;
    const char* file;
    const char* gridFrame;
};

const PrintedPage kPrintedPages[] = {
    {"StaticPage", "static.html", ""},           {"StaticSolution", "staticSol.html", ""},
    {"PlayableSet", "setmain.htm", "CodeFrame"}, {"Interactive", "interactive.html", ""},
    {"InteractiveSolution", "interactiveSol.html", ""}, {"TwoFrame", "twoframe.html", "BottomFrame"},
    {"TwoFrameTemplate", "template.html", "BottomFrame"},
};

// "coloured lost": how many grid squares have a colour of their own (a black square, a grey
// block) and how many of those a printout without backgrounds would draw white.
const char* const kPrintedSquares = R"JS((() => {
  let coloured = 0, lost = 0;
  for (const cell of document.querySelectorAll('.GridBox td')) {
    const style = getComputedStyle(cell);
    const m = style.backgroundColor.match(/[\d.]+/g);
    if (!m || (m.length > 3 && Number(m[3]) === 0) || (m[0] === '255' && m[1] === '255' && m[2] === '255')) continue;
    ++coloured;
    if (style.printColorAdjust !== 'exact') ++lost;
  }
  return coloured + ' ' + lost;
})())JS";

// "texts pale": how many texts the page shows and how many of them are in a colour so light
// that, with the background behind them left out of the printout, they print nearly white on
// the white sheet; then the first few of those.
const char* const kPaleTexts = R"JS((() => {
  const luminance = (c) => {
    const m = c.match(/[\d.]+/g);
    const part = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * part(+m[0]) + 0.7152 * part(+m[1]) + 0.0722 * part(+m[2]);
  };
  let texts = 0;
  const pale = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n; (n = walker.nextNode());) {
    const el = n.parentElement;
    if (!n.textContent.trim() || !el.getClientRects().length) continue;
    const style = getComputedStyle(el);
    if (style.visibility !== 'visible') continue;
    ++texts;
    if (1.05 / (luminance(style.color) + 0.05) < 3 && style.printColorAdjust !== 'exact')
      pale.push(el.tagName + ' "' + n.textContent.trim().slice(0, 20) + '"');
  }
  return texts + ' ' + pale.length + ' ' + pale.slice(0, 4).join(', ');
})())JS";

// "squares outside": how many grid squares there are and how many of them fall outside the
// sheet or outside the grid's box, where a printout cuts them off.
const char* const kSquaresOffTheSheet = R"JS((() => {
  const cells = document.querySelectorAll('.GridBox td');
  let outside = 0;
  for (const cell of cells) {
    const r = cell.getBoundingClientRect(), box = cell.closest('.GridBox').getBoundingClientRect();
    if (r.left < Math.max(0, box.left) - 0.5 || r.right > Math.min(innerWidth, box.right) + 0.5) ++outside;
  }
  return cells.length + ' ' + outside;
})())JS";

class PrintTest : public BrowserFixture {
protected:
    // The page laid out for print in a sheet's width, with each of `expressions` evaluated in
    // its grid's frame: their results in order.
    QStringList printed(const PrintedPage& kind, std::initializer_list<const char*> expressions) {
        QJsonArray steps;
        for (const char* expression : expressions)
            steps << QJsonObject{{QStringLiteral("eval"), QString::fromLatin1(expression)},
                                 {QStringLiteral("frame"), QString::fromLatin1(kind.gridFrame)}};
        const QJsonObject reply = BrowserSession::shared().open(QJsonObject{
            {QStringLiteral("url"), fileAddress(path(QString::fromLatin1(kind.file)))},
            {QStringLiteral("media"), QStringLiteral("print")},
            {QStringLiteral("viewport"), QJsonObject{{QStringLiteral("width"), 700}, {QStringLiteral("height"), 1000}}},
            {QStringLiteral("waitMs"), 300},
            {QStringLiteral("noDom"), true},
            {QStringLiteral("steps"), steps}});
        EXPECT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        QStringList results;
        for (const QJsonValue& v : reply.value(QStringLiteral("results")).toArray())
            results << v.toString();
        while (results.size() < static_cast<qsizetype>(expressions.size()))
            results << QString();
        return results;
    }
};

// Every page kind of one puzzle printed. The black squares of the grid print black even
// though the browser leaves backgrounds out of a printout by default: without them the grid is
// a blank lattice nobody can solve. Light text on a dark bar (the title bars, the buttons that
// go between pages) keeps its bar on the printout; otherwise the browser drops the bar and the
// text prints white on white.
TEST_F(PrintTest, TheGridKeepsItsBlackSquaresAndNoTextPrintsPale) {
    makePlainWebPuzzle(g);
    writeAllKinds();
    for (const PrintedPage& kind : kPrintedPages) {
        const QStringList results = printed(kind, {kPrintedSquares, kPaleTexts});
        const QStringList counts = results[0].split(u' ');
        ASSERT_EQ(counts.size(), 2) << kind.name;
        // The set's grid is made of letter boxes on the page, with no coloured squares to keep.
        if (QString::fromLatin1(kind.name) != QStringLiteral("PlayableSet")) {
            EXPECT_GT(counts[0].toInt(), 0) << kind.name;
        }
        EXPECT_EQ(counts[1].toInt(), 0) << kind.name << ": " << counts[0].toStdString() << " coloured squares";
        const QStringList pale = results[1].split(u' ');
        ASSERT_GE(pale.size(), 2) << kind.name;
        EXPECT_GT(pale[0].toInt(), 0) << kind.name;
        EXPECT_EQ(pale[1].toInt(), 0) << kind.name << ": " << results[1].toStdString();
    }
}

// A grid of the greatest width, 25 squares, prints whole on a sheet narrower than it is on
// screen, on every page kind: no column is cut off at the sheet's edge or at the edge of the
// grid's scroll box.
TEST_F(PrintTest, TheWidestGridPrintsWhole) {
    startPuzzle(g, 25, 20);
    setTitles(g, QStringLiteral("Wide"), QStringLiteral("Fill in each answer."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 2, 1, 1, QStringLiteral("The alphabet nearly"));
    place(g, 2, QStringLiteral("YEARS"), 1, 25, 1, QStringLiteral("They pass"));
    wordListFromPlaced(g);
    writeAllKinds();
    for (const PrintedPage& kind : kPrintedPages) {
        const QStringList counts = printed(kind, {kSquaresOffTheSheet})[0].split(u' ');
        ASSERT_EQ(counts.size(), 2) << kind.name;
        EXPECT_GE(counts[0].toInt(), 25) << kind.name;
        EXPECT_EQ(counts[1].toInt(), 0) << kind.name << ": of " << counts[0].toStdString() << " squares";
    }
}

} // namespace
