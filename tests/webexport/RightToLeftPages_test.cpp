// The web pages of a right-to-left puzzle: every page says its direction and the language of
// its words, the grid keeps its squares where the puzzle has them, and the scripts are told
// which way an Across word runs in that grid.

#include "model/ReadingWay.h"
#include "support/LayoutChecker.h"
#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebAccess.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/twoframe/TwoFramePage.h"

#include <QRegularExpression>

#include <map>

using namespace qv;
using namespace qv::test;

namespace {

class RightToLeftPagesTest : public WebExportFixture {
protected:
    // Every page kind written for the puzzle in `g`, by file name.
    std::vector<std::pair<QString, QString>> writeEveryPage() {
        web.printhtmlsol = true;
        dialogs.choose(path(QStringLiteral("static.html")));
        dialogs.choose(path(QStringLiteral("staticSol.html")));
        ExportHTML(globals(), web, files);
        dialogs.choose(path(QStringLiteral("set.htm")));
        dialogs.choose(path(QStringLiteral("setSol.htm")));
        ExportHTMLPlayable(globals(), web, files);
        dialogs.choose(path(QStringLiteral("interactive.html")));
        dialogs.choose(path(QStringLiteral("interactiveSol.html")));
        startWebExport(globals(), web, files, kInteractiveWebPage);
        web.printhtmlsol = false;
        dialogs.choose(path(QStringLiteral("twoframe.html")));
        startWebExport(globals(), web, files, kPlayableWebPage);
        EXPECT_TRUE(alerts.shown.empty());
        std::vector<std::pair<QString, QString>> pages;
        for (const char* file : {"static.html", "staticSol.html", "setmain.htm", "setc.htm", "setw.htm", "setSol.htm",
                                 "interactive.html", "interactiveSol.html", "twoframe.html"})
            pages.emplace_back(QString::fromLatin1(file), QString::fromUtf8(read(QString::fromLatin1(file))));
        return pages;
    }
    static int count(const QString& page, const QString& pattern) {
        return static_cast<int>(page.count(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)));
    }
};

// Every page of a Hebrew puzzle reads right to left from its root, its grid box keeps the
// puzzle's squares in place, and the clue lists say their words are Hebrew.
TEST_F(RightToLeftPagesTest, EveryPageOfAHebrewPuzzleReadsRightToLeft) {
    makeHebrewPuzzle(g);
    for (const auto& [file, page] : writeEveryPage()) {
        ASSERT_FALSE(page.isEmpty()) << file.toStdString();
        EXPECT_EQ(count(page, QStringLiteral("<html[^>]*\\sdir=\"rtl\"")), 1) << file.toStdString();
        if (page.contains(QStringLiteral("CLASS=\"GridBox\""), Qt::CaseInsensitive)) {
            EXPECT_EQ(count(page, QStringLiteral("CLASS=\"GridBox\"[^>]*\\sDIR=\"ltr\"")), 1) << file.toStdString();
        }
    }
    const auto pages = writeEveryPage();
    auto page = [&](const char* name) {
        for (const auto& [file, text] : pages)
            if (file == QLatin1String(name))
                return text;
        return QString();
    };
    EXPECT_EQ(count(page("static.html"), QStringLiteral("<SECTION [^>]*LANG=\"he\"")), 2);
    EXPECT_EQ(count(page("interactive.html"), QStringLiteral("<nav [^>]*lang=\"he\"")), 1);
    // The two-frame page builds its frames in its script: they take the direction too.
    EXPECT_TRUE(page("twoframe.html").contains(QStringLiteral("var PageDir = ' dir=\\\"rtl\\\"';")));
}

// A left-to-right puzzle's pages carry no direction at all: they stay as they were.
TEST_F(RightToLeftPagesTest, ALeftToRightPuzzleSaysNoDirection) {
    makePlainWebPuzzle(g);
    for (const auto& [file, page] : writeEveryPage()) {
        EXPECT_EQ(count(page, QStringLiteral("\\sdir=")), 0) << file.toStdString();
        EXPECT_EQ(count(page, QStringLiteral("\\slang=\"(he|ar)\"")), 0) << file.toStdString();
    }
    EXPECT_EQ(webAcrossStep(g), 1);
}

// The scripts' Across step is read from the grid the page is written from: the Hebrew
// crossword seen mirrored runs left on every page, a Hebrew word laid rightward in the tables
// runs right, and a right-to-left list whose grid shows no way runs left.
TEST_F(RightToLeftPagesTest, TheAcrossStepFollowsTheGridAsItIsHeld) {
    makeHebrewPuzzle(g);
    // The tables as laid out run right; the pages are written from the grid as it is seen.
    EXPECT_EQ(webAcrossStep(g), 1);
    const auto pages = writeEveryPage();
    for (const auto& [file, page] : pages) {
        if (file == QLatin1String("setc.htm") || file == QLatin1String("interactive.html") || file == QLatin1String("twoframe.html")) {
            EXPECT_EQ(count(page, QStringLiteral("AcrossStep = -1;")), 1) << file.toStdString();
        }
    }

    for (int x = 1; x <= g.xzone; ++x)
        for (int y = 1; y <= g.yzone; ++y)
            g.letter(x, y).clear();
    g.totalwords = 1;
    place(g, 1, QString::fromUtf8("שלום"), 2, 2, 1, QString::fromUtf8("ברכה"));
    EXPECT_EQ(webAcrossStep(g), 1);
    // Only a down word: nothing in the grid shows the way, the list's direction says it.
    place(g, 1, QString::fromUtf8("שלום"), 1, 2, 1, QString::fromUtf8("ברכה"));
    EXPECT_EQ(webAcrossStep(g), -1);
}

// A letter box's place in its Across word counts from the word's first square, on the right
// in the grid as seen: the accessible names say "letter 1 of 4" there.
TEST_F(RightToLeftPagesTest, ALetterBoxCountsItsPlaceFromTheWordsFirstSquare) {
    makeHebrewPuzzle(g);
    g.cluenum();
    const ShownColumns shown(g, webPuzzleRightToLeft(g));
    const struct {
        int x;
        int index;
    } cases[] = {{6, 1}, {5, 2}, {3, 4}};
    for (const auto& c : cases) {
        const BoxWords words = boxWords(g, c.x, 1);
        EXPECT_EQ(words.across.index, c.index) << c.x;
        EXPECT_EQ(words.across.length, 4) << c.x;
    }
}

// The grid the scripts of the pages hold (its letters L and its numbers, one array a row) is
// the grid view's picture of the crossword: read as a right-to-left reader reads it, every
// Across run from its right end is a placed word and the numbers go right to left; the clue
// links lead to each word's first square as seen.
TEST_F(RightToLeftPagesTest, ThePagesGridIsTheGridViewsPicture) {
    makeHebrewPuzzle(g);
    const auto pages = writeEveryPage();
    ASSERT_TRUE(readsRightToLeft(g));
    const ColumnOrder order = columnOrder(g);
    QStringList across;
    for (int k = 1; k <= g.totalwords; ++k)
        if (g.listd(k) == 2)
            across << g.list(k);
    static const QRegularExpression row(QStringLiteral("^(L|C|CL)\\[(\\d+)\\] = new Array\\((.*)\\);$"),
                                        QRegularExpression::MultilineOption);
    int checked = 0;
    for (const auto& [file, page] : pages) {
        std::map<QString, std::vector<QStringList>> arrays;
        for (auto it = row.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            QStringList items = m.captured(3).split(u',');
            for (QString& item : items)
                item = item.mid(1, item.size() - 2);
            arrays[m.captured(1)].push_back(items);
        }
        if (arrays[QStringLiteral("L")].empty())
            continue;
        const auto& letters = arrays[QStringLiteral("L")];
        const auto& numbers = arrays.count(QStringLiteral("CL")) ? arrays[QStringLiteral("CL")] : arrays[QStringLiteral("C")];
        ASSERT_EQ(static_cast<int>(letters.size()), g.yzone) << file.toStdString();
        ASSERT_EQ(static_cast<int>(numbers.size()), g.yzone) << file.toStdString();
        const SeenGrid seen{g.xzone, g.yzone, [&](int column, int r) { return letters[r - 1].value(column - 1); },
                            [&](int column, int r) { return numbers[r - 1].value(column - 1).toInt(); }};
        const QStringList problems = rightToLeftReadingProblems(seen, across);
        EXPECT_TRUE(problems.isEmpty()) << file.toStdString() << ": " << problems.join(QStringLiteral("; ")).toStdString();
        for (int r = 1; r <= g.yzone; ++r)
            for (int column = 1; column <= g.xzone; ++column)
                EXPECT_EQ(seen.letter(column, r), g.letter(order.shown(column), r)) << file.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 2); // the interactive page and the two-frame page
    // The playable set's clue links: Across 1 (שלום) starts in the top right square.
    for (const auto& [file, page] : pages) {
        if (file == QLatin1String("setc.htm")) {
            EXPECT_TRUE(page.contains(QStringLiteral("GoToClue('A',1,'B_6_1')"))) << page.toStdString();
        }
    }
    // The export left the tables as laid out.
    EXPECT_EQ(g.listx(1), 3);
    EXPECT_EQ(g.letter(3, 1), QString::fromUtf8("ש"));
}

} // namespace
