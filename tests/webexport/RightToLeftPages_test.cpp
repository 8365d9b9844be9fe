// The web pages of a right-to-left puzzle: every page says its direction and the language of
// its words, the grid keeps its squares where the puzzle has them, and the scripts are told
// which way an Across word runs in that grid.

#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebAccess.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/twoframe/TwoFramePage.h"

#include <QRegularExpression>

using namespace qv;
using namespace qv::test;

namespace {

class RightToLeftPagesTest : public WebExportFixture {
protected:
    // Every page kind written for the puzzle in `g`, by file name.
    std::vector<std::pair<QString, QString>> writeEveryPage() {
        g.printhtmlsol = true;
        dialogs.choose(path(QStringLiteral("static.html")));
        dialogs.choose(path(QStringLiteral("staticSol.html")));
        ExportHTML();
        dialogs.choose(path(QStringLiteral("set.htm")));
        dialogs.choose(path(QStringLiteral("setSol.htm")));
        ExportHTMLPlayable();
        dialogs.choose(path(QStringLiteral("interactive.html")));
        dialogs.choose(path(QStringLiteral("interactiveSol.html")));
        startWebExport(kInteractiveWebPage);
        g.printhtmlsol = false;
        dialogs.choose(path(QStringLiteral("twoframe.html")));
        startWebExport(kPlayableWebPage);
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
    makeLeftwardHebrewPuzzle(g);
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

// The scripts' Across step is read from the grid itself: a Hebrew word laid leftward runs
// left, the same word laid rightward (as a left-to-right layout holds it) runs right, and a
// right-to-left list whose grid shows no way runs left.
TEST_F(RightToLeftPagesTest, TheAcrossStepFollowsTheGridAsItIsHeld) {
    makeLeftwardHebrewPuzzle(g);
    EXPECT_EQ(webAcrossStep(g), -1);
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
// in a leftward grid: the accessible names say "letter 1 of 4" there.
TEST_F(RightToLeftPagesTest, ALetterBoxCountsItsPlaceFromTheWordsFirstSquare) {
    makeLeftwardHebrewPuzzle(g);
    g.cluenum();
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

} // namespace
