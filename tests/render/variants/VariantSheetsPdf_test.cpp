/*
 * Prints whole crossword variants to real PDF files and checks the file header and the number of
 * pages. Each test builds a puzzle, either by typing words from a data file or by placing a word
 * list, then chooses the kind in g.worksheet, calls Instruct and sets the options for that kind.
 * Printing reads all of this from the shared globals, so the setup must be complete before print
 * is called.
 */
#include "render/crossword/SheetFixture.h"

#include "render/variants/LetterCode.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// The crossword variants through the program's renderer table and the whole report into real
// PDF files. Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.
class VariantSheetsPdfTest : public SheetFixture {
protected:
    VariantSheetsPdfTest() {
        g.puzzlefont = QStringLiteral("Arial");
        g.titlefont = QStringLiteral("Arial");
        g.cluefont = QStringLiteral("Arial");
        g.printborder = true;
        g.printfooter = true;
        g.footer = QStringLiteral("Page *PageNumber*");
        g.printsolution = true;
        g.printpuzzle = true;
        g.solutiontype = 1;
    }

    void typeCrossword(int count) {
        QFile f(QStringLiteral(QV_TEST_DATA_DIR "/crossword_clues.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            // Counts words in the puzzle rather than lines read, so a line that adds no word does
            // not use up the quota. The final assertion catches a file that runs out first.
            if (g.totalwords >= count)
                break;
            const qsizetype tab = line.indexOf(u'\t');
            // tab is -1 when the line has no tab and 0 when the word before it is empty; both are
            // skipped.
            if (line.startsWith(u'#') || tab <= 0)
                continue;
            type(line.left(tab), line.mid(tab + 1));
        }
        ASSERT_GE(g.totalwords, count);
    }

    static int pageCount(const QByteArray& pdf) {
        // The lookahead rejects the page tree node, so "/Type /Pages" is not counted as a page.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }

    // Prints the current puzzle to a PDF and gives back its bytes.
    QByteArray print(const QString& name) {
        // The folder is deleted when this function returns, so the bytes must be read, and any
        // kept copy made, before then.
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        EXPECT_TRUE(printPuzzleToPdf(globals(), file));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
        if (!keep.isEmpty()) {
            // QFile::copy does not overwrite, so a file kept from an earlier run has to go first.
            QFile::remove(keep + "/" + name);
            QFile::copy(file, keep + "/" + name);
        }
        return pdf;
    }
};

TEST_F(VariantSheetsPdfTest, CommunicativePairAndAnswers) {
    g.startpos = 1;
    typeCrossword(14);
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    Instruct(globals());
    // Set after Instruct, so these are the values the print starts from whatever Instruct puts in
    // place.
    g.Communicative = 3;
    g.blackouts = 0;
    const QByteArray pdf = print(QStringLiteral("communicative.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The across sheet, the down sheet, the answers.
    EXPECT_EQ(pageCount(pdf), 3);
}

TEST_F(VariantSheetsPdfTest, CodeCrackerFromTheCurrentCrossword) {
    g.startpos = 1;
    typeCrossword(14);
    g.worksheet = PuzzleKind::CluelessCrossword;
    g.currentclueless = 1;
    // The clueless kind has its own word count and grid size, filled here from the crossword just
    // typed to match currentclueless = 1.
    g.ftotalwords = g.totalwords;
    g.fxzone = g.xzone;
    g.fyzone = g.yzone;
    g.message = true;
    Instruct(globals());
    g.level = 2;
    g.hints = 2;
    g.cmess = QStringLiteral("Meet me at the library at noon");
    const QByteArray pdf = print(QStringLiteral("codecracker.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST_F(VariantSheetsPdfTest, CluelessFromAWordList) {
    const QStringList words = {"ELEPHANT", "GIRAFFE", "TIGER", "ZEBRA", "MONKEY", "LION", "HIPPO", "RHINO",
                               "CAMEL", "PANDA", "KOALA", "OTTER", "BEAVER", "RABBIT", "DONKEY", "TURTLE"};
    g.fwcnt = static_cast<int>(words.size());
    for (int i = 0; i < g.fwcnt; ++i)
        g.fwords(i + 1) = words[i];
    g.oldxzone = g.xzone;
    g.oldyzone = g.yzone;
    // The grid size must be in place before SetCWords lays out the words; the former size is kept
    // in oldxzone and oldyzone.
    g.xzone = g.yzone = g.fxzone = g.fyzone = 15;
    g.SetCWords();
    // Guards against a nearly empty grid, which could still print two pages and pass.
    ASSERT_GT(g.ftotalwords, 5);
    g.worksheet = PuzzleKind::CluelessCrossword;
    g.currentclueless = 0;
    g.message = true;
    Instruct(globals());
    g.level = 1;
    g.hints = 1;
    g.Wordlistlines = true;
    g.cmess = QStringLiteral("Animals are fun");
    const QByteArray pdf = print(QStringLiteral("clueless.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pageCount(pdf), 2);
}

} // namespace
