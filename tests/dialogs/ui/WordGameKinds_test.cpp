// The six word games from the Puzzles menu to a printed PDF: chooser, word source, options window.

#include "dialogs/ui/ChooserFixture.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

class WordGameKindsTest : public ChooserTest {};

// The options window on screen for the kind, whichever it is.
WordGameOptionsWnd* shownWindow() {
    // instance() is called only after exists() has said yes, so with none of the three windows
    // open the result is null, which the test asserts against.
    if (PrintJumbleWnd::exists())
        return PrintJumbleWnd::instance(globals());
    if (CartoonJumbleWnd::exists())
        return CartoonJumbleWnd::instance(globals());
    if (PrintScramWnd::exists())
        return PrintScramWnd::instance(globals());
    return nullptr;
}

TEST_F(WordGameKindsTest, EveryWordGamePrintsFromThePuzzlesMenuWithTheCurrentWords) {
    Globals& g = globals();
    placeWords(12);
    g.printpuzzle = true;
    g.printsolution = true;
    QTemporaryDir out;
    const struct {
        const char* item;
        int kind;
        const char* title;
    } kinds[] = {
        {"PuzzlesJumblewords", 8, "Word Jumble"},   {"PuzzlesJumbleClues", 9, "Clue Jumble"},
        {"PuzzlesCartoonJumble", 10, "Cartoon Jumble"}, {"PuzzlesWordmatch", 11, "Word Match"},
        {"PuzzlesCodeWords", 12, "Code Words"},     {"PuzzlesWordDefinitions", 13, "Word Definitions"},
    };
    for (const auto& k : kinds) {
        const QString file = out.filePath(QStringLiteral("kind%1.pdf").arg(k.kind));
        bool printed = false;
        int printedKind = 0;
        // Set anew in each pass because the lambda holds file, printed and printedKind by
        // reference, and these end with the pass. The kind is read as printing starts.
        setPrintStarter([&](QWidget*, const PrintJob&) {
            printedKind = kindCode(g.worksheet);
            printed = printPuzzleToPdf(globals(), file);
        });
        choose(k.item);
        ASSERT_TRUE(MenuWnd::exists()) << k.item;
        MenuWnd::instance()->CreateBtn->click();
        CurrentWnd* c = CurrentWnd::existing();
        ASSERT_TRUE(c) << k.item;
        whileShown([&] { c->CurrentButton->click(); },
                   [&] {
                       // A failed ASSERT in here leaves just this lambda; the checks on the
                       // printed file still run.
                       WordGameOptionsWnd* w = shownWindow();
                       ASSERT_TRUE(w) << k.item;
                       EXPECT_EQ(w->TitleField->text(), k.title);
                       // A secret word that every letter of which another placed word carries.
                       if (auto* j = qobject_cast<JumbleOptionsWnd*>(w)) {
                           // Rows are tried in order and the loop stops at the first accepted
                           // word, so that word stays selected for the print. Windows of other
                           // types skip this.
                           for (int r = 0; r < j->JumblePopupMenu->count(); ++r) {
                               j->JumblePopupMenu->setCurrentIndex(r);
                               if (j->checkjumble() == "Word accepted for Jumble")
                                   break;
                           }
                           ASSERT_TRUE(j->jok) << k.item;
                       }
                       MenuWnd::instance()->close();
                       // The button is looked up by object name, which is OKBtn in the window for
                       // kind 10 and PushButton1 in the others.
                       w->findChild<QPushButton*>(k.kind == 10 ? "OKBtn" : "PushButton1")->click();
                   });
        EXPECT_TRUE(printed) << k.item;
        EXPECT_EQ(printedKind, k.kind);
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // Counts page objects in the raw PDF bytes. The lookahead rejects "/Type /Pages", the page
        // tree node, which would otherwise raise the count.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        // With printpuzzle and printsolution both set, at least one page each is expected.
        EXPECT_GE(QString::fromLatin1(pdf.readAll()).count(page), 2) << k.item;
        EXPECT_TRUE(alerts.shown.empty()) << k.item;
    }
}

} // namespace
