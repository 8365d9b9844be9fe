#include "render/games/WordScramble.h"

#include "printoptions/JumbleWordTest.h"

#include "render/games/GameFixture.h"
#include "kinds/CrosswordReport.h"
#include "report/PdfPrinting.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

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

    // Prints the kind into a PDF and gives its bytes; a copy goes to QV_KEEP_GAME_PDF_DIR when set.
    QByteArray printKind(int kind, PuzzleKindTable r, const QString& label = QString()) {
        g.worksheet = kindFromCode(kind);
        g.Puzzletitle = QStringLiteral("Kind %1").arg(kind);
        const QString name = label.isEmpty() ? QStringLiteral("kind%1.pdf").arg(kind) : label;
        const QString file = dir.filePath(name);
        EXPECT_TRUE(printPuzzleToPdf(file, defaultPdfLayout(), r));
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

    QTemporaryDir dir;
};

TEST_F(GamePdfTest, EveryWordGamePrintsItsPuzzleAndAnswerSheetToPdf) {
    ASSERT_TRUE(checkJumbleWord());
    for (int kind : {8, 9, 10, 11, 12, 13}) {
        const QByteArray pdf = printKind(kind, puzzleKindDescriptors());
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << kind;
        EXPECT_GE(pageCount(pdf), 2) << kind;
        EXPECT_EQ(g.solution, 0);
    }
    EXPECT_TRUE(alerts.shown.empty());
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
}

} // namespace
