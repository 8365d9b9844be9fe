// What one kind's print options window leaves for the other kinds, through the real main
// window, the puzzle kind chooser and the options windows: the title and instructions the user
// typed for a kind, the switches a window shows for its own kind only, and the notice of the
// words a word game leaves out. The sheets go to PDF files and are read back as text.

#include "dialogs/ui/ChooserFixture.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintCluelessWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "printoptions/ui/JumbleOptionsWnd.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class KindSettingsTest : public ChooserTest {
protected:
    KindSettingsTest() {
        // Each print goes to a PDF file of its own; its text is kept for the checks.
        setPrintStarter([this](QWidget*, const PrintJob&) {
            const QString file = dir.filePath(QStringLiteral("sheet%1.pdf").arg(sheets.size()));
            printedKinds.push_back(kindCode(globals().worksheet));
            alertsBeforePrint.push_back(alerts.shown.size());
            bordersAndNames.push_back({globals().printborder, globals().PrintDate});
            ASSERT_TRUE(printPuzzleToPdf(globals(), file));
            sheets.push_back(pdfText(file));
            // QV_KEEP_SHEET_PDF_DIR keeps each print on Letter and on A5, for looking at.
            const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF_DIR");
            if (!keep.isEmpty()) {
                const QString name = QStringLiteral("%1/%2-sheet%3-kind%4")
                                         .arg(keep, QString::fromLatin1(
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                         .arg(sheets.size())
                                         .arg(printedKinds.back());
                QFile::remove(name + QStringLiteral("-letter.pdf"));
                QFile::copy(file, name + QStringLiteral("-letter.pdf"));
                printPuzzleToPdf(globals(), name + QStringLiteral("-a5.pdf"),
                                 QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                             QPageLayout::Point));
            }
        });
    }

    void SetUp() override {
        // The sheets are read back with poppler's pdftotext (scripts/install-deps.sh --tests).
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "pdftotext is not installed";
            GTEST_SKIP() << "pdftotext is not installed: the sheets cannot be read back";
        }
    }

    static QString pdfText(const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QString();
        // One blank between words, whatever the layout put there.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    // File > Print, running `act` on the crossword's options window.
    void filePrint(const std::function<void()>& act) {
        whileShown([&] { choose("FilePrint"); }, act);
    }

    // Types over a field's text as the user does.
    static void typeOver(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    static void typeOver(LimitedTextArea* area, const QString& text) {
        area->selectAll();
        QTest::keyClicks(area, text);
    }

    QTemporaryDir dir;
    std::vector<QString> sheets;
    std::vector<size_t> alertsBeforePrint;
    // The Border and Name: switches each print was made with.
    std::vector<std::pair<bool, bool>> bordersAndNames;
};

// Text typed into the crossword's title and instructions stays through every File > Print
// of a puzzle that was not opened from a file, and through printing other kinds in between;
// each kind keeps its own. A new document starts from the defaults again.
TEST_F(KindSettingsTest, TypedTitleAndInstructionsStayWithTheirKind) {
    placeWords(8);
    const QString title = QStringLiteral("Spelling Week 3");
    const QString said = QStringLiteral("Write each answer in the grid, then colour it in.");
    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        EXPECT_EQ(p->TitleField->text(), "Crossword Puzzle");
        typeOver(p->TitleField, title);
        typeOver(p->InstructionsArea, said);
        p->OKBtn->click();
    });
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets[0].contains(said)) << sheets[0].toStdString();

    const QString findSaid = QStringLiteral("Circle the planets you can find.");
    auto checkCrossword = [&](const char* when) {
        filePrint([&] {
            PrintWnd* p = PrintWnd::instance(globals());
            EXPECT_EQ(p->TitleField->text(), title) << when;
            EXPECT_EQ(p->InstructionsArea->toPlainText(), said) << when;
            p->OKBtn->click();
        });
        EXPECT_TRUE(sheets.back().contains(title)) << when;
        EXPECT_TRUE(sheets.back().contains(said)) << when;
        EXPECT_EQ(printedKinds.back(), 1) << when;
    };
    checkCrossword("second print");

    // A detour through the find-a-word, with texts of its own.
    openKind("PuzzlesStandard", [&] {
        PrintFWnd* f = PrintFWnd::instance(globals());
        EXPECT_EQ(f->TitleField->text(), "Find-A-Word Puzzle");
        EXPECT_FALSE(f->InstructionsArea->toPlainText().contains(said));
        typeOver(f->InstructionsArea, findSaid);
        f->OKBtn->click();
    });
    EXPECT_EQ(printedKinds.back(), 5);
    EXPECT_TRUE(sheets.back().contains(findSaid));
    checkCrossword("after the find-a-word");
    // The find-a-word gets its own text back, with the direction hint after it once.
    openKind("PuzzlesStandard", [&] {
        PrintFWnd* f = PrintFWnd::instance(globals());
        EXPECT_TRUE(f->InstructionsArea->toPlainText().startsWith(findSaid)) << f->InstructionsArea->toPlainText().toStdString();
        EXPECT_EQ(f->InstructionsArea->toPlainText().count(QStringLiteral("(Hint:")), 1);
        f->CancelBtn->click();
    });

    // A word-list style asks for its defaults: they replace the typed text, and stay.
    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        p->AnagramCluesBtn->click();
        EXPECT_EQ(p->InstructionsArea->toPlainText(), App::kInstruct1());
        p->OKBtn->click();
    });
    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        EXPECT_EQ(p->InstructionsArea->toPlainText(), App::kInstruct1());
        EXPECT_EQ(p->TitleField->text(), title);
        p->CancelBtn->click();
    });

    // A new document starts from the defaults (nothing to save first: no prompt).
    globals().gsavecrossword = false;
    choose("FileNew");
    placeWords(8);
    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        EXPECT_EQ(p->TitleField->text(), "Crossword Puzzle");
        EXPECT_EQ(p->InstructionsArea->toPlainText(), App::kInstruct());
        p->CancelBtn->click();
    });
    EXPECT_TRUE(alerts.shown.empty());
}

// The no-peeky window shows "Append Word Length" off and prints no lengths, but the standard
// crossword printed after it still appends them; the circle's Border box prints the circle's
// footer without turning the footer on for the other kinds; the clue-less crossword's Message
// box leaves the other kinds' clue lists alone.
TEST_F(KindSettingsTest, AWindowChangesOnlyWhatItShowsForItsOwnKind) {
    Globals& g = globals();
    placeWords(8);
    g.footer = QStringLiteral("Room 12 footer line");
    g.printfooter = false;
    g.printborder = true;
    g.printclues = true;
    g.printsolution = false;
    g.solution = 0; // as unticking Solution leaves it
    const QString length = QStringLiteral("Clue of PLANET (6)");

    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        EXPECT_TRUE(p->AnswerLenBox->isChecked());
        p->OKBtn->click();
    });
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets[0].contains(length)) << sheets[0].toStdString();
    EXPECT_FALSE(sheets[0].contains(g.footer));

    openKind("ExtraPuzzlesNoPeekyCrossword", [&] {
        PrintNoPeekyWnd* n = PrintNoPeekyWnd::instance(globals());
        EXPECT_FALSE(n->AnswerLenBox->isChecked());
        EXPECT_FALSE(n->AnswerLenBox->isEnabled());
        n->OKBtn->click();
    });
    ASSERT_EQ(printedKinds.back(), 4);
    EXPECT_TRUE(sheets.back().contains(QStringLiteral("Clue of PLANET"))) << sheets.back().toStdString();
    EXPECT_FALSE(sheets.back().contains(length));
    EXPECT_TRUE(g.answerlength);

    openKind("PuzzlesCircle", [&] {
        PrintCircleWnd* c = PrintCircleWnd::instance(globals());
        EXPECT_TRUE(c->BorderCheck->isChecked());
        EXPECT_FALSE(c->BorderCheck->toolTip().isEmpty());
        c->BorderCheck->click(); // off and on again
        c->BorderCheck->click();
        c->OKBtn->click();
    });
    ASSERT_EQ(printedKinds.back(), 7);
    EXPECT_TRUE(sheets.back().contains(g.footer)) << sheets.back().toStdString();
    EXPECT_FALSE(g.printfooter);

    openKind("PuzzlesClueless", [&] {
        PrintCluelessWnd* c = PrintCluelessWnd::instance(globals());
        if (c->MessageCheck->isChecked())
            c->MessageCheck->click();
        c->OKBtn->click();
    });
    ASSERT_EQ(printedKinds.back(), 3);
    EXPECT_TRUE(g.printclues);

    filePrint([&] {
        PrintWnd* p = PrintWnd::instance(globals());
        EXPECT_TRUE(p->AnswerLenBox->isChecked());
        EXPECT_FALSE(p->FooterCheck->isChecked());
        EXPECT_TRUE(p->CluesCheck->isChecked());
        p->OKBtn->click();
    });
    ASSERT_EQ(printedKinds.back(), 1);
    EXPECT_TRUE(sheets.back().contains(length)) << sheets.back().toStdString();
    EXPECT_FALSE(sheets.back().contains(g.footer));
}

// Border and Name: unticked in the word definitions' and then the word match's window, they
// stay ticked for the crossword: File > Print opens and prints it with its border and name line.
// Each word game's window opens again as it was left, and the other keeps its own.
TEST_F(KindSettingsTest, BorderAndNameStayWithTheirOwnKind) {
    Globals& g = globals();
    placeWords(8);
    g.printborder = true;
    g.PrintDate = false;
    g.printsolution = false;
    const auto printCrossword = [&](const std::string& when) {
        SCOPED_TRACE(when);
        filePrint([&] {
            PrintWnd* p = PrintWnd::instance(globals());
            EXPECT_TRUE(p->BorderCheck->isChecked());
            EXPECT_TRUE(p->DateCB->isChecked());
            p->OKBtn->click();
        });
        ASSERT_EQ(printedKinds.back(), 1);
        EXPECT_EQ(bordersAndNames.back(), std::make_pair(true, true));
        EXPECT_TRUE(sheets.back().contains(App::kName(QString()))) << sheets.back().toStdString();
    };
    printCrossword("before the word games");
    const struct {
        const char* item;
        int kind;
    } games[] = {{"PuzzlesWordDefinitions", 13}, {"PuzzlesWordmatch", 11}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.item);
        openKind(game.item, [&] {
            PrintScramWnd* s = PrintScramWnd::instance(globals());
            EXPECT_TRUE(s->BorderCheck->isChecked()) << "a kind starts from the crossword's switches";
            EXPECT_TRUE(s->DateCB->isChecked());
            s->BorderCheck->click();
            s->DateCB->click();
            s->OKBtn->click();
        });
        ASSERT_EQ(printedKinds.back(), game.kind);
        EXPECT_EQ(bordersAndNames.back(), std::make_pair(false, false));
        EXPECT_FALSE(sheets.back().contains(App::kName(QString())));
        printCrossword(std::string("after ") + game.item);
    }
    for (const auto& game : games)
        openKind(game.item, [&] {
            PrintScramWnd* s = PrintScramWnd::instance(globals());
            EXPECT_FALSE(s->BorderCheck->isChecked()) << game.item;
            EXPECT_FALSE(s->DateCB->isChecked()) << game.item;
            s->CancelBtn->click();
        });
    // Another kind's window, never used before, starts from the crossword's switches.
    openKind("PuzzlesStandard", [&] {
        PrintFWnd* f = PrintFWnd::instance(globals());
        EXPECT_TRUE(f->BorderCheck->isChecked());
        f->CancelBtn->click();
    });
    printCrossword("at the end");
}

// Each word game drawn from the crossword prints its placed words only: before the print the
// user is told which words of Unused it leaves out, as the find-a-word does.
TEST_F(KindSettingsTest, WordGamesSayWhichUnusedWordsTheyLeaveOut) {
    Globals& g = globals();
    // Words that share no letter with the placed ones stay in Unused.
    for (const char* word : {"CARPET", "PARENT", "TOASTER", "SPACE", "CANOE", "OCEAN", "PASTOR", "SNORE", "TRACE",
                             "PATRON", "ACORN", "ESCORT", "MILK", "BUILD", "HULK"}) {
        ++g.wcnt;
        g.words(g.wcnt) = QLatin1String(word);
        g.clues(g.wcnt) = QStringLiteral("Clue of ") + QLatin1String(word);
        g.Setwords();
    }
    ASSERT_EQ(g.ucnt, 3);
    const int placed = g.totalwords;
    g.printsolution = false;
    const struct {
        const char* item;
        int kind;
    } kinds[] = {
        {"PuzzlesJumblewords", 8}, {"PuzzlesJumbleClues", 9},      {"PuzzlesCartoonJumble", 10},
        {"PuzzlesWordmatch", 11},  {"PuzzlesCodeWords", 12},       {"PuzzlesWordDefinitions", 13},
    };
    for (const auto& k : kinds) {
        alerts.shown.clear();
        const size_t printsBefore = sheets.size();
        openKind(k.item, [&] {
            WordGameOptionsWnd* w = nullptr;
            if (PrintJumbleWnd::exists())
                w = PrintJumbleWnd::instance(globals());
            else if (CartoonJumbleWnd::exists())
                w = CartoonJumbleWnd::instance(globals());
            else if (PrintScramWnd::exists())
                w = PrintScramWnd::instance(globals());
            ASSERT_TRUE(w) << k.item;
            if (auto* j = qobject_cast<JumbleOptionsWnd*>(w)) {
                for (int r = 0; r < j->JumblePopupMenu->count() && !j->jok; ++r) {
                    j->JumblePopupMenu->setCurrentIndex(r);
                    j->checkjumble();
                }
                ASSERT_TRUE(j->jok) << k.item;
            }
            w->findChild<QPushButton*>(k.kind == 10 ? "OKBtn" : "PushButton1")->click();
        });
        ASSERT_EQ(sheets.size(), printsBefore + 1) << k.item;
        EXPECT_EQ(printedKinds.back(), k.kind);
        ASSERT_EQ(alerts.shown.size(), 1u) << k.item;
        EXPECT_EQ(alerts.shown[0].message, "Words Left Out");
        EXPECT_EQ(alerts.shown[0].explanation,
                  QStringLiteral("3 of the %1 words are not placed in the crossword, and this sheet uses only the "
                                 "placed words. They will not be printed: MILK, BUILD, HULK. Place them in the "
                                 "crossword by hand (Manual Mode) to print them: its grid is already the largest "
                                 "there is.")
                      .arg(placed + 3))
            << k.item;
        // The notice comes before the print.
        EXPECT_EQ(alertsBeforePrint.back(), 1u) << k.item;
        EXPECT_FALSE(sheets.back().contains(QStringLiteral("MILK"))) << k.item;
    }
}

} // namespace
