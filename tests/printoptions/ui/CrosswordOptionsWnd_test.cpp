/*
 * Tests two sibling windows, the standard crossword's options and the no-peeky crossword's, mostly
 * by running the same steps on both through their common base class. The flow under test starts
 * with g, whose values load the controls when the window opens; option controls then write
 * straight back to g, and OK stores the texts, checks the title length and starts the print job.
 * Cancel undoes just the page switches and the choice of kind. Print jobs and alerts are recorded
 * by the fixture, except where a test installs its own print starter. Each window is a single
 * instance, so it has to be closed and its deferred delete flushed before a fresh one can be
 * built.
 */
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"
#include "support/PuzzleFixtures.h"
#include "text/App.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class CrosswordOptionsTest : public PrintOptionsFixture {
protected:
    ~CrosswordOptionsTest() override {
        // instance() builds a window when there is none, so exists() is asked first; otherwise the
        // cleanup would create the window it is meant to remove.
        if (PrintWnd::exists())
            PrintWnd::instance(globals())->close();
        if (PrintNoPeekyWnd::exists())
            PrintNoPeekyWnd::instance(globals())->close();
        flushDeletes();
    }

    // The two windows, built and loaded as their openers show them.
    PrintWnd* openPrintWnd() {
        PrintWnd* w = PrintWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    PrintNoPeekyWnd* openNoPeeky() {
        PrintNoPeekyWnd* w = PrintNoPeekyWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    CrosswordOptionsWnd* open(bool noPeeky) {
        // The two windows are siblings, and a conditional expression cannot find a common type for
        // their pointers. Casting one to the base class lets the other convert to it.
        return noPeeky ? static_cast<CrosswordOptionsWnd*>(openNoPeeky()) : openPrintWnd();
    }
    static bool exists(bool noPeeky) { return noPeeky ? PrintNoPeekyWnd::exists() : PrintWnd::exists(); }

    // A widget's own position is relative to its parent, which may be a group box. Mapping its
    // corner to the window gives one common origin for the comparison.
    static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(CrosswordOptionsTest, ControlsAsBuiltBeforeTheyAreLoaded) {
    for (bool noPeeky : {false, true}) {
        // Event_Open is not called here, so the controls still show what the constructor gave them
        // and nothing from g.
        CrosswordOptionsWnd* w = noPeeky ? static_cast<CrosswordOptionsWnd*>(PrintNoPeekyWnd::instance(globals()))
                                         : PrintWnd::instance(globals());
        EXPECT_EQ(w->windowTitle(), "Printing Options");
        EXPECT_EQ(w->size(), QSize(565, noPeeky ? 497 : 503));
        EXPECT_TRUE(w->PlainCluesBtn->isChecked());
        EXPECT_TRUE(w->AnswerLenBox->isChecked());
        EXPECT_TRUE(w->ColumnsBtn2->isChecked());
        EXPECT_FALSE(w->ColumnsBtn1->isChecked());
        for (QRadioButton* b : {w->FirstLetterBtn, w->VowelsBtn, w->ConsonantsBtn, w->NoHintBtn})
            EXPECT_FALSE(b->isChecked());
        for (QCheckBox* b : {w->WordListCheck, w->CluesCheck, w->BorderCheck, w->SolutionCheck, w->DateCB, w->ColourBtn,
                             w->FooterCheck})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_EQ(w->GridStylePopup->count(), 4);
        EXPECT_EQ(w->GridStylePopup->currentText(), "Drop Shadow");
        EXPECT_EQ(w->GridStylePopup->itemText(3), "Plain - No Grid");
        EXPECT_TRUE(w->TitleField->text().isEmpty());
        EXPECT_TRUE(w->InstructionsArea->toPlainText().isEmpty());
        EXPECT_EQ(w->TitleField->maxLength(), 32);
        EXPECT_EQ(w->InstructionsArea->limit(), 180);
        EXPECT_TRUE(w->OKBtn->isDefault());
        EXPECT_EQ(w->DateCB->toolTip(), "Put NAME on the top of the printout");
        EXPECT_EQ(w->ClueStyleGBox->title(), "Clues");
        EXPECT_EQ(w->ClueColumnsGBox->title(), "Clues");
        EXPECT_EQ(w->CluesCheck->text(), "Clues");
        // Controls in group boxes sit where the window's layout puts them.
        const int up = noPeeky ? 5 : 0;
        // In the no-peeky window these controls sit 5 pixels higher, so 389 becomes 384 and 460
        // becomes 455. The title field does not follow that shift: it is 4 pixels lower there, at
        // 109 instead of 105.
        EXPECT_EQ(inWindow(w->MysteryCluesBtn), QRect(220, 389 - up, 118, 20));
        EXPECT_EQ(inWindow(w->GridStylePopup), QRect(32, 243 - up, 127, 22));
        EXPECT_EQ(inWindow(w->OKBtn), QRect(474, 460 - up, 69, 22));
        EXPECT_EQ(inWindow(w->CancelBtn), QRect(noPeeky ? 376 : 372, 460 - up, 90, 22));
        EXPECT_EQ(inWindow(w->TitleField), QRect(20, noPeeky ? 109 : 105, 523, 22));
        // Only the standard window shows the print language, and nobody can change it there.
        auto* language = w->findChild<QComboBox*>("LanguagePopup");
        EXPECT_EQ(language != nullptr, !noPeeky);
        if (language) {
            EXPECT_FALSE(language->isEnabled());
            EXPECT_EQ(language->count(), 11);
            EXPECT_EQ(language->currentText(), "English");
            EXPECT_EQ(w->findChild<QLabel*>("Label02")->text(), "Print Language:");
        }
        w->close();
        flushDeletes();
        EXPECT_FALSE(exists(noPeeky));
    }
}

TEST_F(CrosswordOptionsTest, OpeningLoadsTheSharedStateThroughTheHandlers) {
    for (bool noPeeky : {false, true}) {
        // Several starting values are chosen to be changed by the opening: the clue style goes
        // from 2 to 1, PrintDate from false to true, printpuzzle from false to true and solution
        // from 1 to 0. The others should simply show up in the controls.
        g.wordlisttype = 2;
        g.Puzzletitle = "My Title";
        g.instructions = "My instructions.";
        g.hints = 2;
        g.blackouts = 2;
        g.newbmp = 2;
        g.cluecolumns = 1;
        g.printpuzzcolour = true;
        g.printfooter = true;
        g.answerlength = true;
        g.printclues = true;
        g.printborder = true;
        g.PrintDate = false;
        g.printsolution = true;
        g.printpuzzle = false;
        g.solution = 1;
        g.printwordlist = true;
        g.worksheet = noPeeky ? PuzzleKind::NoPeekyCrossword : PuzzleKind::StandardCrossword;
        CrosswordOptionsWnd* w = open(noPeeky);
        // The clue style always opens at "Plain", without fetching default texts.
        EXPECT_EQ(g.wordlisttype, 1);
        EXPECT_TRUE(w->PlainCluesBtn->isChecked());
        EXPECT_EQ(w->TitleField->text(), "My Title");
        EXPECT_EQ(w->InstructionsArea->toPlainText(), "My instructions.");
        EXPECT_EQ(g.Puzzletitle, "My Title");
        EXPECT_TRUE(w->VowelsBtn->isChecked());
        EXPECT_EQ(w->GridStylePopup->currentIndex(), 2);
        EXPECT_TRUE(w->ColumnsBtn1->isChecked());
        EXPECT_TRUE(w->ColourBtn->isChecked());
        EXPECT_TRUE(w->FooterCheck->isChecked());
        EXPECT_TRUE(w->CluesCheck->isChecked());
        EXPECT_TRUE(w->WordListCheck->isChecked());
        // The border ticks the name line, whose handler sets it.
        EXPECT_TRUE(w->DateCB->isChecked());
        EXPECT_TRUE(g.PrintDate);
        // Ticking Solution prints the puzzle page too, from the puzzle page.
        EXPECT_TRUE(g.printpuzzle);
        EXPECT_EQ(g.solution, 0);
        EXPECT_EQ(w->AnswerLenBox->isEnabled(), !noPeeky);
        EXPECT_EQ(w->AnswerLenBox->isChecked(), !noPeeky);
        // The no-peeky window only shows the lengths off: the switch is the other kinds'.
        EXPECT_TRUE(g.answerlength);
        w->CancelBtn->click();
        flushDeletes();
        EXPECT_FALSE(exists(noPeeky));
        // Cancel puts back the four page switches and the standard crossword, nothing else.
        EXPECT_FALSE(g.printpuzzle);
        // These switches were already on before opening. The puzzle page is the telling one:
        // loading turned it on, yet Cancel returns it to off, so the values to restore must be
        // those from before the controls were loaded.
        EXPECT_TRUE(g.printsolution);
        EXPECT_TRUE(g.printborder);
        EXPECT_TRUE(g.printclues);
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        EXPECT_EQ(g.solution, 0);
        EXPECT_TRUE(g.answerlength);
        EXPECT_TRUE(g.PrintDate);
        EXPECT_TRUE(printedFor.empty());
    }
}

TEST_F(CrosswordOptionsTest, OpeningEdgesOfTheStoredSettings) {
    // A background picture: the standard window draws it under the drop shadow, the no-peeky
    // window only shows that row.
    for (bool noPeeky : {false, true}) {
        g.newbmp = 1;
        g.blackouts = 3;
        // There is no hint button for 9 and no column button for 3. The hint buttons stay unticked
        // and the columns fall back to two, but the stored numbers must survive, because showing a
        // setting is not the same as choosing one.
        g.hints = 9;
        g.cluecolumns = 3;
        g.printborder = false;
        g.PrintDate = true;
        CrosswordOptionsWnd* w = open(noPeeky);
        EXPECT_EQ(w->GridStylePopup->currentIndex(), 0);
        // The stored style 3 becomes 0 in the standard window, which takes over the row it shows.
        // The no-peeky window shows row 0 too but leaves the 3 in g.
        EXPECT_EQ(g.blackouts, noPeeky ? 3 : 0);
        for (QRadioButton* b : {w->FirstLetterBtn, w->VowelsBtn, w->ConsonantsBtn, w->NoHintBtn})
            EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(g.hints, 9);
        EXPECT_TRUE(w->ColumnsBtn2->isChecked());
        EXPECT_EQ(g.cluecolumns, 3);
        EXPECT_FALSE(w->DateCB->isChecked());
        EXPECT_TRUE(g.PrintDate);
        // A grid style the pop-up has no row for leaves the pop-up and the setting alone.
        g.newbmp = 2;
        g.blackouts = 7;
        // The settings are read when a window opens, so the old one is closed and deleted before
        // open() is called again with the new style.
        w->close();
        flushDeletes();
        w = open(noPeeky);
        EXPECT_EQ(w->GridStylePopup->currentIndex(), 0);
        EXPECT_EQ(g.blackouts, 7);
        // Picking a row by hand does write: the odd 7 gives way to 1.
        w->GridStylePopup->setCurrentIndex(1);
        EXPECT_EQ(g.blackouts, 1);
        w->close();
        flushDeletes();
    }
    // The standard window opened for a no-peeky crossword takes no answer lengths either.
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    g.answerlength = true;
    // The kind in g decides this, not the class of the window: the box is off and disabled here as
    // it is in the no-peeky window, and the stored switch again stays on.
    PrintWnd* w = openPrintWnd();
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    EXPECT_FALSE(w->AnswerLenBox->isEnabled());
    EXPECT_TRUE(g.answerlength);
}

TEST_F(CrosswordOptionsTest, PrintLanguageShownAtOpening) {
    // Each case gives the stored code, the row it should select and the code left in g. Case is
    // ignored and the stored code is put in lower case, so "Fr" selects row 1 and becomes "fr". A
    // code without a row, such as "cn", or an empty one selects row 0 and becomes "Default".
    struct Case {
        const char* stored;
        int row;
        const char* after;
    } cases[] = {
        {"Default", 0, "Default"}, {"cn", 0, "Default"}, {"", 0, "Default"}, {"Fr", 1, "fr"},
        {"DE", 3, "de"},           {"nl", 5, "nl"},      {"NL", 5, "nl"},    {"tr", 7, "tr"},
        {"PL", 10, "pl"},
    };
    for (const Case& c : cases) {
        g.PrintLanguage = QString::fromLatin1(c.stored);
        // Building the window is enough to set the language row; Event_Open plays no part in it.
        PrintWnd* w = PrintWnd::instanceOn(mainWindow.get(), globals());
        EXPECT_EQ(w->LanguagePopup->currentIndex(), c.row) << c.stored;
        EXPECT_EQ(g.PrintLanguage, c.after) << c.stored;
        w->close();
        flushDeletes();
    }
}

// Whatever print language the preferences chose, the pop-up shows its name whole: the
// longest, "Portuguese", was cut to "Portugues" at the design's width.
TEST_F(CrosswordOptionsTest, PrintLanguageNameShownWhole) {
    for (const char* stored : {"Default", "fr", "it", "de", "es", "nl", "tr", "pt", "sv", "pl"}) {
        g.PrintLanguage = QString::fromLatin1(stored);
        PrintWnd* w = PrintWnd::instanceOn(mainWindow.get(), globals());
        // The window has to be shown, because isVisible() below is false for the children of a
        // hidden window and the overlap check would then skip every group box.
        w->show();
        QComboBox* popup = w->LanguagePopup;
        const QString shown = popup->currentText();
        // The room the pop-up's style leaves for the row shown, in the pop-up's own font.
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.currentText = shown;
        // The style takes the frame and the arrow off the pop-up's width; what remains is the room
        // for the text. The numbers depend on the platform's style and font, so the test measures
        // them instead of fixing a width.
        const QRect room = popup->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, popup);
        EXPECT_LE(QFontMetrics(popup->font()).horizontalAdvance(shown), room.width())
            << stored << ": " << shown.toStdString();
        // It stays clear of the Clues group beside it.
        for (const QGroupBox* box : w->findChildren<QGroupBox*>()) {
            // Geometry is relative to the parent, so the two rectangles can be compared only when
            // the box and the pop-up share one.
            if (box->isVisible() && box->parentWidget() == popup->parentWidget()) {
                EXPECT_FALSE(box->geometry().intersects(popup->geometry()))
                    << stored << " " << box->objectName().toStdString();
            }
        }
        w->close();
        flushDeletes();
    }
}

TEST_F(CrosswordOptionsTest, TitleLimitsOfEveryTitleSize) {
    // The field limit and the length OK accepts differ for some title sizes. At size 18 the field
    // takes 48 characters but OK accepts 42, so 43 can be entered and is refused. Size 30, between
    // two listed sizes, gets the same limits as 32.
    struct Case {
        int size, field, ok;
    } cases[] = {{32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48}, {30, 32, 32}};
    for (bool noPeeky : {false, true}) {
        for (const Case& c : cases) {
            const QString label = QStringLiteral("%1 at %2").arg(noPeeky ? "no-peeky" : "standard").arg(c.size);
            g.titlesize = c.size;
            g.worksheet = noPeeky ? PuzzleKind::NoPeekyCrossword : PuzzleKind::StandardCrossword;
            // Opening copies the stored title into the field, so a title left from the previous
            // case would use up part of the limit before the typing starts.
            g.Puzzletitle.clear();
            CrosswordOptionsWnd* w = open(noPeeky);
            EXPECT_EQ(w->TitleField->maxLength(), c.field) << label.toStdString();
            // The field takes no character past its limit.
            w->TitleField->setFocus();
            QTest::keyClicks(w->TitleField, QString(c.field + 1, u'W'));
            EXPECT_EQ(w->TitleField->text().size(), c.field) << label.toStdString();

            // Where both limits are equal, as at size 24 with 40 and 40, the field cannot hold a
            // title that is too long and there is no alert to provoke.
            if (c.field > c.ok) {
                // One character over the accepted length: the heading alert, and the window stays.
                w->TitleField->setText(QString(c.ok + 1, u'W'));
                const size_t before = alerts.shown.size();
                w->OKBtn->click();
                ASSERT_EQ(alerts.shown.size(), before + 1) << label.toStdString();
                EXPECT_EQ(alerts.shown.back().message, "Heading Size Error");
                EXPECT_EQ(alerts.shown.back().explanation, "Puzzle Heading too long for the selected Font size.");
                EXPECT_TRUE(exists(noPeeky));
                EXPECT_TRUE(printedFor.empty());
                // What OK stored before the check stays stored.
                EXPECT_EQ(g.Puzzletitle.size(), c.ok + 1);
            }
            // Exactly the accepted length prints.
            w->TitleField->setText(QString(c.ok, u'W'));
            const size_t alertsBefore = alerts.shown.size();
            // Where the title was refused above, this is still the same window, so the case also
            // shows that a shortened title gets through after the alert.
            w->OKBtn->click();
            flushDeletes();
            EXPECT_EQ(alerts.shown.size(), alertsBefore) << label.toStdString();
            EXPECT_FALSE(exists(noPeeky)) << label.toStdString();
            ASSERT_EQ(printedFor.size(), 1u) << label.toStdString();
            EXPECT_EQ(printedFor[0], mainWindow.get());
            EXPECT_EQ(g.Puzzletitle, QString(c.ok, u'W'));
            // The list must be empty again, both for the single job expected in the next case and
            // for the check that a refused title prints nothing.
            printedFor.clear();
        }
    }
}

TEST_F(CrosswordOptionsTest, OkWritesTheTextsStyleAndNameLine) {
    // The saved copies of the title and instructions are updated by OK for kind code 1 alone. For
    // codes 2 and 4 they must keep their old text, even when the standard window is the one used.
    struct Case {
        bool noPeeky;
        int worksheet;
        bool savesCopies;
    } cases[] = {{false, 1, true}, {false, 2, false}, {false, 4, false}, {true, 4, false}};
    for (const Case& c : cases) {
        g.worksheet = kindFromCode(c.worksheet);
        g.Puzzletitle = "Old title";
        g.instructions = "Old instructions.";
        g.savepuzzletitle = "Saved title";
        g.saveinstructions = "Saved instructions.";
        g.printborder = false;
        g.PrintDate = true; // left from an earlier print; the box shows it unticked
        CrosswordOptionsWnd* w = open(c.noPeeky);
        EXPECT_FALSE(w->DateCB->isChecked());

        // A clue style fetches the kind's default texts; only the instructions area shows them.
        w->AnagramCluesBtn->click();
        EXPECT_EQ(g.wordlisttype, 2);
        EXPECT_EQ(w->TitleField->text(), "Old title");
        EXPECT_EQ(w->InstructionsArea->toPlainText(), g.instructions);
        // Proves that the click really fetched new text; the comparison above would also hold if
        // both still had the old instructions.
        EXPECT_NE(g.instructions, "Old instructions.");

        w->TitleField->setText("  Animals  ");
        w->InstructionsArea->setFocus();
        // Selects the fetched default text so that the first key typed replaces it.
        w->InstructionsArea->selectAll();
        QTest::keyClicks(w->InstructionsArea, "Find them.");
        // In this area Return starts a new line and does not press OK. When OK stores the text,
        // the break becomes a space, which gives "Find them. Then colour them." as one line.
        QTest::keyClick(w->InstructionsArea, Qt::Key_Return);
        QTest::keyClicks(w->InstructionsArea, "Then colour them.");
        w->OKBtn->click();
        flushDeletes();
        EXPECT_EQ(printedFor.size(), 1u);
        printedFor.clear();
        EXPECT_EQ(g.wordlisttype, 2);
        // The spaces around the title are kept, not trimmed.
        EXPECT_EQ(g.Puzzletitle, "  Animals  ");
        EXPECT_EQ(g.instructions, "Find them. Then colour them.");
        // The name line follows the box the user saw, in both windows.
        EXPECT_FALSE(g.PrintDate);
        EXPECT_EQ(g.savepuzzletitle, c.savesCopies ? "  Animals  " : "Saved title") << c.worksheet;
        EXPECT_EQ(g.saveinstructions, c.savesCopies ? g.instructions : QString("Saved instructions."));
        EXPECT_EQ(kindCode(g.worksheet), c.worksheet);

        // Ticking the name line prints it.
        w = open(c.noPeeky);
        w->DateCB->click();
        EXPECT_TRUE(g.PrintDate);
        // Moves the style away from "Plain" first: the window opens at "Plain" already, so
        // clicking that button straight away would change nothing.
        w->MysteryCluesBtn->click();
        EXPECT_EQ(g.wordlisttype, 3);
        w->PlainCluesBtn->click();
        EXPECT_EQ(g.wordlisttype, 1);
        w->OKBtn->click();
        flushDeletes();
        EXPECT_TRUE(g.PrintDate);
        EXPECT_EQ(g.wordlisttype, 1);
        printedFor.clear();
    }
}

TEST_F(CrosswordOptionsTest, OptionControlsWriteAtOnceAndCancelKeepsThem) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.Puzzletitle = "Old title";
    // The switches for clues, border and solution start off, so the clicks below turn them on and
    // Escape has something to undo.
    g.printclues = false;
    g.printborder = false;
    g.printsolution = false;
    g.printpuzzle = true;
    PrintWnd* w = openPrintWnd();
    w->AnagramCluesBtn->click(); // anagram clues: the standard crossword's defaults
    w->ConsonantsBtn->click();
    w->GridStylePopup->setCurrentIndex(3);
    w->ColumnsBtn1->click();
    w->ColourBtn->click();
    w->FooterCheck->click();
    w->WordListCheck->click();
    // The box opens ticked for a standard crossword, so this click turns the answer lengths off.
    w->AnswerLenBox->click();
    w->CluesCheck->click();
    w->BorderCheck->click();
    w->SolutionCheck->click();
    EXPECT_EQ(g.hints, 3);
    EXPECT_EQ(g.blackouts, 3);
    EXPECT_EQ(g.cluecolumns, 1);
    EXPECT_TRUE(g.printpuzzcolour);
    EXPECT_TRUE(g.printfooter);
    EXPECT_TRUE(g.printwordlist);
    EXPECT_FALSE(g.answerlength);
    EXPECT_TRUE(g.printclues && g.printborder && g.printsolution);
    // Selecting one column leaves the other groups alone.
    EXPECT_TRUE(w->AnagramCluesBtn->isChecked());
    EXPECT_TRUE(w->ConsonantsBtn->isChecked());
    w->SolutionCheck->click(); // unticking the solution leaves the puzzle page on
    EXPECT_FALSE(g.printsolution);
    EXPECT_TRUE(g.printpuzzle);
    // Ticks the solution again, so that it is on when Escape is pressed and the later check for
    // false shows a real restoration.
    w->SolutionCheck->click();

    QTest::keyClick(w, Qt::Key_Escape); // Escape is Cancel
    flushDeletes();
    EXPECT_FALSE(PrintWnd::exists());
    EXPECT_TRUE(printedFor.empty());
    EXPECT_FALSE(g.printclues);
    EXPECT_FALSE(g.printborder);
    EXPECT_FALSE(g.printsolution);
    EXPECT_TRUE(g.printpuzzle);
    // Everything else stays as chosen, the texts as the clue style button left them.
    EXPECT_EQ(g.wordlisttype, 2);
    // The clue style button had already replaced "Old title" in g with the kind's default, and
    // Cancel does not bring the old title back.
    EXPECT_EQ(g.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.instructions, App::kInstruct1("Default"));
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.hints, 3);
    EXPECT_EQ(g.blackouts, 3);
    EXPECT_EQ(g.cluecolumns, 1);
    EXPECT_TRUE(g.printpuzzcolour);
    EXPECT_TRUE(g.printwordlist);
}

TEST_F(CrosswordOptionsTest, InstructionsAreaTakesAtMost180CharactersFromTheUser) {
    PrintWnd* w = openPrintWnd();
    w->InstructionsArea->setFocus();
    // Of the 185 characters typed, the last 5 are dropped at the limit of 180.
    QTest::keyClicks(w->InstructionsArea, QString(185, u'a'));
    EXPECT_EQ(w->InstructionsArea->toPlainText(), QString(180, u'a'));
    // A longer text put in by the program is shown whole and can be shortened.
    w->InstructionsArea->setTextFromProgram(QString(200, u'b'));
    EXPECT_EQ(w->InstructionsArea->toPlainText().size(), 200);
    // Moves the cursor to the end of the text, since Backspace at its very start would delete
    // nothing.
    QTest::keyClick(w->InstructionsArea, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(w->InstructionsArea, Qt::Key_Backspace);
    EXPECT_EQ(w->InstructionsArea->toPlainText().size(), 199);
    // At 199 characters the text is shorter than before but still over 180, so typing stays
    // blocked while deleting works.
    QTest::keyClicks(w->InstructionsArea, "cc");
    EXPECT_EQ(w->InstructionsArea->toPlainText().size(), 199);
}

TEST_F(CrosswordOptionsTest, ShownAsAWindowModalSheetReturnAndEscape) {
    struct Case {
        bool noPeeky;
        bool ok; // Return in the title field, else Escape
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        g.worksheet = c.noPeeky ? PuzzleKind::NoPeekyCrossword : PuzzleKind::StandardCrossword;
        // The border starts on and is unticked inside the window, so its final value shows who
        // kept the change. It ends up off in one case of the four, the standard window closed with
        // Return.
        g.printborder = true;
        bool checked = false;
        // The second function opens the modal window and does not return until it closes, so the
        // checks have to run from the first one while the window is up. That function must end by
        // closing the window.
        whileShown(
            [&] {
                CrosswordOptionsWnd* w = c.noPeeky ? static_cast<CrosswordOptionsWnd*>(PrintNoPeekyWnd::instance(globals()))
                                                   : PrintWnd::instance(globals());
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->windowModality(), Qt::WindowModal);
                EXPECT_EQ(w->parentWidget(), mainWindow.get());
                EXPECT_TRUE(w->BorderCheck->isChecked()); // loaded when it opened
                w->BorderCheck->click();
                w->TitleField->setFocus();
                QTest::keyClick(w->TitleField, c.ok ? Qt::Key_Return : Qt::Key_Escape);
                checked = true;
            },
            [&] {
                if (c.noPeeky)
                    PrintNoPeekyWnd::showModal(mainWindow.get(), globals());
                else
                    PrintWnd::showModal(mainWindow.get(), globals());
            });
        // The checks inside count for nothing if they never ran, so the flag they set is tested
        // too.
        EXPECT_TRUE(checked);
        EXPECT_FALSE(exists(c.noPeeky));
        EXPECT_EQ(printedFor.size(), c.ok ? 1u : 0u);
        // Cancel restores the border. The no-peeky crossword's OK keeps its unticked Border as
        // its own, leaving the standard crossword's as it was.
        EXPECT_EQ(g.printborder, c.noPeeky || !c.ok);
        printedFor.clear();
    }
}

TEST_F(CrosswordOptionsTest, EditSelectAllSelectsTheWholeTitle) {
    // The action has no handler of its own in this test. Whatever trigger() selects, and any
    // change in whether it is enabled, must come from the code under test.
    auto* selectAll = new QAction("Select All", mainWindow.get());
    selectAll->setObjectName("EditSelectAll");
    mainWindow->addAction(selectAll);
    g.Puzzletitle = "Rivers and Lakes";
    bool ran = false;
    whileShown(
        [&] {
            PrintWnd* w = PrintWnd::instance(globals());
            w->activateWindow();
            // Keyboard focus reaches a field only in the active window, so the test waits for
            // activation before it sets the focus.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            w->TitleField->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            EXPECT_TRUE(selectAll->isEnabled());
            // Entering a field by Tab can select its text already. Setting the cursor clears that
            // selection, so the text selected afterwards is the work of the action.
            w->TitleField->setCursorPosition(2);
            selectAll->trigger();
            EXPECT_EQ(w->TitleField->selectedText(), "Rivers and Lakes");
            w->TitleField->clear();
            // An empty field has nothing to select, so the action is disabled while the focus is
            // still there.
            EXPECT_FALSE(selectAll->isEnabled());
            w->CancelBtn->click();
            ran = true;
        },
        [&] { PrintWnd::showModal(mainWindow.get(), globals()); });
    EXPECT_TRUE(ran);
}

TEST_F(CrosswordOptionsTest, AFailedPrintJobIsReportedAfterTheWindowHasClosed) {
    // Replaces the recording starter with one that throws, as a print job that fails at once
    // would.
    setPrintStarter([](QWidget*, const PrintJob&) { throw std::runtime_error("printer on fire"); });
    bool ran = false;
    whileShown(
        [&] {
            PrintWnd::instance(globals())->OKBtn->click();
            ran = true;
        },
        [&] { PrintWnd::showModal(mainWindow.get(), globals()); });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(PrintWnd::exists());
    // The exception thrown by the starter must not escape from the click or from showModal(); it
    // ends up as a single plain alert that carries its text.
    ASSERT_EQ(alerts.plain.size(), 1u);
    EXPECT_TRUE(alerts.plain[0].contains("printer on fire"));
}

// File > Print of a real crossword through the window's OK, into a PDF file. Set
// QV_KEEP_PRINTWND_PDF to a file name to keep the sheets for looking at.
TEST_F(CrosswordOptionsTest, FilePrintThroughTheWindowPrintsTheCrossword) {
    QFile f(QStringLiteral(QV_TEST_DATA_DIR "/crossword_clues.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        // A usable line is a word, a tab and a clue. Without a tab the index is -1 and with an
        // empty word it is 0, so the test for 0 or less skips both along with the lines that start
        // with #.
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab <= 0)
            continue;
        // Counts the words that g holds, not the lines read, so a line that adds no word does not
        // use up one of the twelve.
        if (g.totalwords >= 12)
            break;
        type(line.left(tab), line.mid(tab + 1));
    }
    // Stops here if the data file gave too few words, since the sheets checked below would then
    // mean little.
    ASSERT_GE(g.totalwords, 12);
    g.cluefont = QStringLiteral("Arial");
    g.titlefont = QStringLiteral("Arial");
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.cluesize = 11;
    g.titlesize = 24;
    g.solutiontype = 1;
    // Clues and solution start off, so the single clicks below turn them on.
    g.printclues = false;
    g.printsolution = false;

    // The directory is deleted with everything in it when this object goes out of scope, which is
    // why a sheet to be kept is copied out before the test ends.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printwnd.pdf"));
    bool printed = false;
    // The starter writes the PDF in place of a print job and keeps the result. It holds references
    // to file and printed, so both have to outlive the click on OK.
    setPrintStarter([&](QWidget*, const PrintJob&) { printed = printPuzzleToPdf(globals(), file); });
    // The print command's way: the standard crossword with its default texts.
    g.worksheet = PuzzleKind::StandardCrossword;
    g.loadpuzzle = 0;
    // Fetches the default texts for the kind set just above, so it has to come after that line and
    // before the window loads the title from g.
    Instruct(globals());
    whileShown(
        [&] {
            PrintWnd* w = PrintWnd::instance(globals());
            EXPECT_EQ(w->TitleField->text(), "Crossword Puzzle");
            w->CluesCheck->click(); // clues
            w->FirstLetterBtn->click(); // first letters
            w->GridStylePopup->setCurrentIndex(1);
            w->SolutionCheck->click(); // solution page
            w->BorderCheck->click(); // border
            w->DateCB->click();    // name line
            w->TitleField->setText("Planet Earth");
            // Runs the whole path: the texts go into g, the starter prints from g, and the window
            // closes, which lets whileShown return.
            w->OKBtn->click();
        },
        [&] { PrintWnd::showModal(mainWindow.get(), globals()); });
    ASSERT_TRUE(printed);
    const QByteArray pdf = fileBytes(file);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The puzzle sheet and its answer sheet.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    // The pattern counts page objects and passes over the page tree, whose type is "/Pages": the
    // "s" after "/Page" rules it out. One puzzle sheet and one answer sheet make 2.
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 2);
    EXPECT_EQ(g.Puzzletitle, "Planet Earth");
    EXPECT_TRUE(g.printclues && g.printsolution && g.printborder && g.PrintDate);
    EXPECT_EQ(g.hints, 1);
    EXPECT_EQ(g.blackouts, 1);
    const QString keep = qEnvironmentVariable("QV_KEEP_PRINTWND_PDF");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so a sheet kept from an earlier run has to be removed
        // first.
        QFile::remove(keep);
        QFile::copy(file, keep);
    }
}

} // namespace
