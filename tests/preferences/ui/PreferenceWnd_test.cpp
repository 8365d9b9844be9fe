// The preferences window over a main-window stand-in: what each page shows when it opens,
// what each button does to each kind of setting, the colour picks and the sample sheet.

#include "preferences/ui/PreferencesWindowFixture.h"

#include "controls/ui/ColourSwatch.h"
#include "controls/ui/SelectAllField.h"
#include "platform/AltLetters.h"
#include "text/App.h"
#include "text/InterfaceLanguage.h"
#include "preferences/PreferenceChoices.h"
#include "preferences/WindowPosition.h"
#include "preferences/ui/SampleShapes.h"
#include "preferences/ui/FontPopup.h"
#include "support/TabWalk.h"
#include "support/TranslationTables.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Reads the colour from the label's own palette, which is where the sample's text colours are
// expected to be set.
QColor textColour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// A file that cannot be opened reads as empty, so callers compare the contents or count lines
// rather than rely on an error.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The application palette in the dark appearance for as long as it lives.
struct DarkAppearance {
    // Initialised before the constructor's body runs, so it holds the palette from before the
    // change, and the destructor can put it back for the tests that follow.
    QPalette saved = QApplication::palette();
    DarkAppearance() {
        QPalette p = saved;
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Base, QColor(30, 30, 30));
        p.setColor(QPalette::Text, QColor(230, 230, 230));
        p.setColor(QPalette::Button, QColor(55, 55, 55));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(p);
    }
    ~DarkAppearance() { QApplication::setPalette(saved); }
};

} // namespace

using PreferenceWndOpening = PreferencesWindowTest;
using PreferenceWndButtons = PreferencesWindowTest;
using PreferenceWndColours = PreferencesWindowTest;
using PreferenceWndMisc = PreferencesWindowTest;

// ---------------------------------------------------------------------------------------
// Opening

TEST_F(PreferenceWndOpening, OpensApplicationModalOverTheMainWindowOnTheColourPage) {
    PreferenceWnd* w = open();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    // The size is fixed in the test because the position checked below depends on it as well.
    EXPECT_EQ(w->size(), QSize(493, 435));
    EXPECT_EQ(w->windowTitle(), "Quorvane Preferences");
    // Centred across the main window's content and 50 below its top.
    EXPECT_EQ(w->pos(), QPoint(250, 130));
    EXPECT_EQ(w->tabBar->currentIndex(), 0);
    EXPECT_TRUE(w->page(0)->isVisible());
    EXPECT_FALSE(w->page(2)->isVisible());
    // Asked for again while open, it is the same window.
    EXPECT_EQ(open(), w);

    // Every opening starts again on the first page.
    w->tabBar->setCurrentIndex(2);
    EXPECT_TRUE(w->page(2)->isVisible());
    EXPECT_FALSE(w->page(0)->isVisible());
    // The window was left on page 2, so index 0 can only come from opening afresh and not from a
    // remembered tab.
    PreferenceWnd* again = reopen();
    EXPECT_EQ(again->tabBar->currentIndex(), 0);
}

TEST_F(PreferenceWndOpening, ColourPageShowsTheBlackAndWhiteLookAfterAFirstStart) {
    PreferenceWnd* w = open();
    EXPECT_TRUE(w->blackAndWhiteCheck->isChecked());
    EXPECT_EQ(altletters::plain(w->blackAndWhiteCheck->text()), "Black & White Printing");
    // While black and white is ticked these seven swatches are black. The box fill is the
    // exception, with a mid grey, and is therefore checked on its own below.
    for (ColourSwatch* s : {w->titleSwatch, w->instructionsSwatch, w->boxOutlinesSwatch, w->headingsSwatch, w->cluesSwatch,
                            w->borderSwatch, w->footerSwatch})
        EXPECT_EQ(s->fillColour(), QColor(0, 0, 0)) << s->objectName().toStdString();
    EXPECT_EQ(w->boxFillSwatch->fillColour(), QColor(100, 100, 100));
    for (QLabel* l : {w->STheader, w->STInstructions, w->STPuzzle, w->STWLHeading, w->sampleDownHeading, w->STWordlist,
                      w->STFooter})
        EXPECT_EQ(textColour(l), QColor(0, 0, 0)) << l->objectName().toStdString();
    EXPECT_EQ(w->samplePage->borderColour(), QColor(0, 0, 0));
    EXPECT_EQ(w->FooterRect->topLeftColour(), QColor(0, 0, 0));
    EXPECT_EQ(w->samplePage->fillColour(), QColor(255, 255, 255));
    // The working colours hold the palette all the same.
    EXPECT_EQ(w->TempP1, QColor(43, 34, 168));
    EXPECT_EQ(w->TempP8, QColor(39, 95, 212));
    // The sample's fixed texts.
    EXPECT_EQ(w->STheader->text(), "Puzzle Title");
    EXPECT_EQ(w->STPuzzle->text().split('\n').size(), 6);
    EXPECT_EQ(w->STFooter->text(), "Footer: Author Details");
}

TEST_F(PreferenceWndOpening, ColourPageInColourShowsThePaletteOnSwatchesAndSample) {
    // Set before opening, since the window takes its swatch and sample colours from the settings
    // when it opens.
    g.printpuzzcolour = true;
    PreferenceWnd* w = open();
    EXPECT_FALSE(w->blackAndWhiteCheck->isChecked());
    EXPECT_EQ(w->titleSwatch->fillColour(), QColor(43, 34, 168));
    EXPECT_EQ(w->boxFillSwatch->fillColour(), QColor(39, 95, 212)); // the fourth row is the box fill
    // The headings swatch colours two labels of the sample, the across heading and the down
    // heading, so both are checked.
    EXPECT_EQ(w->headingsSwatch->fillColour(), QColor(191, 29, 49));
    EXPECT_EQ(textColour(w->STWLHeading), QColor(191, 29, 49));
    EXPECT_EQ(textColour(w->sampleDownHeading), QColor(191, 29, 49));
    EXPECT_EQ(w->samplePage->borderColour(), QColor(90, 90, 90));
    EXPECT_EQ(w->FooterRect->bottomRightColour(), QColor(90, 90, 90));
}

TEST_F(PreferenceWndOpening, PrintingOptionsPageShowsTheFirstStartSettings) {
    PreferenceWnd* w = open();
    EXPECT_EQ(w->gridStylePopup->currentText(), "Drop Shadow");
    EXPECT_TRUE(w->borderCheck->isChecked());
    EXPECT_TRUE(w->cluesCheck->isChecked());
    EXPECT_TRUE(w->solutionCheck->isChecked());
    EXPECT_FALSE(w->footerCheck->isChecked());
    EXPECT_TRUE(w->noHintRadio->isChecked());
    EXPECT_EQ(w->AcrossEF->text(), "Across Clues");
    EXPECT_EQ(w->DownEF->text(), "Down Clues");
    // The field shows the credit line although the footer is switched off: the text and the switch
    // are independent.
    EXPECT_EQ(w->FooterEF->text(), defaultCreditLine());
    EXPECT_EQ(w->AcrossEF->maxLength(), 30);
    EXPECT_EQ(w->DownEF->maxLength(), 30);
    EXPECT_EQ(w->FooterEF->maxLength(), 60);
}

TEST_F(PreferenceWndOpening, LayoutPageShowsTheFirstStartSettings) {
    PreferenceWnd* w = open();
    EXPECT_TRUE(w->twoColumnsRadio->isChecked()); // 2 columns
    EXPECT_TRUE(w->smallSolutionRadio->isChecked()); // Small
    EXPECT_EQ(w->titleStylePopup->currentText(), "Bold/Underline");
    EXPECT_TRUE(w->firstWordRandomRadio->isChecked()); // Random
    EXPECT_EQ(w->titleSizePopup->currentText(), "32");
    EXPECT_EQ(w->clueSizePopup->currentText(), "12");
    EXPECT_EQ(w->clueNumberSizePopup->currentText(), "8");
    EXPECT_EQ(w->borderThicknessPopup->currentText(), "2");
    // isVisibleTo asks whether the box would show if its page did. Plain isVisible would be false
    // here in any case, because page 0 is the one in front.
    EXPECT_FALSE(w->ScaleCheckBox->isVisibleTo(w->page(2)));
    EXPECT_FALSE(w->ScaleCheckBox->isChecked());
    // Both font pop-ups list the installed families and show Arial, or the face that prints
    // in its place when Arial is not installed: never nothing.
    EXPECT_GT(w->titleFontPopup->count(), 0);
    EXPECT_EQ(w->titleFontPopup->count(), w->clueFontPopup->count());
    // The expected face depends on the fonts of the machine that runs the test, so it is worked
    // out the same way for both pop-ups instead of being written down.
    const QString arial = w->titleFontPopup->fontAvailable("Arial") ? QString("Arial") : FontPopup::fontUsedFor("Arial");
    for (FontPopup* popup : {w->titleFontPopup, w->clueFontPopup}) {
        EXPECT_EQ(popup->currentIndex(), popup->fontIndex(arial));
        EXPECT_FALSE(popup->currentText().isEmpty());
    }
}

TEST_F(PreferenceWndOpening, MiscPageShowsTheFirstStartSettings) {
    g.Playerpassword = "sesame";
    // Two values away from the first start, to tell the settings apart: opening must turn
    // tempsearchtime back to Quick while leaving searchtime at 100.
    g.tempsearchtime = "Long";
    g.searchtime = 100;
    PreferenceWnd* w = open();
    EXPECT_EQ(w->PlayerPasswordEF->text(), "sesame");
    // Shown only while typed.
    EXPECT_EQ(w->PlayerPasswordEF->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(w->LanguagePopup->currentText(), "English");
    // Opening also writes here: the language is stored as "Default", while the pop-up shows
    // English for it.
    EXPECT_EQ(g.PrintLanguage, "Default");
    // The search time is never offered; every opening sets the choice back to Quick.
    EXPECT_FALSE(w->searchTimePopup->isVisibleTo(w->page(3)));
    EXPECT_FALSE(w->searchTimeLabel->isVisibleTo(w->page(3)));
    EXPECT_EQ(w->searchTimePopup->currentText(), "Quick");
    EXPECT_EQ(g.tempsearchtime, "Quick");
    EXPECT_EQ(g.searchtime, 100);
    EXPECT_TRUE(w->resetPositionButton->isVisibleTo(w->page(3)));
}

TEST_F(PreferenceWndOpening, SettingTheControlsRunsNoneOfTheirHandlers) {
    // The solution is on while printpuzzle is false, a pair that a click on the solution box would
    // not leave alone. If ticking the box during opening ran its handler, printpuzzle or solution
    // would change and the checks below would fail.
    g.printsolution = true;
    g.printpuzzle = false;
    g.solution = 1;
    // 7, 5 and 9 lie outside what the hint, first word and solution style buttons offer.
    g.hints = 7;
    g.startpos = 5;
    g.solutiontype = 9;
    // Lower case on purpose: a pop-up that reported its row while being set could replace it with
    // the listed spelling, "Arial".
    g.titlefont = "arial";
    PreferenceWnd* w = open();
    EXPECT_TRUE(w->solutionCheck->isChecked());
    EXPECT_FALSE(g.printpuzzle);
    EXPECT_EQ(g.solution, 1);
    // Values no button stands for select none, and stay.
    for (QRadioButton* b : {w->firstLetterHintRadio, w->vowelsHintRadio, w->consonantsHintRadio, w->noHintRadio, w->firstWordVerticalRadio,
                            w->firstWordHorizontalRadio, w->firstWordRandomRadio, w->fullPageSolutionRadio, w->smallSolutionRadio, w->textOnlySolutionRadio})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(g.titlefont, "arial");
    // OK must not turn "no button selected" into a value, so all three numbers survive it, as does
    // the font's spelling.
    w->ContinueBtn->click();
    EXPECT_EQ(g.hints, 7);
    EXPECT_EQ(g.startpos, 5);
    EXPECT_EQ(g.solutiontype, 9);
    EXPECT_EQ(g.titlefont, "arial");
}

TEST_F(PreferenceWndOpening, AStoredValueNoRowOffersOpensOnTheDefaultRowWhichOkTakes) {
    // One setting by address, the number stored in it before opening, how to read the row shown,
    // and what must be shown and then taken. The reader is a function of the window because each
    // case opens a new one and controls of the last one must not be kept.
    struct Case {
        const char* label;
        int* setting;
        int stored;
        std::function<QString(PreferenceWnd*)> shown;
        QString defaultRow;
        int taken;
    } cases[] = {
        {"clue size", &g.cluesize, 13, [](PreferenceWnd* w) { return w->clueSizePopup->currentText(); }, "12", 12},
        {"clue number", &g.numbersize, 0, [](PreferenceWnd* w) { return w->clueNumberSizePopup->currentText(); }, "8", 8},
        {"title size", &g.titlesize, 40, [](PreferenceWnd* w) { return w->titleSizePopup->currentText(); }, "32", 32},
        {"border thickness", &g.borderthickness, 9,
         [](PreferenceWnd* w) { return w->borderThicknessPopup->currentText(); }, "2", 2},
        {"title style", &g.headingtype, -1, [](PreferenceWnd* w) { return w->titleStylePopup->currentText(); },
         "Bold/Underline", 0},
        {"grid style", &g.blackouts, 4, [](PreferenceWnd* w) { return w->gridStylePopup->currentText(); }, "Drop Shadow",
         0},
        {"clue columns", &g.cluecolumns, 3,
         [](PreferenceWnd* w) { return w->twoColumnsRadio->isChecked() ? QString("2") : QString(); }, "2", 2},
    };
    for (const Case& c : cases) {
        *c.setting = c.stored;
        // The value has to be stored first, as the controls are filled on opening. For the clue
        // size 13 the pop-up shows "12", the setting stays 13 until OK, and then becomes 12.
        PreferenceWnd* w = reopen();
        EXPECT_EQ(c.shown(w), c.defaultRow) << c.label;
        // Opening leaves the setting alone; OK takes the row shown.
        EXPECT_EQ(*c.setting, c.stored) << c.label;
        // OK also leaves this setting at an offered value, so the next case starts with one odd
        // value and not with several.
        w->ContinueBtn->click();
        EXPECT_EQ(*c.setting, c.taken) << c.label;
    }
}

TEST_F(PreferenceWndOpening, EmptyTextsAreReplacedInTheSettingsThemselves) {
    g.acrosstitle.clear();
    g.downtitle.clear();
    g.footer.clear();
    // A print language other than the default shows where the replacement headings come from: the
    // German texts and not the English ones.
    g.PrintLanguage = "de";
    PreferenceWnd* w = open();
    EXPECT_EQ(g.acrosstitle, App::kAcross("de"));
    EXPECT_EQ(g.downtitle, App::kDown("de"));
    EXPECT_EQ(g.footer, defaultCreditLine());
    EXPECT_EQ(w->AcrossEF->text(), g.acrosstitle);
    // The replacements were made in the settings at opening, not as a change to be undone, so
    // Cancel leaves them instead of bringing the empty texts back.
    w->CancelBtn->click();
    EXPECT_EQ(g.acrosstitle, App::kAcross("de"));
    EXPECT_EQ(g.footer, defaultCreditLine());
}

// ---------------------------------------------------------------------------------------
// The buttons

TEST_F(PreferenceWndButtons, EachSettingFollowsEachWayOfClosing) {
    const QString credit = defaultCreditLine();
    const QColor red(200, 0, 0);
    auto colourText = [](const QColor& c) { return c.name(); };
    // Each row makes one change and gives the setting's value after each of the four ways of
    // closing. Three patterns appear. A clue size is written at once and stays, whatever follows.
    // The border switch is also written at once, but Cancel puts it back: 0, 0, 1, 0. A heading or
    // a hint waits, so only OK and Make Default take it: 2, 2, 0, 0. The password is taken by Make
    // Default alone.
    struct Case {
        const char* label;
        std::function<void(PreferenceWnd*)> change;
        std::function<QString()> value;
        QString ok, makeDefault, cancel, closeBox;
    } cases[] = {
        {"hint: Vowels", [](PreferenceWnd* w) { w->vowelsHintRadio->click(); }, [&] { return QString::number(g.hints); },
         "2", "2", "0", "0"},
        {"Border unticked", [](PreferenceWnd* w) { w->borderCheck->click(); },
         [&] { return QString::number(g.printborder); }, "0", "0", "1", "0"},
        {"Clues unticked", [](PreferenceWnd* w) { w->cluesCheck->click(); },
         [&] { return QString::number(g.printclues); }, "0", "0", "1", "0"},
        {"Solution unticked: switch and page", [](PreferenceWnd* w) { w->solutionCheck->click(); },
         [&] { return QString("%1/%2").arg(g.printsolution).arg(g.solution); }, "0/0", "0/0", "1/1", "0/0"},
        {"Footer ticked", [](PreferenceWnd* w) { w->footerCheck->click(); },
         [&] { return QString::number(g.printfooter); }, "1", "1", "1", "1"},
        {"grid style: Plain - No Grid", [](PreferenceWnd* w) { choose(w->gridStylePopup, 3); },
         [&] { return QString::number(g.blackouts); }, "3", "3", "3", "3"},
        {"clue size 7", [](PreferenceWnd* w) { choose(w->clueSizePopup, 7); },
         [&] { return QString::number(g.cluesize); }, "7", "7", "7", "7"},
        {"title style Plain", [](PreferenceWnd* w) { choose(w->titleStylePopup, 3); },
         [&] { return QString::number(g.headingtype); }, "3", "3", "3", "3"},
        {"one clue column", [](PreferenceWnd* w) { w->oneColumnRadio->click(); },
         [&] { return QString::number(g.cluecolumns); }, "1", "1", "1", "1"},
        {"first word Down", [](PreferenceWnd* w) { w->firstWordVerticalRadio->click(); },
         [&] { return QString::number(g.startpos); }, "1", "1", "1", "1"},
        {"across heading typed", [](PreferenceWnd* w) { w->AcrossEF->setText("Mots"); },
         [&] { return g.acrosstitle; }, "Mots", "Mots", "Across Clues", "Across Clues"},
        {"heading of blanks", [](PreferenceWnd* w) { w->DownEF->setText("   "); }, [&] { return g.downtitle; }, "   ",
         "   ", "Down Clues", "Down Clues"},
        {"across heading cleared", [](PreferenceWnd* w) { w->AcrossEF->clear(); }, [&] { return g.acrosstitle; },
         "Across", "Across", "Across Clues", "Across Clues"},
        {"footer cleared", [](PreferenceWnd* w) { w->FooterEF->clear(); }, [&] { return g.footer; },
         "Made with Quorvane", credit, credit, credit},
        {"password typed", [](PreferenceWnd* w) { w->PlayerPasswordEF->setText("sesame"); },
         [&] { return g.Playerpassword; }, "", "sesame", "", ""},
        {"title colour picked: colour in use",
         [&](PreferenceWnd* w) {
             colours.script.push_back(red);
             w->titleSwatch->pressed();
         },
         [&] { return colourText(g.HeaderColour); }, red.name(), "#2b22a8", "#2b22a8", "#2b22a8"},
        {"title colour picked: palette",
         [&](PreferenceWnd* w) {
             // The same pick as in the row above, read from the palette this time. Make Default
             // puts red into the palette but leaves the colour in use at #2b22a8; OK changes both.
             colours.script.push_back(red);
             w->titleSwatch->pressed();
         },
         [&] { return colourText(g.ColourPit(1)); }, red.name(), red.name(), "#2b22a8", "#2b22a8"},
        {"Black & White unticked", [](PreferenceWnd* w) { w->blackAndWhiteCheck->click(); },
         [&] { return QString::number(g.printpuzzcolour); }, "1", "1", "1", "1"},
        {"print language German", [](PreferenceWnd* w) { choose(w->LanguagePopup, 3); },
         [&] { return g.PrintLanguage; }, "de", "de", "de", "de"},
        {"Preset Colours", [](PreferenceWnd* w) { w->ResetBtn->click(); },
         [&] { return QString::number(g.printcolour); }, "1", "1", "1", "1"},
    };
    // The order must match wayNames and the expected array further down, as both are indexed by
    // these values.
    enum Way { Ok, MakeDefault, Cancel, CloseBox };
    const char* wayNames[] = {"OK", "Make Default", "Cancel", "close box"};
    for (const Case& c : cases) {
        // Each way starts from fresh settings and a new window, because a change such as the clue
        // size survives every way of closing.
        for (Way way : {Ok, MakeDefault, Cancel, CloseBox}) {
            // A first start again.
            applyPreferenceDefaults(g);
            // Set by hand after the defaults, so that nothing is carried over from an earlier row:
            // the footer ticked, grid style 3, the language "de" or the preset colours.
            g.printfooter = false;
            g.blackouts = 0;
            g.PrintLanguage.clear();
            g.printcolour = false;
            PreferenceWnd* w = reopen();
            // Emptied after opening, so the log holds only what the change and the button caused.
            window.log.clear();
            c.change(w);
            switch (way) {
            case Ok:
                w->ContinueBtn->click();
                break;
            case MakeDefault:
                w->DefaultBtn->click();
                break;
            case Cancel:
                w->CancelBtn->click();
                break;
            case CloseBox:
                w->close();
                break;
            }
            // Same order as Way: with way equal to Cancel, index 2 picks the third text of the
            // row.
            const QString expected[] = {c.ok, c.makeDefault, c.cancel, c.closeBox};
            EXPECT_EQ(c.value(), expected[way]) << c.label << " / " << wayNames[way];
            // Make Default leaves the window open; the other three close it.
            EXPECT_EQ(PreferenceWnd::current() != nullptr, way == MakeDefault) << c.label << " / " << wayNames[way];
            // Only Cancel redraws the main window.
            EXPECT_EQ(window.log, way == Cancel ? repainted : QStringList()) << c.label << " / " << wayNames[way];
        }
    }
}

TEST_F(PreferenceWndButtons, EscapePressesCancel) {
    PreferenceWnd* w = open();
    w->borderCheck->click();
    // The border is written at once, so the setting is already false here. Its return to true
    // after Escape shows that the key ran Cancel and did not merely close the window.
    EXPECT_FALSE(g.printborder);
    QTest::keyClick(w, Qt::Key_Escape);
    // The closed window is deleted later, through the event loop; running the pending deletions
    // first lets the checks below see the final state.
    flushDeletes();
    EXPECT_TRUE(g.printborder);
    EXPECT_EQ(PreferenceWnd::current(), nullptr);
    EXPECT_EQ(window.log, repainted);
}

TEST_F(PreferenceWndButtons, CancelSetsTheSolutionPageFromTheSwitchAtOpening) {
    // Both starting states are needed, since the click turns the switch the opposite way in each.
    for (bool atOpening : {false, true}) {
        g.printsolution = atOpening;
        g.printpuzzle = false;
        PreferenceWnd* w = reopen();
        w->solutionCheck->click();
        // Opened with the solution off, the click turns it on and the puzzle must then be on too.
        // Opened with it on, the click turns it off and the second half holds.
        EXPECT_TRUE(g.printpuzzle || !g.printsolution);
        w->CancelBtn->click();
        EXPECT_EQ(g.printsolution, atOpening);
        EXPECT_FALSE(g.printpuzzle);
        // The page follows the restored switch: 1 when the solution was on at opening, 0 when it
        // was off. printpuzzle goes back to false even if the click had turned it on.
        EXPECT_EQ(g.solution, atOpening ? 1 : 0);
    }
}

TEST_F(PreferenceWndButtons, MakeDefaultAfterAFirstStartWritesTheFiftyLines) {
    // The file must not exist yet, or the text compared below might not come from this Make
    // Default alone.
    ASSERT_FALSE(QFile::exists(preferencesPath()));
    PreferenceWnd* w = open();
    w->DefaultBtn->click();
    const QStringList expected = {
        "43",  "34",  "168", "0",   "171", "0",  "27", "64", "143", "191", "29", "49", "136", "130", "66", "90",
        "90",  "90",  "170", "163", "83",  "39", "95", "212", // the palette
        "1",   "1",   "1",   "1",   "0",   "1",                                 // the switches
        "Across Clues", "Down Clues",                                           // the headings
        "0",   "6",   "0",   "0",   "12",  "8",  "2",  "1",                     // first word .. solution style
        "Arial", "Arial",                                                       // the fonts
        "0",   "2",   "0",   "32",                                              // scale .. title size
        "", "", "Quick", "Default", // the footer is off at a first start: its line is empty
        defaultCreditLine()};       // and its text follows the lines older versions read
    ASSERT_EQ(expected.size(), 51);
    // Comparing the whole text also settles the end of the file: the last line is ended like the
    // others.
    EXPECT_EQ(QString::fromUtf8(readAll(preferencesPath())), expected.join('\n') + '\n');
    // The file holds the player password: only its owner may read it.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(preferencesPath()) & others, QFile::Permissions());
    // The window stays open, and nothing was said.
    EXPECT_EQ(PreferenceWnd::current(), w);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(PreferenceWndButtons, MakeDefaultOverAFileOthersCouldReadLeavesItToItsOwner) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(preferencesPath()).absolutePath()));
    {
        // The inner block closes the file, and so flushes its one line, before its permissions are
        // widened.
        QFile old(preferencesPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("0\n");
    }
    ASSERT_TRUE(QFile::setPermissions(preferencesPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                             QFile::ReadOther));
    open()->DefaultBtn->click();
    // A full set of 51 line ends shows that the old content was replaced, not added to, which
    // would give 52.
    EXPECT_EQ(readAll(preferencesPath()).count('\n'), 51);
    // Writing new contents into an existing file would normally keep its old permissions, so this
    // start from a readable file is a separate case from a newly created one.
    EXPECT_EQ(QFile::permissions(preferencesPath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(PreferenceWndButtons, ReturnPressesOk) {
    PreferenceWnd* w = open();
    // The heading field is on page 1, so that page has to be in front before the field can take
    // the focus.
    w->tabBar->setCurrentIndex(1);
    w->AcrossEF->setFocus();
    w->AcrossEF->setText("Typed");
    // The key goes to the field and not to the window, because the user presses Return while still
    // typing. The text must be taken as well, not only the window closed.
    QTest::keyClick(w->AcrossEF, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(PreferenceWnd::current(), nullptr);
    EXPECT_EQ(g.acrosstitle, "Typed");
}

TEST_F(PreferenceWndButtons, MakeDefaultThatCannotWriteSaysSoAndKeepsTheValuesApplied) {
    // A folder where the file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(preferencesPath()));
    PreferenceWnd* w = open();
    // A field and a radio button, both of which wait for OK or Make Default. Their values below
    // show that Make Default applies the settings even though the write then fails.
    w->AcrossEF->setText("Mots");
    w->vowelsHintRadio->click();
    w->DefaultBtn->click();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Saving Error");
    EXPECT_EQ(g.acrosstitle, "Mots");
    EXPECT_EQ(g.hints, 2);
    // The window must survive the failure, so that the user can try again or close it with another
    // button.
    EXPECT_EQ(PreferenceWnd::current(), w);
}

TEST_F(PreferenceWndButtons, NoValueKeepsALineBreak) {
    PreferenceWnd* w = open();
    // The file keeps one value to a line, so a line break inside a value would push each later
    // value down by one and give it to the wrong setting. "\n" becomes one space, and the pair
    // "\r\n" also becomes one, not two.
    w->AcrossEF->setText("Two\nlines");
    w->FooterEF->setText("Class\r\n5B");
    w->PlayerPasswordEF->setText("pass\nword");
    w->DefaultBtn->click();
    EXPECT_EQ(g.acrosstitle, "Two lines");
    EXPECT_EQ(g.footer, "Class 5B");
    EXPECT_EQ(g.Playerpassword, "pass word");
    const QList<QByteArray> lines = readAll(preferencesPath()).split('\n');
    // Splitting after the last line end yields one more, empty, piece: 51 + 1 = 52.
    ASSERT_EQ(lines.size(), 52); // 51 lines, each ended
    EXPECT_EQ(lines[30], "Two lines");
    EXPECT_EQ(lines[47], "pass word");
    EXPECT_EQ(lines[49], "Default");
    EXPECT_EQ(lines[50], "Class 5B");
}

// Unticking Footer and making the settings the defaults keeps the footer's text: at the next
// start the footer is off, and ticking it again in the window brings the user's text back.
TEST_F(PreferenceWndButtons, AnUntickedFooterKeepsItsTextInTheDefaults) {
    PreferenceWnd* w = open();
    w->FooterEF->setText("Room 12 - Mrs Smith");
    // A click toggles, so it is sent only when the box is off; the first Make Default below must
    // run with the footer on.
    if (!w->footerCheck->isChecked())
        w->footerCheck->click();
    w->DefaultBtn->click();
    w->footerCheck->click(); // off
    w->DefaultBtn->click();
    w->CancelBtn->click();
    flushDeletes();

    // The next start: the footer as a fresh start has it, then the file.
    g.footer.clear();
    // Switch and text are both reset by hand, so the text found later can only have come from the
    // file.
    g.printfooter = false;
    readPreferences(g);
    EXPECT_FALSE(g.printfooter);
    w = open();
    EXPECT_FALSE(w->footerCheck->isChecked());
    EXPECT_EQ(w->FooterEF->text(), "Room 12 - Mrs Smith");
    w->footerCheck->click();
    // Ticking the box writes the switch; OK then takes the text that the field was filled with at
    // opening.
    w->ContinueBtn->click();
    flushDeletes();
    EXPECT_TRUE(g.printfooter);
    EXPECT_EQ(g.footer, "Room 12 - Mrs Smith");
}

TEST_F(PreferenceWndButtons, MakeDefaultThenCancelKeepsWhatMakeDefaultApplied) {
    PreferenceWnd* w = open();
    // One change of each kind before Make Default: a colour pick, a button that waits and a switch
    // that is written at once.
    colours.script.push_back(QColor(1, 2, 3));
    w->instructionsSwatch->pressed();
    w->consonantsHintRadio->click();
    w->borderCheck->click();
    w->DefaultBtn->click();
    w->CancelBtn->click();
    EXPECT_EQ(g.ColourPit(2), QColor(1, 2, 3));
    // Make Default stored the pick in the palette only. The colour in use changes with OK, which
    // never came, so it still has the green it started with.
    EXPECT_EQ(g.InstructionColour, QColor(0, 171, 0));
    EXPECT_EQ(g.hints, 3);
    EXPECT_TRUE(g.printborder); // back to its value at opening
    EXPECT_TRUE(readAll(preferencesPath()).split('\n')[24] == "0"); // but saved unticked
}

// ---------------------------------------------------------------------------------------
// Colours

TEST_F(PreferenceWndColours, APickWhileBlackAndWhiteIsTickedTurnsColourPrintingOn) {
    PreferenceWnd* w = open();
    ASSERT_TRUE(w->blackAndWhiteCheck->isChecked());
    colours.script.push_back(QColor(10, 120, 30));
    w->instructionsSwatch->pressed();
    ASSERT_EQ(colours.prompts.size(), 1u);
    EXPECT_EQ(colours.prompts[0], "Select a Color for your puzzle INSTRUCTIONS");
    // The chooser opens on the working colour from the palette, not on the black that the swatch
    // shows while black and white is ticked.
    EXPECT_EQ(colours.starts[0], QColor(0, 171, 0));
    EXPECT_TRUE(g.printpuzzcolour);
    EXPECT_FALSE(w->blackAndWhiteCheck->isChecked());
    EXPECT_EQ(w->TempP2, QColor(10, 120, 30));
    EXPECT_EQ(w->instructionsSwatch->fillColour(), QColor(10, 120, 30));
    EXPECT_EQ(textColour(w->STInstructions), QColor(10, 120, 30));
    // Unticking by the pick recolours nothing else.
    EXPECT_EQ(w->titleSwatch->fillColour(), QColor(0, 0, 0));
    EXPECT_EQ(w->boxFillSwatch->fillColour(), QColor(100, 100, 100));
    EXPECT_EQ(textColour(w->STheader), QColor(0, 0, 0));
    // A second pick starts from the first.
    w->instructionsSwatch->pressed();
    // Nothing is queued for this second press, so the chooser closes without a colour, but it
    // still records the colour it was opened with.
    EXPECT_EQ(colours.starts[1], QColor(10, 120, 30));
}

// A teacher without a mouse reaches each swatch with the Tab key, picks its colour with the
// space bar, and hears it named by its label.
TEST_F(PreferenceWndColours, EachSwatchIsReachedAndPickedFromTheKeyboard) {
    // In colour from the start, so that a pick does not have to switch black and white off as
    // well.
    g.printpuzzcolour = true;
    PreferenceWnd* w = open();
    const struct {
        ColourSwatch* swatch;
        const char* name;
        const char* prompt;
    } cases[] = {
        {w->titleSwatch, "Puzzle Title", "Select a Color for your puzzle TITLE"},
        {w->instructionsSwatch, "Instructions", "Select a Color for your puzzle INSTRUCTIONS"},
        {w->boxOutlinesSwatch, "Box Border", "Select a Color for your Box Outlines"},
        {w->boxFillSwatch, "Box Fill", "Select a Color for your Box Fill"},
        {w->headingsSwatch, "Across/Down", "Select a Color for your puzzle WORDLIST HEADING"},
        {w->cluesSwatch, "Clues", "Select a Color for your puzzle WORDLIST"},
        {w->borderSwatch, "Border", "Select a Color for your puzzle BORDER"},
        {w->footerSwatch, "Footer: Text", "Select a Color for your puzzle FOOTER"},
    };
    // The walk starts at the tab bar and follows the Tab key from there, with the colour page in
    // front.
    w->tabBar->setFocus();
    const QList<QWidget*> reached = tabWalk(w);
    const QColor pick(10, 120, 30);
    for (const auto& c : cases) {
        const std::string what = c.name;
        EXPECT_TRUE(reached.contains(c.swatch)) << what;
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(c.swatch);
        ASSERT_NE(seen, nullptr);
        // Screen readers announce this name. It must be the plain caption of the swatch's row, for
        // the swatch itself has no text.
        EXPECT_EQ(seen->text(QAccessible::Name), QString::fromLatin1(c.name));

        // Cleared for each swatch, so that a count of 1 means that this one key press opened the
        // chooser exactly once.
        colours.prompts.clear();
        colours.script.push_back(pick);
        c.swatch->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.swatch, Qt::Key_Space);
        ASSERT_EQ(colours.prompts.size(), 1u) << what;
        EXPECT_EQ(colours.prompts[0], QString::fromLatin1(c.prompt));
        EXPECT_EQ(c.swatch->fillColour(), pick) << what;
    }
    // The window stays open for the OK that keeps them.
    EXPECT_EQ(PreferenceWnd::current(), w);
    w->ContinueBtn->click();
    EXPECT_EQ(g.BoxfillColour, pick);
}

TEST_F(PreferenceWndColours, ClosingTheChooserWithoutAColourChangesNothing) {
    PreferenceWnd* w = open();
    w->borderSwatch->pressed();
    EXPECT_EQ(colours.prompts.at(0), "Select a Color for your puzzle BORDER");
    EXPECT_TRUE(w->blackAndWhiteCheck->isChecked());
    EXPECT_FALSE(g.printpuzzcolour);
    EXPECT_EQ(w->borderSwatch->fillColour(), QColor(0, 0, 0));
    EXPECT_EQ(w->TempP6, QColor(90, 90, 90));
}

TEST_F(PreferenceWndColours, ABoxFillPickReachesOnlyTheBoxFill) {
    g.printpuzzcolour = true;
    PreferenceWnd* w = open();
    const QColor pick(250, 200, 0);
    colours.script.push_back(pick);
    // A real click one pixel in from the corner, to show that the swatch reacts over its area and
    // not just at its middle.
    QTest::mouseClick(w->boxFillSwatch, Qt::LeftButton, {}, QPoint(1, 1)); // near the corner
    EXPECT_EQ(colours.prompts.at(0), "Select a Color for your Box Fill");
    EXPECT_EQ(w->boxFillSwatch->fillColour(), pick);
    EXPECT_NE(textColour(w->STWLHeading), pick);
    w->ContinueBtn->click();
    EXPECT_EQ(g.BoxfillColour, pick);
    // Rows and palette numbers do not run in step: the box fill is the fourth swatch but palette
    // colour 8, while colour 4 belongs to the headings. Mixing them up would put the pick on the
    // headings, which the neighbouring checks rule out.
    EXPECT_EQ(g.ColourPit(8), pick);
    EXPECT_EQ(g.ColourPit(4), QColor(191, 29, 49));
    EXPECT_EQ(g.WordlistHeadingColour, QColor(191, 29, 49));
}

TEST_F(PreferenceWndColours, TheBorderAndHeadingPicksRecolourTheirSampleParts) {
    g.printpuzzcolour = true;
    PreferenceWnd* w = open();
    // The chooser hands these out in order: the first goes to the border and the second to the
    // headings, so the two presses must stay in this order.
    colours.script = {QColor(1, 100, 1), QColor(2, 2, 200)};
    w->borderSwatch->pressed();
    w->headingsSwatch->pressed();
    EXPECT_EQ(w->samplePage->borderColour(), QColor(1, 100, 1));
    // The footer's frame has one colour for its top and left and another for its bottom and right;
    // a border pick has to set both.
    EXPECT_EQ(w->FooterRect->topLeftColour(), QColor(1, 100, 1));
    EXPECT_EQ(w->FooterRect->bottomRightColour(), QColor(1, 100, 1));
    EXPECT_EQ(textColour(w->STWLHeading), QColor(2, 2, 200));
    EXPECT_EQ(textColour(w->sampleDownHeading), QColor(2, 2, 200));
}

TEST_F(PreferenceWndColours, TickingKeepsThePicksUntickingReloadsThePalette) {
    g.printpuzzcolour = true;
    PreferenceWnd* w = open();
    colours.script.push_back(QColor(5, 5, 5));
    w->titleSwatch->pressed();
    // Ticking changes what is shown but keeps the working colour, so the pick is still in TempP1
    // behind the black swatch.
    w->blackAndWhiteCheck->click(); // black and white
    EXPECT_FALSE(g.printpuzzcolour);
    EXPECT_EQ(w->TempP1, QColor(5, 5, 5));
    EXPECT_EQ(w->titleSwatch->fillColour(), QColor(0, 0, 0));
    EXPECT_EQ(w->samplePage->borderColour(), QColor(90, 90, 90)); // the page border stays
    w->blackAndWhiteCheck->click(); // colour again: the picks are dropped
    EXPECT_TRUE(g.printpuzzcolour);
    // The pick was never confirmed with OK, so the palette still has the old title colour, and
    // reloading from it gives (43, 34, 168) again.
    EXPECT_EQ(w->TempP1, QColor(43, 34, 168));
    EXPECT_EQ(w->titleSwatch->fillColour(), QColor(43, 34, 168));
}

TEST_F(PreferenceWndColours, TheDarkAppearanceUsesGreyPaperAndANearBlack) {
    // Has to be in place before the window opens, and puts the old palette back when the test
    // ends, even if a check fails.
    DarkAppearance dark;
    PreferenceWnd* w = open();
    // Draws the window once, so that colours chosen while painting are settled before they are
    // read.
    w->grab();
    EXPECT_EQ(w->samplePage->fillColour(), QColor(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(w->FooterRect->fillColour(), QColor(0xAA, 0xAA, 0xAA));
    // The dark appearance's black is (0, 0, 1), one step of blue away from the pure black expected
    // in the light one.
    EXPECT_EQ(textColour(w->STheader), QColor(0, 0, 1));
    EXPECT_EQ(w->titleSwatch->fillColour(), QColor(0, 0, 1));
    // The grey of the box fill is the same in both appearances.
    EXPECT_EQ(w->boxFillSwatch->fillColour(), QColor(100, 100, 100));
}

// ---------------------------------------------------------------------------------------
// Misc page

TEST_F(PreferenceWndMisc, ThePrintLanguageTable) {
    // Codes match without regard to case, and a match keeps the stored spelling: "FR" shows French
    // and stays "FR". A code with no row, or an empty one, shows English and is rewritten as
    // "Default".
    struct Case {
        const char* stored;
        QString row;
        QString after;
    } cases[] = {
        {"fr", "French", "fr"}, {"FR", "French", "FR"}, {"Pl", "Polish", "Pl"},
        {"zh", "English", "Default"}, {"", "English", "Default"}, {"Default", "English", "Default"},
    };
    for (const Case& c : cases) {
        g.PrintLanguage = QString::fromUtf8(c.stored);
        // Opening is what corrects the setting; no control is touched and no button is pressed.
        PreferenceWnd* w = reopen();
        EXPECT_EQ(w->LanguagePopup->currentText(), c.row) << c.stored;
        EXPECT_EQ(g.PrintLanguage, c.after) << c.stored;
    }
}

TEST_F(PreferenceWndMisc, ChineseIsNotAvailable) {
    // Starts from a language that is offered, so the change to "Default" below is visible and
    // cannot be a leftover.
    g.PrintLanguage = "it";
    PreferenceWnd* w = open();
    choose(w->LanguagePopup, 6);
    EXPECT_EQ(alerts.plain, std::vector<QString>{"Not Available"});
    EXPECT_EQ(g.PrintLanguage, "Default");
    // The pop-up goes on showing the refused row although the setting is already "Default". Only
    // the next opening brings the two together again, on English.
    EXPECT_EQ(w->LanguagePopup->currentText(), "Chinese");
    EXPECT_EQ(reopen()->LanguagePopup->currentText(), "English");
}

TEST_F(PreferenceWndMisc, AHeadingClearedAfterChangingThePrintLanguageTakesTheNewLanguage) {
    PreferenceWnd* w = open();
    // The language is written as soon as it is chosen, before OK fills the empty heading, so the
    // replacement comes from the new language.
    choose(w->LanguagePopup, 3); // German
    w->AcrossEF->clear();
    w->ContinueBtn->click();
    EXPECT_EQ(g.PrintLanguage, "de");
    EXPECT_EQ(g.acrosstitle, App::kAcross("de"));
}

TEST_F(PreferenceWndMisc, ResetWithAPositionFileRemovesItAndPlacesTheMainWindowAgain) {
    // Writes the position file that the button needs to find; without one it does nothing, as the
    // next test shows.
    ASSERT_TRUE(SaveWin(QRect(100, 60, 1000, 700)));
    g.CustomWin = true;
    PreferenceWnd* w = open();
    w->resetPositionButton->click();
    EXPECT_FALSE(QFile::exists(windowPositionPath()));
    // The mark for a window placed by the user must go together with the file; the log then shows
    // the main window being placed once.
    EXPECT_FALSE(g.CustomWin);
    EXPECT_EQ(window.log, QStringList{QStringLiteral("place")});
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Reset OK");
    EXPECT_EQ(PreferenceWnd::current(), w);
}

TEST_F(PreferenceWndMisc, ResetWithoutAPositionFileDoesNothing) {
    PreferenceWnd* w = open();
    w->resetPositionButton->click();
    // Neither a new placement nor a "Reset OK" may appear, since nothing was removed.
    EXPECT_TRUE(window.log.isEmpty());
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(PreferenceWndMisc, AResetWhoseDeletionFailsSaysSoAndLeavesTheWindowWhereItIs) {
    // A position "file" that cannot be removed: a folder with something in it.
    ASSERT_TRUE(QDir().mkpath(windowPositionPath() + "/held"));
    // Set so that a failed removal can be seen to leave it alone; the main window still stands
    // where the user put it.
    g.CustomWin = true;
    PreferenceWnd* w = open();
    w->resetPositionButton->click();
    EXPECT_TRUE(QFileInfo::exists(windowPositionPath()));
    EXPECT_TRUE(window.log.isEmpty());
    EXPECT_TRUE(g.CustomWin);
    ASSERT_EQ(alerts.shown.size(), 1u);
    // Only the outcome is fixed, not the wording: some message must appear, and it must not be the
    // one for success.
    EXPECT_NE(alerts.shown[0].message, "Reset OK");
    EXPECT_FALSE(alerts.shown[0].message.isEmpty());
}

TEST_F(PreferenceWndMisc, ChangeLanguageToKeepsAShippedLanguageForTheNextStartAndQuits) {
    // A code is kept only when it matches a shipped language as a whole, whatever its case, and it
    // is stored in lower case: "DE" becomes "de". A text that merely begins with "fr" matches
    // nothing.
    struct Case {
        const char* code;
        QString kept;   // empty: nothing kept, nothing said, no quit
    } cases[] = {{"fr", "fr"}, {"DE", "de"}, {"en", "en"}, {"zz", ""}, {"", ""}, {"fr\" ; rm -rf ~", ""}};
    PreferenceWnd* w = open();
    for (const Case& c : cases) {
        // Removes the language kept by the case before. Otherwise "en" would still be there when
        // "zz" is tried, and a refused code would seem to have been kept.
        QFile::remove(QFileInfo(preferencesPath()).absolutePath() + "/QVX6Settings.ini");
        alerts.plain.clear();
        window.log.clear();
        w->ChangeLanguageTo(QString::fromUtf8(c.code));
        EXPECT_EQ(storedInterfaceLanguage(), c.kept) << c.code;
        const bool kept = !c.kept.isEmpty();
        EXPECT_EQ(window.log, kept ? QStringList{QStringLiteral("quit")} : QStringList()) << c.code;
        EXPECT_EQ(alerts.plain, kept ? std::vector<QString>{"The app needs to shut down to make this change"}
                                     : std::vector<QString>{})
            << c.code;
    }
}

// The interface language: the system's first, then English and each language with a table,
// named in itself; a language whose table lacks texts is shown but cannot be chosen. A choice
// is kept for the next start, which then runs in it.
TEST_F(PreferenceWndMisc, AnInterfaceLanguageChosenHereIsUsedAtTheNextStart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TranslationTables tables(dir.path());
    // Three different states are set up: German with a text for every entry and listed as
    // complete, French with a single entry, and the remaining languages with no table, which must
    // not appear at all.
    ASSERT_TRUE(tables.write("de", TranslationTables::everyEntry("x ")));
    ASSERT_TRUE(tables.write("fr", {{"kSolution", "Solution"}}));
    ASSERT_TRUE(tables.listComplete({"de"}));
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    // The catalogue has to be read again after the folder is set, as the window would otherwise
    // list the tables found earlier. Both steps must come before the window opens.
    Catalogue::reload();
    // Gives the system a neutral locale, so the result for "System language" does not depend on
    // the machine running the test.
    qputenv("LC_ALL", "C.UTF-8");

    PreferenceWnd* w = open();
    QComboBox* popup = w->InterfaceLanguagePopup;
    // The system's language and English, plus one row for each of the two tables.
    ASSERT_EQ(popup->count(), 4);
    EXPECT_EQ(popup->itemText(0), "System language");
    EXPECT_EQ(popup->itemText(1), "English");
    EXPECT_EQ(popup->itemText(2), "Deutsch");
    EXPECT_EQ(popup->itemText(3), QStringLiteral("Fran\u00e7ais"));
    EXPECT_EQ(popup->currentIndex(), 0);
    auto* rows = qobject_cast<QStandardItemModel*>(popup->model());
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->item(2)->isEnabled());
    // French is shown, since it has a table, but its one text is not enough to let it be chosen.
    EXPECT_FALSE(rows->item(3)->isEnabled());
    EXPECT_EQ(w->interfaceLanguageNote->text(), "Quorvane shows the language you chose the next time it starts.");
    EXPECT_EQ(w->interfaceLanguageLabel->buddy(), popup);

    choose(popup, 2);
    EXPECT_EQ(storedInterfaceLanguage(), "de");
    // This run keeps its language; the next start takes the kept one, for the window.
    EXPECT_EQ(App::kSolution(), "Solution");
    // The kept choice counts when no language is named and the second argument is true. With false
    // it is ignored, and a language named in the first argument wins over it; English comes back
    // as an empty text.
    EXPECT_EQ(startInterfaceLanguage(QString(), true), "de");
    EXPECT_EQ(startInterfaceLanguage(QString(), false), "");
    EXPECT_EQ(startInterfaceLanguage("en", true), "");
    EXPECT_EQ(reopen()->InterfaceLanguagePopup->currentIndex(), 2);

    choose(PreferenceWnd::current()->InterfaceLanguagePopup, 0);
    // Choosing the system's language removes the kept code instead of storing one, so the next
    // start is free to follow the system again.
    EXPECT_EQ(storedInterfaceLanguage(), "");
    EXPECT_EQ(startInterfaceLanguage(QString(), true), "");
    EXPECT_TRUE(alerts.shown.empty());

    // The variable and the catalogue outlive this test, and the folder is deleted at its end, so
    // the usual tables are loaded again for the tests that follow.
    qunsetenv("QUORVANE_RESOURCES");
    Catalogue::reload();
}
