/*
 * Drives the options window for web page exports: its layout, the state it opens in, what its
 * controls write and how it is left. Clue styles and colour strings reach the shared globals and
 * options as soon as they are clicked, while the title, the instructions and the colours
 * themselves are stored by OK. Some tests open the window directly without a modal loop; others go
 * through exportWebPage, where a timer acts on the window inside the loop. OK then goes on to the
 * export, which the scripted dialog records.
 */
#include "webexport/ui/PrintHTMLWnd.h"

#include "controls/ui/ColourSwatch.h"
#include "documents/Workspace.h"
#include "webexport/WebExportOptions.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/OptionControls.h"
#include "support/PuzzleFixture.h"
#include "support/ScriptedColourChooser.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TabWalk.h"
#include "webexport/WebExport.h"
#include "webexport/ui/WebExportCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class PrintHTMLWndTest : public PuzzleFixture {
protected:
    PrintHTMLWndTest() {
        Catalogue::setInterfaceLanguage(QString());
        g.xzone = 15;
        g.yzone = 10;
        put("CAT", 1, 1, 2, "A pet that purrs");
        put("ANT", 2, 1, 1, "Small insect");
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(800, 611);
        mainWindow->show();
    }
    ~PrintHTMLWndTest() override {
        // A failed assertion can leave the window open. It is closed here, while the options and
        // the workspace it refers to still exist, because the members are destroyed after this
        // body has run.
        if (PrintHTMLWnd::exists())
            PrintHTMLWnd::instanceOn(mainWindow.get(), globals(), web, files)->close();
        // The closed window has to be gone before its parent is reset.
        flushDeletes();
        mainWindow.reset();
    }

    // Deferred deletes normally wait for an event loop, and a test body runs outside one. Sending
    // them by hand destroys a closed window at once, so exists() turns false and the next open
    // starts with a new window.
    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Calls Event_Open by hand, so the opening state is set without showing the window or entering
    // a modal loop.
    PrintHTMLWnd* open() {
        PrintHTMLWnd* w = PrintHTMLWnd::instanceOn(mainWindow.get(), globals(), web, files);
        w->Event_Open();
        return w;
    }

    // Shows the sheet through its command and runs `act` once its modal loop runs.
    void whileShown(int htmltype, const std::function<void(PrintHTMLWnd*)>& act) {
        // The timer has to be queued first, because exportWebPage does not return until the window
        // is closed. For the same reason `act` must end by closing the window, or the test hangs.
        QTimer::singleShot(0, [&] {
            // A failed ASSERT leaves the lambda, not the test, so `act` is skipped but the test
            // body carries on.
            ASSERT_TRUE(PrintHTMLWnd::exists());
            act(PrintHTMLWnd::instanceOn(mainWindow.get(), globals(), web, files));
        });
        exportWebPage(globals(), web, files, htmltype, mainWindow.get());
        flushDeletes();
    }

    ScriptedAlerts alerts;
    ScriptedFileDialogs dialogs;
    ScriptedColourChooser colours;
    WebExportOptions web;
    Workspace files;
    std::unique_ptr<QWidget> mainWindow;
};

TEST_F(PrintHTMLWndTest, LayoutAsBuiltAndEveryLabelFits) {
    PrintHTMLWnd* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web Page Options"));
    EXPECT_EQ(w->size(), QSize(563, 416));
    EXPECT_EQ(w->TitlePrompt->text(), QStringLiteral("Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!"));
    EXPECT_EQ(w->OptionsGBox->title(), QStringLiteral("Options"));
    EXPECT_EQ(w->ColoursGBox->title(), QStringLiteral("Colours"));
    EXPECT_EQ(w->MysteryCluesBtn->text(), QStringLiteral("Mystery Clues"));
    EXPECT_EQ(w->PrintHTMLSolCB->text(), QStringLiteral("Print Solution"));
    EXPECT_TRUE(w->OKBtn->isDefault());
    // Controls may sit inside a group box, so their corner is mapped to window coordinates before
    // it is compared.
    EXPECT_EQ(QRect(w->Rectangle1->mapTo(w, QPoint(0, 0)), w->Rectangle1->size()), QRect(390, 286, 20, 20));
    EXPECT_EQ(QRect(w->AnswerLenBox->mapTo(w, QPoint(0, 0)), w->AnswerLenBox->size()), QRect(45, 303, 158, 20));
    EXPECT_EQ(QRect(w->CancelBtn->mapTo(w, QPoint(0, 0)), w->CancelBtn->size()), QRect(357, 372, 95, 22));
    EXPECT_EQ(w->TitleField->maxLength(), 32);
    EXPECT_EQ(w->InstructionsArea->limit(), 180);
    // Compares the drawn width of the text with the width of the label, which shows a text that
    // would be cut off.
    for (QLabel* l : {w->TitlePrompt, w->InstructionsPrompt, w->TitleBarLabel, w->BackgroundLabel, w->TextLabel, w->ColourHint})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
    // Buttons go by their size hint instead, since the tick box or radio mark takes room beside
    // the text.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w->StandardCluesBtn, w->AnagramCluesBtn, w->MysteryCluesBtn,
                                                                       w->AnswerLenBox, w->PrintHTMLSolCB})
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    w->show();
    // The picture is there to be looked at; the test checks just that it could be saved.
    EXPECT_TRUE(w->grab().save(QDir::temp().filePath(QStringLiteral("quorvane-PrintHTMLWnd.png"))));
}

// One row gives the stored options before opening, then the swatches, the title string and the
// title expected after it.
struct OpeningCase {
    const char* what;
    QColor title, background, text;
    QString puzzletitle;
    bool answerlength;
    QColor swatchTitle, swatchBackground, swatchText;
    QString hexTitle;
    QString shownTitle;
};

TEST_F(PrintHTMLWndTest, OpeningState) {
    // The background decides. If it is black, the title, background and text colours go back to
    // their defaults, even where the other two had been chosen, as in the third row. If it is not,
    // as in the second row, the three colours are taken over and the title string is left alone.
    const OpeningCase cases[] = {
        {"first opening", Qt::black, Qt::black, Qt::black, QString(), true, QColor(190, 190, 190), Qt::white, Qt::black,
         QStringLiteral("AAAAAA"), QStringLiteral("Web Crossword")},
        {"colours chosen before", QColor(10, 0, 255), QColor(1, 2, 3), QColor(200, 0, 0), QStringLiteral("Zoo"), false,
         QColor(10, 0, 255), QColor(1, 2, 3), QColor(200, 0, 0), QStringLiteral("kept"), QStringLiteral("Zoo")},
        {"a black background brings every default back", QColor(10, 0, 255), Qt::black, QColor(200, 0, 0),
         QStringLiteral("Zoo"), true, QColor(190, 190, 190), Qt::white, Qt::black, QStringLiteral("AAAAAA"),
         QStringLiteral("Zoo")},
    };
    for (const OpeningCase& c : cases) {
        web.HTMLTitleColor = c.title;
        web.HTMLBkgndColor = c.background;
        web.HTMLTextColor = c.text;
        // A marker that is no colour: it survives if opening leaves the string alone and turns
        // into AAAAAA if the defaults are brought back.
        web.HTMLTitleHexColor = QStringLiteral("kept");
        g.Puzzletitle = c.puzzletitle;
        g.answerlength = c.answerlength;
        // These values differ from what opening sets, so the checks below prove that it writes
        // them: the instructions become the standard text and the word list type goes from 3 to 1.
        g.instructions = QStringLiteral("The puzzle's own");
        g.wordlisttype = 3;
        web.printhtmlsol = false;
        PrintHTMLWnd* w = open();
        // A colour shows both on the swatch that is clicked and in the sample, so both are
        // compared.
        EXPECT_EQ(w->Rectangle9->fillColour(), c.swatchTitle) << c.what;
        EXPECT_EQ(w->Rectangle3->fillColour(), c.swatchTitle) << c.what;
        EXPECT_EQ(w->Rectangle1->fillColour(), c.swatchBackground) << c.what;
        EXPECT_EQ(w->Rectangle5->fillColour(), c.swatchBackground) << c.what;
        EXPECT_EQ(w->Rectangle2->fillColour(), c.swatchText) << c.what;
        EXPECT_EQ(w->SampleText->palette().color(QPalette::WindowText), c.swatchText) << c.what;
        EXPECT_EQ(web.HTMLTitleHexColor, c.hexTitle) << c.what;
        EXPECT_EQ(w->TitleField->text(), c.shownTitle) << c.what;
        // The default title is not just shown: an empty title is replaced in the globals as well.
        EXPECT_EQ(g.Puzzletitle, c.shownTitle) << c.what;
        EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kHTMLTitleInstructions()) << c.what;
        EXPECT_EQ(g.instructions, App::kHTMLTitleInstructions()) << c.what;
        EXPECT_EQ(g.wordlisttype, 1) << c.what;
        EXPECT_TRUE(w->StandardCluesBtn->isChecked()) << c.what;
        EXPECT_EQ(w->AnswerLenBox->isChecked(), c.answerlength) << c.what;
        // Print Solution always opens ticked, without writing the switch.
        EXPECT_TRUE(w->PrintHTMLSolCB->isChecked()) << c.what;
        EXPECT_FALSE(web.printhtmlsol) << c.what;
        // Without the close and the flush the next row would get this same window back instead of
        // a new one.
        w->close();
        flushDeletes();
    }
}

TEST_F(PrintHTMLWndTest, ControlsThePageDoesNotReadAreDisabled) {
    for (int htmltype : {kStaticWebPage, kPlayableWebPageSet}) {
        // Set before opening, because the window decides then which controls to enable.
        web.htmltype = htmltype;
        PrintHTMLWnd* w = open();
        // The solution box is on for the static page and off for the page set; the other controls
        // listed stay on for both.
        EXPECT_EQ(w->PrintHTMLSolCB->isEnabled(), htmltype == kStaticWebPage) << htmltype;
        for (QWidget* c : std::initializer_list<QWidget*>{w->TitleField, w->InstructionsArea, w->StandardCluesBtn, w->AnagramCluesBtn,
                                                          w->MysteryCluesBtn, w->AnswerLenBox, w->Rectangle9, w->Rectangle1,
                                                          w->Rectangle2})
            EXPECT_TRUE(c->isEnabled()) << htmltype << " " << c->objectName().toStdString();
        w->close();
        flushDeletes();
    }
}

TEST_F(PrintHTMLWndTest, ClueStylesWriteAtOnceAndUntickTheAnswerLength) {
    g.answerlength = true;
    PrintHTMLWnd* w = open();
    // Going to anagram clues unticks the answer length. Coming back to standard clues does not
    // tick it again, as the check after the third click shows.
    w->AnagramCluesBtn->click();
    EXPECT_EQ(g.wordlisttype, 2);
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    w->MysteryCluesBtn->click();
    EXPECT_EQ(g.wordlisttype, 3);
    w->StandardCluesBtn->click();
    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_FALSE(w->AnswerLenBox->isChecked());
    // The box opens ticked, so a single click turns the switch off.
    w->PrintHTMLSolCB->click();
    EXPECT_FALSE(web.printhtmlsol);
    // The box was unticked by the clue style, so this click ticks it and writes true straight
    // away.
    w->AnswerLenBox->click();
    EXPECT_TRUE(g.answerlength);
}

TEST_F(PrintHTMLWndTest, ColourPicksWriteTheirStringAtOnce) {
    PrintHTMLWnd* w = open();
    // The three answers are used up in the order of the clicks: a colour for the title bar, a
    // cancel for the background and a colour for the text.
    colours.choose(QColor(10, 0, 255));
    colours.choose(std::nullopt);
    colours.choose(QColor(0, 128, 1));
    QTest::mouseClick(w->Rectangle9, Qt::LeftButton);
    QTest::mouseClick(w->Rectangle1, Qt::LeftButton);
    QTest::mouseClick(w->Rectangle2, Qt::LeftButton);
    ASSERT_EQ(colours.prompts.size(), 3u);
    EXPECT_EQ(colours.prompts[0], QStringLiteral("Select a Color for your puzzle TITLE BAR"));
    EXPECT_EQ(colours.prompts[1], QStringLiteral("Select a Color for your puzzle BACKGROUND"));
    EXPECT_EQ(colours.prompts[2], QStringLiteral("Select a Color for your puzzle TEXT"));
    // The chooser starts from the colour the swatch shows, here the default grey.
    EXPECT_EQ(colours.starts[0], QColor(190, 190, 190));
    // Two upper-case hex digits per channel, padded with a zero: 10, 0, 255 gives 0A, 00, FF.
    EXPECT_EQ(web.HTMLTitleHexColor, QStringLiteral("0A00FF"));
    EXPECT_EQ(w->Rectangle4->fillColour(), QColor(10, 0, 255));
    // The background pick was cancelled, so both its string and its swatch keep the default white.
    EXPECT_EQ(web.HTMLBkgndHexColor, QStringLiteral("FFFFFF"));
    EXPECT_EQ(w->Rectangle5->fillColour(), QColor(Qt::white));
    EXPECT_EQ(web.HTMLTextHexColor, QStringLiteral("008001"));
    EXPECT_EQ(w->SampleText->palette().color(QPalette::WindowText), QColor(0, 128, 1));
    // The colours themselves are written by OK only.
    EXPECT_EQ(web.HTMLTitleColor, QColor(190, 190, 190));
}

// A teacher without a mouse reaches each colour with the Tab key, picks it with the space bar,
// and hears it named by its label.
TEST_F(PrintHTMLWndTest, EachColourIsReachedAndPickedFromTheKeyboard) {
    const struct {
        const char* swatch;
        const char* name;
        const char* prompt;
        // A pointer to member, so the loop can read the string that belongs to the swatch in the
        // same row.
        QString WebExportOptions::*hex;
    } cases[] = {
        {"Rectangle9", "Title Bar", "Select a Color for your puzzle TITLE BAR", &WebExportOptions::HTMLTitleHexColor},
        {"Rectangle1", "Background", "Select a Color for your puzzle BACKGROUND", &WebExportOptions::HTMLBkgndHexColor},
        {"Rectangle2", "Text", "Select a Color for your puzzle TEXT", &WebExportOptions::HTMLTextHexColor},
    };
    whileShown(kPlayableWebPage, [&](PrintHTMLWnd* w) {
        // Gives the tab walk a known starting point.
        w->TitleField->setFocus();
        const QList<QWidget*> reached = tabWalk(w);
        for (const auto& c : cases) {
            auto* swatch = w->findChild<QWidget*>(QLatin1String(c.swatch));
            ASSERT_NE(swatch, nullptr) << c.swatch;
            EXPECT_TRUE(reached.contains(swatch)) << c.swatch;
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(swatch);
            ASSERT_NE(seen, nullptr);
            EXPECT_EQ(seen->text(QAccessible::Name), QString::fromLatin1(c.name)) << c.swatch;

            // Emptied so that the count and the prompt checked below belong to this swatch.
            colours.prompts.clear();
            colours.choose(QColor(10, 0, 255));
            swatch->setFocus(Qt::TabFocusReason);
            // Sent to the swatch itself, which must open the chooser just as a click does.
            QTest::keyClick(swatch, Qt::Key_Space);
            ASSERT_EQ(colours.prompts.size(), 1u) << c.swatch;
            EXPECT_EQ(colours.prompts[0], QString::fromLatin1(c.prompt));
            EXPECT_EQ(web.*c.hex, QStringLiteral("0A00FF")) << c.swatch;
            // The space bar must pick the colour without also pressing a button that closes the
            // window.
            EXPECT_TRUE(w->isVisible()) << c.swatch;
        }
        // Ends the modal loop; without it whileShown would not return.
        w->CancelBtn->click();
    });
}

TEST_F(PrintHTMLWndTest, OkStoresTheChoicesAndStartsTheChosenExport) {
    struct Case {
        int htmltype;
        const char* dialogTitle;
    } cases[] = {{kStaticWebPage, "Export As HTML"},
                 {kPlayableWebPageSet, "Export Playable Web Page"},
                 {kInteractiveWebPage, "Export As Web Page"},
                 {kPlayableWebPage, "Export As Playable Web Page"},
                 {kPlayableWebPageTemplate, "Export As Playable Web Page"}};
    // The options are not reset between passes, so later passes open with the colours and title
    // stored by the earlier ones.
    for (const Case& c : cases) {
        dialogs.saved.clear();
        // A pick uses up its answer, so a new one is queued for each pass.
        colours.choose(QColor(10, 0, 255));
        whileShown(c.htmltype, [](PrintHTMLWnd* w) {
            QTest::mouseClick(w->Rectangle9, Qt::LeftButton);
            w->AnagramCluesBtn->click();
            w->TitleField->setText(QStringLiteral("Tom's \"zoo\""));
            w->InstructionsArea->setPlainText(QStringLiteral("Line one\r\nit's line two\nthree\u2028four"));
            w->PrintHTMLSolCB->setChecked(false);
            w->OKBtn->click();
        });
        EXPECT_FALSE(PrintHTMLWnd::exists());
        // The kind asked for is stored in the options, and it picks the export that OK starts. The
        // last two kinds share a dialog title, so this check tells them apart.
        EXPECT_EQ(web.htmltype, c.htmltype);
        EXPECT_EQ(g.wordlisttype, 2);
        EXPECT_EQ(g.Puzzletitle, QStringLiteral("Tom's \"zoo\""));
        EXPECT_EQ(g.instructions, QStringLiteral("Line one it-s line two three four"));
        EXPECT_FALSE(web.printhtmlsol);
        // Nobody touched the answer length here; choosing anagram clues unticked it.
        EXPECT_FALSE(g.answerlength);
        EXPECT_EQ(web.HTMLTitleColor, QColor(10, 0, 255));
        // This colour was not picked, so OK stores the default the window opened with. As white is
        // not black, the next opening keeps the stored colours.
        EXPECT_EQ(web.HTMLBkgndColor, QColor(Qt::white));
        // The export asked for its file once the window had gone.
        ASSERT_EQ(dialogs.saved.size(), 1u) << c.htmltype;
        EXPECT_EQ(dialogs.saved[0].title, QString::fromLatin1(c.dialogTitle));
    }
}

// A title as long as the crossword's print window takes at its smaller title sizes (up to 48
// characters) opens whole and goes back whole with OK; typing still stops at 32 characters,
// or at the length of a longer title the window opened with.
TEST_F(PrintHTMLWndTest, TitleLongerThanTheFieldsLimitOpensAndStaysWhole) {
    // "Zoo" has 3 characters, so 29 of the 40 typed fit before the limit of 32. A title of exactly
    // 32 takes no more. The third title has 47 characters, which raises the limit to 47, so it
    // opens whole but "more" adds nothing. The last one goes through untouched at 48.
    struct Case {
        QString title;
        QString typed;
        QString expected;
    } cases[] = {
        {QStringLiteral("Zoo"), QString(40, u'x'), QStringLiteral("Zoo") + QString(29, u'x')},
        {QString(32, u'T'), QStringLiteral("more"), QString(32, u'T')},
        {QStringLiteral("Year Five Spelling: Animals of the Farm and Zoo"), QStringLiteral("more"),
         QStringLiteral("Year Five Spelling: Animals of the Farm and Zoo")},
        {QString(48, u'W'), QString(), QString(48, u'W')},
    };
    for (const Case& c : cases) {
        g.Puzzletitle = c.title;
        // Copied out while the window is open, because the field is gone once whileShown returns.
        QString shown;
        whileShown(kStaticWebPage, [&](PrintHTMLWnd* w) {
            shown = w->TitleField->text();
            w->TitleField->setFocus();
            // Puts the cursor behind the last character with nothing selected, so that typing adds
            // to the title instead of replacing it.
            w->TitleField->end(false);
            QTest::keyClicks(w->TitleField, c.typed);
            w->OKBtn->click();
        });
        EXPECT_EQ(shown, c.title);
        EXPECT_EQ(g.Puzzletitle, c.expected) << c.title.toStdString();
    }
}

TEST_F(PrintHTMLWndTest, CancelAndCloseBoxRestoreTheInstructions) {
    struct Case {
        const char* how;
        bool cancel;
    } cases[] = {{"Cancel", true}, {"close box", false}};
    for (const Case& c : cases) {
        g.instructions = QStringLiteral("The puzzle's own");
        g.printpuzzle = true;
        g.printborder = false;
        g.printclues = true;
        g.printsolution = false;
        g.worksheet = PuzzleKind::StandardCrossword;
        whileShown(kStaticWebPage, [&](PrintHTMLWnd* w) {
            // Changed while the window is open, to tell the two ways of leaving apart.
            g.printpuzzle = false;
            g.printborder = true;
            w->InstructionsArea->setPlainText(QStringLiteral("typed"));
            w->MysteryCluesBtn->click();
            if (c.cancel)
                w->CancelBtn->click();
            else
                w->close();
        });
        EXPECT_FALSE(PrintHTMLWnd::exists()) << c.how;
        // Both ways of leaving bring back the instructions that opening had replaced, and the
        // typed text is dropped.
        EXPECT_EQ(g.instructions, QStringLiteral("The puzzle's own")) << c.how;
        EXPECT_TRUE(dialogs.saved.empty()) << c.how;
        // Clicks made before leaving stay.
        EXPECT_EQ(g.wordlisttype, 3) << c.how;
        // Cancel brings the print switches back to their values before opening, so printpuzzle is
        // true and printborder false. The close box leaves them as changed, so both expectations
        // turn round with c.cancel.
        EXPECT_EQ(g.printpuzzle, c.cancel) << c.how;
        EXPECT_EQ(g.printborder, !c.cancel) << c.how;
    }
}

TEST_F(PrintHTMLWndTest, MenuItemsRefuseOrOpenTheWindow) {
    // The last row has both faults and expects the message about the missing puzzle, which fixes
    // the order: the word count is checked before the kind.
    struct Case {
        const char* what;
        int worksheet;
        int totalwords;
        const char* alert;
        const char* explanation;
    } cases[] = {
        {"no word placed", 1, 0, "Quorvane Error", "There is no crossword puzzle to export."},
        {"another puzzle kind", 5, 2, "Error Alert", "Web Page Exports are only available for Standard Crossword Puzzles.\n"},
        {"no word in another kind", 5, 0, "Quorvane Error", "There is no crossword puzzle to export."},
    };
    // Both menu commands share one signature and must refuse in the same way, so they run through
    // the same rows.
    for (void (*command)(Globals&, WebExportOptions&, Workspace&, QWidget*) :
         {&exportStaticWebPage, &exportPlayableWebPageSet}) {
        for (const Case& c : cases) {
            alerts.shown.clear();
            g.worksheet = kindFromCode(c.worksheet);
            g.totalwords = c.totalwords;
            // A marker: a refused command must leave the stored page kind alone.
            web.htmltype = 7;
            command(globals(), web, files, mainWindow.get());
            EXPECT_FALSE(PrintHTMLWnd::exists()) << c.what;
            ASSERT_EQ(alerts.shown.size(), 1u) << c.what;
            EXPECT_EQ(alerts.shown[0].message, QString::fromLatin1(c.alert)) << c.what;
            EXPECT_EQ(alerts.shown[0].explanation, QString::fromLatin1(c.explanation)) << c.what;
            EXPECT_EQ(web.htmltype, 7) << c.what;
        }
    }
    g.worksheet = PuzzleKind::StandardCrossword;
    g.totalwords = 2;
    alerts.shown.clear();
    bool opened = false;
    // The command blocks in the modal loop, so the timer notes from inside it that the window is
    // open and then cancels it. The flag is needed because the window is gone by the time the
    // command returns.
    QTimer::singleShot(0, [&] {
        opened = PrintHTMLWnd::exists();
        if (opened)
            PrintHTMLWnd::instanceOn(mainWindow.get(), globals(), web, files)->CancelBtn->click();
    });
    exportPlayableWebPageSet(globals(), web, files, mainWindow.get());
    flushDeletes();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(web.htmltype, kPlayableWebPageSet);
}

TEST_F(PrintHTMLWndTest, MenuOffersOneItemPerPageKind) {
    QStringList offered;
    for (const WebPageKindRow& row : webPageKinds()) {
        EXPECT_TRUE(row.available) << row.menuText.toStdString();
        EXPECT_TRUE(webPageKindAvailable(row.htmltype)) << row.menuText.toStdString();
        offered << row.menuText;
    }
    // The lists are compared whole, so the order of the menu items counts as well as their texts.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Static Web Page..."), QStringLiteral("Playable Web Page Set..."),
                                    QStringLiteral("Interactive Web Page..."), QStringLiteral("Playable Web Page..."),
                                    QStringLiteral("Playable Web Page Template...")}));
    // A number without a row of its own is no kind.
    EXPECT_FALSE(webPageKindAvailable(9));
    // No timer is set to close a window here, as the call must return at once, with neither a
    // window nor an alert.
    exportWebPage(globals(), web, files, 9, mainWindow.get());
    EXPECT_FALSE(PrintHTMLWnd::exists());
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
