#include "render/findaword/FindAWordFixture.h"

#include "kinds/Instruct.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "support/ReportHarness.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// Each find-a-word kind through the program's renderer table, laid out from a fixed random
// source, into a real PDF file with its answer sheet. Set QV_KEEP_SHEET_PDF_DIR to a folder to
// keep the files ("findaword-5.pdf" and so on) for looking at.
class FindAWordPdfTest : public FindAWordFixture {
protected:
    FindAWordPdfTest() {
        g.applyDefaultColours();
        g.titlefont = QStringLiteral("Arial");
        g.titlesize = 24;
        g.cluesize = 12;
        g.printpuzzle = true;
        g.printsolution = true;
        g.printclues = true;
        g.printborder = true;
        g.printfooter = true;
        g.printcolour = true;
        g.footer = QStringLiteral("Page *PageNumber*");
        g.direction = 2;
        fillletters(globals());
        const QStringList words = {"PLANET", "COMET", "ORBIT",   "GALAXY", "NEBULA",  "ROCKET", "SATURN",
                                   "VENUS",  "MARS",  "JUPITER", "METEOR", "ECLIPSE", "LUNAR",  "SOLAR",
                                   "STAR",   "MOON",  "CRATER",  "ASTEROID"};
        for (int i = 0; i < words.size(); ++i) {
            g.fwords(i + 1) = words[i];
            g.fclues(i + 1) = i % 5 == 3 ? QString() : QStringLiteral("A clue for the word %1, long enough to wrap onto a second line of the list").arg(i + 1);
        }
        g.fwcnt = static_cast<int>(words.size());
    }

    void layOut(int kind, int columns, int rows) {
        g.worksheet = kindFromCode(kind);
        g.fxzone = columns;
        g.fyzone = rows;
        g.SetFwords();
        Instruct(globals());
        ASSERT_GT(g.ftotalwords, 0);
    }

    static int pageCount(const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }

    int print(int kind) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("findaword-%1.pdf").arg(kind));
        EXPECT_TRUE(printPuzzleToPdf(globals(), file));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF_DIR");
        if (!keep.isEmpty()) {
            const QString target = keep + QStringLiteral("/findaword-%1.pdf").arg(kind);
            QFile::remove(target);
            QFile::copy(file, target);
        }
        return pageCount(pdf);
    }
};

TEST_F(FindAWordPdfTest, FindAWordPrintsItsPuzzleAndAnswerSheets) {
    layOut(5, 20, 20);
    g.wordlisttype = 1;
    EXPECT_EQ(print(5), 2);
    // The same puzzle on the recording job: every placed word is in both lists.
    ReportHarness<> h(puzzleKindDescriptors());
    h.run();
    ASSERT_EQ(h.job().sheets.size(), 2u);
    for (int k = 1; k <= g.ftotalwords; ++k) {
        EXPECT_NE(h.text(0, g.flist(k)), nullptr) << g.flist(k).toStdString();
        EXPECT_NE(h.text(1, g.flist(k)), nullptr) << g.flist(k).toStdString();
    }
    EXPECT_NE(h.text(0, "WORDLIST"), nullptr);
    EXPECT_NE(h.text(1, "WORDLIST SOLUTION"), nullptr);
}

TEST_F(FindAWordPdfTest, ClueFindAWordPrintsItsCluesAndAnswerSheet) {
    layOut(6, 18, 18);
    g.wordlisttype = 4;
    g.misscnt = 0;
    for (int k = 1; k <= g.fwcnt; ++k)
        g.misscnt += g.fclues(k).isEmpty() ? 1 : 0;
    EXPECT_GE(print(6), 2);
    ReportHarness<> h(puzzleKindDescriptors());
    h.run();
    EXPECT_NE(h.text(0, "Puzzle Clues"), nullptr);
    // Answer lines and clues carry the same numbers.
    for (int k = 1; k <= g.ftotalwords; ++k) {
        const bool clue = !g.currfclues(k).isEmpty();
        EXPECT_EQ(h.text(0, QStringLiteral("%1.").arg(k)) != nullptr, clue) << k;
        bool listed = false;
        for (size_t s = 0; s < h.job().sheets.size(); ++s)
            listed = listed || h.text(s, QStringLiteral("%1. ").arg(k)) != nullptr;
        EXPECT_EQ(listed, clue) << k;
    }
    EXPECT_EQ(g.xzone, 25); // the crossword keeps its own size
    EXPECT_EQ(g.yzone, 20);
}

TEST_F(FindAWordPdfTest, CircleFindAWordPrintsItsRingsAndAnswerSheet) {
    layOut(7, 20, 8);
    g.wordlisttype = 2;
    EXPECT_EQ(print(7), 2);
    EXPECT_EQ(g.fxzone, 20);
    EXPECT_EQ(g.fyzone, 8);
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(g.circlet(r).size(), 20);
}

} // namespace
