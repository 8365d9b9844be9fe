#include "render/games/WordScramble.h"

#include "printoptions/JumbleWordTest.h"

#include "render/games/GameFixture.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "support/PdfWords.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace qv;
using namespace qv::test;

namespace {

class GamePdfTest : public GameFixture {
protected:
    GamePdfTest() {
        setList({{"ELEPHANT", "The largest land animal, with a trunk"},
                 {"GIRAFFE", "Tallest animal, with a very long neck"},
                 {"PENGUIN", "A bird that swims but cannot fly"},
                 {"DOLPHIN", "A clever sea mammal"},
                 {"KANGAROO", "It carries its young in a pouch"},
                 {"TIGER", "Big striped cat"},
                 {"CAMEL", "It stores fat in its hump"},
                 {"ZEBRA", "Striped horse of Africa"},
                 {"OWL", "Night bird that hoots"},
                 {"RABBIT", "Long-eared burrowing animal"},
                 {"MONKEY", "It swings from tree to tree"},
                 {"SNAKE", ""}});
        g.Jumbleword = QStringLiteral("TIGER");
        g.JumbleClue = QStringLiteral("Striped and fierce.");
        g.Caption = QStringLiteral("Who ate all the bananas?");
        QImage art(120, 80, QImage::Format_RGB32);
        art.fill(QColor(250, 200, 40));
        g.Jumbleart = art;
        g.printjumblesolclue = true;
        g.printpuzzcolour = true;
        g.WordlistHeadingColour = QColor(0, 0, 160);
        g.WordlistColour = QColor(0, 100, 0);
        g.PuzzleColour = QColor(160, 0, 0);
        g.printborder = true;
        g.printsolution = true;
        g.printpuzzle = true;
        g.Lines = 2;
        g.titlefont = QStringLiteral("Arial");
        g.instructions = QStringLiteral("Instructions: Solve each word.");
    }

    static int pageCount(const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }

    // The words of each page of the last file printed, as a reader sees them, run together:
    // letters drawn a box apart make their word again.
    std::vector<QString> pageTexts(std::string* error) const {
        QString why;
        std::vector<QString> texts;
        for (const PdfPageWords& page : readPdfWords(lastFile, &why)) {
            QString text;
            for (const PdfWord& w : page.words)
                text += w.text;
            texts.push_back(text);
        }
        *error = why.toStdString();
        return texts;
    }

    // The puzzle sheet is headed by its title; the answer sheet, last, says it is the solution
    // and spells out the first word of the list; the puzzle sheet of a kind that hides the
    // words does not.
    void expectSheetsShowTheirWords(const std::string& kind, bool puzzleHidesTheWords) {
        std::string error;
        const std::vector<QString> pages = pageTexts(&error);
        ASSERT_GE(pages.size(), 2u) << kind << " " << error;
        EXPECT_TRUE(pages.front().contains(QString(g.Puzzletitle).remove(u' '))) << kind << ": " << pages.front().toStdString();
        EXPECT_TRUE(pages.back().contains(QStringLiteral("Solution"))) << kind << ": " << pages.back().toStdString();
        EXPECT_TRUE(pages.back().contains(QStringLiteral("ELEPHANT"))) << kind << ": " << pages.back().toStdString();
        if (puzzleHidesTheWords) {
            EXPECT_FALSE(pages.front().contains(QStringLiteral("ELEPHANT"))) << kind << ": " << pages.front().toStdString();
        }
    }

    // Prints the kind into a PDF and gives its bytes; a copy goes to QV_KEEP_GAME_PDF_DIR when set.
    QByteArray printKind(int kind, PuzzleKindTable r, const QString& label = QString()) {
        g.worksheet = kindFromCode(kind);
        g.Puzzletitle = QStringLiteral("Kind %1").arg(kind);
        const QString name = label.isEmpty() ? QStringLiteral("kind%1.pdf").arg(kind) : label;
        const QString file = dir.filePath(name);
        lastFile = file;
        EXPECT_TRUE(printPuzzleToPdf(globals(), file, defaultPdfLayout(), r));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        const QString keep = qEnvironmentVariable("QV_KEEP_GAME_PDF_DIR");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString to = keep + QStringLiteral("/") + name;
            QFile::remove(to);
            QFile::copy(file, to);
        }
        return pdf;
    }

    // Prints the kind to a PDF and reads its pages back as a reader sees them; at least the
    // puzzle sheet, or none when the file cannot be read.
    std::vector<PdfPageWords> printedPages(int kind) {
        printKind(kind, puzzleKindDescriptors());
        QString why;
        std::vector<PdfPageWords> pages = readPdfWords(lastFile, &why);
        EXPECT_FALSE(pages.empty()) << kind << " " << why.toStdString();
        return pages;
    }

    QTemporaryDir dir;
    QString lastFile;
};

TEST_F(GamePdfTest, EveryWordGamePrintsItsPuzzleAndAnswerSheetToPdf) {
    ASSERT_TRUE(checkJumbleWord(globals()));
    for (int kind : {8, 9, 10, 11, 12, 13}) {
        const QByteArray pdf = printKind(kind, puzzleKindDescriptors());
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << kind;
        EXPECT_GE(pageCount(pdf), 2) << kind;
        expectSheetsShowTheirWords(std::to_string(kind), kind != 11 && kind != 13);
        EXPECT_EQ(g.solution, 0);
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// A shown form of 25 wide letters, as a reader sees it on the printed sheet, ends before the
// writing lines of its row on both sheets of both jumbles: drawn on one line it ran on over the
// lines and the boxes of the secret word's letters.
TEST_F(GamePdfTest, AShownFormOfWideLettersEndsBeforeItsWritingLines) {
    setList({{"WMWMWMWMWMWMWMWMWMWMWMWMW", "Wide"}, {"MEOW", "A cat's word"}});
    g.Jumbleword = QStringLiteral("MEW");
    g.JumbleClue = QStringLiteral("A gull");
    for (int kind : {8, 9}) {
        const std::vector<PdfPageWords> pages = printedPages(kind);
        ASSERT_GE(pages.size(), 2u) << kind;
        int rows = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::vector<PdfWord>& words = pages[p].words;
            for (const PdfWord& number : words) {
                if (number.text != QStringLiteral("1.") && number.text != QStringLiteral("2."))
                    continue;
                // The row's shown form starts 25 units right of its number, its lines 230.
                const PdfWord* form = nullptr;
                for (const PdfWord& w : words)
                    if (std::abs(w.box.top() - number.box.top()) < 2 && w.box.left() > number.box.right() &&
                        (!form || w.box.left() < form->box.left()))
                        form = &w;
                if (!form)
                    continue;
                const double unit = (form->box.left() - number.box.left()) / 25;
                const double lines = number.box.left() + 230 * unit;
                ++rows;
                for (const PdfWord& w : words)
                    if (std::abs(w.box.top() - number.box.top()) < 2 && std::abs(w.box.left() - form->box.left()) < 1) {
                        EXPECT_LE(w.box.right(), lines + 0.5) << kind << " page " << p << ": " << w.text.toStdString();
                    }
            }
        }
        EXPECT_GE(rows, 4) << kind; // two rows on each of the two sheets
    }
}

// A 25-letter word of wide letters in column A, drawn smaller to end before column B, ends
// there as printed, at every clue size the preferences offer, on the word match's and the
// definitions' puzzle and answer sheets: its size was worked out in proportion and the face
// drawn at the nearest whole size, up to half a size larger, which ran the word over column B's
// row number.
TEST_F(GamePdfTest, AShrunkWideWordInColumnAEndsBeforeColumnB) {
    setList({{"MMMMMMMMMMMMMMMMMMMMMMMMM", "Wide"}, {"MEOW", "A cat's word"}});
    for (int size : {16, 14, 12, 11}) {
        g.cluesize = size;
        for (int kind : {11, 13}) {
            const std::vector<PdfPageWords> pages = printedPages(kind);
            ASSERT_GE(pages.size(), 2u) << kind;
            int rows = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                for (const PdfWord& word : pages[p].words) {
                    if (!word.text.startsWith(QStringLiteral("MMMMMMMMMM")))
                        continue;
                    ++rows;
                    // Whatever else stands on its row to its right starts after it.
                    for (const PdfWord& w : pages[p].words)
                        if (&w != &word && w.box.left() > word.box.left() && w.box.top() < word.box.bottom() &&
                            w.box.bottom() > word.box.top()) {
                            EXPECT_LE(word.box.right(), w.box.left()) << "size " << size << " kind " << kind << " page " << p
                                                                      << ": " << w.text.toStdString();
                        }
                }
            }
            EXPECT_GE(rows, 2) << "size " << size << " kind " << kind; // on the puzzle and the answer sheet
        }
    }
}

// The cartoon jumble's frame round a shown form of 25 wide letters holds all of it as printed:
// the form wraps onto a second line, which fell below a frame one line high. The frame's left
// side, 15 units left of the form, runs down beside every line of the form.
TEST_F(GamePdfTest, TheCartoonFrameHoldsEveryLineOfAWideForm) {
    setList({{"WMWWWWWWWWWWWWWWWWWWWWWWW", "Wide"}, {"MEOW", "A cat's word"}});
    g.Jumbleword = QStringLiteral("MEW");
    const std::vector<PdfPageWords> pages = printedPages(10);
    ASSERT_FALSE(pages.empty());
    // The form's lines: the words that start where the long form starts, 15 units inside the frame.
    std::vector<QRectF> lines;
    double formLeft = -1;
    for (const PdfWord& w : pages[0].words)
        if (w.text.startsWith(QStringLiteral("WWWWW")) || w.text.startsWith(QStringLiteral("MWWWW")))
            formLeft = w.box.left();
    ASSERT_GT(formLeft, 0) << "the long form is not on the puzzle sheet";
    for (const PdfWord& w : pages[0].words)
        if (std::abs(w.box.left() - formLeft) < 0.5 && w.text.contains(u'W'))
            lines.push_back(w.box);
    ASSERT_GE(lines.size(), 2u) << "a form of 25 wide letters wraps";

    // The sheet as printed, one pixel a point, grey.
    QProcess p;
    const QString png = dir.filePath(QStringLiteral("cartoon"));
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), lastFile, png});
    ASSERT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    const QImage sheet(png + QStringLiteral(".png"));
    ASSERT_FALSE(sheet.isNull());
    const int frameX = static_cast<int>(std::lround(formLeft - 15));
    for (const QRectF& line : lines) {
        bool inked = false;
        for (int x = frameX - 1; x <= frameX + 1; ++x)
            inked = inked || qGray(sheet.pixel(x, static_cast<int>(line.center().y()))) < 160;
        EXPECT_TRUE(inked) << "no frame beside the form's line at " << line.top();
    }
}

TEST_F(GamePdfTest, ClueWordScrambleSheetsPrintToPdf) {
    // No command prints them: a table of its own puts them in the word jumble's place.
    std::vector<PuzzleKindDescriptor> r = kindsWithoutBodies();
    PuzzleKindDescriptor& jumble = recordOf(r, PuzzleKind::WordJumble);
    jumble.sheet = [](Page& page, PrintSurface& s, const Globals& gl, int) { DrawWordScramble(page, s, gl, 0); };
    jumble.answer = [](Page& page, PrintSurface& s, const Globals& gl, int) { DrawWordScrambleSol(page, s, gl); };
    g.hints = 2;
    const QByteArray pdf = printKind(8, r, QStringLiteral("kind15.pdf"));
    EXPECT_GE(pageCount(pdf), 2);
    expectSheetsShowTheirWords("scramble", true);
}

} // namespace
