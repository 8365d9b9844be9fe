// The title and instructions a crossword was saved with, after other kinds were made from it:
// the crossword prints them again, and saving it keeps them in its file.

#include "dialogs/ui/ChooserFixture.h"

#include "controls/ui/SelectAllField.h"
#include "documents/IpuzFile.h"
#include "documents/PuzFile.h"
#include "documents/PuzzleFile.h"
#include "support/PuzzleFixtures.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/OptionsSheet.h"

#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

class KindTextsTest : public ChooserTest {
protected:
    // Makes the kind of the Puzzles item from the current crossword and prints it.
    void makeFromCurrent(const char* item) {
        openKind(item, [&] {
            auto* w = qobject_cast<OptionsSheet*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w) << item;
            // Left with Escape: the kind is made, nothing needs printing here.
            QTest::keyClick(w, Qt::Key_Escape);
        });
    }
    // What the crossword's print options window shows, left with Cancel.
    QStringList crosswordWindowTexts() {
        QStringList shown;
        whileShown([&] { choose("FilePrint"); },
                   [&] {
                       ASSERT_TRUE(PrintWnd::exists());
                       PrintWnd* p = PrintWnd::instance(globals());
                       shown << p->TitleField->text() << p->InstructionsArea->toPlainText();
                       p->CancelBtn->click();
                   });
        return shown;
    }
};

// The menu items that make each of the twelve kinds from the crossword.
const char* const kKindItems[] = {"AppkExtraPuzzlesCommunicativeCrossword", "PuzzlesClueless",
                                  "ExtraPuzzlesNoPeekyCrossword", "PuzzlesStandard", "PuzzlesClue", "PuzzlesCircle",
                                  "PuzzlesJumblewords", "PuzzlesJumbleClues", "PuzzlesCartoonJumble",
                                  "PuzzlesWordmatch", "PuzzlesCodeWords", "PuzzlesWordDefinitions"};

TEST_F(KindTextsTest, ASavedCrosswordKeepsItsTitleAfterAnotherKindIsMadeFromIt) {
    const QString title = QStringLiteral("Sciences naturelles – Café");
    const QString instructions = QStringLiteral("Solve these science clues, then check the answers.");
    QTemporaryDir dir;
    for (const char* item : kKindItems) {
        SCOPED_TRACE(item);
        Globals& g = globals();
        placeWords(8);
        const QString file = dir.filePath(QLatin1String(item) + QStringLiteral(".qvxtext"));
        g.Puzzletitle = g.savepuzzletitle = title;
        g.instructions = g.saveinstructions = instructions;
        dialogs.script.push_back(file);
        choose("FileSaveAs");
        dialogs.script.push_back(file);
        choose("FileOpen");
        ASSERT_EQ(g.Puzzletitle, title);

        makeFromCurrent(item);
        EXPECT_EQ(crosswordWindowTexts(), QStringList({title, instructions}));
        EXPECT_EQ(g.Puzzletitle, title);
        EXPECT_EQ(g.instructions, instructions);

        // Left without a print, the visit changed nothing; saved again under the same name and
        // read back, the file still holds them.
        EXPECT_FALSE(g.gsavecrossword);
        dialogs.script.push_back(file);
        choose("FileSaveAs");
        dialogs.script.push_back(file);
        choose("FileOpen");
        EXPECT_EQ(g.Puzzletitle, title);
        EXPECT_EQ(g.instructions, instructions);
    }
}

// File > Export's crossword items, after another kind was made from the crossword and left: the
// crossword goes out with the title and instructions its puzzle file holds, in both formats,
// not with those of the kind left behind.
TEST_F(KindTextsTest, ACrosswordExportedAfterAnotherKindKeepsItsOwnTitle) {
    const QString title = QStringLiteral("Sciences naturelles : Café");
    const QString instructions = QStringLiteral("Solve these science clues, then check the answers.");
    QTemporaryDir dir;
    Globals& g = globals();
    placeWords(8);
    g.Puzzletitle = g.savepuzzletitle = title;
    g.instructions = g.saveinstructions = instructions;
    const QString file = dir.filePath(QStringLiteral("science.qvxtext"));
    dialogs.script.push_back(file);
    choose("FileSaveAs");
    const PuzzleReadResult saved = readPuzzleFile(fileBytes(file));
    ASSERT_TRUE(saved.ok());
    ASSERT_EQ(saved.content->Puzzletitle, title);
    ASSERT_EQ(saved.content->instructions, instructions);

    for (const char* item : kKindItems) {
        SCOPED_TRACE(item);
        makeFromCurrent(item);
        const struct {
            const char* ending;
            const char* command;
            ImportRead (*read)(QByteArrayView);
        } formats[] = {{".ipuz", "ExportIpuzCrossword", readIpuz}, {".puz", "ExportAcrossLite", readPuz}};
        for (const auto& f : formats) {
            SCOPED_TRACE(f.ending);
            const QString out = dir.filePath(QLatin1String(item) + QLatin1String(f.ending));
            dialogs.script.push_back(out);
            choose(f.command);
            const ImportRead back = f.read(fileBytes(out));
            ASSERT_TRUE(back.ok());
            EXPECT_EQ(back.puzzle->title, title);
            EXPECT_EQ(back.puzzle->intro, instructions);
        }
    }
}

} // namespace
