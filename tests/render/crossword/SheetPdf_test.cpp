#include "render/crossword/SheetFixture.h"

#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "support/PdfWords.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using namespace qv;
using namespace qv::test;

namespace {

class SheetPdfTest : public SheetFixture {
protected:
    // Types words with long clues until at least `count` of them are placed (a word that
    // crosses can bring waiting unused words in with it).
    void typeCrossword(int count) {
        QFile f(QStringLiteral(QV_TEST_DATA_DIR "/crossword_clues.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (g.totalwords >= count)
                break;
            const qsizetype tab = line.indexOf(u'\t');
            if (line.startsWith(u'#') || tab <= 0)
                continue;
            type(line.left(tab), line.mid(tab + 1));
        }
        ASSERT_GE(g.totalwords, count);
    }

    // The settings of a crossword sheet with its clues in Arial and the usual instructions;
    // each test sets what it looks at besides.
    void useArialClueSheet() {
        g.worksheet = PuzzleKind::StandardCrossword;
        g.cluefont = g.titlefont = g.puzzlefont = QStringLiteral("Arial");
        g.PrintLanguage = QStringLiteral("Default");
        g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
        g.answerlength = true;
        g.printclues = true;
        g.printwordlist = false;
        g.printsolution = false;
        g.printborder = true;
    }

    static int pageCount(const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }
};

// A crossword of some 40 words with long clues in one column, its word list and its answer sheet,
// through the program's renderer table into a real PDF file. Set QV_KEEP_SHEET_PDF to a file
// name to keep a copy of the sheets for looking at.
TEST_F(SheetPdfTest, FortyWordCrosswordPrintsOnSeveralSheets) {
    g.startpos = 1;
    typeCrossword(40);
    g.worksheet = PuzzleKind::StandardCrossword;
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 12;
    g.titlefont = QStringLiteral("Arial");
    g.puzzlefont = QStringLiteral("Arial");
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.answerlength = true;
    g.printclues = true;
    g.cluecolumns = 1;
    g.printwordlist = true;
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printsolution = true;
    g.solutiontype = 1;
    g.blackouts = 0;
    g.hints = 1;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("crossword.pdf"));
    ASSERT_TRUE(printPuzzleToPdf(globals(), file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The grid and the first clues, the rest of the clues and the word list, the answers.
    EXPECT_GE(pageCount(pdf), 3);
    EXPECT_EQ(g.solution, 0);

    const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(file, keep);
    }

    // The same puzzle on the recording job: every clue is drawn once.
    ReportHarness<> h(puzzleKindDescriptors());
    h.run();
    std::map<int, int> entries; // clue number -> across and down entries with it
    for (int k = 1; k <= g.ac; ++k)
        ++entries[g.aq(k)];
    for (int k = 1; k <= g.dc; ++k)
        ++entries[g.dq(k)];
    EXPECT_EQ(g.ac + g.dc, g.totalwords);
    for (const auto& [number, count] : entries)
        EXPECT_EQ(find(h.job(), QStringLiteral("%1)").arg(number)).count, count) << number;
    EXPECT_GE(h.job().sheets.size(), 3u);
}

// Clue lists that run on to later sheets head each continued list there, in one column and in
// two, on every paper; read back from the PDF as a person sees it.
TEST_F(SheetPdfTest, ContinuedClueListsCarryTheirHeadingOnEveryLaterSheet) {
    g.startpos = 1;
    typeCrossword(40);
    useArialClueSheet();
    g.cluesize = 12;
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");

    const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
        {"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}};
    for (const int columns : {1, 2}) {
        for (const auto& [paperName, paperId] : papers) {
            g.cluecolumns = columns;
            const std::string where = std::string(paperName) + ", " + std::to_string(columns) + " column(s)";
            const QPageLayout layout(QPageSize(paperId), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Point);
            QTemporaryDir dir;
            const QString name = QStringLiteral("continued-%1-%2.pdf").arg(columns).arg(QString::fromLatin1(paperName));
            const QString file = dir.filePath(name);
            ASSERT_TRUE(printPuzzleToPdf(globals(), file, layout)) << where;
            const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
            if (!keep.isEmpty() && QDir().mkpath(keep)) {
                QFile::remove(keep + u'/' + name);
                QFile::copy(file, keep + u'/' + name);
            }
            QString error;
            const auto pages = readPdfWords(file, &error);
            ASSERT_GE(pages.size(), 2u) << where << error.toStdString();
            int continuedHeadings = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                const std::string at = where + ", sheet " + std::to_string(p + 1);
                const auto& words = pages[p].words;
                // Clue numbers ("12)") and list headings ("Across", "Down (continued)").
                std::vector<PdfWord> numbers;
                std::vector<PdfWord> headings;
                for (size_t w = 0; w < words.size(); ++w) {
                    static const QRegularExpression number(QStringLiteral("^\\d+\\)$"));
                    if (number.match(words[w].text).hasMatch())
                        numbers.push_back(words[w]);
                    if (words[w].text == QLatin1String("Across") || words[w].text == QLatin1String("Down"))
                        headings.push_back(words[w]);
                    if (words[w].text == QLatin1String("(continued)")) {
                        ++continuedHeadings;
                        EXPECT_GT(p, 0u) << at << ": the first sheet continues nothing";
                        ASSERT_GT(w, 0u) << at;
                        EXPECT_TRUE(words[w - 1].text == QLatin1String("Across") || words[w - 1].text == QLatin1String("Down"))
                            << at << ": " << words[w - 1].text.toStdString();
                    }
                }
                // Every clue stands below the heading of its own column: the nearest heading
                // that starts just right of its number.
                for (const PdfWord& n : numbers) {
                    const PdfWord* over = nullptr;
                    for (const PdfWord& h : headings)
                        if (h.box.left() <= n.box.right() + 20 && (!over || h.box.left() > over->box.left()))
                            over = &h;
                    ASSERT_NE(over, nullptr) << at << ": clue " << n.text.toStdString() << " has no heading";
                    EXPECT_LT(over->box.bottom(), n.box.top()) << at << ": clue " << n.text.toStdString();
                }
            }
            EXPECT_GT(continuedHeadings, 0) << where;
        }
    }
}

// Clue headings as long as the preferences window takes them wrap in their columns at the larger
// clue sizes; the clues under them start below their last line, in one column and in two.
TEST_F(SheetPdfTest, LongClueHeadingsStandAboveTheirClues) {
    g.startpos = 1;
    typeCrossword(8);
    useArialClueSheet();
    g.printfooter = false;

    const std::pair<QString, QString> headings[] = {
        {QStringLiteral("Across"), QStringLiteral("Down")},
        {QStringLiteral("Horizontal clues for Chapter 1"), QStringLiteral("Vertical clues for Chapter 12")},
        {QString(30, u'W'), QString(30, u'W')},
    };
    for (const int columns : {1, 2}) {
        for (const int size : {12, 14, 16}) {
            for (const auto& [across, down] : headings) {
                g.cluecolumns = columns;
                g.cluesize = size;
                g.acrosstitle = across;
                g.downtitle = down;
                const std::string where = std::to_string(columns) + " column(s), size " + std::to_string(size) +
                                          ", \"" + across.toStdString() + "\"";
                QTemporaryDir dir;
                const QString file = dir.filePath(QStringLiteral("headings.pdf"));
                ASSERT_TRUE(printPuzzleToPdf(globals(), file)) << where;
                QString error;
                const auto pages = readPdfWords(file, &error);
                ASSERT_FALSE(pages.empty()) << where << error.toStdString();
                for (size_t p = 0; p < pages.size(); ++p)
                    EXPECT_EQ(overlappingWords(pages[p]), QStringList()) << where << ", sheet " << p + 1;
            }
        }
    }
}

} // namespace
